#pragma once

#include "Library.h"

/** What the plug-in registered and what an instance of it offers, as lines for a person to read. */
juce::String describe (const Library&);
