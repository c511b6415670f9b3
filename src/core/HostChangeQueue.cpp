#include "core/HostChangeQueue.h"

HostChangeQueue::HostChangeQueue (Handler h)
    : juce::Thread ("Voxlet host changes"), handler (std::move (h)), ring ((size_t) capacity)
{
}

HostChangeQueue::~HostChangeQueue()
{
    stop();
}

bool HostChangeQueue::push (const HostChange& change) noexcept
{
    {
        const juce::SpinLock::ScopedLockType sl (producerLock);
        const auto scope = fifo.write (1);
        if (scope.blockSize1 + scope.blockSize2 < 1)
        {
            ++dropped;
            return false;
        }

        ring[(size_t) (scope.blockSize1 > 0 ? scope.startIndex1 : scope.startIndex2)] = change;
        ++pushed;
    }

    // Only a thread that is going to sleep is woken (a system call): a busy one comes
    // back for this change by itself. The event stays set until it waits, so a wake
    // between its last look at the ring and its wait is not lost.
    if (sleeping.load (std::memory_order_seq_cst) && sleeping.exchange (false))
        wake.signal();
    return true;
}

void HostChangeQueue::start()
{
    startThread (juce::Thread::Priority::high);
}

void HostChangeQueue::stop()
{
    signalThreadShouldExit();
    sleeping = false;
    wake.signal();
    stopThread (5000);
}

bool HostChangeQueue::waitUntilHandled (int timeoutMs) const
{
    const auto target = pushed.load();
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

    while (handled.load() < target)
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;
        juce::Thread::sleep (1);
    }
    return true;
}

void HostChangeQueue::run()
{
    for (;;)
    {
        if (const auto ready = fifo.getNumReady(); ready > 0)
        {
            // Handled in place; the room is given back when the scope ends.
            const auto scope = fifo.read (ready);
            if (scope.blockSize1 > 0)
                handler (ring.data() + scope.startIndex1, scope.blockSize1);
            if (scope.blockSize2 > 0)
                handler (ring.data() + scope.startIndex2, scope.blockSize2);
            handled += (juce::uint64) ready;
            continue;
        }

        if (threadShouldExit())
            return;

        // Announced before the last look, so that a change pushed after it wakes us;
        // the time-out is only a safety net, so an idle instance stays asleep.
        sleeping = true;
        if (fifo.getNumReady() == 0)
            wake.wait (1000);
        sleeping = false;
    }
}
