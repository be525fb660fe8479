/*
 * Plays the host for one plug-in instance. It picks the component that takes the wanted number of
 * channels, gives it memory for its fields and calls its process callback with a table of
 * pointers, one slot per field. Construction points each slot at a zeroed block in fieldData, and
 * process then redirects the audio and length slots for every call. Packets that the effect posts
 * are copied into those same blocks, so the callback sees them without any change to the table.
 */
#include "Instance.h"

#include "Failure.h"

namespace
{
using FieldKind = AAX_IComponentDescriptor::FieldKind;

AAX_EStemFormat inputFormatOf (const AAX_IComponentDescriptor& component)
{
    return static_cast<AAX_EStemFormat> (getProperty (component, AAX_eProperty_InputStemFormat));
}

// The first match wins. A component without an input format ends the search early with
// getProperty's own Failure.
const AAX_IComponentDescriptor& findComponent (const Library& library, int numChannels)
{
    for (const auto* component : library.getComponents())
        if (AAX_STEM_FORMAT_CHANNEL_COUNT (inputFormatOf (*component)) == numChannels)
            return *component;

    throw Failure ("the plug-in takes mono or stereo, not " + juce::String (numChannels) + " channels");
}

const AAX_IParameter& findParameter (const AAX_CEffectParameters& effect, const juce::String& id)
{
    juce::StringArray knownIds;

    for (const auto& parameter : effect.getParameters())
    {
        if (id == parameter->id.c_str())
            return *parameter;

        knownIds.add (parameter->id);
    }

    throw Failure ("there is no parameter \"" + id + "\", only " + knownIds.joinIntoString (", "));
}
} // namespace

Instance::Instance (const Library& library, int numChannels, double sampleRateHz)
    : rateHz (sampleRateHz),
      component (findComponent (library, numChannels)),
      context (component.fields.size()),
      effect (library.createEffect())
{
    // This hands out the object before its constructor is done, which works because the members
    // that the callbacks use are already built. The field blocks do not exist yet, though, so a
    // packet posted from here would throw.
    if (effect->Initialize (*this) != AAX_SUCCESS)
        throw Failure ("the plug-in refused to start an instance");

    for (const auto& [index, field] : component.fields)
    {
        // A map never moves its entries, so the pointers stored in the table stay valid as more
        // blocks are added. The indices must run from 0 without gaps, because at() throws for one
        // beyond the number of fields.
        auto& data = fieldData.try_emplace (index, field.numBytes, true).first->second;
        context.at (index) = data.getData();

        if (field.kind == FieldKind::privateData)
            effect->ResetFieldData (index, data.getData(), static_cast<uint32_t> (data.getSize()));
    }
}

Instance::~Instance()
{
    // The body runs before any member is destroyed, so the effect can still call this controller
    // while it winds down.
    effect->Uninitialize();
}

void Instance::set (const juce::String& id, double value)
{
    const auto& parameter = findParameter (*effect, id);
    const auto* const rawId = parameter.id.c_str();

    // A host learns a parameter's units only from its texts. A switch has words there, and counts from 0 to 1.
    const auto isSwitch = parameter.type == AAX_eParameterType_Discrete;
    const auto lowest = isSwitch ? "0" : getText (rawId, 0.0);
    const auto highest = isSwitch ? "1" : getText (rawId, 1.0);

    // Only the leading number of a text counts: with "-20 dB" and "20 dB" at the ends, 7 passes
    // and 25 is refused. The test is negated so that a NaN, which fails every comparison, is
    // refused as well.
    if (! (value >= lowest.getDoubleValue() && value <= highest.getDoubleValue()))
        throw Failure (id + " goes from " + lowest + " to " + highest + ", so it cannot be " + juce::String (value));

    // A switch's value is already a normalised one. Other values go through the effect's own text
    // conversion, the reverse of getText.
    auto normalised = value;

    if (! isSwitch)
        effect->GetParameterValueFromString (rawId, &normalised, juce::String (value).toRawUTF8());

    effect->UpdateParameterNormalizedValue (rawId, normalised, AAX_eUpdateSource_Host);
}

juce::String Instance::getText (AAX_CParamID id, double normalisedValue) const
{
    const int maxLength = 31;
    AAX_CString text;
    effect->GetParameterStringFromValue (id, normalisedValue, &text, maxLength);
    return juce::String::fromUTF8 (text.Get());
}

void Instance::process (const juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output)
{
    const int32_t length = input.getNumSamples();
    output.setSize (input.getNumChannels(), length, false, false, true);

    // These slots point at a local variable and at the caller's buffers, so they hold good only
    // until this call returns and have to be set anew for each block.
    for (const auto& [index, field] : component.fields)
    {
        if (field.kind == FieldKind::audioIn)
            context[index] = input.getArrayOfReadPointers();
        else if (field.kind == FieldKind::audioOut)
            context[index] = output.getArrayOfWritePointers();
        else if (field.kind == FieldKind::bufferLength)
            context[index] = &length;
    }

    // The callback takes a range of tables, and here the range has just one.
    void* const contexts[] { context.data() };
    component.process (std::begin (contexts), std::end (contexts));
}

AAX_Result Instance::GetSampleRate (AAX_CSampleRate* result) const
{
    *result = rateHz;
    return AAX_SUCCESS;
}

AAX_Result Instance::GetInputStemFormat (AAX_EStemFormat* result) const
{
    *result = inputFormatOf (component);
    return AAX_SUCCESS;
}

AAX_Result Instance::SetSignalLatency (int32_t numSamples)
{
    // This stays empty until the plug-in reports something, which keeps "never reported" apart
    // from a reported 0.
    latency = numSamples;
    return AAX_SUCCESS;
}

void Instance::parameterChanged (AAX_CParamID id, double normalisedValue)
{
    // The handler can be replaced only after construction, so events raised during Initialize go
    // to the default, which drops them.
    onParameterEvent (juce::String (id) + " = " + getText (id, normalisedValue));
}

void Instance::parameterTouched (AAX_CParamID id, bool isHeld)
{
    onParameterEvent (juce::String (id) + (isHeld ? " held" : " released"));
}

void Instance::postPacket (AAX_CFieldIndex port, int32_t value)
{
    // The copy goes into the existing block, so the table's pointer to it stays valid. A port that
    // is no field of the component throws.
    fieldData.at (port).copyFrom (&value, 0, sizeof (value));
}
