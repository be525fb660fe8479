#pragma once

#include "AaxStandIn/EntryPoints.h"

#include <juce_core/juce_core.h>

#include <windows.h>

/** A plug-in library, loaded and registered for as long as this object lives. It must outlive its instances. */
class Library
{
public:
    explicit Library (const juce::File&);
    ~Library();

    const AAX_ICollection& getCollection() const { return *registerPlugin(); }
    std::vector<const AAX_IComponentDescriptor*> getComponents() const;
    bool canUnload() const { return canUnloadNow(); }

    std::unique_ptr<AAX_CEffectParameters> createEffect() const;
    std::unique_ptr<AAX_CEffectGUI> createEditor() const;

private:
    template <typename Function>
    Function* find (const char* exportName) const;

    template <typename Object>
    std::unique_ptr<Object> create (AAX_EProcPtrID) const;

    const std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype (&FreeLibrary)> module;

    decltype (ACFRegisterPlugin)* const registerPlugin;
    decltype (ACFRegisterComponent)* const registerComponent;
    decltype (ACFGetClassFactory)* const getClassFactory;
    decltype (ACFCanUnloadNow)* const canUnloadNow;
    decltype (ACFShutdown)* const shutDown;
};

/** A property that every component has. */
AAX_CPropertyValue getProperty (const AAX_IComponentDescriptor&, AAX_EProperty);
