/*
 * Pins down what a host sees of the processor: its name, buses, layouts, latency and programs, and
 * the order, defaults, snapping and texts of its parameters. Projects and automation in a host
 * depend on these, so a failure here means a change that users would notice, even if the sound
 * stays the same.
 */
#include "Support/Hosting.h"

#include <gtest/gtest.h>

using ChannelSet = juce::AudioChannelSet;

TEST (HostInterface, IsAStereoEffectWithoutLatencyTailOrMidi)
{
    PreampAudioProcessor processor;
    processor.prepareToPlay (48000, 1024);

    EXPECT_EQ (processor.getName(), "X");
    EXPECT_EQ (processor.getBusCount (true) + processor.getBusCount (false), 2);
    EXPECT_EQ (processor.getBus (true, 0)->getName(), "I");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "O");
    EXPECT_EQ (processor.getChannelLayoutOfBus (false, 0), ChannelSet::stereo());
    // Asked after prepareToPlay, so that a latency announced only there would count as well.
    EXPECT_EQ (processor.getLatencySamples(), 0);
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_FALSE (processor.acceptsMidi() || processor.producesMidi());
}

TEST (HostInterface, AcceptsEqualLayoutsOfUpToTwoChannels)
{
    const PreampAudioProcessor processor;
    const ChannelSet sets[] { ChannelSet::disabled(), ChannelSet::mono(), ChannelSet::stereo(), ChannelSet::createLCR(),
                              ChannelSet::create5point1() };

    for (int in = 0; in < 5; ++in)
        for (int out = 0; out < 5; ++out)
            EXPECT_EQ (processor.checkBusesLayoutSupported ({ { sets[in] }, { sets[out] } }), in == out && in <= 2)
                << sets[in].getDescription() << " to " << sets[out].getDescription();
}

TEST (HostInterface, ListsFiveParametersInTheOrderThatAutomationReliesOn)
{
    const PreampAudioProcessor processor;
    juce::StringArray list;

    for (auto* parameter : processor.getParameters())
        list.add (dynamic_cast<juce::RangedAudioParameter&> (*parameter).paramID + " " + parameter->getName (31));

    EXPECT_EQ (list.joinIntoString (", "), "preampEnabled E, mix M, input I, output O, scale S");
    EXPECT_EQ (settingsOf (processor), (Settings { 1, 0, 0, 0, 0.65f }));
}

// A host sends values from 0 to 1, which are stretched to the parameter's range and rounded to its
// nearest step. For mix, 0.0124 times 4 is 0.0496 and becomes 0, while 0.0125 times 4 is 0.05 and
// becomes 0.1. For scale the choice is between 0.65 and 1.
TEST (HostInterface, SnapsTheHostsValuesToLegalOnes)
{
    const struct
    {
        const char* id;
        float normalised, plain;
        const char* text;
    } cases[] {
        { "preampEnabled", 0.3f, 0, "Off" },
        { "preampEnabled", 0.5f, 1, "On" },
        { "mix", 0.0124f, 0, "0.0" },
        { "mix", 0.0125f, 0.1f, "0.1" },
        { "mix", 1, 4, "4.0" },
        { "input", 0.44f, 4, "4" },
        { "input", 1, 10, "10" },
        { "output", 0.46f, 5, "5" },
        { "scale", 0.25f, 0.65f, "0.65" },
        { "scale", 0.75f, 1, "1.00" },
    };

    for (const auto& [id, normalised, plain, text] : cases)
    {
        SCOPED_TRACE (testing::Message() << id << " at " << normalised);
        // A new processor for each row, so that no value can be left over from the row before.
        PreampAudioProcessor processor;
        auto& parameter = *processor.apvts.getParameter (id);
        parameter.setValueNotifyingHost (normalised);

        EXPECT_EQ (processor.apvts.getRawParameterValue (id)->load(), plain);
        EXPECT_EQ (parameter.getCurrentValueAsText(), text);
    }
}
