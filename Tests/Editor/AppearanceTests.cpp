/*
 * Checks the look of the editor, its knobs and the About panel without looking at a real screen.
 * Most expectations are drawn with plain JUCE calls by paintImage and compared with the real thing
 * by samePixels, which accepts no difference in size or colour. Turned knobs are measured instead:
 * pointerAngle finds the direction of the white pointer in a snapshot. The looks table holds the
 * expected layout for both scales, and the tests of the editor go through it row by row.
 */
#include "Editor/AboutBox.h"
#include "Editor/CustomLookAndFeel.h"
#include "Editor/Fonts.h"
#include "OpenEditor.h"

#include <BinaryData.h>

namespace
{
using Area = juce::Rectangle<int>;

// The expected layout at one scale. The controls are listed as x, y, width and height in the order
// of the editor's children, from back to front; the readouts belong to input, mix and output, in
// that order.
struct Look
{
    float scale, fontHeight;
    Area window;
    const char* controls;
    std::array<Area, 3> readouts;
};

// The small window and its controls are the large ones times 0.65, cut to whole pixels: the LED's
// 244 becomes 158.6 and so 158. The readouts do not follow this rule: each has the x and width of
// its knob, but stays 30 pixels high.
const Look looks[] {
    { 0.65f,
      15.599999427795410f,
      { 486, 465 },
      "158 104 169 169, 114 369 64 71, 199 299 87 87, 302 369 64 71, 405 6 65 19, 19 6 52 19",
      { { { 114, 436, 64, 30 }, { 199, 384, 87, 30 }, { 302, 436, 64, 30 } } } },
    { 1.0f,
      24.0f,
      { 748, 716 },
      "244 160 260 260, 176 568 99 110, 307 460 134 134, 466 568 99 110, 624 10 100 30, 30 10 80 30",
      { { { 176, 683, 99, 30 }, { 307, 599, 134, 30 }, { 466, 683, 99, 30 } } } },
};

// Paints on a cleared, transparent image. Only the size of the area counts, not its position.
template <typename Painter>
juce::Image paintImage (Area area, Painter&& painter)
{
    juce::Image image (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
    juce::Graphics g (image);
    painter (g);
    return image;
}

/** Where a knob's white pointer is, in degrees clockwise from twelve o'clock, with the stretch taken out. */
float pointerAngle (const juce::Image& knob)
{
    const auto size = knob.getBounds().toFloat();
    juce::Point<float> sum;

    // Adds up the offsets of all the bright pixels from the centre, so whatever is symmetrical
    // cancels out and the pointer's direction remains. Half a pixel is added to measure from pixel
    // centres, and dividing by width and height undoes the stretch of a knob that is not drawn in
    // its picture's proportions.
    for (int y = 0; y < knob.getHeight(); ++y)
        for (int x = 0; x < knob.getWidth(); ++x)
            if (const auto pixel = knob.getPixelAt (x, y); pixel.isOpaque() && pixel.getBrightness() > 0.9f)
                sum +=
                    (juce::Point { x, y }.toFloat().translated (0.5f, 0.5f) - size.getCentre()) / size.getBottomRight();

    // Without a bright pixel there is no direction, and NAN makes every EXPECT_NEAR fail.
    return sum.isOrigin() ? NAN : juce::radiansToDegrees (juce::Point<float>().getAngleToPoint (sum));
}
} // namespace

TEST (Appearance, TheControlsHaveTheirPlacesAtBothSizesAndKeepThem)
{
    for (const auto& look : looks)
    {
        OpenEditor plugIn ({ 1, 0, 0, 0, look.scale });
        EXPECT_EQ (plugIn.editor->getLocalBounds().toString(), look.window.toString());
        EXPECT_FALSE (plugIn.editor->isResizable());

        // A host may try to force another size; both the window and the controls must come out as
        // they were.
        plugIn.editor->setSize (300, 900);
        juce::StringArray controls;

        for (const auto* control : plugIn.editor->getChildren())
            controls.add (control->getBounds().toString());

        EXPECT_EQ (plugIn.editor->getLocalBounds().toString(), look.window.toString());
        EXPECT_EQ (controls.joinIntoString (", "), look.controls);
    }
}

TEST (Appearance, ThePanelShowsTheThreeValuesOverTheBackground)
{
    const auto background =
        juce::ImageCache::getFromMemory (BinaryData::background_png, BinaryData::background_pngSize);
    // The settings name the mix before the input, but the texts stand in the order of the
    // readouts: input, mix, output. So mix 0.7, input 3 and output 8 read +3, 0.70 and -8, and the
    // output keeps its minus sign even at zero.
    const std::pair<Settings, std::array<const char*, 3>> cases[] { { { 1, 0, 0, 0 }, { "+0", "0.00", "-0" } },
                                                                    { { 1, 0.7f, 3, 8 }, { "+3", "0.70", "-8" } },
                                                                    { { 1, 4, 10, 10 }, { "+10", "4.00", "-10" } } };

    for (const auto& look : looks)
    {
        OpenEditor plugIn ({ 1, 0, 0, 0, look.scale });

        for (const auto& [settings, texts] : cases)
        {
            // Copies texts by name, because before C++20 a lambda cannot capture a structured
            // binding directly.
            const auto paintExpected = [&, texts = texts] (juce::Graphics& g)
            {
                // The background has transparent slots, and black must show through them.
                g.fillAll (juce::Colours::black);
                g.drawImage (background, look.window.toFloat());
                g.setFont (arial (look.fontHeight, juce::Font::bold));
                g.setColour (juce::Colour (91, 91, 91));

                for (size_t i = 0; i < texts.size(); ++i)
                    g.drawFittedText (texts[i], look.readouts[i], juce::Justification::centred, 1);
            };

            // The cases carry the default scale, but an open editor keeps its size, so the look
            // still applies.
            apply (plugIn.processor, settings);
            // Calls paint directly, which leaves out the child components.
            EXPECT_TRUE (samePixels (paintImage (look.window, [&] (auto& g) { plugIn.editor->paint (g); }),
                                     paintImage (look.window, paintExpected)))
                << settings << "at " << look.scale;
        }
    }
}

TEST (Appearance, EachKnobsPictureTurnsWithItsOwnParameter)
{
    // The degrees are for input, mix and output. A knob sweeps 288 degrees from -144, so output 3
    // of 10 is -144 + 0.3 * 288 = -57.6. Within a case the three angles all differ, so a knob tied
    // to the wrong parameter is noticed.
    const std::pair<Settings, std::array<float, 3>> cases[] { { { 1, 2, 0, 10 }, { -144, 0, 144 } },
                                                              { { 1, 4, 5, 0 }, { 0, 144, -144 } },
                                                              { { 1, 0, 10, 3 }, { 144, -144, -57.6f } } };

    for (const auto& look : looks)
    {
        OpenEditor plugIn ({ 1, 0, 0, 0, look.scale });
        EXPECT_EQ (plugIn[OpenEditor::inputKnob].getName(), "Input");
        EXPECT_EQ (plugIn[OpenEditor::mixKnob].getName(), "Mix");
        EXPECT_EQ (plugIn[OpenEditor::outputKnob].getName(), "Output");

        for (const auto& [settings, degrees] : cases)
        {
            apply (plugIn.processor, settings);
            EXPECT_NEAR (pointerAngle (snapshotOf (plugIn[OpenEditor::inputKnob])), degrees[0], 3.0f) << settings;
            EXPECT_NEAR (pointerAngle (snapshotOf (plugIn[OpenEditor::mixKnob])), degrees[1], 3.0f) << settings;
            EXPECT_NEAR (pointerAngle (snapshotOf (plugIn[OpenEditor::outputKnob])), degrees[2], 3.0f) << settings;
        }
    }
}

TEST (Appearance, OnlyTheThreeExactNamesGetAPicture)
{
    CustomLookAndFeel ours;
    juce::LookAndFeel_V4 standard;

    const auto knob = [] (juce::LookAndFeel_V4& lookAndFeel, const char* name)
    {
        juce::Slider slider (name);
        // Position 0.5 between -2 and 2 radians is an angle of zero, so a picture must appear
        // exactly as it is stored, only fitted to the area.
        return paintImage ({ 160, 160 }, [&] (auto& g)
                           { lookAndFeel.drawRotarySlider (g, 7, 11, 134, 135, 0.5f, -2.0f, 2.0f, slider); });
    };

    const auto unturned = [] (const char* png, int size)
    {
        return paintImage ({ 160, 160 },
                           [&] (auto& g) {
                               g.drawImage (juce::ImageCache::getFromMemory (png, size), { 7, 11, 134, 135 });
                           });
    };

    EXPECT_TRUE (samePixels (knob (ours, "Mix"), unturned (BinaryData::mix_knob_png, BinaryData::mix_knob_pngSize)));

    // Both names share the input knob's picture.
    for (const auto* name : { "Input", "Output" })
        EXPECT_TRUE (
            samePixels (knob (ours, name), unturned (BinaryData::input_knob_png, BinaryData::input_knob_pngSize)))
            << name;

    // Wrong case, a trailing space or no name at all must fall back to JUCE's own drawing.
    for (const auto* name : { "", "mix", "Input ", "Drive" })
        EXPECT_TRUE (samePixels (knob (ours, name), knob (standard, name))) << name;
}

TEST (Appearance, TheAboutPanelShowsTheVersionAndCredits)
{
    const auto paintExpected = [] (juce::Graphics& g)
    {
        g.fillAll (juce::Colour (30, 30, 30));
        g.setFont (arial (20, juce::Font::bold));
        g.setColour (juce::Colours::white);
        g.drawFittedText ("Ferrolin v1.0", 0, 0, 400, 40, juce::Justification::centred, 1);
        g.setFont (arial (20, juce::Font::plain));
        g.setColour (juce::Colour (211, 211, 211));
        g.drawFittedText ("Developed by Morvane Audio\nGraphic Design by Morvane Audio\n\nwww.morvaneaudio.example", 40,
                          60, 320, 100, juce::Justification::centred, 4);
    };

    AboutBox box;
    // The box is never given a size here, so this also checks that it makes itself 400 by 220.
    EXPECT_TRUE (samePixels (snapshotOf (box), paintImage ({ 400, 220 }, paintExpected)));
}
