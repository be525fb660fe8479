#pragma once

#include "Library.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <optional>

/** The plug-in on one mono or stereo track. */
class Instance final : private AAX_IController
{
public:
    Instance (const Library&, int numChannels, double sampleRateHz);
    ~Instance() override;

    AAX_CEffectParameters& getEffect() const { return *effect; }
    std::optional<int> getReportedLatency() const { return latency; }

    /** Sets a parameter in its own units, as automation would. Fails for an unknown ID or a value out of range. */
    void set (const juce::String& id, double value);

    /** What the plug-in shows for a normalised value. */
    juce::String getText (AAX_CParamID, double normalisedValue) const;

    /** Sends one block through the audio callback. Input and output are separate buffers, as in a workstation. */
    void process (const juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output);

    /** Hears what the plug-in tells the host about its parameters, such as "input held" or "input = 7". */
    std::function<void (const juce::String&)> onParameterEvent = [] (const juce::String&) {};

private:
    AAX_Result GetSampleRate (AAX_CSampleRate*) const override;
    AAX_Result GetInputStemFormat (AAX_EStemFormat*) const override;
    AAX_Result GetOutputStemFormat (AAX_EStemFormat* result) const override { return GetInputStemFormat (result); }
    AAX_Result SetSignalLatency (int32_t numSamples) override;
    void parameterChanged (AAX_CParamID, double normalisedValue) override;
    void parameterTouched (AAX_CParamID, bool isHeld) override;
    void postPacket (AAX_CFieldIndex port, int32_t value) override;

    const double rateHz;
    const AAX_IComponentDescriptor& component;
    std::optional<int> latency;
    std::map<AAX_CFieldIndex, juce::MemoryBlock> fieldData;
    std::vector<const void*> context;
    const std::unique_ptr<AAX_CEffectParameters> effect;
};
