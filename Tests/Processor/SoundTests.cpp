/*
 * Compares the processor with ReferencePreamp bit for bit, then measures gain, level and stability
 * on their own. Twins gives both the same blocks and keeps their state from one call to the next,
 * so a difference caused by earlier settings, rates or layouts still shows later. The tests of
 * gain and level go through playMono, which takes a new processor for each signal, so nothing
 * played before colours the result.
 */
#include "Support/Hosting.h"
#include "Support/ReferencePreamp.h"
#include "Support/SameBits.h"

namespace
{
constexpr double allRatesHz[] { 8000, 11025, 16000, 22050, 44100, 48000, 88200, 96000, 176400, 192000, 384000 };

/** The processor and the reference, given the same treatment. */
struct Twins
{
    void prepare (double rateHz, int numChannels, int maxBlockSize = 1024)
    {
        ::prepare (processor, rateHz, numChannels, maxBlockSize);
        reference.prepare (rateHz, maxBlockSize);
    }

    testing::AssertionResult agreeOn (const Audio& input, const Settings& settings)
    {
        apply (processor, settings);
        // The reference gets the settings read back from the processor, not those passed in,
        // because the parameters snap: 0.49 for preampEnabled has become 0 by now, and 0.5 has
        // become 1.
        return sameBits (play (processor, input), reference.play (input, settingsOf (processor)))
               << ", with " << settings;
    }

    PreampAudioProcessor processor;
    ReferencePreamp reference;
};

Audio playMono (double rateHz, const Settings& settings, const Audio& input)
{
    PreampAudioProcessor processor;
    apply (processor, settings);
    prepare (processor, rateHz, 1);
    return play (processor, input);
}

/** The settled gain at 48 kHz for a tone too quiet to saturate. The frequency must be a multiple of 10 Hz. */
float gainDbAt (double frequencyHz, const Settings& settings)
{
    // The window is the last 0.1 s of 0.5 s. The 0.4 s before it let the filters settle, and a
    // multiple of 10 Hz fits whole periods into it, so the RMS levels do not depend on the phase.
    const int length = 24000, window = 4800;
    const auto tone = makeAudio (1, length, [&] (int i) { return 0.01 * sine (frequencyHz, 48000, i); });
    const auto output = playMono (48000, settings, tone);
    return juce::Decibels::gainToDecibels (output.getRMSLevel (0, length - window, window)
                                           / tone.getRMSLevel (0, length - window, window));
}
} // namespace

TEST (Sound, EqualsTheReferenceBitForBitWhileSettingsAndBlockSizesChange)
{
    // In this order, the saturator and the cascade each rest for a while and must resume where they stopped.
    const Settings settingsInTurn[] { { 1, 0, 0, 0 },     { 1, 2, 0, 0 },        { 0, 2, 10, 3 },
                                      { 1, 0.2f, 3, 7 },  { 1, 0, 10, 0 },       { 1, 4, 10, 10 },
                                      { 0.49f, 1, 0, 0 }, { 0.5f, 1.3f, 0, 10 }, { 1, 0.8f, 1, 2 } };

    for (const auto rateHz : allRatesHz)
    {
        for (const auto numChannels : { 1, 2 })
        {
            // One pair plays all 63 blocks of a rate and layout, so each block starts from what
            // the settings before it left in the filters.
            Twins twins;
            twins.prepare (rateHz, numChannels);
            int seed = 0;

            for (const auto& settings : settingsInTurn)
                for (const auto blockSize : { 0, 1, 2, 7, 64, 333, 1024 })
                    ASSERT_TRUE (twins.agreeOn (noise (numChannels, blockSize, 1.5f, ++seed), settings))
                        << rateHz << " Hz, " << numChannels << " channels, block of " << blockSize;
        }
    }
}

TEST (Sound, DiesAwayThroughDenormalsAsTheReferenceDoes)
{
    Twins twins;
    twins.prepare (48000, 2);
    EXPECT_TRUE (twins.agreeOn (noise (2, 1024, 1.0e-36f), { 1, 2 }));
    // The normal range of float ends near 1.2e-38, so in this silence the filters' memory sinks
    // from 1.0e-36 into the denormals. Flushing them to zero on one side alone would break the
    // match.
    EXPECT_TRUE (twins.agreeOn (noise (2, 1024, 0.0f), { 1, 2 }));
}

TEST (Sound, CarriesOnAcrossReleaseAndNewRatesBlockSizesAndLayouts)
{
    const struct
    {
        double rateHz;
        int numChannels, blockSize;
    } preparations[] { { 48000, 2, 512 }, { 48000, 2, 4096 }, { 8000, 2, 512 }, { 96000, 1, 512 }, { 44100, 2, 512 } };

    Twins twins;

    for (const auto& [rateHz, numChannels, blockSize] : preparations)
    {
        // The reference keeps its filter delays and its feedback when it is prepared again, so the
        // processor has to keep them too, even after releaseResources.
        twins.prepare (rateHz, numChannels, blockSize);
        EXPECT_TRUE (twins.agreeOn (noise (numChannels, blockSize), { 1, 2 })) << rateHz << " Hz";
        twins.processor.releaseResources();
    }
}

// In mono the reference works on its first channel only, so the delays and feedback of the second
// rest. Back in stereo, the processor must resume the right channel from those same values rather
// than from zero or from the left.
TEST (Sound, TheRightChannelSurvivesASpellInMono)
{
    Twins twins;

    for (const auto numChannels : { 2, 1, 2 })
    {
        twins.prepare (48000, numChannels);

        for (int block = 0; block < 40; ++block)
            ASSERT_TRUE (twins.agreeOn (noise (numChannels, 256), { 1, 0, 10, 0 }));
    }
}

// Calls processBlock directly, since play needs the block size that only prepare sets.
TEST (Sound, PassesThroughUntilPrepared)
{
    PreampAudioProcessor processor;
    juce::MidiBuffer midi;
    auto audio = noise (2, 64);
    processor.processBlock (audio, midi);
    EXPECT_TRUE (sameBits (audio, noise (2, 64)));
}

TEST (Sound, TakesBlocksWithBothBusesDisabled)
{
    PreampAudioProcessor processor;
    juce::MidiBuffer midi;
    Audio noChannels (0, 64);
    prepare (processor, 48000, 0);
    processor.processBlock (noChannels, midi); // The sanitizers are the judges.
}

// The reference designs its filters for the host's rate but runs them on samples at four times
// that rate, so a centre of 10 Hz acts at 40 Hz and one of 1300 Hz at 5200 Hz.
TEST (Sound, EachCutLiesAtFourTimesItsNominalFrequency)
{
    // The gain without the cascade minus the gain with it at full depth, so what the other stages
    // do cancels out.
    const auto cutDbAt = [] (double hz) { return gainDbAt (hz, { 1, 0 }) - gainDbAt (hz, { 1, 4 }); };

    // The depths are the stages' own; the skirts of their neighbours add up to 2 dB.
    for (const auto& [dipHz, depthDb] :
         { std::pair { 40.0, 24.0f }, { 800.0, 8.0f }, { 3200.0, 4.0f }, { 5200.0, 4.0f }, { 15660.0, 4.0f } })
    {
        SCOPED_TRACE (dipHz);
        const auto cutDb = cutDbAt (dipHz);
        // Mix 4 times -6 dB gives the 24 dB at 40 Hz. The tolerance allows the stage's own depth
        // up to 2 dB more, here 24 to 26 dB.
        EXPECT_NEAR (cutDb, depthDb + 1.0f, 1.0f);
        // The cut must be deeper than at three quarters and at five quarters of the frequency,
        // rounded to the 10 Hz that gainDbAt needs: 800 Hz is compared with 600 and 1000 Hz.
        EXPECT_GT (cutDb, cutDbAt (std::round (dipHz * 0.075) * 10));
        EXPECT_GT (cutDb, cutDbAt (std::round (dipHz * 0.125) * 10));
    }
}

// Mix and input are turned up to show that they have no effect while the preamp is off. What
// remains is the first filter, 0.1 dB at a nominal 20 Hz, which acts at 80 Hz.
TEST (Sound, WithThePreampOffOnlyATenthOfADecibelAt80HzRemains)
{
    EXPECT_NEAR (gainDbAt (80, { 0, 4, 10, 0 }), 0.1f, 0.02f);
    EXPECT_NEAR (gainDbAt (2000, { 0, 4, 10, 0 }), 0.0f, 0.02f);
}

TEST (Sound, InputAndOutputSetTheLevelWithoutDrivingTheSaturator)
{
    const auto loud = noise (1, 2000, 1.0f);
    const auto levelDb = [&] (const Settings& settings)
    { return juce::Decibels::gainToDecibels (playMono (48000, settings, loud).getMagnitude (0, 2000)); };

    // Noise at this level saturates, so a gain in front of the saturator would change the peak by
    // something other than 10 dB. An exact 10 dB means that it comes after.
    EXPECT_NEAR (levelDb ({ 1, 0, 10, 0 }) - levelDb ({}), 10.0f, 0.001f);
    EXPECT_NEAR (levelDb ({ 1, 0, 0, 7 }) - levelDb ({}), -7.0f, 0.001f);
}

TEST (Sound, StaysBoundedAtTheRatesWhereTheTextbookFilterDoesNot)
{
    const struct
    {
        double rateHz, seconds;
        float mix;
    } cases[] { { 8000, 1, 2 },      { 11025, 1, 2 },     { 16000, 1, 2 },
                { 176400, 5, 1.3f }, { 192000, 5, 0.2f }, { 384000, 1, 0.5f } };

    for (const auto& c : cases)
    {
        const auto length = static_cast<int> (c.rateHz * c.seconds);
        // The input swings no further than 0.5, so an output of 0.9 leaves room for the preamp's
        // gain but not for a filter that runs away.
        const auto tone = makeAudio (
            1, length,
            [&] (int i) { return 0.35 * sine (220, c.rateHz, i) + 0.15 * std::pow (sine (220, c.rateHz, i), 2); });
        const auto output = playMono (c.rateHz, { 1, c.mix }, tone);

        EXPECT_LT (output.getMagnitude (0, length), 0.9f) << c.rateHz << " Hz";

        // Also looks for stretches that are too quiet, because a processor that silences a block
        // after an overflow would pass the limit above. A remainder shorter than 1024 samples is
        // not looked at.
        for (int start = 0; start + 1024 <= length; start += 1024)
            ASSERT_GT (output.getMagnitude (start, 1024), 0.1f) << "a dropout at " << c.rateHz << " Hz";
    }
}

TEST (Sound, TheLowestCutIsStableAtEveryRateAndDepth)
{
    for (const auto rateHz : allRatesHz)
    {
        for (int step = 1; step <= 40; ++step)
        {
            const auto mix = 0.1f * static_cast<float> (step);
            const auto c = designPeakFilter (static_cast<float> (rateHz), mix * -6.0f, 10.0f, 0.3f).value();
            // Taken as double, so that the sum below is not rounded in float, where a pole very
            // close to the circle could seem to lie on it.
            const double a1 = c.k1[0], a2 = c.a2[0];

            // Both poles lie inside the unit circle exactly when this holds.
            EXPECT_TRUE (a2 < 1.0 && std::abs (a1) < 1.0 + a2) << rateHz << " Hz, mix " << mix;
        }
    }
}
