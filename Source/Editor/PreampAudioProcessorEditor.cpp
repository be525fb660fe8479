#include "PreampAudioProcessorEditor.h"

#include "AboutBox.h"
#include "Fonts.h"
#include "PanelLayout.h"

#include <BinaryData.h>

namespace
{
constexpr juce::uint32 readoutArgb = 0xff5b5b5b;
constexpr int reducedSizeItem = 1, fullSizeItem = 2;

void showAboutDialog()
{
    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = "About";
    options.dialogBackgroundColour = juce::Colours::black;
    options.content.setOwned (new AboutBox());
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = false;

    // The dialog deletes itself and its content when it is closed.
    const auto panel = options.content->getBounds();
    auto* const dialog = options.launchAsync();

    // JUCE 7 makes room for a title bar of its own before it changes to the native one, which stretches the panel.
    dialog->setContentComponentSize (panel.getWidth(), panel.getHeight());
}
} // namespace

PreampAudioProcessorEditor::PreampAudioProcessorEditor (PreampAudioProcessor& owner)
    : juce::AudioProcessorEditor (owner),
      audioProcessor (owner),
      ledOnImage (juce::ImageCache::getFromMemory (BinaryData::led_on_png, BinaryData::led_on_pngSize)),
      ledOffImage (juce::ImageCache::getFromMemory (BinaryData::led_off_png, BinaryData::led_off_pngSize)),
      backgroundImage (juce::ImageCache::getFromMemory (BinaryData::background_png, BinaryData::background_pngSize)),
      uiScale (owner.valueOf (ParameterIds::scale))
{
    setResizable (false, false);
    resized();

    addLed();
    inputAttachment = addKnob (inputSlider, KnobNames::input, ParameterIds::input);
    mixAttachment = addKnob (mixSlider, KnobNames::mix, ParameterIds::mix);
    outputAttachment = addKnob (outputSlider, KnobNames::output, ParameterIds::output);
    addButton (aboutButton, "About", showAboutDialog);
    addButton (scaleButton, "Scale", [this] { showScaleMenu(); });
}

PreampAudioProcessorEditor::~PreampAudioProcessorEditor()
{
    for (auto* slider : { &inputSlider, &mixSlider, &outputSlider })
        slider->setLookAndFeel (nullptr);
}

void PreampAudioProcessorEditor::paint (juce::Graphics& g)
{
    // The black shows through the slots in the side panels.
    g.fillAll (juce::Colours::black);
    g.drawImage (backgroundImage, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);

    g.setFont (arial (PanelLayout::readoutFontHeight * uiScale, juce::Font::bold));
    g.setColour (juce::Colour (readoutArgb));

    const auto draw = [&] (const PanelLayout::Readout& readout, const juce::String& text)
    { g.drawFittedText (text, readout.at (uiScale), juce::Justification::centred, 1); };

    const auto input = audioProcessor.valueOf (ParameterIds::input);
    const auto mix = audioProcessor.valueOf (ParameterIds::mix);
    const auto output = audioProcessor.valueOf (ParameterIds::output);

    draw (PanelLayout::inputReadout, "+" + juce::String (static_cast<int> (input)));
    draw (PanelLayout::mixReadout, juce::String (mix, 2));
    draw (PanelLayout::outputReadout, "-" + juce::String (static_cast<int> (output)));
}

void PreampAudioProcessorEditor::resized()
{
    // The scale alone decides the size, whoever has tried to set another.
    const auto window = PanelLayout::window.at (uiScale);
    setSize (window.getWidth(), window.getHeight());

    ledButton.setBounds (PanelLayout::led.at (uiScale));
    inputSlider.setBounds (PanelLayout::inputKnob.at (uiScale));
    mixSlider.setBounds (PanelLayout::mixKnob.at (uiScale));
    outputSlider.setBounds (PanelLayout::outputKnob.at (uiScale));
    aboutButton.setBounds (PanelLayout::aboutButton.at (uiScale));
    scaleButton.setBounds (PanelLayout::scaleButton.at (uiScale));
}

void PreampAudioProcessorEditor::addLed()
{
    addAndMakeVisible (ledButton);
    ledButton.setClickingTogglesState (true);
    ledButton.setToggleState (audioProcessor.preampEnabledParam->get(), juce::dontSendNotification);
    updateLedImages();

    ledButton.onClick = [this]
    {
        audioProcessor.preampEnabledParam->setValueNotifyingHost (ledButton.getToggleState() ? 1.0f : 0.0f);
        updateLedImages();
        repaint();
    };
}

std::unique_ptr<PreampAudioProcessorEditor::SliderAttachment>
PreampAudioProcessorEditor::addKnob (juce::Slider& slider, const char* name, const char* parameterId)
{
    slider.setName (name);
    slider.setLookAndFeel (&customLookAndFeel);
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    addAndMakeVisible (slider);

    // The value text lies outside the knob, on the panel.
    slider.onValueChange = [this] { repaint(); };

    return std::make_unique<SliderAttachment> (audioProcessor.apvts, parameterId, slider);
}

void PreampAudioProcessorEditor::addButton (juce::TextButton& button, const char* text, std::function<void()> action)
{
    button.setButtonText (text);
    button.onClick = std::move (action);
    addAndMakeVisible (button);
}

void PreampAudioProcessorEditor::updateLedImages()
{
    const auto& picture = ledButton.getToggleState() ? ledOnImage : ledOffImage;
    const auto noOverlay = juce::Colours::transparentBlack;

    // Fitted to the button in its own proportions, and the same at rest, under the mouse and pressed.
    ledButton.setImages (false, true, true, picture, 1.0f, noOverlay, picture, 1.0f, noOverlay, picture, 1.0f,
                         noOverlay);
}

void PreampAudioProcessorEditor::showScaleMenu()
{
    juce::PopupMenu menu;
    menu.addItem (reducedSizeItem, "%65");
    menu.addItem (fullSizeItem, "%100");

    // If the host closes the window while the menu is open, the result arrives after the editor has gone.
    menu.showMenuAsync ({},
                        [editor = SafePointer<PreampAudioProcessorEditor> (this)] (int itemId)
                        {
                            if (editor != nullptr)
                                editor->applyScaleMenuResult (itemId);
                        });
}

void PreampAudioProcessorEditor::applyScaleMenuResult (int itemId)
{
    if (itemId == reducedSizeItem)
        uiScale = WindowScale::reduced;
    else if (itemId == fullSizeItem)
        uiScale = WindowScale::full;

    // Written after a dismissed menu too, which brings the parameter back in line with the window on the screen.
    auto& scale = *audioProcessor.apvts.getParameter (ParameterIds::scale);
    scale.setValueNotifyingHost (scale.convertTo0to1 (uiScale));

    resized();
    repaint();
}
