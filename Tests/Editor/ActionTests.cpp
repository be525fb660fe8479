/*
 * Drives an open editor the way a user and a host would, and checks what the host is told, which
 * size the window takes and what the LED shows. The tests click through OpenEditor, which sends
 * real mouse events to the window and logs each parameter change and gesture; takeHostLog empties
 * that log, so a second call shows only what is new. Work that JUCE defers to the message thread
 * happens only while a test runs the message loop, hence the calls to eventually and
 * runDispatchLoopUntil before such results are read. Menus and dialogs are reached as the
 * currently modal component.
 */
#include "Editor/AboutBox.h"
#include "OpenEditor.h"
#include "Support/BackgroundAudio.h"

namespace
{
using Key = juce::KeyPress;

// Judges a single pixel, a little left of the centre: in a picture 169 pixels wide and high it is
// the one at 76, 84. Red must exceed blue by more than 50, so a grey or white pixel of whatever
// brightness does not count as glowing.
bool tubeGlows (const OpenEditor& plugIn)
{
    const auto led = snapshotOf (plugIn[OpenEditor::led]);
    const auto besideTheFilament = led.getPixelAt (led.getWidth() * 45 / 100, led.getHeight() / 2);
    return besideTheFilament.getRed() > besideTheFilament.getBlue() + 50;
}

/** The open menu or dialog. */
juce::Component* modal()
{
    return juce::Component::getCurrentlyModalComponent();
}

/** Presses the keys in the open menu or dialog, and waits for that to go. */
[[nodiscard]] bool closeModalWith (const std::vector<int>& keys)
{
    // A SafePointer becomes null when its component is deleted, so the wait below never touches a
    // dead window. A menu or dialog must be open at this point, as the keys go straight to it.
    const juce::Component::SafePointer window (modal());

    for (const auto key : keys)
        window->keyPressed (Key (key));

    return eventually ([&] { return window == nullptr; });
}

/** Notes whether the whole of a component has been asked to repaint. */
struct RepaintSpy final : juce::CachedComponentImage
{
    void paint (juce::Graphics&) override {}
    // JUCE calls this for a repaint of the whole component, and invalidate for a part of it. A
    // knob that repaints itself reaches the editor as a part, and so is not counted. Returning
    // true lets the repaint go on to the window.
    bool invalidateAll() override { return wasAsked = true; }
    bool invalidate (const juce::Rectangle<int>&) override { return true; }
    void releaseResources() override {}

    bool wasAsked = false;
};
} // namespace

TEST (Actions, OpeningAndClosingTellTheHostNothing)
{
    // The settings are applied before the listener is added, so the log holds only what opening
    // and closing the editor causes.
    OpenEditor plugIn ({ 0, 2.3f, 7, 3, 1.0f });
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    plugIn.close();
    EXPECT_EQ (plugIn.takeHostLog(), "");
}

TEST (Actions, EachClickOnTheLedSwitchesThePreampAndTheGlow)
{
    OpenEditor plugIn;
    EXPECT_TRUE (tubeGlows (plugIn));

    plugIn.click (OpenEditor::led);
    EXPECT_FALSE (tubeGlows (plugIn));

    plugIn.click (OpenEditor::led);
    EXPECT_TRUE (tubeGlows (plugIn));
    // The exact text also shows that no gesture is reported around these changes, unlike those of
    // the knobs.
    EXPECT_EQ (plugIn.takeHostLog(), "preampEnabled 0.0, preampEnabled 1.0");
}

TEST (Actions, TheLedAndTheSizeFollowTheHostOnlyWhenReopened)
{
    OpenEditor plugIn;
    // The editor is already open here, so this is a change made by the host behind its back.
    apply (plugIn.processor, { 0, 0, 0, 0, 1.0f });
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    EXPECT_TRUE (tubeGlows (plugIn));
    EXPECT_EQ (plugIn.editor->getWidth(), 486);

    // A new editor reads the settings afresh: preamp off, and scale 1.0 for a width of 748.
    plugIn.close();
    plugIn.open();
    EXPECT_FALSE (tubeGlows (plugIn));
    EXPECT_EQ (plugIn.editor->getWidth(), 748);
}

TEST (Actions, AKnobWritesItsParameterInsideAGesture)
{
    OpenEditor plugIn;

    // A knob's whole range is 250 pixels, upwards or to the right.
    plugIn.click (OpenEditor::inputKnob, { 0, -125 });
    // 125 of 250 pixels is half the range: 0.5 normalised, which is the 5 in the settings below.
    EXPECT_EQ (plugIn.takeHostLog(), "input held, input 0.5, input released");

    // To the right counts like upwards: 50 of 250 pixels is 0.2, or 0.8 in a range that ends at 4.
    plugIn.click (OpenEditor::mixKnob, { 50, 0 });
    EXPECT_EQ (plugIn.takeHostLog(), "mix held, mix 0.2, mix released");

    // 300 pixels is more than the whole range, so the value must stop at 1.0.
    plugIn.click (OpenEditor::outputKnob, { 0, -300 });
    EXPECT_EQ (plugIn.takeHostLog(), "output held, output 1.0, output released");

    // Alt and a click without a drag puts the knob back to its default, here from 10 to 0, and
    // leaves the other two as they were set above.
    plugIn.click (OpenEditor::outputKnob, {}, juce::ModifierKeys::altModifier);
    EXPECT_EQ (settingsOf (plugIn.processor), (Settings { 1, 0.8f, 5, 0 }));
}

TEST (Actions, AutomationFromAnotherThreadTurnsTheKnobAndRefreshesTheTexts)
{
    OpenEditor plugIn;
    auto* const spy = new RepaintSpy();
    // The editor takes ownership of the spy, so the pointer is good only while this editor is
    // open.
    plugIn.editor->setCachedComponentImage (spy);

    for (const auto& [id, knob] : { std::pair { "input", OpenEditor::inputKnob },
                                    { "mix", OpenEditor::mixKnob },
                                    { "output", OpenEditor::outputKnob } })
    {
        const auto& slider = dynamic_cast<juce::Slider&> (plugIn[knob]);
        // The spy only ever sets the flag, so it has to be cleared before each parameter.
        spy->wasAsked = false;
        std::thread (setParameter, std::ref (plugIn.processor), id, 3.0f).join();

        EXPECT_TRUE (eventually ([&] { return std::abs (slider.getValue() - 3.0) < 0.001; })) << id;
        // The editor itself paints the value texts, so turning the knob is not enough: the editor
        // has to be repainted too.
        EXPECT_TRUE (spy->wasAsked) << id;
    }
}

TEST (Actions, TheScaleMenuSetsTheSizeAndAlwaysWritesIt)
{
    const std::vector first { Key::downKey, Key::returnKey }, second { Key::downKey, Key::downKey, Key::returnKey },
        dismiss { Key::escapeKey };

    // The order matters, as one editor goes through all the steps and each starts from the size
    // the last one left. Dismissing the menu, or choosing the size already in use, writes the
    // current scale again; 0.0 is the normalised value of 0.65.
    const struct
    {
        std::vector<int> keys;
        const char *size, *written;
    } steps[] { { dismiss, "0 0 486 465", "scale 0.0" },
                { second, "0 0 748 716", "scale 1.0" },
                { second, "0 0 748 716", "scale 1.0" },
                { dismiss, "0 0 748 716", "scale 1.0" },
                { first, "0 0 486 465", "scale 0.0" } };

    OpenEditor plugIn;

    for (const auto& [keys, size, written] : steps)
    {
        plugIn.click (OpenEditor::scaleButton);
        ASSERT_NE (modal(), nullptr);

        juce::StringArray items;

        for (auto* item : modal()->getChildren())
            items.add (item->getAccessibilityHandler()->getTitle());

        EXPECT_EQ (items.joinIntoString (" "), "%65 %100");
        // The choice is handled asynchronously, so size and log are read only once the menu has
        // gone.
        ASSERT_TRUE (closeModalWith (keys));
        EXPECT_EQ (plugIn.editor->getLocalBounds().toString(), size);
        EXPECT_EQ (plugIn.takeHostLog(), written);
    }
}

TEST (Actions, AMenuResultThatArrivesAfterTheWindowHasClosedDoesNothing)
{
    OpenEditor plugIn;
    plugIn.click (OpenEditor::scaleButton);
    const juce::Component::SafePointer menu (modal());
    ASSERT_NE (menu, nullptr);

    // Closing dismisses the menu first, then deletes the editor, so the result is delivered when
    // there is no editor left to resize.
    plugIn.close();
    // This wait also runs the message loop that delivers the late result; without it the empty log
    // would prove nothing.
    EXPECT_TRUE (eventually ([&] { return menu == nullptr; }));
    EXPECT_EQ (plugIn.takeHostLog(), "");
}

TEST (Actions, TheAboutDialogOutlivesThePlugInUntilEscapeClosesIt)
{
    // The temporary is destroyed at the end of this statement, so everything below looks at a
    // dialog whose plug-in has already gone.
    OpenEditor().click (OpenEditor::aboutButton);

    auto* const dialog = dynamic_cast<juce::DialogWindow*> (modal());
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->getName(), "About");
    EXPECT_TRUE (dialog->isUsingNativeTitleBar());
    EXPECT_FALSE (dialog->isResizable());
    ASSERT_NE (dynamic_cast<AboutBox*> (dialog->getContentComponent()), nullptr);
    EXPECT_EQ (dialog->getContentComponent()->getLocalBounds().toString(), "0 0 400 220");
    EXPECT_TRUE (closeModalWith ({ Key::escapeKey }));
}

// LeakSanitizer and JUCE's leak detectors pass their verdict when the process ends.
TEST (Actions, OpeningAndClosingOverAndOverWhileAudioRunsLeavesNothingBehind)
{
    OpenEditor plugIn ({ 1, 2 });
    prepare (plugIn.processor, 48000, 2);
    // Declared after the plug-in and therefore destroyed before it, so the audio never outlives
    // its processor.
    const BackgroundAudio audio (plugIn.processor);

    for (int round = 0; round < 25; ++round)
    {
        // This change is still on its way to the knob when the knob goes.
        std::thread (setParameter, std::ref (plugIn.processor), "input", static_cast<float> (round % 11)).join();
        plugIn.close();
        plugIn.open();
        // Gives a message left over from the old editor time to arrive while the new one is open.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }

    plugIn.close();
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0);
}
