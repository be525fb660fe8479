#include "ChunkCheck.h"
#include "PreampAudioProcessor.h"

#include <cmath>

namespace
{
/** A parameter clamps and snaps any number but NaN. Without a stored value it goes back to its default. */
void removeNanValues (const juce::ValueTree& state)
{
    const juce::Identifier value ("value");

    for (auto child : state)
        if (std::isnan (static_cast<double> (child[value])))
            child.removeProperty (value, nullptr);
}
} // namespace

void PreampAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    const auto appendToExistingContent = true;
    juce::MemoryOutputStream stream (destData, appendToExistingContent);

    // The live tree lags behind the parameters, and a timer changes it. A copy is up to date and taken under its lock.
    apvts.copyState().writeToStream (stream);
}

void PreampAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto size = static_cast<size_t> (sizeInBytes);

    if (data == nullptr || sizeInBytes <= 0 || ! isSafeToRead (data, size))
        return;

    if (const auto state = juce::ValueTree::readFromData (data, size); state.isValid())
    {
        removeNanValues (state);
        apvts.replaceState (state);
    }
}
