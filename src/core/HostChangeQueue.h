#pragma once

#include <atomic>
#include <functional>
#include <vector>
#include <juce_core/juce_core.h>

#include "core/HostChange.h"

/** Hands host parameter changes from the audio thread to a thread of their own, which
    builds and sends the messages and posts the editor's events. The room is reserved
    ahead in a lock-free ring: pushing copies a few words (producers take a spin lock
    among themselves only, for hosts that set parameters from several threads) and
    wakes the thread when it sleeps; it never allocates, waits on I/O or starts a
    timer. The changes are handled in the order they were pushed, in batches. */
class HostChangeQueue : private juce::Thread
{
public:
    /** Gets a batch of changes, in order, on the queue's thread. */
    using Handler = std::function<void (const HostChange* changes, int count)>;

    static constexpr int capacity = 4096;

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
    juce::AbstractFifo fifo { capacity };
    juce::SpinLock producerLock;
    juce::WaitableEvent wake;
    // The producers' and the thread's counters on cache lines of their own.
    alignas (64) std::atomic<juce::uint64> pushed { 0 };
    std::atomic<int> dropped { 0 };
    alignas (64) std::atomic<juce::uint64> handled { 0 };
    alignas (64) std::atomic<bool> sleeping { false };

    JUCE_DECLARE_NON_COPYABLE (HostChangeQueue)
};
