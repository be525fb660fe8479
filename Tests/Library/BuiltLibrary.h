#pragma once

#include "TestHost/Instance.h"

/** The library is built into the same folder as the tests. */
inline juce::File builtLibrary()
{
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile ("Ferrolin.aaxdll");
}

inline bool libraryIsLoaded()
{
    return GetModuleHandleW (builtLibrary().getFullPathName().toWideCharPointer()) != nullptr;
}
