#pragma once

#include "Description.h"
#include "Effect.h"

// All that the library exports, in the order in which a host first calls them.
extern "C"
{
    uint32_t ACFGetSDKVersion();

    /** Has JUCE's client describe the plug-in. The next three return null until then, and after ACFShutdown. */
    AAX_Result ACFStartup();

    const AAX_ICollection* ACFRegisterPlugin();

    /** Returns null past the last component. */
    const AAX_IComponentDescriptor* ACFRegisterComponent (size_t index);

    /** Returns a function without arguments that makes an instance or an editor, for the host to delete. */
    void* ACFGetClassFactory (AAX_EProcPtrID);

    /** True when no instance or editor is left. */
    bool ACFCanUnloadNow();

    void ACFShutdown();
}
