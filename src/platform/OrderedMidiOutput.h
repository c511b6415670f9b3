#pragma once

#include "platform/MidiDeviceSystem.h"
#include "platform/TimedMidiSender.h"

/** A MIDI output whose device is entered by one thread only: every message is queued
    in a TimedMidiSender, whose thread hands it to the device's send function when it
    is due. The send function (and whatever it owns) is released after that thread
    has stopped. */
class OrderedMidiOutput : public MidiOutputPort
{
public:
    explicit OrderedMidiOutput (TimedMidiSender::Sink deviceSend);
    ~OrderedMidiOutput() override;

    void sendBlockOfMessages (const juce::MidiBuffer& buffer, double startMs, double samplesPerSecond) override;
    void sendInPieces (const juce::uint8* data, int size, int pieceSize, double dueMs) override;
    void startBackgroundThread() override;

    /** Stops the sender thread, waiting for the message being sent. */
    void stopSending() { sender.stop(); }

    /** Messages queued and not yet sent. */
    int pending() const noexcept { return sender.pending(); }

private:
    TimedMidiSender sender;

    JUCE_DECLARE_NON_COPYABLE (OrderedMidiOutput)
};
