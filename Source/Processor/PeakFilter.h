#pragma once

#include <juce_dsp/juce_dsp.h>

#include <cmath>
#include <optional>
#include <utility>

/*  The peaking biquad of the Audio EQ Cookbook, in direct form I and in single precision:

               b0 + k1 z^-1 + b2 z^-2
        H(z) = ----------------------
                1 + k1 z^-1 + a2 z^-2

    The poles of a low stage lie so close to z = 1 that the last bit of a coefficient or of a sum is magnified some
    ten thousand times. Every operation here, and its order, is therefore part of the sound.
*/

/** One sample of every channel, indexed by channel. Each lane rounds exactly as a plain float would, so the filters
    get their second channel for nothing.
*/
using Frame = juce::dsp::SIMDRegister<float>;

/** The same in every lane. */
struct PeakFilterCoefficients
{
    Frame b0, k1, b2, a2;
};

/** The last two inputs and outputs of one stage. */
struct PeakFilterState
{
    Frame x1 {}, x2 {}, y1 {}, y2 {};
};

/** Returns nothing for a centre at or above half the rate, where the formulas give an unstable filter. */
inline std::optional<PeakFilterCoefficients> designPeakFilter (float sampleRateHz, float gainDb, float centreHz,
                                                               float q) noexcept
{
    if (centreHz >= sampleRateHz * 0.5f)
        return std::nullopt;

    const auto amplitude = std::pow (10.0f, gainDb / 40.0f);
    const auto w0 = (centreHz * juce::MathConstants<float>::twoPi) / sampleRateHz;
    const auto alpha = std::sin (w0) / (q + q);
    const auto a0 = (alpha / amplitude) + 1.0f;

    const auto b0 = ((alpha * amplitude) + 1.0f) / a0;
    const auto k1 = (std::cos (w0) * -2.0f) / a0;
    const auto b2 = (1.0f - (alpha * amplitude)) / a0;
    auto a2 = (1.0f - (alpha / amplitude)) / a0;

    // This sum is the denominator at z = 1. For a low stage at a high rate it is smaller than the rounding of k1 and
    // a2, and once it is not above zero a pole lies on or outside the unit circle and the output runs away.
    while (1.0f + k1 + a2 <= 0.0f)
        a2 = std::nextafter (a2, 2.0f);

    return PeakFilterCoefficients { b0, k1, b2, a2 };
}

inline Frame applyPeakFilter (Frame x, const PeakFilterCoefficients& c, PeakFilterState& state) noexcept
{
    // Factoring out k1 would save a multiplication and round differently.
    const auto y = ((((c.b0 * x) + (c.k1 * state.x1)) + (c.b2 * state.x2)) - (c.k1 * state.y1)) - (c.a2 * state.y2);

    state.x2 = std::exchange (state.x1, x);
    state.y2 = std::exchange (state.y1, y);
    return y;
}
