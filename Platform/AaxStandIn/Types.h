#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The plain types and constants that JUCE's AAX client names. Their values are our own.

// The client turns features on by revision. The last that it asks about is 2.4.
#define AAX_SDK_2p3p0_REVISION 230
#define AAX_SDK_2p4p0_REVISION 240
#define AAX_SDK_CURRENT_REVISION 280

#define AAX_CALLBACK

// The audio callback's context is a struct of pointers, which the host fills in by position.
#define AAX_FIELD_INDEX(Context, field) (offsetof (Context, field) / sizeof (void*))

using AAX_CBoolean = bool;
using AAX_CFieldIndex = uint32_t;
using AAX_CParamID = const char*;
using AAX_CPropertyValue = int32_t;
using AAX_CSampleRate = double;
using AAX_CTypeID = uint32_t;
using AAX_Result = int32_t;

inline constexpr AAX_Result AAX_SUCCESS = 0;
inline constexpr AAX_Result AAX_ERROR_NULL_OBJECT = -1;
inline constexpr AAX_Result AAX_ERROR_UNIMPLEMENTED = -2;
inline constexpr AAX_Result AAX_ERROR_INVALID_ARGUMENT = -3;

inline constexpr auto cDefaultMasterBypassID = "MasterBypassID";

/** The block size that an instance is first prepared for, as a power of two. */
inline constexpr int AAX_eAudioBufferLength_Max = 10;

/** Library and host may each have their own heap, so text is set by the side that made the string. */
class AAX_IString
{
public:
    AAX_IString (const char* initialText = "") : text (initialText) {}
    virtual ~AAX_IString() = default;

    virtual void Set (const char* newText) { text = newText; }
    const char* Get() const { return text.c_str(); }
    bool operator!= (const char* other) const { return text != other; }

private:
    std::string text;
};

using AAX_CString = AAX_IString;

struct AAX_Point
{
    float vert, horz;
};

/** The host owns the bytes, and makes room for as many as GetChunkSize reports. */
struct AAX_SPlugInChunk
{
    int32_t fSize;
    char* fData;
};

// clang-format off

/** Numbered so that mono and stereo are their channel counts. */
enum AAX_EStemFormat : int32_t
{
    AAX_eStemFormat_None, AAX_eStemFormat_Mono, AAX_eStemFormat_Stereo, AAX_eStemFormat_LCR, AAX_eStemFormat_LCRS,
    AAX_eStemFormat_Quad, AAX_eStemFormat_5_0, AAX_eStemFormat_5_1, AAX_eStemFormat_6_0, AAX_eStemFormat_6_1,
    AAX_eStemFormat_7_0_SDDS, AAX_eStemFormat_7_1_SDDS, AAX_eStemFormat_7_0_DTS, AAX_eStemFormat_7_1_DTS,
    AAX_eStemFormat_7_0_2, AAX_eStemFormat_7_1_2, AAX_eStemFormat_Ambi_1_ACN, AAX_eStemFormat_Ambi_2_ACN,
    AAX_eStemFormat_Ambi_3_ACN, AAX_eStemFormat_Reserved_1, AAX_eStemFormat_Reserved_2, AAX_eStemFormat_Reserved_3,
    AAX_eStemFormatNum, AAX_eStemFormat_Any, AAX_eStemFormat_INT32_MAX
};

/** Unless a host lists its formats, the client offers only those with a low index. Here that is all of them. */
constexpr int AAX_STEM_FORMAT_INDEX (AAX_EStemFormat)
{
    return 0;
}

/** Nothing wider than stereo is ever instantiated here. */
constexpr int AAX_STEM_FORMAT_CHANNEL_COUNT (AAX_EStemFormat format)
{
    return format <= AAX_eStemFormat_Stereo ? format : 0;
}

enum AAX_EProperty
{
    AAX_eProperty_ManufacturerID, AAX_eProperty_ProductID, AAX_eProperty_CanBypass, AAX_eProperty_InputStemFormat,
    AAX_eProperty_OutputStemFormat, AAX_eProperty_PlugInID_Native, AAX_eProperty_PlugInID_AudioSuite,
    AAX_eProperty_Constraint_MultiMonoSupport, AAX_eProperty_ObservesTransportState,
    AAX_eProperty_SupportsSideChainInput, AAX_eProperty_Meter_Type, AAX_eProperty_Meter_Orientation
};

enum AAX_EProcPtrID { kAAX_ProcPtrID_Create_EffectParameters, kAAX_ProcPtrID_Create_EffectGUI };
enum AAX_EParameterType { AAX_eParameterType_Continuous, AAX_eParameterType_Discrete };
enum AAX_EUpdateSource { AAX_eUpdateSource_Host };
enum AAX_EViewContainerType { AAX_eViewContainer_Type_HWND };
enum { AAX_eModifiers_Shift = 1, AAX_eModifiers_Alt = 2 };

// From here on, names that the client needs in order to compile, for features that this plug-in or host lacks.

enum AAX_EFrameRate : int32_t;

enum AAX_EHighlightColor
{
    AAX_eHighlightColor_Red, AAX_eHighlightColor_Blue, AAX_eHighlightColor_Green, AAX_eHighlightColor_Yellow,
    AAX_eHighlightColor_Num
};

enum AAX_EMeterType
{
    AAX_eMeterType_Input, AAX_eMeterType_Output, AAX_eMeterType_CLGain, AAX_eMeterType_EGGain, AAX_eMeterType_Analysis,
    AAX_eMeterType_Other
};

enum AAX_EProcessingState { AAX_eProcessingState_StartPass, AAX_eProcessingState_BeginPassGroup };
enum AAX_ESupportLevel { AAX_eSupportLevel_Supported, AAX_eSupportLevel_ByProperty };
enum { AAX_eCurveType_EQ, AAX_eCurveType_Dynamics, AAX_eCurveType_Reduction };
enum { AAX_eMeterOrientation_TopRight };
enum { AAXATTR_ClientFeature_StemFormat };

enum
{
    AAX_eNotificationEvent_EnteringOfflineMode, AAX_eNotificationEvent_ExitingOfflineMode,
    AAX_eNotificationEvent_ASProcessingState, AAX_eNotificationEvent_TrackNameChanged,
    AAX_eNotificationEvent_SideChainBeingConnected, AAX_eNotificationEvent_SideChainBeingDisconnected,
    AAX_eNotificationEvent_TransportStateChanged
};

enum
{
    AAX_eParameterOrientation_LeftMinRightMax, AAX_eParameterOrientation_RightMinLeftMax,
    AAX_eParameterOrientation_BottomMinTopMax, AAX_eParameterOrientation_TopMinBottomMax,
    AAX_eParameterOrientation_RotarySingleDotMode, AAX_eParameterOrientation_RotaryLeftMinRightMax,
    AAX_eParameterOrientation_RotaryRightMinLeftMax
};

struct AAX_IMIDINode;

struct AAX_TransportStateInfo_V1
{
    bool mIsRecording;
};

template <typename, int> struct AAX_CLinearTaperDelegate {};
template <typename, int> struct AAX_CNumberDisplayDelegate {};

// clang-format on
