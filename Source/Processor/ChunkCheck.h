#pragma once

#include <cstddef>

/** Tells whether these bytes can be handed to juce::ValueTree::readFromData without putting the host at risk.

    That reader believes every count and length it meets and recurses as deep as it is told to, so a few damaged
    bytes can make it loop for minutes, ask for gigabytes or overflow the stack. This check walks the bytes as the
    reader would, in time and memory proportional to their number. It does not ask for a complete or familiar tree:
    a chunk that was cut short still restores what it holds.
*/
bool isSafeToRead (const void* data, size_t sizeInBytes);
