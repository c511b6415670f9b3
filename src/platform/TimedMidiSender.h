#pragma once

#include <functional>
#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

/** Sends short MIDI messages at their due time from a thread of its own, with room
    for its queue reserved ahead: queueing from the audio thread allocates nothing and
    never waits on I/O. Messages longer than three bytes are not queued here (the
    caller sends them at once). */
class TimedMidiSender : private juce::Thread
{
public:
    using Sink = std::function<void (const juce::MidiMessage&)>;

    static constexpr int capacity = 8192;

    explicit TimedMidiSender (Sink sink);
    ~TimedMidiSender() override;

    /** Queues a short message for dueMs (millisecond counter). False when the queue is
        full or the message is longer than three bytes. Any thread. */
    bool add (const juce::uint8* data, int size, double dueMs) noexcept;

    /** Drops every queued message. Any thread. */
    void clear() noexcept;

    void start();
    void stop();

    /** Queued messages not yet sent. */
    int pending() const noexcept;

private:
    struct Event
    {
        double dueMs;
        juce::uint8 size;
        juce::uint8 bytes[3];
    };

    void run() override;

    /** The i-th queued event in due order; the queue is a ring starting at head. */
    Event& slot (int i) noexcept { return events[(head + i) % capacity]; }

    Sink sink;
    juce::HeapBlock<Event> events;
    int head = 0;
    int count = 0;
    juce::SpinLock queueLock;
    juce::WaitableEvent wake;
};
