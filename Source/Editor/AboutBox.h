#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The version line and the credits. It refers to nothing else, so its dialog can outlive the editor. */
class AboutBox final : public juce::Component
{
public:
    AboutBox();

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutBox)
};
