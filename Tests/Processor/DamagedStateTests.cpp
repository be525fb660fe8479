/*
 * Restores chunks that are malformed, cut short or randomly altered, and checks the settings that
 * result. A chunk that makes impossible claims must change nothing, while one that merely ends
 * early or holds odd values must still give legal settings. The first test sets storedSettings
 * beforehand and so can tell an untouched processor from one that was reset to its defaults.
 */
#include "Support/Assertions.h"
#include "Support/Chunks.h"

namespace
{
/** JUCE's reader asserts on meeting damage, also where it goes on to cope with it. */
const juce::StringArray readerFiles { "juce_ValueTree.cpp" };

juce::String repeated (const char* hex, int times)
{
    return juce::String::repeatedString (hex, times);
}

juce::String manyEmptyProperties (int count)
{
    juce::StringArray properties;

    for (int i = 0; i < count; ++i)
        properties.add (juce::String::toHexString (juce::String (100000 + i).toRawUTF8(), 6) + "00 00");

    return properties.joinIntoString (" ");
}

// True if each value is one that its parameter can take. A value must equal its nearest step
// exactly: for mix, 2.04 is 20.4 steps of 0.1, which rounds to 20, and 2.0 is not 2.04. NaN fails
// because every comparison with it is false.
bool isLegal (const Settings& s)
{
    const auto isStep = [] (float value, float step, float top)
    { return value >= 0 && value <= top && value == step * std::round (value / step); };

    return isStep (s.preampEnabled, 1, 1) && isStep (s.mix, 0.1f, 4) && isStep (s.input, 1, 10)
           && isStep (s.output, 1, 10) && (s.scale == 0.65f || s.scale == 1.0f);
}

// Works on its own copy of the chunk, which must not be empty, as nextInt needs a range above
// zero. It makes one to four edits, of which about a quarter insert a byte and the rest overwrite
// one. About a quarter of the results are then cut short, possibly to nothing.
juce::MemoryBlock mutate (juce::MemoryBlock chunk, juce::Random& random)
{
    // Bytes that mean something in the format: widths, signs, type markers, the top of a NaN.
    const juce::uint8 tellingBytes[] { 0, 1, 2, 4, 5, 7, 8, 0x7f, 0x81, 0x84, 0xf8, 0xff };

    for (int edits = 1 + random.nextInt (4); edits > 0; --edits)
    {
        const auto position = static_cast<size_t> (random.nextInt (static_cast<int> (chunk.getSize())));
        const auto byte = random.nextBool() ? tellingBytes[random.nextInt (std::size (tellingBytes))]
                                            : static_cast<juce::uint8> (random.nextInt (256));

        if (random.nextInt (4) == 0)
            chunk.insert (&byte, 1, position);
        else
            chunk[position] = static_cast<char> (byte);
    }

    // Cutting comes after the edits, so they still have bytes to choose a position from.
    if (random.nextInt (4) == 0)
        chunk.setSize (static_cast<size_t> (random.nextInt (static_cast<int> (chunk.getSize()))));

    return chunk;
}
} // namespace

TEST (DamagedState, AChunkThatCannotBeWhatItClaimsLeavesTheSettingsAlone)
{
    // The name of each case says what the bytes claim. No file is excused here, so the logger that
    // main installs also reports an assertion in JUCE's reader.
    const std::pair<const char*, juce::String> cases[] {
        { "no tree", "00 0105" },
        { "2^31 properties", "5800 04ffffff7f" },
        { "a billion children", "5800 00 04ffffff50" },
        { "a negative count", "5800 00 8400000080" },
        { "a count too wide to read", "5800 00 05" },
        { "a name that no save could write again", "588000 00 00" },
        { "an array of a billion", "5800 0101 6100 0106 07 04ffffff50" },
        { "a gigabyte of binary data", "5800 0101 6100 04ffffff50 08" },
        { "children nested 200,000 deep", repeated ("5800 00 0101", 200000) },
        { "arrays nested 200,000 deep", "5800 0101 6100" + repeated ("0101 07 0101", 200000) },
        { "50,000 different names", "5800 0250c3" + manyEmptyProperties (50000) },
        { "50,000 children that each claim 200,000", "5800 00 0250c3" + repeated ("5800 00 03400d03 00", 50000) },
    };

    PreampAudioProcessor processor;
    apply (processor, storedSettings);

    for (const auto& [name, hex] : cases)
    {
        restore (processor, fromHex (hex));
        ASSERT_EQ (settingsOf (processor), storedSettings) << name;
    }

    // A null pointer with a positive size, and sizes of zero and below, must be ignored as well.
    processor.setStateInformation (nullptr, 100);
    processor.setStateInformation ("X", 0);
    processor.setStateInformation ("X", -1);
    EXPECT_EQ (settingsOf (processor), storedSettings);
}

TEST (DamagedState, AChunkCutShortAnywhereRestoresWhatItStillHolds)
{
    const FailOnAssertion exceptIn (readerFiles);
    const auto whole = storedChunk();
    // From this many bytes on, the chunk holds the whole value of the input parameter.
    const size_t endOfInput = 42;

    for (size_t size = 1; size < whole.getSize(); ++size)
    {
        PreampAudioProcessor processor;
        // 1 is neither the stored 7 nor the default 0, so the result shows which of the two the
        // restore brought. Even a single byte counts as a tree without parameters and sets input
        // to 0.
        setParameter (processor, "input", 1);
        restore (processor, { whole.getData(), size });
        EXPECT_EQ (settingsOf (processor).input, size < endOfInput ? 0 : storedSettings.input) << size << " bytes";
    }
}

TEST (DamagedState, AfterAnyDamageTheValuesAreLegalAndTheNextSaveIsSound)
{
    const FailOnAssertion exceptIn (readerFiles);
    // The fixed seed makes each run repeat the same damage, and the trace below prints the chunk
    // that failed.
    juce::Random random (2026);
    PreampAudioProcessor processor, reopened;

    for (int round = 0; round < 10000; ++round)
    {
        const auto chunk = mutate (storedChunk(), random);
        SCOPED_TRACE (juce::String::toHexString (chunk.getData(), static_cast<int> (chunk.getSize())));

        restore (processor, chunk);
        ASSERT_TRUE (isLegal (settingsOf (processor))) << settingsOf (processor);

        // A change after the restore shows that the parameters still reach the saved state. The
        // values run from 0 to 10 and start again: round 13 sets 2.
        setParameter (processor, "output", static_cast<float> (round % 11));
        restore (reopened, save (processor));
        ASSERT_EQ (settingsOf (reopened), settingsOf (processor));
    }
}
