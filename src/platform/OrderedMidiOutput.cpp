/*
 * Forwards every send to one TimedMidiSender built around the device's sink; nothing is sent until
 * startBackgroundThread starts the sender.
 */
#include "platform/OrderedMidiOutput.h"

OrderedMidiOutput::OrderedMidiOutput (TimedMidiSender::Sink deviceSend)
    : sender (std::move (deviceSend))
{
}

OrderedMidiOutput::~OrderedMidiOutput()
{
    // Waits for the message being sent before the members go.
    sender.stop();
}

void OrderedMidiOutput::sendBlockOfMessages (const juce::MidiBuffer& buffer, double startMs, double samplesPerSecond)
{
    sender.addBlock (buffer, startMs, samplesPerSecond);
}

void OrderedMidiOutput::sendInPieces (const juce::uint8* data, int size, int pieceSize, double dueMs)
{
    sender.addInPieces (data, size, pieceSize, dueMs);
}

void OrderedMidiOutput::startBackgroundThread()
{
    sender.start();
}
