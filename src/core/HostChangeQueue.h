#pragma once

#include <atomic>
#include <functional>
#include <vector>
#include <juce_core/juce_core.h>

#include "core/HostChange.h"

/** Hands host parameter changes from the audio thread to a thread of their own, which
    builds and sends the messages and posts the editor's events. The room is reserved
    ahead: pushing copies a few words under a spin lock that the other side holds only
    to copy, and wakes the thread; it never allocates, waits on I/O or starts a timer.
    The changes are handled in the order they were pushed, in batches. */
class HostChangeQueue : private juce::Thread
{
public:
    /** Gets a batch of changes, in order, on the queue's thread. */
    using Handler = std::function<void (const HostChange* changes, int count)>;

    static constexpr int capacity = 4096;
    static constexpr int batchSize = 256;

    explicit HostChangeQueue (Handler handler);
    ~HostChangeQueue() override;

    /** Queues a change; false (and counted as dropped) when the queue is full. Any thread. */
    bool push (const HostChange& change) noexcept;

    void start();
    /** Handles what is still queued, then stops the thread. */
    void stop();

    /** Waits until every change pushed before the call was handled; false on time-out. */
    bool waitUntilHandled (int timeoutMs) const;

    int getNumDropped() const noexcept { return dropped.load(); }

private:
    void run() override;

    Handler handler;
    std::vector<HostChange> ring;
    std::vector<HostChange> batch;
    int head = 0;
    int count = 0;
    juce::SpinLock ringLock;
    juce::WaitableEvent wake;
    std::atomic<juce::uint64> pushed { 0 };
    std::atomic<juce::uint64> handled { 0 };
    std::atomic<int> dropped { 0 };

    JUCE_DECLARE_NON_COPYABLE (HostChangeQueue)
};
