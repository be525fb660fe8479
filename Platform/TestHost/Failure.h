#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

/** Ends a command, with the one line that the user is shown. */
struct Failure : std::runtime_error
{
    explicit Failure (const juce::String& message) : std::runtime_error (message.toStdString()) {}
};
