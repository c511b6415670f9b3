/*
 * Keeps MIDI messages in a fixed ring of capacity events, sorted by due time under a spin lock,
 * and sends them from its own thread. Every add path builds an Event and hands it to insert, which
 * places it and signals wake. run takes the front event once it is due, sends it through the sink
 * outside the lock, and then frees its long copy.
 */
#include "platform/TimedMidiSender.h"

TimedMidiSender::TimedMidiSender (Sink s)
    : juce::Thread ("Voxlet MIDI output"), sink (std::move (s)), events (capacity)
{
}

TimedMidiSender::~TimedMidiSender()
{
    stop();
    clear();
}

void TimedMidiSender::release (Event& e) noexcept
{
    delete[] e.longBytes;
    e.longBytes = nullptr;
}

bool TimedMidiSender::insert (const Event& event) noexcept
{
    {
        const juce::SpinLock::ScopedLockType sl (queueLock);
        if (count >= capacity)
            return false;

        // Kept in due order; blocks arrive in order, so the insertion point is near the end.
        int at = count;
        // The strict comparison puts an event behind any already queued for the same time, so
        // equal times go out in queue order. Slot count is free because count is below capacity
        // here.
        while (at > 0 && slot (at - 1).dueMs > event.dueMs)
        {
            slot (at) = slot (at - 1);
            --at;
        }

        slot (at) = event;
        ++count;
    }

    wake.signal();
    return true;
}

bool TimedMidiSender::add (const juce::uint8* data, int size, double dueMs) noexcept
{
    return addInPieces (data, size, size, dueMs);
}

bool TimedMidiSender::addInPieces (const juce::uint8* data, int size, int pieceSize, double dueMs) noexcept
{
    if (data == nullptr || size < 1)
        return false;

    Event e { dueMs, nullptr, size, juce::jmax (1, pieceSize), {} };

    if (size <= 3)
    {
        std::copy (data, data + size, e.bytes);
    }
    else
    {
        e.longBytes = new (std::nothrow) juce::uint8[(size_t) size];
        if (e.longBytes == nullptr)
            return false;
        std::copy (data, data + size, e.longBytes);
    }

    if (insert (e))
        return true;

    // The queue was full, so no slot owns the copy made above and it is freed here.
    release (e);
    return false;
}

void TimedMidiSender::addBlock (const juce::MidiBuffer& buffer, double startMs, double samplesPerSecond) noexcept
{
    // At 48000 samples per second, an event at sample 480 is due 10 ms after startMs. A rate of 0
    // or less puts every event at startMs.
    const auto msPerSample = samplesPerSecond > 0.0 ? 1000.0 / samplesPerSecond : 0.0;
    for (const auto meta : buffer)
        add (meta.data, meta.numBytes, startMs + msPerSample * meta.samplePosition);
}

void TimedMidiSender::clear() noexcept
{
    // Not for the audio thread when long messages may be queued: their copies are freed here.
    const juce::SpinLock::ScopedLockType sl (queueLock);
    for (int i = 0; i < count; ++i)
        release (slot (i));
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

void TimedMidiSender::send (const Event& e)
{
    if (e.longBytes == nullptr)
    {
        sink (juce::MidiMessage (e.bytes, e.size, e.dueMs));
        return;
    }

    // A 10-byte message with pieceSize 4 goes out as pieces of 4, 4 and 2 bytes.
    for (int start = 0; start < e.size; start += e.pieceSize)
        sink (juce::MidiMessage (e.longBytes + start, juce::jmin (e.pieceSize, e.size - start), e.dueMs));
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
                    // next now owns any long bytes. The slot it came from lies outside count, so
                    // clear never frees them a second time.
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
            send (next);
            release (next);
            continue;
        }

        // Sleeps until the front event is due or an insert signals. The wait is at most 500 ms, so
        // the exit check comes round again, and at least 1 ms.
        wake.wait ((int) juce::jlimit (1.0, 500.0, waitMs));
    }
}
