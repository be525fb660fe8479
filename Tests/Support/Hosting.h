/*
 * Sets up and drives a processor through the calls that a host makes, for the tests to share.
 * prepare has to come before play, which takes its block size from the processor, while apply and
 * settingsOf work at any time.
 */
#pragma once

#include "Processor/PreampAudioProcessor.h"
#include "Settings.h"

// What a host does to a processor.

inline void setParameter (PreampAudioProcessor& processor, const char* id, float value)
{
    // The id must be one of the processor's own, since an unknown one gives a null pointer.
    auto& parameter = *processor.apvts.getParameter (id);
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

inline void apply (PreampAudioProcessor& processor, const Settings& settings)
{
    for (const auto& [id, value] : settings.byId())
        setParameter (processor, id, value);
}

inline Settings settingsOf (const PreampAudioProcessor& processor)
{
    const auto get = [&] (const char* id) { return processor.apvts.getRawParameterValue (id)->load(); };
    // In the order of the fields of Settings. These are the values after snapping, which may
    // differ from those applied.
    return { get ("preampEnabled"), get ("mix"), get ("input"), get ("output"), get ("scale") };
}

inline void prepare (juce::AudioProcessor& processor, double rateHz, int numChannels, int maxBlockSize = 1024)
{
    processor.setPlayConfigDetails (numChannels, numChannels, rateHz, maxBlockSize);
    processor.prepareToPlay (rateHz, maxBlockSize);
}

/** Plays the audio through the processor, in blocks no larger than it was prepared for. */
inline juce::AudioBuffer<float> play (juce::AudioProcessor& processor, juce::AudioBuffer<float> audio)
{
    juce::MidiBuffer midi;
    int start = 0;

    // Runs at least once, so that an empty buffer still reaches processBlock. 2000 samples at a
    // block size of 1024 become blocks of 1024 and 976. With a block size of 0 the loop would not
    // advance.
    do
    {
        const auto length = std::min (processor.getBlockSize(), audio.getNumSamples() - start);
        // Refers to the samples of audio without copying them, so the processor's output replaces
        // the input in place.
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, length);
        processor.processBlock (block, midi);
        start += length;
    } while (start < audio.getNumSamples());

    return audio;
}
