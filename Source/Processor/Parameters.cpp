/*
 * Builds the parameter set that the constructor hands to apvts, fixing ranges, steps and defaults.
 */
#include "Parameters.h"

#include "PreampAudioProcessor.h"

juce::AudioProcessorValueTreeState::ParameterLayout PreampAudioProcessor::createParameterLayout()
{
    using Range = juce::NormalisableRange<float>;

    // Scales the cascade's gains: 4 takes the 10 Hz stage to -24 dB, 0 skips the cascade.
    const Range depth { 0.0f, 4.0f, 0.1f };
    // Output shares this range as attenuation: applyChain negates it, so 10 gives -10 dB.
    const Range decibels { 0.0f, 10.0f, 1.0f };
    // The step spans the whole range, so only the ends remain: 0.8 snaps to 0.65.
    const Range twoSizes { WindowScale::reduced, WindowScale::full, 0.35f };

    // Hosts and control surfaces know the parameters in this order and by these one-letter names.
    return { std::make_unique<juce::AudioParameterBool> (ParameterIds::preampEnabled, "E", true),
             std::make_unique<juce::AudioParameterFloat> (ParameterIds::mix, "M", depth, 0.0f),
             std::make_unique<juce::AudioParameterFloat> (ParameterIds::input, "I", decibels, 0.0f),
             std::make_unique<juce::AudioParameterFloat> (ParameterIds::output, "O", decibels, 0.0f),
             std::make_unique<juce::AudioParameterFloat> (ParameterIds::scale, "S", twoSizes, WindowScale::reduced) };
}
