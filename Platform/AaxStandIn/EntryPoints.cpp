/*
 * Exports a library's entry points around one optional collection. ACFStartup creates and fills
 * it, the lookups answer null while there is none, and ACFShutdown destroys it along with the
 * descriptors that a host may still point to.
 */
#include "EntryPoints.h"

#include <optional>

/** Defined by JUCE's AAX client. */
AAX_Result GetEffectDescriptions (AAX_ICollection*);

namespace
{
std::optional<AAX_ICollection> collection;
}

uint32_t ACFGetSDKVersion()
{
    return AAX_SDK_CURRENT_REVISION;
}

AAX_Result ACFStartup()
{
    // emplace discards an earlier collection, so a second start begins afresh.
    return GetEffectDescriptions (&collection.emplace());
}

const AAX_ICollection* ACFRegisterPlugin()
{
    return collection ? &*collection : nullptr;
}

const AAX_IComponentDescriptor* ACFRegisterComponent (size_t index)
{
    return collection && index < collection->effect.components.size() ? collection->effect.components[index] : nullptr;
}

void* ACFGetClassFactory (AAX_EProcPtrID id)
{
    return collection && collection->effect.factories.count (id) > 0 ? collection->effect.factories.at (id) : nullptr;
}

bool ACFCanUnloadNow()
{
    return LiveObject::count == 0;
}

void ACFShutdown()
{
    collection.reset();
}
