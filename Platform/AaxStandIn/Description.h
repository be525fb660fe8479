/*
 * Records what a plug-in says about itself, in structs that store each call's arguments for a host
 * to read. The collection contains the effect, the effect owns the components that it hands out,
 * and each component holds its own properties, context fields and callback. The effect's list of
 * components points into its own drafts, so a copied collection would still refer to the
 * components of the first. Calls about meters, side chains and supported formats get an error, a
 * null pointer or no reaction.
 */
#pragma once

#include "Types.h"

#include <list>
#include <map>
#include <vector>

// JUCE's client describes the plug-in by calling these. They only take notes, which the host then reads. Whatever
// hands out a New... object keeps it alive.

struct AAX_IPropertyMap
{
    // Appends without looking for the key, so the entries keep the order of the calls. A property
    // added twice is listed twice, and GetProperty finds the first.
    void AddProperty (AAX_EProperty property, AAX_CPropertyValue value) { entries.emplace_back (property, value); }

    // Leaves the result untouched if the property is missing, so callers have to check what is
    // returned.
    AAX_CBoolean GetProperty (AAX_EProperty property, AAX_CPropertyValue* result) const
    {
        for (const auto& [key, value] : entries)
        {
            if (key == property)
            {
                *result = value;
                return true;
            }
        }

        return false;
    }

    std::vector<std::pair<AAX_EProperty, AAX_CPropertyValue>> entries;
};

/** One channel layout of the effect: its properties, its audio callback and what that expects in its context. */
struct AAX_IComponentDescriptor
{
    enum class FieldKind
    {
        audioIn,
        audioOut,
        bufferLength,
        dataInPort,
        privateData
    };

    struct Field
    {
        FieldKind kind;
        // Given only for data ports and private data, and 0 for the other kinds.
        size_t numBytes = 0;
    };

    using ProcessProc = void (*) (void* const contextsBegin[], const void* contextsEnd);

    AAX_Result AddAudioIn (AAX_CFieldIndex i) { return addField (i, { FieldKind::audioIn }); }
    AAX_Result AddAudioOut (AAX_CFieldIndex i) { return addField (i, { FieldKind::audioOut }); }
    AAX_Result AddAudioBufferLength (AAX_CFieldIndex i) { return addField (i, { FieldKind::bufferLength }); }
    AAX_Result AddDataInPort (AAX_CFieldIndex i, size_t size) { return addField (i, { FieldKind::dataInPort, size }); }
    AAX_Result AddPrivateData (AAX_CFieldIndex i, size_t size)
    {
        return addField (i, { FieldKind::privateData, size });
    }

    AAX_Result AddMeters (AAX_CFieldIndex, const AAX_CTypeID*, uint32_t) { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result AddSideChainIn (AAX_CFieldIndex) { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result AddAuxOutputStem (AAX_CFieldIndex, int32_t, const char*) { return AAX_ERROR_UNIMPLEMENTED; }

    // Hands out the same map each time, so a second call adds to the properties that are already
    // there.
    AAX_IPropertyMap* NewPropertyMap() { return &properties; }

    template <typename Context>
    AAX_Result AddProcessProc_Native (void (*callback) (Context* const[], const void*), const AAX_IPropertyMap*)
    {
        // The cast drops the context's type, so a caller of process has to lay out its contexts as
        // fields says. The map passed along is ignored, because NewPropertyMap gives out this
        // component's own.
        process = reinterpret_cast<ProcessProc> (callback);
        return AAX_SUCCESS;
    }

    // Sorted by index, whatever the order of the calls. The index is a pointer's position in the
    // context: with pointers of 8 bytes, the one at offset 16 is field 2.
    std::map<AAX_CFieldIndex, Field> fields;
    AAX_IPropertyMap properties;
    ProcessProc process = nullptr;

private:
    AAX_Result addField (AAX_CFieldIndex index, Field field)
    {
        // emplace never overwrites, so a second claim to an index fails and the first one stays.
        return fields.emplace (index, field).second ? AAX_SUCCESS : AAX_ERROR_INVALID_ARGUMENT;
    }
};

struct AAX_IEffectDescriptor
{
    void AddName (const char* name) { names.emplace_back (name); }
    // Flags add up over several calls: 1 and then 4 gives 5.
    void AddCategory (uint32_t flags) { category |= flags; }

    AAX_Result AddProcPtr (void* factory, AAX_EProcPtrID id)
    {
        factories[id] = factory;
        return AAX_SUCCESS;
    }

    // A draft remains out of the host's sight until AddComponent lists it.
    AAX_IComponentDescriptor* NewComponentDescriptor() { return &drafts.emplace_back(); }

    // Stores the pointer alone, so the component has to live as long as this list. The order of
    // the calls decides the index at which a host finds each one.
    AAX_Result AddComponent (const AAX_IComponentDescriptor* component)
    {
        components.push_back (component);
        return AAX_SUCCESS;
    }

    // The client asks for these only to describe meters, and does without.
    AAX_IPropertyMap* NewPropertyMap() { return nullptr; }
    void AddMeterDescription (AAX_CTypeID, const char*, const AAX_IPropertyMap*) {}

    std::vector<std::string> names;
    uint32_t category = 0;
    std::map<AAX_EProcPtrID, void*> factories;
    std::vector<const AAX_IComponentDescriptor*> components;

private:
    // A list never moves its elements, so pointers handed out earlier stay valid as it grows. A
    // vector would break them when it reallocates.
    std::list<AAX_IComponentDescriptor> drafts;
};

// A host could list the formats that it supports through these two. Ours has no such list.

struct AAX_IFeatureInfo
{
    AAX_Result SupportLevel (AAX_ESupportLevel&) const { return AAX_ERROR_UNIMPLEMENTED; }
    const AAX_IPropertyMap* AcquireProperties() const { return nullptr; }
};

struct AAX_IDescriptionHost
{
    const AAX_IFeatureInfo* AcquireFeatureProperties (int) const { return nullptr; }
};

/** The whole library, which holds one effect. */
struct AAX_ICollection
{
    const AAX_IDescriptionHost* DescriptionHost() const { return nullptr; }

    AAX_IEffectDescriptor* NewDescriptor() { return &effect; }
    // The descriptor needs no storing, as NewDescriptor hands out the only one. A second call
    // would replace the ID.
    void AddEffect (const char* id, const AAX_IEffectDescriptor*) { effectId = id; }

    void SetManufacturerName (const char* name) { manufacturer = name; }
    void AddPackageName (const char* name) { packageNames.emplace_back (name); }
    void SetPackageVersion (uint32_t version) { packageVersion = version; }

    std::string effectId, manufacturer;
    std::vector<std::string> packageNames;
    uint32_t packageVersion = 0;
    AAX_IEffectDescriptor effect;
};
