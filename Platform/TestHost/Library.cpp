/*
 * Loads a plug-in library, finds its entry points by name and starts it. The constructor keeps
 * those it needs later as typed pointers into the module, so the destructor shuts the library down
 * first and the module is freed after that. Components are listed by index, while effects and
 * editors come from factories that the library hands out by ID.
 */
#include "Library.h"

#include "Failure.h"

namespace
{
HMODULE load (const juce::File& file)
{
    if (auto* module = LoadLibraryW (file.getFullPathName().toWideCharPointer()))
        return module;

    throw Failure ("cannot load " + file.getFullPathName());
}
} // namespace

template <typename Function>
Function* Library::find (const char* exportName) const
{
    if (auto* address = reinterpret_cast<void*> (GetProcAddress (module.get(), exportName)))
        return reinterpret_cast<Function*> (address);

    throw Failure (juce::String ("the library does not export ") + exportName);
}

template <typename Object>
std::unique_ptr<Object> Library::create (AAX_EProcPtrID id) const
{
    // The cast is unchecked, so Object must be the class that the ID's factory really makes. The
    // caller owns the new object and has to destroy it before the Library, whose module holds its
    // code.
    if (auto* factory = reinterpret_cast<Object* (*) ()> (getClassFactory (id)))
        return std::unique_ptr<Object> (factory());

    throw Failure ("the library registered no way to make an instance or its editor");
}

Library::Library (const juce::File& file)
    : module (load (file), FreeLibrary),
      registerPlugin (find<decltype (ACFRegisterPlugin)> ("ACFRegisterPlugin")),
      registerComponent (find<decltype (ACFRegisterComponent)> ("ACFRegisterComponent")),
      getClassFactory (find<decltype (ACFGetClassFactory)> ("ACFGetClassFactory")),
      canUnloadNow (find<decltype (ACFCanUnloadNow)> ("ACFCanUnloadNow")),
      shutDown (find<decltype (ACFShutdown)> ("ACFShutdown"))
{
    // The version comes before the startup call, so a library built on other declarations is
    // turned away before it is started.
    if (find<decltype (ACFGetSDKVersion)> ("ACFGetSDKVersion")() != AAX_SDK_CURRENT_REVISION)
        throw Failure ("the library was not built on this host's AAX stand-in");

    // After a throw in here the destructor does not run, so ACFShutdown is not called, but the
    // finished module member still frees the library.
    if (find<decltype (ACFStartup)> ("ACFStartup")() != AAX_SUCCESS)
        throw Failure ("the library failed to start");
}

Library::~Library()
{
    shutDown();
}

std::vector<const AAX_IComponentDescriptor*> Library::getComponents() const
{
    std::vector<const AAX_IComponentDescriptor*> components;

    // The count so far is the next index. With two components the calls ask for 0, 1 and 2, and
    // the null for 2 ends the list.
    while (const auto* component = registerComponent (components.size()))
        components.push_back (component);

    return components;
}

std::unique_ptr<AAX_CEffectParameters> Library::createEffect() const
{
    return create<AAX_CEffectParameters> (kAAX_ProcPtrID_Create_EffectParameters);
}

std::unique_ptr<AAX_CEffectGUI> Library::createEditor() const
{
    return create<AAX_CEffectGUI> (kAAX_ProcPtrID_Create_EffectGUI);
}

AAX_CPropertyValue getProperty (const AAX_IComponentDescriptor& component, AAX_EProperty property)
{
    if (AAX_CPropertyValue value = 0; component.properties.GetProperty (property, &value))
        return value;

    throw Failure ("a component lacks property " + juce::String (property));
}
