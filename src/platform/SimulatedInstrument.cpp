/*
 * Simulates the instrument end of a MIDI link. Incoming bytes are split into complete messages
 * under receiveMutex, then logged and kept, and identity requests and system-exclusive messages
 * the object bank recognises produce replies. Replies go into a queue guarded by sendMutex. A
 * worker thread, started lazily by sendToPlugin, pops each one and hands it to the transmitter
 * with the lock released. stopSending empties the queue, wakes and joins that thread, then resets
 * the flags so that a later send starts a fresh thread.
 */
#include "platform/SimulatedInstrument.h"

SimulatedInstrument::SimulatedInstrument() = default;

SimulatedInstrument::~SimulatedInstrument()
{
    // Joining here ensures the worker, which captures this, has ended before the members it uses
    // are destroyed.
    stopSending();
}

void SimulatedInstrument::stopSending()
{
    // stopMutex serialises concurrent calls, so only one of them joins the thread and resets the
    // flags.
    const std::lock_guard<std::mutex> stopping (stopMutex);
    {
        const std::lock_guard<std::mutex> g (sendMutex);
        // Under sendMutex this makes the worker return at its next wake, and makes sendToPlugin
        // drop new messages until the flags are reset below.
        stopRequested = true;
        outgoing.clear();
    }
    sendWake.notify_all();

    // The join runs without sendMutex held, because the worker needs that mutex to see
    // stopRequested and leave.
    if (thread.joinable())
        thread.join();

    const std::lock_guard<std::mutex> g (sendMutex);
    // With threadRunning false the next sendToPlugin starts a new thread, and with stopRequested
    // false the queue is open again.
    stopRequested = false;
    threadRunning = false;
    sending = false;
}

bool SimulatedInstrument::isSending() const
{
    const std::lock_guard<std::mutex> g (sendMutex);
    return threadRunning;
}

void SimulatedInstrument::setTransmitter (Transmitter t)
{
    const std::lock_guard<std::mutex> g (sendMutex);
    transmitter = std::move (t);
}

void SimulatedInstrument::setLogFile (const juce::File& file)
{
    const std::lock_guard<std::mutex> g (receiveMutex);
    logFile = file;
}

void SimulatedInstrument::setIdentity (Identity newIdentity)
{
    const std::lock_guard<std::mutex> g (receiveMutex);
    identity = newIdentity;
}

//==============================================================================
void SimulatedInstrument::receiveBytes (const juce::uint8* data, int size)
{
    // Replies are gathered here and sent only after receiveMutex is released, so sendMutex is
    // never taken while the receive lock is held.
    bool answerIdentity = false;
    Identity answerAs;
    std::vector<std::vector<juce::uint8>> answers;

    {
        const std::lock_guard<std::mutex> g (receiveMutex);

        for (int i = 0; i < size; ++i)
        {
            const auto b = data[i];
            bytes.push_back (b);

            // 0xF8 to 0xFF are recorded as one-byte messages, and the message being assembled is
            // left as it was.
            if (b >= 0xF8)
            {
                // Real-time bytes stand alone, even inside a system-exclusive message.
                logMessage ({ b });
                messages.push_back ({ b });
                continue;
            }

            // expectedLength -1 marks a message of unknown length that ends only at 0xF7.
            if (b == 0xF0)
            {
                assembling = { b };
                expectedLength = -1;
                continue;
            }

            // Any other status byte except 0xF7 starts a new message and discards a partial one;
            // for 0x90 the length is 3. Data bytes arriving with no message open stay only in
            // bytes.
            if (b >= 0x80 && b != 0xF7)
            {
                assembling = { b };
                expectedLength = juce::MidiMessage::getMessageLengthFromFirstByte (b);
            }
            else if (! assembling.empty())
            {
                assembling.push_back (b);
            }

            // F0 7E 00 06 01 F7 ends at the F7 as a sysex; 90 3C 64 ends when its size reaches 3.
            // After completeMessage sets expectedLength to 0, neither test fires until the next
            // status byte.
            const bool sysExEnd = expectedLength < 0 && b == 0xF7;
            const bool shortEnd = expectedLength > 0 && (int) assembling.size() == expectedLength;

            if (sysExEnd || shortEnd)
            {
                // The identity is copied while the lock is held. Identity requests never reach the
                // object bank; other short messages are only kept.
                if (isIdentityRequest (assembling))
                {
                    answerIdentity = true;
                    answerAs = identity;
                }
                else if (sysExEnd)
                {
                    for (auto& a : objectBank.answer (assembling))
                        answers.push_back (std::move (a));
                }
                completeMessage();
            }
        }
    }

    // Notifies even when nothing completed; the waiter's predicate rechecks the count.
    received.notify_all();

    if (answerIdentity)
    {
        const auto reply = identityReply (answerAs);
        sendToPlugin (juce::MidiMessage (reply.data(), (int) reply.size()));
    }

    for (const auto& a : answers)
        sendToPlugin (juce::MidiMessage (a.data(), (int) a.size()));
}

// Runs with receiveMutex held, which also guards logFile; a default File turns logging off.
void SimulatedInstrument::logMessage (const std::vector<juce::uint8>& message)
{
    if (logFile != juce::File())
        logFile.appendText (juce::String::toHexString (message.data(), (int) message.size(), 1)
                                .toUpperCase() + "\n", false, false, "\n");
}

void SimulatedInstrument::completeMessage()
{
    logMessage (assembling);

    // clear() after the move leaves assembling in a known empty state.
    messages.push_back (std::move (assembling));
    assembling.clear();
    expectedLength = 0;
}

std::vector<juce::uint8> SimulatedInstrument::getReceivedBytes() const
{
    const std::lock_guard<std::mutex> g (receiveMutex);
    return bytes;
}

std::vector<std::vector<juce::uint8>> SimulatedInstrument::getReceivedMessages() const
{
    const std::lock_guard<std::mutex> g (receiveMutex);
    return messages;
}

void SimulatedInstrument::clearReceived()
{
    const std::lock_guard<std::mutex> g (receiveMutex);
    bytes.clear();
    messages.clear();
}

// wait_for returns the predicate's final value, so it is true at once if count is already reached,
// even with a timeout of 0.
bool SimulatedInstrument::waitForMessages (size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> g (receiveMutex);
    return received.wait_for (g, std::chrono::milliseconds (timeoutMs),
                              [&] { return messages.size() >= count; });
}

//==============================================================================
void SimulatedInstrument::sendToPlugin (const juce::MidiMessage& message)
{
    {
        const std::lock_guard<std::mutex> g (sendMutex);
        // Messages sent while stopSending is under way are dropped.
        if (stopRequested)
            return;

        outgoing.push_back (message);

        // Starting under sendMutex lets only one caller start the thread. stopSending joins the
        // old thread before clearing threadRunning, so assigning a new one here replaces a
        // finished thread.
        if (! threadRunning)
        {
            threadRunning = true;
            thread = std::thread ([this] { run(); });
        }
    }
    sendWake.notify_all();
}

bool SimulatedInstrument::waitUntilSent (int timeoutMs) const
{
    std::unique_lock<std::mutex> g (sendMutex);
    // sending covers a message already popped but still in the transmitter; an empty queue alone
    // would report completion too early.
    return sendWake.wait_for (g, std::chrono::milliseconds (timeoutMs),
                              [&] { return outgoing.empty() && ! sending; });
}

void SimulatedInstrument::run()
{
    std::unique_lock<std::mutex> g (sendMutex);

    for (;;)
    {
        // The predicate guards against spurious wakes and against messages queued before the
        // thread first waits.
        sendWake.wait (g, [&] { return stopRequested || ! outgoing.empty(); });
        if (stopRequested)
            return;

        auto message = std::move (outgoing.front());
        outgoing.pop_front();
        // Copied under the lock so setTransmitter can replace it meanwhile; the call happens
        // unlocked, so the transmitter can itself queue further messages without deadlock.
        auto send = transmitter;
        sending = true;
        g.unlock();

        if (send)
            send (message);

        g.lock();
        sending = false;
        // Wakes waitUntilSent, which waits for sending to fall back to false.
        sendWake.notify_all();
    }
}

//==============================================================================
std::vector<juce::uint8> SimulatedInstrument::identityReply (Identity id)
{
    // Universal identity reply: manufacturer 07, family and model low byte first,
    // then a four-byte software version.
    return { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x07,
             id.familyLow, id.familyHigh, id.modelLow, id.modelHigh,
             0x01, 0x00, 0x00, 0x00, 0xF7 };
}

// Matches F0 7E, any device byte, 06 01 F7. Byte 2 is not checked, so every device ID is answered.
bool SimulatedInstrument::isIdentityRequest (const std::vector<juce::uint8>& m)
{
    return m.size() == 6 && m[0] == 0xF0 && m[1] == 0x7E && m[3] == 0x06 && m[4] == 0x01 && m[5] == 0xF7;
}
