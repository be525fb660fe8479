#pragma once

#include "Library.h"

struct RenderJob
{
    juce::File input, output;
    std::vector<std::pair<juce::String, double>> settings;
    int blockSize = 512;
};

/** Streams a WAV file through the plug-in into a 32-bit float WAV file, and returns a line on its length and levels.

    The output must be new or empty. Putting it in the place of an existing file is left to scripts/run.
*/
juce::String render (const Library&, const RenderJob&);
