#include "Parameters.h"
#include "PeakStages.h"
#include "PreampAudioProcessor.h"

#include <cmath>

// Saved mixes rely on every sample that this file produces. That includes what it leaves out: parameter changes are
// steps at the start of a block, and denormals are neither flushed nor avoided.

namespace
{
constexpr float saturatorDrive = 1.5f;

template <typename Function>
void forEachSample (const juce::dsp::AudioBlock<float>& block, Function&& function) noexcept
{
    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        auto* const samples = block.getChannelPointer (channel);

        for (size_t i = 0; i < block.getNumSamples(); ++i)
            function (samples[i], channel);
    }
}

bool isFinite (const juce::dsp::AudioBlock<float>& block) noexcept
{
    int numNonFinite = 0;
    forEachSample (block, [&] (float x, size_t) { numNonFinite += std::isfinite (x) ? 0 : 1; });
    return numNonFinite == 0;
}
} // namespace

void PreampAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    if (! hasBeenPrepared || buffer.getNumChannels() == 0 || buffer.getNumSamples() == 0)
        return;

    Block block (buffer);

    // Every stage feeds back, so one NaN or infinity from upstream would stay for good.
    forEachSample (block, [] (float& x, size_t) { x = std::isfinite (x) ? x : 0.0f; });

    // The oversampler hands back two channels even on a mono track, where the second holds only its own last output.
    const auto oversampled = oversampler->processSamplesUp (block).getSubsetChannelBlock (0, block.getNumChannels());
    applyChain (oversampled);
    oversampler->processSamplesDown (block);

    // The saturator's fifth power overflows on a large enough input. Both rates are checked, as an overflow in the
    // last oversampled samples would reach the host's rate only in the next block.
    if (! isFinite (oversampled) || ! isFinite (block))
    {
        block.clear();
        clearChain();
    }
}

void PreampAudioProcessor::applyChain (const Block& oversampled) noexcept
{
    const auto mix = valueOf (ParameterIds::mix);
    const auto inputGain = juce::Decibels::decibelsToGain (valueOf (ParameterIds::input));
    const auto outputGain = juce::Decibels::decibelsToGain (-valueOf (ParameterIds::output));
    const auto preampIsOn = preampEnabledParam->get();

    // The filters are designed for the host's rate but run at four times that, so each acts two octaves above its
    // nominal centre. That is the sound that people have mixed with.
    const auto hostRateHz = static_cast<float> (getSampleRate());

    applyPeakStages (oversampled, hostRateHz, std::array { PeakStage { 20.0f, 0.1f, 0.7f, peak20HzState } });

    if (! preampIsOn)
        return;

    forEachSample (oversampled, [this] (float& x, size_t c) { x = applySaturation (x, saturatorDrive, c); });

    if (mix > 0.0f)
    {
        const std::array cascade { PeakStage { 10.0f, mix * -6.0f, 0.3f, peak10HzState },
                                   PeakStage { 200.0f, mix * -2.0f, 1.0f, peak200HzState },
                                   PeakStage { 800.0f, mix * -1.0f, 3.0f, peak800HzState },
                                   PeakStage { 1300.0f, mix * -1.0f, 2.0f, peak1300HzState },
                                   PeakStage { 11000.0f, mix * -1.0f, 4.0f, peak11000HzState },
                                   PeakStage { 3915.0f, mix * -1.0f, 2.0f, peak3915HzState },
                                   PeakStage { 4500.0f, mix * -0.1f, 1.0f, peak4500HzState } };
        applyPeakStages (oversampled, hostRateHz, cascade);
    }

    // The input gain comes after the saturator too: it sets the level, not the drive.
    forEachSample (oversampled, [=] (float& x, size_t) { x = (inputGain * x) * outputGain; });
}

float PreampAudioProcessor::applySaturation (float x, float drive, size_t channel) noexcept
{
    const auto u = ((drive * 0.6f) + 1.0f) * x;

    // Multiplying the powers out would be faster, and would round differently.
    const auto shaped = ((std::pow (u, 5.0f) * 0.001f) + (std::pow (u, 3.0f) * 0.004f)) + std::tanh (u * 0.6f);

    saturatorFeedback[channel] = (shaped * 1.2f) + (saturatorFeedback[channel] * 0.1f);
    return saturatorFeedback[channel];
}

void PreampAudioProcessor::clearChain() noexcept
{
    oversampler->reset();
    saturatorFeedback = {};

    for (auto* state : { &peak20HzState, &peak10HzState, &peak200HzState, &peak800HzState, &peak1300HzState,
                         &peak11000HzState, &peak3915HzState, &peak4500HzState })
        *state = {};
}
