#pragma once

#include "CustomLookAndFeel.h"
#include "Processor/PreampAudioProcessor.h"

/** The front panel. The knobs follow their parameters; the LED and the size are read once, when the window opens. */
class PreampAudioProcessorEditor final : public juce::AudioProcessorEditor
{
public:
    explicit PreampAudioProcessorEditor (PreampAudioProcessor&);
    ~PreampAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;

    void addLed();
    std::unique_ptr<SliderAttachment> addKnob (juce::Slider&, const char* name, const char* parameterId);
    void addButton (juce::TextButton&, const char* text, std::function<void()> action);

    void updateLedImages();
    void showScaleMenu();
    void applyScaleMenuResult (int itemId);

    PreampAudioProcessor& audioProcessor;
    CustomLookAndFeel customLookAndFeel;

    juce::ImageButton ledButton;
    const juce::Image ledOnImage, ledOffImage, backgroundImage;
    juce::Slider inputSlider, mixSlider, outputSlider;
    juce::TextButton aboutButton, scaleButton;

    // After the sliders, so that each lets go of its slider while that still exists.
    std::unique_ptr<SliderAttachment> inputAttachment, mixAttachment, outputAttachment;

    float uiScale;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PreampAudioProcessorEditor)
};
