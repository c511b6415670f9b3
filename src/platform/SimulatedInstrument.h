#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <juce_audio_basics/juce_audio_basics.h>

#include "platform/SimulatedObjectBank.h"

/** A stand-in for the ZQ 6 at the far end of the MIDI ports, for tests and for
    end-to-end runs of the module: it assembles the bytes it receives into whole
    messages and keeps them, answers the universal Identity Request with the reply of
    a chosen model, and sends messages back from its own thread, the way the
    hardware's input thread delivers them. That thread runs only while there is
    something to send and until stopSending. Every function may be called on any
    thread, except that the transmitter must not call stopSending. */
class SimulatedInstrument
{
public:
    /** Takes one message that the instrument sends, on the instrument's thread. */
    using Transmitter = std::function<void (const juce::MidiMessage& message)>;

    /** The family and model codes that the identity reply carries. */
    struct Identity
    {
        juce::uint8 familyLow = 0x46, familyHigh = 0x00, modelLow = 0x08, modelHigh = 0x00;
    };

    SimulatedInstrument();
    ~SimulatedInstrument();

    /** Where the instrument's own messages go; set before anything is sent. */
    void setTransmitter (Transmitter transmitter);

    /** Every complete message received from now on is appended to the file as one line
        of upper-case hex bytes separated by blanks. */
    void setLogFile (const juce::File& file);

    void setIdentity (Identity identity);

    /** Bytes arriving from the plug-in's output: whole messages or pieces of one. */
    void receiveBytes (const juce::uint8* data, int size);

    /** Queues a message for the instrument's thread to send. */
    void sendToPlugin (const juce::MidiMessage& message);

    /** Every byte received so far, and the complete messages made of them. */
    std::vector<juce::uint8> getReceivedBytes() const;
    std::vector<std::vector<juce::uint8>> getReceivedMessages() const;
    void clearReceived();

    /** Waits until at least count complete messages were received; false on time-out. */
    bool waitForMessages (size_t count, int timeoutMs) const;

    /** Waits until the instrument's send queue is empty and its last message was handed on. */
    bool waitUntilSent (int timeoutMs) const;

    /** Drops what is still queued and ends the sending thread; the next message to
        send starts it again. */
    void stopSending();

    /** Whether the sending thread is running. */
    bool isSending() const;

    /** The instrument's objects and edit buffers: own messages from the plug-in are
        answered from them. */
    SimulatedObjectBank& objects() noexcept { return objectBank; }

    static std::vector<juce::uint8> identityReply (Identity identity);
    static bool isIdentityRequest (const std::vector<juce::uint8>& message);

private:
    void completeMessage();
    void logMessage (const std::vector<juce::uint8>& message);
    void run();

    mutable std::mutex receiveMutex;
    mutable std::condition_variable received;
    std::vector<juce::uint8> bytes;
    std::vector<std::vector<juce::uint8>> messages;
    std::vector<juce::uint8> assembling;
    int expectedLength = 0;
    juce::File logFile;
    Identity identity;
    SimulatedObjectBank objectBank;

    std::mutex stopMutex;
    mutable std::mutex sendMutex;
    mutable std::condition_variable sendWake;
    std::deque<juce::MidiMessage> outgoing;
    bool sending = false;
    bool stopRequested = false;
    bool threadRunning = false;
    Transmitter transmitter;
    std::thread thread;
};
