#pragma once

#include "Instance.h"

/** A window that shows an instance's editor and follows its size. */
class EditorWindow final : private AAX_IViewContainer
{
public:
    EditorWindow (const Library&, Instance&);

    /** Runs the message loop until the user closes the window. */
    void runUntilClosed() const;

    void* getWindowHandle() const override { return window.get(); }

private:
    AAX_Result SetViewSize (AAX_Point) override;
    AAX_Result GetModifiers (uint32_t*) override;

    const std::unique_ptr<std::remove_pointer_t<HWND>, decltype (&DestroyWindow)> window;
    const std::unique_ptr<AAX_CEffectGUI> editor;
};

/** Delivers the messages that are waiting for this thread. */
void dispatchPendingMessages();
