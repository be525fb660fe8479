/*
 * Opens a plain top-level window, lets the plug-in's editor open with this object as its
 * container, and pumps the thread's messages until the user closes the window. The constructor
 * creates the window first, so that the editor finds a handle to attach to, then takes the
 * editor's size and shows the result. Closing only clears visibility, which ends the loop. Members
 * are destroyed in reverse order, so the editor goes before the window that holds it.
 */
#include "EditorWindow.h"

#include "Failure.h"

namespace
{
constexpr DWORD windowStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

LRESULT CALLBACK handleMessage (HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_CLOSE)
        return DefWindowProcW (window, message, wParam, lParam);

    // The editor must be gone before its window is, so closing only hides it.
    ShowWindow (window, SW_HIDE);
    return 0;
}

HWND createWindow (const juce::String& title)
{
    WNDCLASSW windowClass {};
    windowClass.lpfnWndProc = handleMessage;
    windowClass.hInstance = GetModuleHandleW (nullptr);
    windowClass.lpszClassName = L"FerrolinHost";
    // Registering the name a second time fails, which does no harm: the first registration stays
    // in force and serves later windows too.
    RegisterClassW (&windowClass);

    if (auto* window = CreateWindowW (windowClass.lpszClassName, title.toWideCharPointer(), windowStyle, CW_USEDEFAULT,
                                      CW_USEDEFAULT, 0, 0, nullptr, nullptr, windowClass.hInstance, nullptr))
        return window;

    throw Failure ("cannot open a window on this display");
}
} // namespace

EditorWindow::EditorWindow (const Library& library, Instance& instance)
    : window (createWindow (library.getCollection().effect.names.at (0)), DestroyWindow),
      editor (library.createEditor())
{
    editor->open (instance.getEffect(), *this);

    AAX_Point size {};

    if (editor->GetViewSize (&size) != AAX_SUCCESS)
        throw Failure ("the plug-in made no editor");

    SetViewSize (size);
    ShowWindow (window.get(), SW_SHOW);
}

void EditorWindow::runUntilClosed() const
{
    // The close is handled during dispatch, so visibility is tested right after it. WaitMessage
    // sleeps until something new arrives, and waiting once more after the close could block for
    // good.
    for (dispatchPendingMessages(); IsWindowVisible (window.get()); dispatchPendingMessages())
        WaitMessage();
}

AAX_Result EditorWindow::SetViewSize (AAX_Point size)
{
    // The size is that of the client area. AdjustWindowRect adds the frame around it and can push
    // left and top below zero: with borders of 3, a width of 400 becomes -3 to 403, so the window
    // is 406 wide.
    RECT frame { 0, 0, juce::roundToInt (size.horz), juce::roundToInt (size.vert) };
    AdjustWindowRect (&frame, windowStyle, FALSE);
    SetWindowPos (window.get(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                  SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return AAX_SUCCESS;
}

// GetKeyState sets the top bit while a key is down, which makes its result negative.
AAX_Result EditorWindow::GetModifiers (uint32_t* result)
{
    *result =
        (GetKeyState (VK_SHIFT) < 0 ? AAX_eModifiers_Shift : 0) | (GetKeyState (VK_MENU) < 0 ? AAX_eModifiers_Alt : 0);
    return AAX_SUCCESS;
}

void dispatchPendingMessages()
{
    for (MSG message; PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE);)
    {
        TranslateMessage (&message);
        DispatchMessageW (&message);
    }
}
