/*
 * Builds, writes and reads the chunks in which the processor keeps its state. save and restore go
 * through the same two calls that a host makes, while toChunk and storedParameter let a test write
 * trees that the processor itself would not produce. storedChunk and storedSettings describe the
 * same state and have to change together.
 */
#pragma once

#include "Hosting.h"

inline juce::MemoryBlock fromHex (const juce::String& hex)
{
    /* Loading skips characters that are not hex digits, so the spaces in the tests' strings only
       group the bytes. */
    juce::MemoryBlock bytes;
    bytes.loadFromHexString (hex);
    return bytes;
}

/** What version 1.0.0 saves for storedSettings. Sessions hold these bytes, so they must restore for ever. */
inline juce::MemoryBlock storedChunk()
{
    return fromHex ("5800 00 0105"
                    "504152414d00 0102 696400 0107 05 696e70757400 76616c756500 0109 04 0000000000001c40 00"
                    "504152414d00 0102 696400 0105 05 6d697800 76616c756500 0109 04 0000000000000440 00"
                    "504152414d00 0102 696400 0108 05 6f757470757400 76616c756500 0109 04 0000000000000840 00"
                    "504152414d00 0102 696400 010f 05 707265616d70456e61626c656400"
                    "76616c756500 0109 04 0000000000000000 00"
                    "504152414d00 0102 696400 0107 05 7363616c6500 76616c756500 0109 04 000000000000f03f 00");
}

/* Each value differs from its parameter's default, so a restore that does nothing cannot pass for
   one that works. */
inline constexpr Settings storedSettings { 0, 2.5f, 7, 3, 1.0f };

inline juce::MemoryBlock toChunk (const juce::ValueTree& tree)
{
    juce::MemoryOutputStream stream;
    tree.writeToStream (stream);
    return stream.getMemoryBlock();
}

/* The value may be of any type, so a test can store a string or a NaN where a number belongs. */
inline juce::ValueTree storedParameter (const char* id, const juce::var& value)
{
    return { "PARAM", { { "id", id }, { "value", value } } };
}

inline juce::MemoryBlock save (juce::AudioProcessor& processor)
{
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    return chunk;
}

inline void restore (juce::AudioProcessor& processor, const juce::MemoryBlock& chunk)
{
    processor.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));
}
