#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The component names by which a slider gets its picture. */
namespace KnobNames
{
inline constexpr auto input = "Input";
inline constexpr auto mix = "Mix";
inline constexpr auto output = "Output";
} // namespace KnobNames

/** Draws a rotary slider as a picture turned to its position, or as JUCE's standard knob if it has no picture. */
class CustomLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    CustomLookAndFeel();

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float position, float startAngle,
                           float endAngle, juce::Slider&) override;

private:
    juce::Image pictureFor (const juce::String& knobName) const;

    const juce::Image mixKnobImage, inputKnobImage, outputKnobImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomLookAndFeel)
};
