/*
 * Feeds the preamp samples that are not finite or far too loud and checks what comes out. Two
 * processors with equal settings get inputs that differ in one sample, or a used processor is
 * compared with a fresh one, so damage that lingers in the filters shows in the block that
 * follows. These comparisons need noise to return the same samples whenever its arguments are the
 * same.
 */
#include "Support/Hosting.h"
#include "Support/SameBits.h"

namespace
{
using Limits = std::numeric_limits<float>;

constexpr int blockSize = 64;

struct RunningPreamp
{
    explicit RunningPreamp (const Settings& settings)
    {
        apply (processor, settings);
        prepare (processor, 48000, 2, blockSize);
    }

    // The :: is needed because this member's own name hides the free function.
    Audio play (const Audio& input) { return ::play (processor, input); }

    PreampAudioProcessor processor;
};

Audio noiseWith (float oddSample, int position)
{
    auto audio = noise (2, blockSize);
    audio.setSample (1, position, oddSample);
    return audio;
}

bool isFinite (const Audio& audio)
{
    const auto isFiniteChannel = [&] (const float* samples)
    { return std::all_of (samples, samples + audio.getNumSamples(), [] (float x) { return std::isfinite (x); }); };

    return isFiniteChannel (audio.getReadPointer (0)) && isFiniteChannel (audio.getReadPointer (1));
}
} // namespace

TEST (BadInput, ASampleThatIsNoFiniteNumberCountsAsZero)
{
    for (const auto bad : { Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity() })
    {
        for (const auto& settings : { Settings { 1, 2 }, Settings { 0 } })
        {
            RunningPreamp hit (settings), spared (settings);
            EXPECT_TRUE (sameBits (hit.play (noiseWith (bad, 10)), spared.play (noiseWith (0, 10))));
            // Both now get the same input, so a difference could only come from state that the bad
            // sample left behind.
            EXPECT_TRUE (sameBits (hit.play (noise (2, blockSize)), spared.play (noise (2, blockSize))));
        }
    }
}

TEST (BadInput, AnOverflowSilencesOneBlockAndTheNextStartsAfresh)
{
    const auto silence = makeAudio (2, blockSize, [] (int) { return 0; });
    const auto ordinary = noise (2, blockSize);
    const auto fromFresh = RunningPreamp ({ 1, 2 }).play (ordinary);

    const auto expectRecoveryFrom = [&] (const Audio& input)
    {
        RunningPreamp preamp ({ 1, 2 });
        preamp.play (ordinary);
        EXPECT_TRUE (sameBits (preamp.play (input), silence));
        EXPECT_TRUE (sameBits (preamp.play (ordinary), fromFresh));
    };

    // The reference's saturator multiplies by 1.9 and takes the fifth power: 1.9e8 becomes about
    // 2.5e41, past float's limit of 3.4e38.
    expectRecoveryFrom (noiseWith (1.0e8f, 10));

    // This one overflows so late in the block that the output does not show it yet.
    expectRecoveryFrom (noiseWith (1.0e10f, blockSize - 1));
}

TEST (BadInput, NoLevelBringsOutANonFiniteSample)
{
    for (const auto& settings : { Settings { 1, 4, 10, 0 }, Settings { 1, 0, 10, 0 }, Settings { 0 } })
    {
        RunningPreamp preamp (settings);

        // The level rises by a tenth until float itself overflows, which takes about 930 blocks.
        // One preamp plays them all, so each block also meets the state that the previous level
        // left.
        for (auto peak = 1.0f; peak < Limits::infinity(); peak *= 1.1f)
            ASSERT_TRUE (isFinite (preamp.play (noise (2, blockSize, peak)))) << settings << "at " << peak;
    }
}
