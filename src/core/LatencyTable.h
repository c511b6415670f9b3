#pragma once

#include <array>
#include <atomic>
#include <initializer_list>
#include <juce_core/juce_core.h>

/** The MIDI latency in ms for each host sample rate (0..5) and the buffer-range
    entry (6). The storage never moves: the editor rewrites entries while a host or
    audio thread reads them, so every entry and the count are atomics in a fixed
    array. Entries past the count read as 0. Any thread. */
class LatencyTable
{
public:
    static constexpr int capacity = 7;

    LatencyTable() = default;
    LatencyTable (const LatencyTable&) = delete;

    LatencyTable& operator= (std::initializer_list<int> values) noexcept
    {
        clear();
        for (auto v : values)
            add (v);
        return *this;
    }

    int size() const noexcept { return count.load (std::memory_order_acquire); }

    int operator[] (int index) const noexcept
    {
        return juce::isPositiveAndBelow (index, size()) ? entries[(size_t) index].load (std::memory_order_relaxed) : 0;
    }

    /** Sets an entry inside the capacity, extending the count up to it when needed. */
    void set (int index, int ms) noexcept
    {
        if (! juce::isPositiveAndBelow (index, capacity))
            return;

        entries[(size_t) index].store (ms, std::memory_order_relaxed);
        for (auto n = size(); n <= index; ++n)
        {
            if (n < index)
                entries[(size_t) n].store (0, std::memory_order_relaxed);
            count.store (n + 1, std::memory_order_release);
        }
    }

    void add (int ms) noexcept { set (size(), ms); }
    void clear() noexcept { count.store (0, std::memory_order_release); }

    juce::Array<int> toArray() const
    {
        juce::Array<int> copy;
        for (int i = 0; i < size(); ++i)
            copy.add ((*this)[i]);
        return copy;
    }

    bool operator== (const juce::Array<int>& other) const { return toArray() == other; }

private:
    std::array<std::atomic<int>, capacity> entries {};
    std::atomic<int> count { 0 };
};
