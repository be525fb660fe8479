#pragma once

#include "PeakFilter.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

/** The plug-in as a host sees it. The sound is in SignalChain.cpp, saving and restoring in SavedState.cpp. */
class PreampAudioProcessor final : public juce::AudioProcessor
{
public:
    PreampAudioProcessor();

    const juce::String getName() const override { return "X"; }

    bool isBusesLayoutSupported (const BusesLayout&) const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;

    using juce::AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    /** A parameter's current value in its own units. Takes no lock, so any thread may ask. */
    float valueOf (const char* parameterId) const noexcept { return apvts.getRawParameterValue (parameterId)->load(); }

    juce::AudioProcessorValueTreeState apvts;
    juce::AudioParameterBool* const preampEnabledParam;

private:
    using Block = juce::dsp::AudioBlock<float>;

    static constexpr int maxChannels = 2;

    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    void applyChain (const Block& oversampled) noexcept;
    float applySaturation (float x, float drive, size_t channel) noexcept;
    void clearChain() noexcept;

    const std::unique_ptr<juce::dsp::Oversampling<float>> oversampler;
    bool hasBeenPrepared = false;

    // What the chain remembers. It outlasts release and preparation, and only an overflow clears it.
    PeakFilterState peak200HzState, peak3915HzState, peak800HzState, peak11000HzState, peak1300HzState, peak10HzState,
        peak4500HzState;
    std::array<float, maxChannels> saturatorFeedback {};
    PeakFilterState peak20HzState;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PreampAudioProcessor)
};
