/*
 * Paints a panel of fixed size, with the version in bold across the top and the credits centred
 * below it, entirely from the constants here.
 */
#include "AboutBox.h"

#include "Fonts.h"

namespace
{
constexpr auto versionLine = "Ferrolin v1.0";
constexpr auto credits = "Developed by Morvane Audio\n"
                         "Graphic Design by Morvane Audio\n"
                         "\n"
                         "www.morvaneaudio.example";

constexpr juce::uint32 backgroundArgb = 0xff1e1e1e;
constexpr float fontHeight = 20.0f;
// In the panel of 400 by 220, these margins leave the credits 320 by 100 pixels, starting 20 below
// the title strip. Four lines at a font height of 20 need about 80 of those 100.
constexpr int titleHeight = 40, creditsMarginX = 40, creditsMarginY = 60;
} // namespace

AboutBox::AboutBox()
{
    setSize (400, 220);
}

void AboutBox::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundArgb));

    g.setFont (arial (fontHeight, juce::Font::bold));
    g.setColour (juce::Colours::white);
    g.drawFittedText (versionLine, getLocalBounds().removeFromTop (titleHeight), juce::Justification::centred, 1);

    // The limit of three lines binds only text that JUCE wraps itself, so all four show.
    g.setFont (arial (fontHeight, juce::Font::plain));
    g.setColour (juce::Colours::lightgrey);
    g.drawFittedText (credits, getLocalBounds().reduced (creditsMarginX, creditsMarginY), juce::Justification::centred,
                      3);
}
