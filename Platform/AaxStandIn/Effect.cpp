/*
 * Passes parameter changes and saved state between a host and a plug-in instance. A change by the
 * host goes to the audio callback as a packet, if the parameter has a port, while a change by the
 * plug-in is reported to the controller. Both need the controller that Initialize stores, so that
 * call comes first. The state is one chunk of records, which writeControls builds anew for each
 * size or content request and SetChunk takes apart again.
 */
#include "Effect.h"

#include <cstring>
#include <string_view>

void AAX_IParameter::SetValueWithFloat (float normalisedValue)
{
    owner->controller->parameterChanged (id.c_str(), normalisedValue);
}

void AAX_CEffectParameters::ParameterManager::AddParameter (AAX_IParameter* parameter)
{
    // The owner is set here because SetValueWithFloat reaches the controller through it.
    parameters.emplace_back (parameter)->owner = &owner;
}

AAX_IParameter* AAX_CEffectParameters::ParameterManager::GetParameterByID (AAX_CParamID id) const
{
    for (const auto& parameter : parameters)
        if (id != nullptr && parameter->id == id)
            return parameter.get();

    return nullptr;
}

AAX_Result AAX_CEffectParameters::Initialize (AAX_IController& host)
{
    // Stored before EffectInit, so that the plug-in's own set-up can already use it.
    controller = &host;
    return EffectInit();
}

AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedValue (AAX_CParamID id, double value, AAX_EUpdateSource)
{
    // This also turns away a null ID, from which the search below could not build its key.
    if (mParameterManager.GetParameterByID (id) == nullptr)
        return AAX_ERROR_INVALID_ARGUMENT;

    // A port carries a switch, so the value is rounded: 0.5 posts 1 and 0.49 posts 0. A parameter
    // without a port succeeds without a packet.
    if (const auto port = mPacketDispatcher.ports.find (id); port != mPacketDispatcher.ports.end())
        controller->postPacket (port->second, value >= 0.5 ? 1 : 0);

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterValueFromString (AAX_CParamID, double*, const AAX_IString&) const
{
    // The client answers for every parameter that it knows.
    return AAX_ERROR_INVALID_ARGUMENT;
}

AAX_Result AAX_CEffectParameters::GetNumberOfChanges (int32_t* result) const
{
    *result = mNumPlugInChanges;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetNumberOfChunks (int32_t* result) const
{
    *result = 1;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunkIDFromIndex (int32_t index, AAX_CTypeID* result) const
{
    *result = controlsChunkId;
    return index == 0 ? AAX_SUCCESS : AAX_ERROR_INVALID_ARGUMENT;
}

// The size is written even if the ID is refused, so only the return value tells whether it counts.
AAX_Result AAX_CEffectParameters::GetChunkSize (AAX_CTypeID id, uint32_t* result) const
{
    *result = static_cast<uint32_t> (writeControls().size());
    return id == controlsChunkId ? AAX_SUCCESS : AAX_ERROR_INVALID_ARGUMENT;
}

AAX_Result AAX_CEffectParameters::GetChunk (AAX_CTypeID id, AAX_SPlugInChunk* result) const
{
    if (id != controlsChunkId)
        return AAX_ERROR_INVALID_ARGUMENT;

    // Copies everything without a limit, so the caller needs room for the size that GetChunkSize
    // gave. That size holds while the parameters stay the same, as each value takes 8 bytes.
    result->fSize = static_cast<int32_t> (writeControls().copy (result->fData, std::string::npos));
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::SetChunk (AAX_CTypeID id, const AAX_SPlugInChunk* chunk)
{
    // A negative size would turn into a huge one in the cast below.
    if (id != controlsChunkId || chunk->fSize < 0)
        return AAX_ERROR_INVALID_ARGUMENT;

    // Each record takes effect as soon as it is read, so those before a malformed one stay
    // applied. An empty chunk succeeds and changes nothing.
    for (std::string_view rest (chunk->fData, static_cast<size_t> (chunk->fSize)); ! rest.empty();)
    {
        double value = 0.0;
        const auto idLength = rest.find ('\0');

        // A record for the ID "gain" takes 4 + 1 + 8 = 13 bytes, and with fewer left it is refused
        // before anything is read beyond the end.
        if (idLength == std::string_view::npos || rest.size() < idLength + 1 + sizeof (value))
            return AAX_ERROR_INVALID_ARGUMENT;

        // The value can start at any address, depending on the ID's length, so it is copied rather
        // than read through a double pointer.
        std::memcpy (&value, rest.data() + idLength + 1, sizeof (value));

        // Phrased as a negation so that NaN, for which both comparisons are false, is refused too.
        if (! (value >= 0.0 && value <= 1.0))
            return AAX_ERROR_INVALID_ARGUMENT;

        // The zero byte found above ends the ID, so the data can serve as a C string.
        SetParameterNormalizedValue (rest.data(), value);
        rest.remove_prefix (idLength + 1 + sizeof (value));
    }

    return AAX_SUCCESS;
}

std::string AAX_CEffectParameters::writeControls() const
{
    std::string bytes;

    for (const auto& parameter : getParameters())
    {
        if (parameter->id == cDefaultMasterBypassID)
            continue;

        double value = 0.0;
        GetParameterNormalizedValue (parameter->id.c_str(), &value);
        bytes.append (parameter->id + '\0').append (reinterpret_cast<const char*> (&value), sizeof (value));
    }

    return bytes;
}

void AAX_CEffectGUI::open (AAX_CEffectParameters& instance, AAX_IViewContainer& window)
{
    // Both pointers are set before the container is created, as the editor reaches the instance
    // and the window through them.
    effect = &instance;
    container = &window;
    CreateViewContainer();
}
