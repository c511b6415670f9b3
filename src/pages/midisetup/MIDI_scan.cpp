/*
 * Runs the port scan on a 200 ms timer: start() reads the port counts and remembers the open pair,
 * PortScanLogic picks each step, and the Ports callbacks carry it out on the controller state.
 * Each tick stops the timer and restarts it only for another step, so a found or exhausted scan
 * leaves it stopped.
 */
#include "pages/midisetup/MIDI_scan.h"

#include "core/MidiCntrState.h"

MIDI_scan::MIDI_scan (MidiCntrState* s) : state (s)
{
    setVisible (false);
}

MIDI_scan::~MIDI_scan()
{
    stopTimer();
}

void MIDI_scan::start()
{
    // Without a state or its port list nothing is scanned and no change message comes.
    if (state == nullptr || state->ports == nullptr)
        return;

    setBounds (214, 79, 600, 100);
    state->ports->refreshInputNames();
    state->ports->refreshOutputNames();
    const auto inputs = state->getMidiInputNames().size();
    const auto outputs = state->getMidiOutputNames().size();

    // Kept by name, since the lists were just refreshed; index 0 is the input and index 1 the
    // output.
    previousInput = state->portNames[0];
    previousOutput = state->portNames[1];
    // Cleared so that an answer from before the scan cannot count as found on the first tick.
    state->rightDevice = false;

    logic.start (inputs, outputs);
    startTimer (stepIntervalMs);
}

void MIDI_scan::stop()
{
    stopTimer();
    sendChangeMessage();
}

void MIDI_scan::timerCallback()
{
    stopTimer();

    switch (logic.tick())
    {
        case PortScanLogic::Tick::found:
            stop();
            return;
        case PortScanLogic::Tick::exhausted:
            // Leaving the player with no ports and the last tried names would lose a
            // working setup to a scan: the ports of before come back.
            reopenPreviousPorts();
            // Clearing the flag first makes the second call a real change, so the warning comes in
            // front even when it was already on top.
            setAlwaysOnTop (false);
            setAlwaysOnTop (true);
            setVisible (true);
            repaint();
            return;
        case PortScanLogic::Tick::tryNext:
            startTimer (stepIntervalMs);
            setBounds (214, 79, 600, 100);
            repaint();
            return;
    }
}

void MIDI_scan::reopenPreviousPorts()
{
    if (state == nullptr)
        return;

    // The remembered names are looked up again in the refreshed lists to get their positions.
    state->selectMidiInput (state->findInputPosition (previousInput));
    state->selectMidiOutput (state->findOutputPosition (previousOutput));
    if (state->portNames.size() > 1)
    {
        state->portNames.set (0, previousInput);
        state->portNames.set (1, previousOutput);
    }
}

void MIDI_scan::selectInput (int position)
{
    if (state != nullptr)
        state->selectMidiInput (position);
}

void MIDI_scan::selectOutput (int position)
{
    if (state != nullptr)
        state->selectMidiOutput (position);
}

void MIDI_scan::sendIdentityRequest()
{
    if (state != nullptr)
        state->sendIdentityRequest();
}

bool MIDI_scan::instrumentAnswered()
{
    return state != nullptr && state->rightDevice.load();
}

void MIDI_scan::paint (juce::Graphics& g)
{
    if (! logic.isNotConnected())
        return;

    const auto area = getLocalBounds().toFloat().reduced (1.0f);
    g.setColour (juce::Colour (0xee15222a));
    g.fillRoundedRectangle (area, 10.0f);
    g.setColour (juce::Colour (0xddffffff));
    g.drawRoundedRectangle (area, 10.0f, 3.0f);

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 17.0f, juce::Font::bold));
    g.drawSingleLineText ("NOT CONNECTED!", 10, 30);
    g.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    g.drawSingleLineText ("- Check USB/MIDI cables.", 30, 55);
}
