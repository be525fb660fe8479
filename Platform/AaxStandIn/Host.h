#pragma once

#include "Types.h"

// What a host provides to an instance and to its editor.

class AAX_IController
{
public:
    virtual ~AAX_IController() = default;

    virtual AAX_Result GetSampleRate (AAX_CSampleRate*) const = 0;
    virtual AAX_Result GetInputStemFormat (AAX_EStemFormat*) const = 0;
    virtual AAX_Result GetOutputStemFormat (AAX_EStemFormat*) const = 0;
    virtual AAX_Result SetSignalLatency (int32_t numSamples) = 0;

    void GetIsAudioSuite (AAX_CBoolean* result) const { *result = false; }

    /** The plug-in has changed a parameter itself: from its editor, or by restoring a chunk. */
    virtual void parameterChanged (AAX_CParamID, double normalisedValue) = 0;

    /** The user has taken hold of a parameter's control, or let it go. */
    virtual void parameterTouched (AAX_CParamID, bool isHeld) = 0;

    /** Asks for a value to be in a data port of the audio callback's context from the next block on. */
    virtual void postPacket (AAX_CFieldIndex port, int32_t value) = 0;
};

class AAX_IViewContainer
{
public:
    virtual ~AAX_IViewContainer() = default;

    virtual void* getWindowHandle() const = 0;
    virtual AAX_Result SetViewSize (AAX_Point) = 0;
    virtual AAX_Result GetModifiers (uint32_t*) = 0;

    // A workstation would open its automation menus from these.
    void HandleParameterMouseDown (AAX_CParamID, uint32_t) {}
    void HandleParameterMouseDrag (AAX_CParamID, uint32_t) {}
    void HandleParameterMouseUp (AAX_CParamID, uint32_t) {}
};

/** There is no timeline here, and the plug-in never asks for one. */
struct AAX_ITransport
{
    static constexpr auto unknown = [] (auto...) { return AAX_ERROR_UNIMPLEMENTED; };

    static constexpr auto GetBarBeatPosition = unknown, GetCurrentLoopPosition = unknown, GetCurrentMeter = unknown,
                          GetCurrentNativeSampleLocation = unknown, GetCurrentTempo = unknown,
                          GetCurrentTickPosition = unknown, GetCustomTickPosition = unknown, GetTimeCodeInfo = unknown,
                          GetTimelineSelectionStartPosition = unknown, IsTransportPlaying = unknown;
};
