#pragma once

#include "TestHost/Instance.h"

/** The tests run in the folder that the library is built into. */
inline juce::File builtLibrary()
{
    return juce::File::getCurrentWorkingDirectory().getChildFile ("Ferrolin.aaxdll");
}

inline bool libraryIsLoaded()
{
    return GetModuleHandleW (builtLibrary().getFullPathName().toWideCharPointer()) != nullptr;
}
