/*
 * Draws the translucent about overlay and asks its owner to close it with a change message on a
 * click, on Escape, or when its one-shot timer fires. It may also own a MIDI_scan child. showScan
 * creates or ends that child and sets the controller state's scanRunning flag.
 * changeListenerCallback answers the scan's change message only while that flag is set: it ends
 * the scan and then asks for the panel to close.
 */
#include "shell/AboutPanel.h"

#include "core/MidiCntrState.h"
#include "pages/midisetup/MIDI_scan.h"
#include "frame/DeferredDelete.h"
#include "widgets/SkinImage.h"

const char* const AboutPanel::creditLines[3] = {
    "ZQ 6 Voxlet: editor, librarian and controller software for the ZQ 6 stage piano.",
    "Talmaren and ZQ 6 are brands of their respective owner.",
    "All trademarks are the property of their respective owners.",
};

AboutPanel::AboutPanel (MidiCntrState* state, int displayMs)
    : controllerState (state), picture (SkinImage::get ("aboutPicture"))
{
    // Its fill is translucent: the editor shows dimmed through it, so it is not opaque.
    setOpaque (false);

    versionLabel = std::make_unique<juce::Label> (juce::String(), juce::String ("Version: ") + "1.0.0 - 0 0 0");
    addAndMakeVisible (*versionLabel);
    versionLabel->setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    versionLabel->setJustificationType (juce::Justification::centredLeft);
    versionLabel->setEditable (false, false, false);
    versionLabel->setColour (juce::Label::textColourId, juce::Colour (0xfffffbfb));
    versionLabel->setColour (juce::TextEditor::textColourId, juce::Colour (0xff000000));
    versionLabel->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    versionLabel->setBounds (50, 32, 150, 24);

    // A displayMs of 0 or less leaves the panel open until a click or Escape.
    if (displayMs > 0)
    {
        timerRunning = true;
        startTimer (displayMs);
    }
}

AboutPanel::~AboutPanel()
{
    // Stopped first so that no close request fires while the panel is being destroyed.
    stopTimer();
    // A scan does not outlive the panel that owns it, nor does its running flag.
    if (scanPanel != nullptr)
    {
        scanPanel->removeChangeListener (this);
        scanPanel.reset();
        if (controllerState != nullptr)
            controllerState->scanRunning = false;
    }
}

void AboutPanel::paint (juce::Graphics& g)
{
    // Centres the 512-pixel picture column, so in a 1024-wide panel x0 is 256. The credit
    // baselines, 596 to 628, lie below the picture, which ends at y 584.
    const auto x0 = (getWidth() - 512) / 2;
    g.fillAll (juce::Colour (0xdd000000));

    g.setColour (juce::Colour (0xff000000));
    if (picture.isValid())
        g.drawImage (picture, x0, 200, 512, 384, 0, 0, picture.getWidth(), picture.getHeight());

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 13.0f, juce::Font::plain));
    const int baselines[] = { 596, 612, 628 };
    for (int i = 0; i < 3; ++i)
        g.drawSingleLineText (creditLines[i], x0 + 10, baselines[i], juce::Justification::left);
}

void AboutPanel::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}

bool AboutPanel::keyPressed (const juce::KeyPress& key)
{
    if (! key.isKeyCode (juce::KeyPress::escapeKey))
        return false;

    if (scanPanel != nullptr && scanPanel->isVisible())
        scanPanel->stop();
    else
        sendChangeMessage();
    return true;
}

void AboutPanel::timerCallback()
{
    timerRunning = false;
    // Stopping here makes the timer fire only once.
    stopTimer();
    sendChangeMessage();
}

void AboutPanel::showScan (bool on)
{
    if (controllerState != nullptr)
        controllerState->scanRunning = on;

    if (on)
    {
        // A second start keeps the scan already running; the flag was set above either way.
        if (scanPanel != nullptr)
            return;

        scanPanel = std::make_unique<MIDI_scan> (controllerState);
        addChildComponent (*scanPanel);
        scanPanel->addChangeListener (this);
        scanPanel->start();
        return;
    }

    if (scanPanel != nullptr)
    {
        scanPanel->removeChangeListener (this);
        scanPanel->setVisible (false);
        // It may be ending from inside its own callback.
        deleteAfterCallback (scanPanel);
    }
}

void AboutPanel::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Ignores messages from anything other than the current scan, and any that arrive after the
    // flag was cleared.
    if (controllerState == nullptr || ! controllerState->scanRunning || source == nullptr || source != scanPanel.get())
        return;

    showScan (false);
    sendChangeMessage();
}
