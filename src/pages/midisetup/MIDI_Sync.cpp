/*
 * A latency panel that shows the sample rate and, in sync mode 1, a buffer range chosen from a
 * menu, while a delay slider edits the latency table at tableIndex. setup fills it from the owner.
 * The range menu and the slider each update the table and the range and then send a change
 * message. The labels and the slider report through change messages that changeListenerCallback
 * handles.
 */
#include "pages/midisetup/MIDI_Sync.h"

#include "widgets/PopupLookAndFeel.h"

namespace
{
void styleValueLabel (StsLabel& label)
{
    label.setTextAndFont ({}, "Arial", 12.0f, juce::Colours::white);
    label.setFramed();
    label.fillColour = juce::Colour (0xff282828);
    label.outlineColour = juce::Colour (0xff575757);
}
} // namespace

MIDI_Sync::MIDI_Sync()
{
    styleValueLabel (bufferRangeLabel);
    styleValueLabel (sampleRateLabel);
    bufferRangeLabel.setBounds (216, 30, 60, 14);
    sampleRateLabel.setBounds (76, 30, 60, 14);
    delaySlider.setBounds (76, 50, 200, 18);

    delayLabel.setText ("Delay:", juce::dontSendNotification);
    delayLabel.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    delayLabel.setColour (juce::Label::textColourId, juce::Colour (0xfff3f3f3));
    delayLabel.setJustificationType (juce::Justification::centredLeft);
    delayLabel.setEditable (false);
    delayLabel.setBounds (26, 48, 150, 24);

    // The buffer range label stays hidden until setup is called with mode 1.
    addChildComponent (bufferRangeLabel);
    addAndMakeVisible (sampleRateLabel);
    addAndMakeVisible (delayLabel);
    // The slider lies above the caption's label, which would otherwise take its clicks.
    addAndMakeVisible (delaySlider);

    bufferRangeLabel.addChangeListener (this);
    sampleRateLabel.addChangeListener (this);
    delaySlider.addChangeListener (this);

    runMenu = showPopupMenuAtMouse;
    setSize (400, 200);
}

MIDI_Sync::~MIDI_Sync()
{
    delaySlider.removeChangeListener (this);
    sampleRateLabel.removeChangeListener (this);
    bufferRangeLabel.removeChangeListener (this);
}

juce::String MIDI_Sync::sampleRateText (int index)
{
    static const char* const texts[] = { "44100 Hz", "48000 Hz", "88200 Hz", "96000 Hz", "176400 Hz", "192000 Hz" };
    // Indices 0 to 5 only; any other index gives an empty text.
    return juce::isPositiveAndBelow (index, 6) ? juce::String (texts[index]) : juce::String();
}

juce::String MIDI_Sync::bufferRangeText (int range)
{
    switch (range)
    {
        // These codes are also the range menu's item ids, so a menu result goes straight to
        // applyBufferRange.
        case 400: return "USER";
        case 401: return "SMALL";
        case 402: return "MEDIUM";
        case 403: return "LARGE";
        default: return {};
    }
}

void MIDI_Sync::setup (int mode, int range, int sampleRateIndex, const juce::Array<int>& table)
{
    syncMode = mode;
    bufferRange = range;
    tableIndex = sampleRateIndex;
    latencyTable = table;

    sampleRateLabel.setText (sampleRateText (sampleRateIndex));
    sampleRateLabel.repaint();

    if (mode == 1)
    {
        // In mode 1 the slider works on table slot 6 instead of the sample-rate slot, and the
        // slider and its caption show only for the USER range.
        tableIndex = 6;
        bufferRangeLabel.setText (bufferRangeText (range));
        bufferRangeLabel.setVisible (true);
        delaySlider.setVisible (range == 400);
        delayLabel.setVisible (range == 400);
    }

    // When the slot lies outside the table, the slider is set to 0.
    delaySlider.setValue (juce::isPositiveAndBelow (tableIndex, latencyTable.size()) ? latencyTable[tableIndex] : 0);
    repaint();
}

void MIDI_Sync::applyBufferRange (int result)
{
    // A 0 from a dismissed menu stops here.
    if (result < 400 || result > 403)
        return;

    const auto user = result == 400;
    delaySlider.setVisible (user);
    delayLabel.setVisible (user);
    // Choosing USER clears the current slot to 0, but only when that slot exists in the table.
    if (user && juce::isPositiveAndBelow (tableIndex, latencyTable.size()))
        latencyTable.set (tableIndex, 0);
    bufferRangeLabel.setText (bufferRangeText (result));
    bufferRangeLabel.repaint();
    bufferRange = result;
    sendChangeMessage();
}

void MIDI_Sync::chooseBufferRange()
{
    // The range menu is offered only in mode 1.
    if (syncMode != 1)
        return;

    juce::PopupMenu menu;
    for (int r = 400; r <= 403; ++r)
        menu.addItem (r, bufferRangeText (r));

    // The panel may be gone by the time the menu answers, and the result is then dropped.
    juce::Component::SafePointer<MIDI_Sync> self (this);
    runMenu (menu, [self] (int result) {
        if (self != nullptr)
            self->applyBufferRange (result);
    });
}

void MIDI_Sync::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &bufferRangeLabel)
    {
        chooseBufferRange();
    }
    else if (source == &delaySlider)
    {
        const auto value = delaySlider.getValue();
        // A slot past the end is appended instead: a six-entry table in mode 1 gets the value as a
        // seventh entry (slot 6), and later moves set that slot.
        if (juce::isPositiveAndBelow (tableIndex, latencyTable.size()))
            latencyTable.set (tableIndex, value);
        else
            latencyTable.add (value);
        // In mode 1, moving the slider makes the range USER without changing the label's text.
        if (syncMode == 1)
            bufferRange = 400;
        sendChangeMessage();
    }
}

void MIDI_Sync::paint (juce::Graphics& g)
{
    g.setFont (captionFont);
    g.setColour (juce::Colour (0xfff3f3f3));
    g.drawSingleLineText ("Latency settings:", 20, 14);
    g.drawSingleLineText ("S.Rate: ", 30, 41);
    if (syncMode == 1)
        g.drawSingleLineText ("Buffer Range: ", 145, 41);
}
