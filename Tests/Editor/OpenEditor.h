#pragma once

#include "Support/Hosting.h"

#include <gtest/gtest.h>

/** Runs the message loop until the condition holds, and gives up after a generous while. */
template <typename Condition>
[[nodiscard]] bool eventually (Condition&& condition)
{
    for (int round = 0; round < 3000 && ! condition(); ++round)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

    return condition();
}

inline juce::Image snapshotOf (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds());
}

inline testing::AssertionResult samePixels (const juce::Image& actual, const juce::Image& expected)
{
    if (actual.getBounds() != expected.getBounds())
        return testing::AssertionFailure() << "the sizes differ";

    const juce::Image::BitmapData a (actual, juce::Image::BitmapData::readOnly),
        e (expected, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.getPixelColour (x, y) != e.getPixelColour (x, y))
                return testing::AssertionFailure() << "the pixels differ at " << x << ", " << y;

    return testing::AssertionSuccess();
}

/** A processor with its editor on the screen, and a host that notes what it is told. */
class OpenEditor final : private juce::AudioProcessorListener
{
public:
    /** The editor's children, from back to front. */
    enum Control
    {
        led,
        inputKnob,
        mixKnob,
        outputKnob,
        aboutButton,
        scaleButton
    };

    explicit OpenEditor (const Settings& settings = {})
    {
        apply (processor, settings);
        processor.addListener (this);
        open();
    }

    ~OpenEditor() override
    {
        close();
        processor.removeListener (this);
    }

    void open()
    {
        editor.reset (processor.createEditorIfNeeded());
        editor->setVisible (true);
        editor->addToDesktop (0);
    }

    /** As JUCE's AAX client does it. */
    void close()
    {
        juce::PopupMenu::dismissAllActiveMenus();
        processor.editorBeingDeleted (editor.get());
        editor.reset();
    }

    juce::Component& operator[] (Control control) const { return *editor->getChildComponent (control); }

    /** Presses on the control, moves by the offset and lets go, through JUCE's own hit testing and mouse handling. */
    void click (Control control, juce::Point<int> dragBy = {}, int heldKeys = 0)
    {
        const auto start = (*this)[control].getBounds().getCentre();
        const auto pressed = heldKeys | juce::ModifierKeys::leftButtonModifier;
        const juce::ScopedValueSetter keyboard (juce::ModifierKeys::currentModifiers, juce::ModifierKeys (heldKeys));
        clock += 1000; // Or two clicks in a row would be a double click.

        for (const auto& [position, modifiers] : { std::pair { start, heldKeys },
                                                   { start, pressed },
                                                   { start + dragBy, pressed },
                                                   { start + dragBy, heldKeys } })
            editor->getPeer()->handleMouseEvent (juce::MouseInputSource::mouse, position.toFloat(), modifiers, 0.0f,
                                                 0.0f, ++clock);
    }

    /** What the host has been told since it was last asked, with normalised values. */
    juce::String takeHostLog() { return std::exchange (hostLog, {}).joinIntoString (", "); }

    PreampAudioProcessor processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor;

private:
    void note (int index, const juce::String& event)
    {
        hostLog.add (Settings().byId().at (static_cast<size_t> (index)).first + (" " + event));
    }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        note (index, juce::String (value, 1));
    }
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { note (index, "held"); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        note (index, "released");
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    juce::StringArray hostLog;
    juce::int64 clock = juce::Time::currentTimeMillis();
};
