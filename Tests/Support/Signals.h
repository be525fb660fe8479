#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

using Audio = juce::AudioBuffer<float>;

/** Audio whose sample i is function (i), drawn anew for each channel. */
template <typename Function>
Audio makeAudio (int numChannels, int numSamples, Function&& function)
{
    Audio audio (numChannels, numSamples);

    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < numSamples; ++i)
            audio.setSample (channel, i, static_cast<float> (function (i)));

    return audio;
}

/** White noise, different in each channel and the same on every run. */
inline Audio noise (int numChannels, int numSamples, float peak = 0.5f, int seed = 1)
{
    juce::Random random (seed);
    return makeAudio (numChannels, numSamples, [&] (int) { return peak * (2.0f * random.nextFloat() - 1.0f); });
}

inline double sine (double frequencyHz, double rateHz, int sampleIndex)
{
    return std::sin (juce::MathConstants<double>::twoPi * frequencyHz * sampleIndex / rateHz);
}
