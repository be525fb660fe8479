/*
 * Checks what a saved chunk means: the stored bytes restore every setting, a save produces those
 * bytes again, foreign content survives, and odd values are made legal. The tests set
 * storedSettings before restoring a tree of their own, so a parameter that goes to its default can
 * be told from one that was left alone.
 */
#include "Support/Chunks.h"

#include <gtest/gtest.h>

TEST (SavedState, AStoredChunkRestoresEverySetting)
{
    PreampAudioProcessor processor;
    restore (processor, storedChunk());
    EXPECT_EQ (settingsOf (processor), storedSettings);
}

TEST (SavedState, ASaveRightAfterAChangeAppendsTheNewValuesInTheStoredFormat)
{
    PreampAudioProcessor processor;
    apply (processor, storedSettings);

    // The chunk is not empty at first, which shows that a save appends and leaves the bytes
    // already there. No message loop runs between the change and the save, so the save cannot
    // count on a timer to bring the tree up to date.
    auto chunk = fromHex ("c0ffee");
    processor.getStateInformation (chunk);

    const auto toHex = [] (const juce::MemoryBlock& b)
    { return juce::String::toHexString (b.getData(), static_cast<int> (b.getSize()), 0); };
    EXPECT_EQ (toHex (chunk), "c0ffee" + toHex (storedChunk()));
}

TEST (SavedState, AnUnfamiliarTreeIsAcceptedAndSavedAgain)
{
    const juce::Array<juce::var> list { 1, "two", juce::Array<juce::var> { true, juce::int64 { 4 } },
                                        fromHex ("0005") };
    const juce::ValueTree extra { "LATER", { { "list", list }, { "name", juce::String::fromUTF8 ("R\xc3\xb6hre") } } };

    PreampAudioProcessor processor;
    apply (processor, storedSettings);
    restore (processor, toChunk ({ "OTHER", {}, { extra, storedParameter ("input", 4) } }));

    // Only input was in the tree. The other four go to their defaults and do not keep the values
    // applied before.
    EXPECT_EQ (settingsOf (processor), (Settings { 1, 0, 4, 0, 0.65f }));

    const auto chunk = save (processor);
    const auto saved = juce::ValueTree::readFromData (chunk.getData(), chunk.getSize());
    EXPECT_TRUE (saved.hasType ("OTHER"));
    EXPECT_TRUE (saved.getChildWithName ("LATER").isEquivalentTo (extra));
}

TEST (SavedState, StoredValuesBecomeLegalOnesAndNanBecomesTheDefault)
{
    using Limits = std::numeric_limits<double>;

    // Each value is stored for all five parameters in turn. 2.04 is above the top of preampEnabled
    // and scale, which become 1, while mix rounds to 2.0 and input and output to 2. Infinity ends
    // at the top of each range and -1.0e300, which is beyond float, at the bottom.
    const std::pair<juce::var, Settings> cases[] {
        { Limits::quiet_NaN(), {} },
        { "nan", {} },
        { Limits::infinity(), { 1, 4, 10, 10, 1.0f } },
        { -1.0e300, { 0, 0, 0, 0, 0.65f } },
        { 2.04, { 1, 2, 2, 2, 1.0f } },
    };

    for (const auto& [value, expected] : cases)
    {
        juce::ValueTree tree ("X");

        for (const auto& parameter : storedSettings.byId())
            tree.appendChild (storedParameter (parameter.first, value), nullptr);

        PreampAudioProcessor processor;
        apply (processor, storedSettings);
        restore (processor, toChunk (tree));
        EXPECT_EQ (settingsOf (processor), expected) << "from " << value.toString();
    }
}
