/*
 * Draws the mix, input and output knobs by turning a picture of each, and leaves other sliders to
 * JUCE's standard drawing. The pictures are fetched from the embedded data once, on construction,
 * and chosen by the slider's name at each paint.
 */
#include "CustomLookAndFeel.h"

#include <BinaryData.h>

CustomLookAndFeel::CustomLookAndFeel()
    : mixKnobImage (juce::ImageCache::getFromMemory (BinaryData::mix_knob_png, BinaryData::mix_knob_pngSize)),
      inputKnobImage (juce::ImageCache::getFromMemory (BinaryData::input_knob_png, BinaryData::input_knob_pngSize)),
      outputKnobImage (juce::ImageCache::getFromMemory (BinaryData::output_knob_png, BinaryData::output_knob_pngSize))
{
}

void CustomLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                          float startAngle, float endAngle, juce::Slider& slider)
{
    // The slider's name must equal one of the KnobNames. Any other name, or a picture that could
    // not be decoded, leads to the standard knob.
    const auto picture = pictureFor (slider.getName());

    if (! picture.isValid())
    {
        LookAndFeel_V4::drawRotarySlider (g, x, y, width, height, position, startAngle, endAngle, slider);
        return;
    }

    // The position runs from 0 to 1: between angles of 4 and 9 radians, 0.5 gives 6.5. The picture
    // itself has to show the knob at angle 0.
    const auto angle = ((endAngle - startAngle) * position) + startAngle;
    const auto source = picture.getBounds().toFloat();
    const auto area = juce::Rectangle<int> (x, y, width, height).toFloat();

    // Turned first and stretched after, so that a knob in an oblong area keeps one outline at every angle.
    g.drawImageTransformed (picture,
                            juce::AffineTransform::rotation (angle, source.getCentreX(), source.getCentreY())
                                .scaled (area.getWidth() / source.getWidth(), area.getHeight() / source.getHeight())
                                .translated (area.getPosition()));
}

juce::Image CustomLookAndFeel::pictureFor (const juce::String& knobName) const
{
    if (knobName == KnobNames::mix)
        return mixKnobImage;

    if (knobName == KnobNames::input)
        return inputKnobImage;

    if (knobName == KnobNames::output)
        return outputKnobImage;

    // An empty image is not valid, which is how the caller knows to fall back.
    return {};
}
