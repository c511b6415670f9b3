#include "platform/TimedMidiSender.h"

TimedMidiSender::TimedMidiSender (Sink s)
    : juce::Thread ("Voxlet MIDI output"), sink (std::move (s)), events (capacity)
{
}

TimedMidiSender::~TimedMidiSender()
{
    stop();
}

bool TimedMidiSender::add (const juce::uint8* data, int size, double dueMs) noexcept
{
    if (data == nullptr || size < 1 || size > 3)
        return false;

    {
        const juce::SpinLock::ScopedLockType sl (queueLock);
        if (count >= capacity)
            return false;

        // Kept in due order; blocks arrive in order, so the insertion point is near the end.
        int at = count;
        while (at > 0 && slot (at - 1).dueMs > dueMs)
        {
            slot (at) = slot (at - 1);
            --at;
        }

        auto& e = slot (at);
        e.dueMs = dueMs;
        e.size = (juce::uint8) size;
        std::copy (data, data + size, e.bytes);
        ++count;
    }

    wake.signal();
    return true;
}

void TimedMidiSender::clear() noexcept
{
    const juce::SpinLock::ScopedLockType sl (queueLock);
    head = 0;
    count = 0;
}

int TimedMidiSender::pending() const noexcept
{
    const juce::SpinLock::ScopedLockType sl (queueLock);
    return count;
}

void TimedMidiSender::start()
{
    startThread (juce::Thread::Priority::high);
}

void TimedMidiSender::stop()
{
    signalThreadShouldExit();
    wake.signal();
    stopThread (5000);
}

void TimedMidiSender::run()
{
    while (! threadShouldExit())
    {
        Event next {};
        bool have = false;
        double waitMs = 500.0;
        const auto now = juce::Time::getMillisecondCounterHiRes();

        {
            const juce::SpinLock::ScopedLockType sl (queueLock);
            if (count > 0)
            {
                if (slot (0).dueMs <= now)
                {
                    next = slot (0);
                    have = true;
                    head = (head + 1) % capacity;
                    --count;
                }
                else
                {
                    waitMs = slot (0).dueMs - now;
                }
            }
        }

        if (have)
        {
            sink (juce::MidiMessage (next.bytes, next.size));
            continue;
        }

        wake.wait ((int) juce::jlimit (1.0, 500.0, waitMs));
    }
}
