#pragma once

#include "PeakFilter.h"

#include <array>

/** One row of a table of filters: what to design, and where its state is kept from block to block. */
struct PeakStage
{
    float centreHz, gainDb, q;
    PeakFilterState& state;
};

inline void copyChannels (const PeakFilterState& from, PeakFilterState& to, size_t numChannels) noexcept
{
    for (size_t channel = 0; channel < numChannels; ++channel)
    {
        to.x1[channel] = from.x1[channel];
        to.x2[channel] = from.x2[channel];
        to.y1[channel] = from.y1[channel];
        to.y2[channel] = from.y2[channel];
    }
}

/** Sends a mono or stereo block through the stages in order. A stage that cannot be designed for this rate is
    skipped, and in mono the second channel's state stays as it is.
*/
template <size_t numStages>
void applyPeakStages (const juce::dsp::AudioBlock<float>& block, float sampleRateHz,
                      const std::array<PeakStage, numStages>& stages) noexcept
{
    // Seven states do not fit the CPU's registers, so each is fetched once for a short run of frames.
    constexpr size_t runLength = 4;
    jassert (block.getNumSamples() % runLength == 0);

    const auto numChannels = block.getNumChannels();
    std::array<std::optional<PeakFilterCoefficients>, numStages> coefficients;
    std::array<PeakFilterState, numStages> states;

    for (size_t s = 0; s < numStages; ++s)
    {
        coefficients[s] = designPeakFilter (sampleRateHz, stages[s].gainDb, stages[s].centreHz, stages[s].q);
        copyChannels (stages[s].state, states[s], numChannels);
    }

    // In mono both point to the one channel, and the left is written last.
    auto* const left = block.getChannelPointer (0);
    auto* const right = block.getChannelPointer (numChannels - 1);

    for (size_t start = 0; start < block.getNumSamples(); start += runLength)
    {
        std::array<Frame, runLength> run;

        for (size_t i = 0; i < runLength; ++i)
            run[i] = Frame::vSIMDType { left[start + i], right[start + i] };

        for (size_t s = 0; s < numStages; ++s)
            if (coefficients[s].has_value())
                for (auto& frame : run)
                    frame = applyPeakFilter (frame, *coefficients[s], states[s]);

        for (size_t i = 0; i < runLength; ++i)
        {
            right[start + i] = run[i].get (1);
            left[start + i] = run[i].get (0);
        }
    }

    for (size_t s = 0; s < numStages; ++s)
        copyChannels (states[s], stages[s].state, numChannels);
}
