#pragma once

#include "Host.h"

#include <atomic>
#include <map>
#include <memory>
#include <vector>

// The bases of the two objects that JUCE's client gives a host: an instance and its editor. The host has none of the
// library's code, so all that it calls here is virtual.

/** Counts the objects whose code would vanish under them if the library were unloaded. */
struct LiveObject
{
    LiveObject() { ++count; }
    LiveObject (const LiveObject&) = delete;
    virtual ~LiveObject() { --count; }

    static inline std::atomic<int> count { 0 };
};

class AAX_CEffectParameters;

/** How a parameter presents itself to the host. The value lives in JUCE's parameter. */
struct AAX_IParameter
{
    virtual ~AAX_IParameter() = default;

    const AAX_CString& Name() const { return name; }
    void SetName (const AAX_CString& newName) { name = newName; }
    AAX_EParameterType GetType() const { return type; }
    void SetType (AAX_EParameterType newType) { type = newType; }
    uint32_t GetNumberOfSteps() const { return numSteps; }
    void SetNumberOfSteps (uint32_t newNumSteps) { numSteps = newNumSteps; }
    double GetNormalizedDefaultValue() const { return defaultValue; }
    void SetNormalizedDefaultValue (double newDefault) { defaultValue = newDefault; }
    void AddShortenedName (const char*) {}
    void SetOrientation (int) {}

    /** The client calls this for a change that the host has yet to hear of. */
    void SetValueWithFloat (float normalisedValue);

    std::string id;
    AAX_CString name;
    AAX_EParameterType type = AAX_eParameterType_Continuous;
    uint32_t numSteps = 0;
    double defaultValue = 0.0;
    bool isAutomatable = false;
    AAX_CEffectParameters* owner = nullptr;
};

template <typename Value>
struct AAX_CParameter final : AAX_IParameter
{
    template <typename Taper, typename Display>
    AAX_CParameter (AAX_CParamID newId, const AAX_CString& newName, Value newDefault, Taper, Display, bool automatable)
    {
        id = newId;
        name = newName;
        defaultValue = newDefault;
        isAutomatable = automatable;
    }
};

/** One instance of the effect. */
class AAX_CEffectParameters : public LiveObject
{
public:
    using ParameterList = std::vector<std::unique_ptr<AAX_IParameter>>;

    /** Holds every parameter's value but the bypass's: for each its ID, a zero byte and a normalised double. */
    static constexpr AAX_CTypeID controlsChunkId = 0x656c636b; // "elck"

    virtual AAX_Result Initialize (AAX_IController&);
    virtual AAX_Result Uninitialize() { return AAX_SUCCESS; }
    virtual AAX_Result ResetFieldData (AAX_CFieldIndex, void* data, uint32_t numBytes) const = 0;

    const ParameterList& getParameters() const { return mParameterManager.parameters; }

    /** How the host changes a parameter. */
    virtual AAX_Result UpdateParameterNormalizedValue (AAX_CParamID, double value, AAX_EUpdateSource);
    virtual AAX_Result GetParameterNormalizedValue (AAX_CParamID, double* result) const = 0;
    virtual AAX_Result GetParameterStringFromValue (AAX_CParamID, double value, AAX_IString* result,
                                                    int32_t maxLength) const = 0;
    virtual AAX_Result GetParameterValueFromString (AAX_CParamID, double* result, const AAX_IString& text) const;

    virtual AAX_Result GetNumberOfChunks (int32_t* result) const;
    virtual AAX_Result GetChunkIDFromIndex (int32_t index, AAX_CTypeID* result) const;
    virtual AAX_Result GetChunkSize (AAX_CTypeID, uint32_t* result) const;
    virtual AAX_Result GetChunk (AAX_CTypeID, AAX_SPlugInChunk* result) const;
    virtual AAX_Result SetChunk (AAX_CTypeID, const AAX_SPlugInChunk*);

protected:
    virtual AAX_Result EffectInit() = 0;

    /** How the plug-in changes a parameter. */
    virtual AAX_Result SetParameterNormalizedValue (AAX_CParamID, double value) = 0;
    void TouchParameter (AAX_CParamID id) { controller->parameterTouched (id, true); }
    void ReleaseParameter (AAX_CParamID id) { controller->parameterTouched (id, false); }

    AAX_IController* Controller() const { return controller; }
    const AAX_ITransport* Transport() const { return &transport; }

    // The client overrides these as well, though our host has no use for them.
    virtual AAX_Result GetNumberOfChanges (int32_t* result) const;
    virtual AAX_Result NotificationReceived (AAX_CTypeID, const void*, uint32_t) { return AAX_SUCCESS; }
    virtual AAX_Result SetParameterNormalizedRelative (AAX_CParamID, double) = 0;
    virtual AAX_Result GetParameterName (AAX_CParamID, AAX_IString*) const = 0;
    virtual AAX_Result GetParameterNameOfLength (AAX_CParamID, AAX_IString*, int32_t) const = 0;
    virtual AAX_Result GetParameterDefaultNormalizedValue (AAX_CParamID, double*) const = 0;
    virtual AAX_Result GetCurveData (AAX_CTypeID, const float*, uint32_t, float*) const = 0;
    virtual AAX_Result GetCurveDataMeterIds (AAX_CTypeID, uint32_t*, uint32_t*) const = 0;
    virtual AAX_Result GetCurveDataDisplayRange (AAX_CTypeID, float*, float*, float*, float*) const = 0;

    struct ParameterManager
    {
        /** Takes ownership. */
        void AddParameter (AAX_IParameter*);
        AAX_IParameter* GetParameterByID (AAX_CParamID) const;

        AAX_CEffectParameters& owner;
        ParameterList parameters {};
    };

    /** Knows which switches the audio callback reads from a data port. The client does so with its bypass. */
    struct PacketDispatcher
    {
        void RegisterPacket (AAX_CParamID id, AAX_CFieldIndex port) { ports[id] = port; }

        std::map<std::string, AAX_CFieldIndex> ports;
    };

    ParameterManager mParameterManager { *this };
    PacketDispatcher mPacketDispatcher;
    std::atomic<int32_t> mNumPlugInChanges { 0 };

private:
    friend AAX_IParameter;

    std::string writeControls() const;

    AAX_IController* controller = nullptr;
    AAX_ITransport transport;
};

/** The editor of one instance. */
class AAX_CEffectGUI : public LiveObject
{
public:
    /** Shows the editor in the host's window until this object is deleted. */
    virtual void open (AAX_CEffectParameters&, AAX_IViewContainer&);
    virtual AAX_Result GetViewSize (AAX_Point* result) const = 0;

    AAX_IViewContainer* GetViewContainer() const { return container; }

protected:
    virtual void CreateViewContents() = 0;
    virtual void CreateViewContainer() = 0;
    virtual void DeleteViewContainer() = 0;
    virtual AAX_Result ParameterUpdated (AAX_CParamID) = 0;
    virtual AAX_Result SetControlHighlightInfo (AAX_CParamID, AAX_CBoolean, AAX_EHighlightColor) = 0;

    AAX_CEffectParameters* GetEffectParameters() const { return effect; }
    void* GetViewContainerPtr() const { return container->getWindowHandle(); }
    AAX_EViewContainerType GetViewContainerType() const { return AAX_eViewContainer_Type_HWND; }

private:
    AAX_CEffectParameters* effect = nullptr;
    AAX_IViewContainer* container = nullptr;
};

using AAX_IEffectGUI = AAX_CEffectGUI;
