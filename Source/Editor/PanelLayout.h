#pragma once

#include "Processor/Parameters.h"

#include <juce_graphics/juce_graphics.h>

/** Where everything lies on the panel, in the pixels of background.png. */
namespace PanelLayout
{
struct Box
{
    int x, y, width, height;

    /** Each number is scaled on its own, in single precision, and truncated: 160 at 0.65 is 104, in double 103. */
    juce::Rectangle<int> at (float scale) const
    {
        const auto scaled = [scale] (int value) { return static_cast<int> (static_cast<float> (value) * scale); };
        return { scaled (x), scaled (y), scaled (width), scaled (height) };
    }
};

inline constexpr Box window { 0, 0, 748, 716 };
inline constexpr Box led { 244, 160, 260, 260 };
inline constexpr Box inputKnob { 176, 568, 99, 110 };
inline constexpr Box mixKnob { 307, 460, 134, 134 };
inline constexpr Box outputKnob { 466, 568, 99, 110 };
inline constexpr Box aboutButton { 624, 10, 100, 30 };
inline constexpr Box scaleButton { 30, 10, 80, 30 };

/** A value text, as wide as the knob above it. Its box does not shrink in height with the window, so in the reduced
    window it starts further up.
*/
struct Readout
{
    Box knob;
    int fullY, reducedY;

    juce::Rectangle<int> at (float scale) const
    {
        const auto unscaledHeight = 30;
        const auto y = scale < WindowScale::full ? reducedY : fullY;
        return Box { knob.x, y, knob.width, 0 }.at (scale).withHeight (unscaledHeight);
    }
};

inline constexpr Readout inputReadout { inputKnob, 683, 671 };
inline constexpr Readout mixReadout { mixKnob, 599, 592 };
inline constexpr Readout outputReadout { outputKnob, 683, 671 };
inline constexpr float readoutFontHeight = 24.0f;
} // namespace PanelLayout
