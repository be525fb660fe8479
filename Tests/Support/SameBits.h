/*
 * Compares two audio buffers bit for bit and stops at the first mismatch, so the message can name
 * its place.
 */
#pragma once

#include "Signals.h"

#include <gtest/gtest.h>

#include <cstring>

/** Stricter than ==, which takes -0 for 0. A NaN is a failure even where both sides have it. */
inline testing::AssertionResult sameBits (const Audio& actual, const Audio& expected)
{
    /* Both loops take their bounds from actual alone, so unequal sizes must return first. */
    if (actual.getNumChannels() != expected.getNumChannels() || actual.getNumSamples() != expected.getNumSamples())
        return testing::AssertionFailure() << "the sizes differ";

    for (int channel = 0; channel < actual.getNumChannels(); ++channel)
    {
        for (int i = 0; i < actual.getNumSamples(); ++i)
        {
            const auto a = actual.getSample (channel, i), e = expected.getSample (channel, i);

            /* Testing a is enough, since a NaN only in e already differs in its bits. */
            if (std::isnan (a) || std::memcmp (&a, &e, sizeof (float)) != 0)
                return testing::AssertionFailure()
                       << "channel " << channel << ", sample " << i << ": " << a << " instead of " << e;
        }
    }

    /* Buffers of matching size without samples also pass. */
    return testing::AssertionSuccess();
}
