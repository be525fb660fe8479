/*
 * Computes the sound that the tests demand of the processor. process raises the rate, runs
 * processSample over each channel and lowers the rate again; processSample chains peak filters
 * around a saturator with feedback. The delays and the feedback live in channels and carry over
 * from block to block. Since results are compared bit for bit, the order of operations, the float
 * constants and the choice of function are all part of the definition.
 */
#pragma once

#include "Settings.h"

#include <juce_dsp/juce_dsp.h>

#include <cmath>

/** The definition of Ferrolin's sound: one sample at a time, everything worked out afresh for each. It shares no
    code with the product, which must match it bit for bit. Do not tidy its arithmetic.
*/
class ReferencePreamp
{
public:
    /* Sets the rate and the oversampler's buffers but leaves channels alone, so the filters go on
       from where they were. Later blocks must not exceed maxBlockSize. */
    void prepare (double newRateHz, int maxBlockSize = 1024)
    {
        rateHz = static_cast<float> (newRateHz);
        oversampler.initProcessing (static_cast<size_t> (maxBlockSize));
    }

    juce::AudioBuffer<float> play (juce::AudioBuffer<float> audio, const Settings& settings)
    {
        process (audio, settings);
        return audio;
    }

    void process (juce::AudioBuffer<float>& audio, const Settings& settings)
    {
        if (audio.getNumSamples() == 0)
            return;

        juce::dsp::AudioBlock<float> block (audio);
        const auto oversampled = oversampler.processSamplesUp (block);

        for (size_t c = 0; c < block.getNumChannels(); ++c)
        {
            auto* const samples = oversampled.getChannelPointer (c);

            for (size_t i = 0; i < oversampled.getNumSamples(); ++i)
                samples[i] = processSample (samples[i], settings, channels[c]);
        }

        oversampler.processSamplesDown (block);
    }

private:
    struct Delays
    {
        float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };

    struct Channel
    {
        Delays delays[8];
        float feedback = 0;
    };

    float processSample (float x, const Settings& settings, Channel& channel) const
    {
        const float y = peak (x, 0.1f, 20, 0.7f, channel.delays[0]);

        /* Leaves before the feedback and the other delays are touched, so they keep their values
           until the preamp is switched on again. */
        if (settings.preampEnabled < 0.5f)
            return y;

        const float u = 1.9000001f * y;
        float s = (powf (u, 5) * 0.001f + powf (u, 3) * 0.004f + tanhf (u * 0.6f)) * 1.2f + channel.feedback * 0.1f;
        /* Stored before the cascade and the gains, so neither mix nor the level settings change
           what is fed back into the next sample. */
        channel.feedback = s;

        if (const float mix = settings.mix; mix > 0)
        {
            s = peak (s, mix * -6, 10, 0.3f, channel.delays[1]);
            s = peak (s, mix * -2, 200, 1, channel.delays[2]);
            s = peak (s, mix * -1, 800, 3, channel.delays[3]);
            s = peak (s, mix * -1, 1300, 2, channel.delays[4]);
            s = peak (s, mix * -1, 11000, 4, channel.delays[5]);
            s = peak (s, mix * -1, 3915, 2, channel.delays[6]);
            s = peak (s, mix * -0.1f, 4500, 1, channel.delays[7]);
        }

        /* Both settings are in decibels and output counts downwards: input 10 multiplies by about
           3.16 and output 7 by about 0.45. */
        return powf (10, settings.input * 0.05f) * s * powf (10, -settings.output * 0.05f);
    }

    float peak (float x, float gainDb, float centreHz, float q, Delays& d) const
    {
        /* A centre at or above half the rate cannot be realised, so the stage is skipped. At 8000
           Hz this drops the stages at 4500 and 11000 Hz. */
        if (centreHz >= rateHz / 2)
            return x;

        const float a = powf (10, gainDb / 40);
        const float w0 = centreHz * 6.2831855f / rateHz;
        const float alpha = sinf (w0) / (q + q);
        const float a0 = alpha / a + 1;
        const float b0 = (alpha * a + 1) / a0;
        const float k1 = cosf (w0) * -2 / a0;
        const float b2 = (1 - alpha * a) / a0;
        float a2 = (1 - alpha / a) / a0;

        /* The exact sum is (2 - 2 cos w0) / a0, which is positive but can be lost in rounding. For
           10 Hz at 384 kHz, cos w0 is about 1 - 1.3e-8 and becomes 1 in float. At zero or below, a
           pole would lie on or outside the unit circle and the filter would not die away, so a2
           goes up by the smallest possible steps until the sum is positive. */
        while (1 + k1 + a2 <= 0)
            a2 = nextafterf (a2, INFINITY);

        const float y = b0 * x + k1 * d.x1 + b2 * d.x2 - k1 * d.y1 - a2 * d.y2;
        /* The right side is complete before anything is assigned, so the old x1 and y1 move on to
           x2 and y2. */
        d = { x, d.x1, y, d.y1 };
        return y;
    }

    /* Two channels, and two stages that each double the rate, which makes four times in all. */
    juce::dsp::Oversampling<float> oversampler { 2, 2, juce::dsp::Oversampling<float>::filterHalfBandPolyphaseIIR };
    Channel channels[2];
    float rateHz = 0;
};
