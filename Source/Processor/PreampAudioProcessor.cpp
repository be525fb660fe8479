#include "PreampAudioProcessor.h"

#include "Editor/PreampAudioProcessorEditor.h"
#include "Parameters.h"

namespace
{
using Oversampler = juce::dsp::Oversampling<float>;

constexpr size_t rateDoublings = 2;
} // namespace

PreampAudioProcessor::PreampAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("I", juce::AudioChannelSet::stereo())
                                .withOutput ("O", juce::AudioChannelSet::stereo())),
      apvts (*this, nullptr, "X", createParameterLayout()),
      preampEnabledParam (dynamic_cast<juce::AudioParameterBool*> (apvts.getParameter (ParameterIds::preampEnabled))),
      oversampler (std::make_unique<Oversampler> (maxChannels, rateDoublings, Oversampler::filterHalfBandPolyphaseIIR))
{
}

bool PreampAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    // Hosts reach wider tracks with one instance for each channel.
    return layouts.getMainInputChannelSet() == layouts.getMainOutputChannelSet()
           && layouts.getMainOutputChannels() <= maxChannels;
}

void PreampAudioProcessor::prepareToPlay (double /*sampleRate*/, int maximumExpectedSamplesPerBlock)
{
    // The oversampler's few samples of delay go unreported: a host that made up for them would shift saved mixes.
    oversampler->initProcessing (static_cast<size_t> (maximumExpectedSamplesPerBlock));
    hasBeenPrepared = true;
}

void PreampAudioProcessor::releaseResources()
{
    oversampler->reset();
}

juce::AudioProcessorEditor* PreampAudioProcessor::createEditor()
{
    return new PreampAudioProcessorEditor (*this);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new PreampAudioProcessor();
}
