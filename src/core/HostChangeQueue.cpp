#include "core/HostChangeQueue.h"

HostChangeQueue::HostChangeQueue (Handler h)
    : juce::Thread ("Voxlet host changes"), handler (std::move (h)), ring ((size_t) capacity), batch ((size_t) batchSize)
{
}

HostChangeQueue::~HostChangeQueue()
{
    stop();
}

bool HostChangeQueue::push (const HostChange& change) noexcept
{
    bool wasEmpty = false;
    {
        const juce::SpinLock::ScopedLockType sl (ringLock);
        if (count >= capacity)
        {
            ++dropped;
            return false;
        }

        ring[(size_t) ((head + count) % capacity)] = change;
        wasEmpty = count == 0;
        ++count;
        ++pushed;
    }

    // The event stays set until the thread waits again, so a wake between its last
    // look at the queue and its wait is not lost.
    if (wasEmpty)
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
        int n = 0;
        {
            const juce::SpinLock::ScopedLockType sl (ringLock);
            // A batch at a time, so that a producer never spins for long behind the copy.
            n = juce::jmin (count, batchSize);
            for (int i = 0; i < n; ++i)
                batch[(size_t) i] = ring[(size_t) ((head + i) % capacity)];
            head = (head + n) % capacity;
            count -= n;
        }

        if (n > 0)
        {
            handler (batch.data(), n);
            handled += (juce::uint64) n;
            continue;
        }

        if (threadShouldExit())
            return;

        wake.wait (100);
    }
}
