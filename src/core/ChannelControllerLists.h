#pragma once

#include <cstdint>

/** Per MIDI channel, the controller numbers that the channel program's virtual parameter
    map assigns in its sections 1, 4, 2 and 3 (the program's own parameters, the Insert,
    AUX 1 and AUX 2 chains). Filled by MidiCntrState::assignChannelControllers and read by
    the program selector's quick-edit pages; both hold MidiCntrState's lock.

    Kept as four count blocks of 16 bytes and four list blocks of 128 bytes per channel,
    all 0 at construction. */
class ChannelControllerLists
{
public:
    static constexpr int channels = 16;
    static constexpr int slots = 4;
    static constexpr int maxControllers = 128;

    /** The list slot of a map section: 1 -> 0, 4 -> 1, 2 -> 2, 3 -> 3; -1 for any other section. */
    static int slotOfSection (int section) noexcept
    {
        switch (section)
        {
            case 1: return 0;
            case 4: return 1;
            case 2: return 2;
            case 3: return 3;
            default: return -1;
        }
    }

    /** Empties the four lists of a channel. */
    void clearChannel (int channel) noexcept
    {
        if (isChannel (channel))
            for (auto& block : counts)
                block[channel] = 0;
    }

    /** Appends a controller number to a channel's list of a map section; a full list or
        a section without a list is left as it is. */
    void append (int section, int channel, int controller) noexcept
    {
        const int slot = slotOfSection (section);
        if (slot < 0 || ! isChannel (channel))
            return;

        auto& count = counts[slot][channel];
        if (count >= maxControllers)
            return;

        lists[slot][channel * maxControllers + count] = (uint8_t) controller;
        ++count;
    }

    /** The number of controllers in a channel's list of a map section. */
    int getCount (int section, int channel) const noexcept
    {
        const int slot = slotOfSection (section);
        return slot >= 0 && isChannel (channel) ? counts[slot][channel] : 0;
    }

    /** The index-th controller number of a channel's list of a map section; 0 past the list. */
    int getController (int section, int channel, int index) const noexcept
    {
        if (index < 0 || index >= getCount (section, channel))
            return 0;
        return lists[slotOfSection (section)][channel * maxControllers + index];
    }

    uint8_t counts[slots][channels] {};
    uint8_t lists[slots][channels * maxControllers] {};

private:
    static bool isChannel (int channel) noexcept { return channel >= 0 && channel < channels; }
};
