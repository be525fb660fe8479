/*
 * Runs the built library in a small test host and compares its sound, bit for bit, with a
 * reference preamp. The helpers set parameters by their ids, play one block at a time, and save or
 * restore state as chunks. Both an instance and the reference carry state from block to block, so
 * they agree only if they are given the same blocks and settings in the same order. In each test
 * the library is declared before its instances and so outlives them.
 */
#include "BuiltLibrary.h"
#include "Support/ReferencePreamp.h"
#include "Support/SameBits.h"

#include <set>

namespace
{
constexpr AAX_CTypeID juceChunkId = 0x6a756365; // "juce"
// Mix, input, output and scale all differ from their defaults, so an instance that missed them is
// told apart.
constexpr Settings driven { 1, 2.5f, 7, 3, 1.0f };

void apply (Instance& instance, const Settings& settings)
{
    // Rounded as a user would type it: the float 0.65 lies just below the decimal, and so out of range.
    for (const auto& [id, value] : settings.byId())
        instance.set (id, juce::String (value, 2).getDoubleValue());
}

Audio play (Instance& instance, const Audio& input)
{
    Audio output;
    instance.process (input, output);
    return output;
}

/** What a stereo instance that has heard nothing yet must make of the audio at 48 kHz. */
Audio fromTheReference (const Audio& input, const Settings& settings)
{
    ReferencePreamp reference;
    reference.prepare (48000);
    return reference.play (input, settings);
}

std::string saveChunk (const Instance& instance, AAX_CTypeID id)
{
    uint32_t size = 0;
    // EXPECT and not ASSERT, which works only in functions that return nothing.
    EXPECT_EQ (instance.getEffect().GetChunkSize (id, &size), AAX_SUCCESS);

    std::string bytes (size, '\0');
    // The chunk only points at the string's memory, which therefore needs its full size
    // beforehand.
    AAX_SPlugInChunk chunk { 0, bytes.data() };
    EXPECT_EQ (instance.getEffect().GetChunk (id, &chunk), AAX_SUCCESS);
    return bytes;
}

// Takes the bytes by value, as the chunk wants a pointer to writable memory; the copy lasts until
// SetChunk has returned.
AAX_Result restoreChunk (Instance& instance, AAX_CTypeID id, std::string bytes)
{
    const AAX_SPlugInChunk chunk { static_cast<int32_t> (bytes.size()), bytes.data() };
    return instance.getEffect().SetChunk (id, &chunk);
}
} // namespace

// The reference is built by the same compiler as the library: another maths library differs in the last bit, which
// the low stages magnify.
TEST (HostedInstance, SoundsBitForBitLikeTheReference)
{
    const Library library (builtLibrary());

    for (const auto rateHz : { 11025.0, 44100.0, 48000.0, 192000.0 })
    {
        for (const auto numChannels : { 1, 2 })
        {
            Instance instance (library, numChannels, rateHz);
            ReferencePreamp reference;
            int preparedSize = 1024, seed = 0;
            reference.prepare (rateHz, preparedSize);

            // Settings change while the audio runs on, with nothing reset, so the states carried
            // over must agree as well.
            for (const auto& settings : { Settings {}, driven, Settings { 0, 4, 10, 0 }, Settings { 1, 0.2f, 0, 10 } })
            {
                apply (instance, settings);

                // Of these only 3000 exceeds the 1024 prepared at first. The reference is thus
                // prepared again once for each instance, in the first round of settings, and 3000
                // is no longer larger in the later rounds.
                for (const auto blockSize : { 64, 1, 0, 1024, 3000, 333 })
                {
                    // JUCE's client prepares again for the first larger block, which resets the oversampler.
                    if (blockSize > preparedSize)
                        reference.prepare (rateHz, preparedSize = blockSize);

                    // A new seed for each block, so that no two are alike by design and a repeated
                    // or stale block is noticed.
                    const auto input = noise (numChannels, blockSize, 1.5f, ++seed);
                    ASSERT_TRUE (sameBits (play (instance, input), reference.play (input, settings)))
                        << rateHz << " Hz, " << numChannels << " channels, block of " << blockSize << ", " << settings;
                }
            }
        }
    }
}

TEST (HostedInstance, TheHostsBypassGivesTheInputUnchanged)
{
    const Library library (builtLibrary());
    Instance instance (library, 2, 48000);
    const auto input = noise (2, 512);
    apply (instance, driven);

    instance.set ("MasterBypassID", 1);
    EXPECT_TRUE (sameBits (play (instance, input), input));

    instance.set ("MasterBypassID", 0);
    // The reference here has heard nothing, so the bypassed block must have left no trace in the
    // instance's state.
    EXPECT_TRUE (sameBits (play (instance, input), fromTheReference (input, driven)));
}

TEST (HostedInstance, EitherChunkCarriesTheSettingsButNotTheBypassToOneOtherInstance)
{
    const Library library (builtLibrary());
    const auto input = noise (2, 512);

    for (const auto chunkId : { juceChunkId, AAX_CEffectParameters::controlsChunkId })
    {
        Instance saved (library, 2, 48000), restored (library, 2, 48000), bystander (library, 2, 48000);
        apply (saved, driven);
        play (saved, input);
        // Set before saving, so a chunk that carried the bypass would make the restored instance
        // pass its input through.
        saved.set ("MasterBypassID", 1);

        // A set, as neither the order of the events nor repeats of them matter. The exact
        // comparison below also rules out an event for the bypass.
        std::set<juce::String> toldToHost;
        restored.onParameterEvent = [&] (const juce::String& event) { toldToHost.insert (event); };
        ASSERT_EQ (restoreChunk (restored, chunkId, saveChunk (saved, chunkId)), AAX_SUCCESS);

        EXPECT_EQ (toldToHost, (std::set<juce::String> { "preampEnabled = On", "mix = 2.5", "input = 7", "output = 3",
                                                         "scale = 1.00" }));
        // The saved instance has already played a block, but the restored one must sound like a
        // fresh reference: the settings travel, the audio state does not.
        EXPECT_TRUE (sameBits (play (restored, input), fromTheReference (input, driven)));
        // The third instance comes from the same library and must still have the defaults, so the
        // settings are not shared between instances.
        EXPECT_TRUE (sameBits (play (bystander, input), fromTheReference (input, {})));
    }
}
