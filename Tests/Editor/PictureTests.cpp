/*
 * Checks the embedded pictures themselves, without an editor: their sizes, where they are
 * transparent, and how light the panel is where text goes. Each is fetched by its resource name
 * with embedded and, where pixels matter, turned into an image with decode.
 */
#include <BinaryData.h>
#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

namespace
{
// An unknown name gives an empty block, which then fails the checks on the size.
juce::MemoryBlock embedded (const char* name)
{
    int size = 0;
    const auto* data = BinaryData::getNamedResource (name, size);
    return { data, static_cast<size_t> (size) };
}

juce::Image decode (const juce::MemoryBlock& png)
{
    return juce::ImageFileFormat::loadFrom (png.getData(), png.getSize());
}
} // namespace

TEST (Pictures, HaveTheSizesAndTransparencyThatTheLayoutAssumes)
{
    const struct
    {
        const char* name;
        int width, height;
        bool isCutOut;
    } pictures[] { { "background_png", 748, 716, true }, { "led_on_png", 270, 263, true },
                   { "led_off_png", 270, 263, true },    { "mix_knob_png", 134, 135, true },
                   { "input_knob_png", 99, 101, true },  { "morvane_splash_png", 1024, 1024, false } };

    for (const auto& [name, width, height, isCutOut] : pictures)
    {
        SCOPED_TRACE (name);
        const auto picture = decode (embedded (name));
        EXPECT_EQ (picture.getWidth(), width);
        EXPECT_EQ (picture.getHeight(), height);
        EXPECT_EQ (picture.hasAlphaChannel(), isCutOut);
        // A cut-out picture must be clear in its top left corner, and the splash picture solid
        // there.
        EXPECT_EQ (picture.getPixelAt (0, 0).isOpaque(), ! isCutOut);
        EXPECT_TRUE (picture.getPixelAt (width / 2, height / 2).isOpaque());
    }

    // Equal bytes mean that one picture can serve both knobs.
    EXPECT_TRUE (embedded ("output_knob_png") == embedded ("input_knob_png"));
}

TEST (Pictures, ThePanelHasOpenSlotsAndIsLightBehindTheValueTexts)
{
    const auto panel = decode (embedded ("background_png"));

    // One point near each corner of the panel.
    for (const auto x : { 71, 672 })
        for (const auto y : { 66, 653 })
            EXPECT_TRUE (panel.getPixelAt (x, y).isTransparent()) << x << ", " << y;

    // In pixels of the full size, each area lies inside the readout of that scale: 200 to 250 is
    // within 176 to 275. The first pixel that is too dark ends the test, which avoids a message
    // for each one.
    for (const auto& behindText : { juce::Rectangle { 200, 686, 50, 22 }, { 345, 604, 60, 22 }, { 490, 686, 50, 22 } })
        for (int y = behindText.getY(); y < behindText.getBottom(); ++y)
            for (int x = behindText.getX(); x < behindText.getRight(); ++x)
                ASSERT_GT (panel.getPixelAt (x, y).getPerceivedBrightness(), 0.7f) << x << ", " << y;
}
