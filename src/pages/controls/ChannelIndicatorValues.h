#pragma once

#include <array>
#include <cstdint>

/** What one channel's indicator strip shows: the 15 knobs (slots 0-14), the 15
    switches (30-44), the pitch wheel (100) and the modulation wheel (101). The
    controls page's logic keeps one per channel; the strip paints from it. */
struct ChannelIndicatorValues
{
    static constexpr int firstSwitchSlot = 30;
    static constexpr int pitchWheelSlot = 100;
    static constexpr int modWheelSlot = 101;
    static constexpr int numSlots = 102;

    ChannelIndicatorValues() { values[pitchWheelSlot] = 64; }

    static bool isSlot (int index) noexcept
    {
        return (index >= 0 && index < 15) || (index >= firstSwitchSlot && index < firstSwitchSlot + 15)
               || index == pitchWheelSlot || index == modWheelSlot;
    }

    /** Stores a value limited to 0..127; false for an index that is no slot. */
    bool set (int index, int value) noexcept
    {
        if (! isSlot (index))
            return false;
        values[(size_t) index] = (int8_t) (value < 0 ? 0 : (value > 127 ? 127 : value));
        return true;
    }

    int get (int index) const noexcept { return index >= 0 && index < numSlots ? values[(size_t) index] : 0; }

    std::array<int8_t, numSlots> values {};
};
