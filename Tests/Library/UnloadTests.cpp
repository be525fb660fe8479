/*
 * Loads the built library, runs an instance as a host would, lets go of it and checks that nothing
 * of it stays in the process. The library must outlive its instances, and an instance its editor
 * window, so each test keeps them in an inner block and calls expectNothingLeft only after that
 * block has destroyed them in reverse order.
 */
#include "BuiltLibrary.h"
#include "Support/SameBits.h"
#include "TestHost/EditorWindow.h"

namespace
{
/** Our thread's windows whose code lies in the library. JUCE gives their classes its name. */
int countJuceWindows()
{
    int count = 0;

    const auto visit = [] (HWND window, LPARAM counter) -> BOOL
    {
        // A longer class name is cut to fit, which is enough here because only its first four
        // letters count.
        char name[64] {};
        GetClassNameA (window, name, sizeof (name));
        *reinterpret_cast<int*> (counter) += juce::String (name).startsWith ("JUCE") ? 1 : 0;
        return TRUE;
    };

    EnumThreadWindows (GetCurrentThreadId(), visit, reinterpret_cast<LPARAM> (&count));
    return count;
}

void expectNothingLeft()
{
    EXPECT_FALSE (libraryIsLoaded());
    EXPECT_EQ (countJuceWindows(), 0);
    dispatchPendingMessages(); // One for a timer or a hook that was left behind would crash now.
}

void click (const EditorWindow& window, WORD x, WORD y)
{
    auto* const editor = GetWindow (static_cast<HWND> (window.getWindowHandle()), GW_CHILD);
    // SendMessageW runs the window's handler at once and bypasses the queue, so whatever already
    // waits there has to be handled first.
    dispatchPendingMessages();
    SendMessageW (editor, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM (x, y));
    SendMessageW (editor, WM_LBUTTONUP, 0, MAKELPARAM (x, y));
}
} // namespace

TEST (Unloading, LeavesNothingBehindAndTheNextLoadSoundsTheSame)
{
    std::optional<Audio> previousOutput;

    for (int round = 0; round < 20; ++round)
    {
        {
            const Library library (builtLibrary());
            std::optional<Instance> instance (std::in_place, library, 2, 48000);
            Audio output;
            instance->process (noise (2, 512), output);
            // The first round has no previous output, so value_or compares the output with itself.
            EXPECT_TRUE (sameBits (output, previousOutput.value_or (output)));
            previousOutput = output;

            EXPECT_TRUE (libraryIsLoaded());
            EXPECT_GT (countJuceWindows(), 0);
            EXPECT_FALSE (library.canUnload());
            instance.reset();
            EXPECT_TRUE (library.canUnload());
        }

        expectNothingLeft();
    }
}

TEST (Unloading, IsSafeWhileTheAboutDialogOrTheScaleMenuIsOpen)
{
    for (const auto& [x, title] : { std::pair<WORD, const wchar_t*> { 437, L"About" }, { 45, L"menu" } })
    {
        {
            const Library library (builtLibrary());
            Instance instance (library, 2, 48000);
            const EditorWindow window (library, instance);
            click (window, x, 15);
            // FindWindowW gives null when no window has the title, and IsWindowVisible is then
            // false, so a dialog that did not open fails here too.
            ASSERT_TRUE (IsWindowVisible (FindWindowW (nullptr, title))) << title;
        }

        expectNothingLeft();
    }
}
