#pragma once

#include <functional>
#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

/** The one path to a MIDI output: every message, short or long, timed or immediate, is
    queued here and sent from this object's own thread in due order (messages due at
    the same time in the order they were queued), so the device is only ever entered
    by that thread. The room of the queue is reserved ahead: queueing a message of up
    to three bytes allocates nothing and never waits on I/O, so the audio thread may
    do it. A longer message takes a copy of its bytes on the queueing thread. */
class TimedMidiSender : private juce::Thread
{
public:
    using Sink = std::function<void (const juce::MidiMessage&)>;

    static constexpr int capacity = 8192;

    explicit TimedMidiSender (Sink sink);
    ~TimedMidiSender() override;

    /** Queues a message for dueMs (millisecond counter). False when the queue is full.
        Any thread. */
    bool add (const juce::uint8* data, int size, double dueMs) noexcept;

    /** Queues a message that goes out at dueMs in consecutive pieces of at most
        pieceSize bytes, with nothing sent between them. Any thread but the audio thread. */
    bool addInPieces (const juce::uint8* data, int size, int pieceSize, double dueMs) noexcept;

    /** Queues every event of a block: an event at sample position p is due at
        startMs + p * 1000 / samplesPerSecond. Any thread. */
    void addBlock (const juce::MidiBuffer& buffer, double startMs, double samplesPerSecond) noexcept;

    /** Drops every queued message. Any thread. */
    void clear() noexcept;

    void start();
    /** Stops the thread, waiting for the message being sent; what is queued stays queued. */
    void stop();

    /** Queued messages not yet sent. */
    int pending() const noexcept;

private:
    struct Event
    {
        double dueMs;
        juce::uint8* longBytes; // owned copy of a message longer than three bytes, else null
        int size;
        int pieceSize;
        juce::uint8 bytes[3];
    };

    void run() override;
    void send (const Event& e);
    bool insert (const Event& e) noexcept;
    static void release (Event& e) noexcept;

    /** The i-th queued event in due order; the queue is a ring starting at head. */
    Event& slot (int i) noexcept { return events[(head + i) % capacity]; }

    Sink sink;
    juce::HeapBlock<Event> events;
    int head = 0;
    int count = 0;
    juce::SpinLock queueLock;
    juce::WaitableEvent wake;
};
