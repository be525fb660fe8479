#pragma once

#include <juce_graphics/juce_graphics.h>

inline juce::Font arial (float height, juce::Font::FontStyleFlags style)
{
    // JUCE 8 brings FontOptions and deprecates the constructor that JUCE 7 has instead.
#if JUCE_MAJOR_VERSION >= 8
    return juce::Font (juce::FontOptions ("Arial", height, style));
#else
    return { "Arial", height, style };
#endif
}
