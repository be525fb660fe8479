#pragma once

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

/** While one of these lives, a JUCE assertion fails the running test, unless it is in one of the excused files. */
class FailOnAssertion final : private juce::Logger
{
public:
    explicit FailOnAssertion (juce::StringArray filesToExcuse = {}) : excusedFiles (std::move (filesToExcuse))
    {
        setCurrentLogger (this);
    }

    ~FailOnAssertion() override { setCurrentLogger (previous); }

private:
    void logMessage (const juce::String& message) override
    {
        const auto file = message.fromLastOccurrenceOf (" ", false, false).upToFirstOccurrenceOf (":", false, false);

        if (! excusedFiles.contains (file))
            ADD_FAILURE() << message;
    }

    const juce::StringArray excusedFiles;
    juce::Logger* const previous = getCurrentLogger();
};
