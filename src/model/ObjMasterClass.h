#pragma once

#include <juce_events/juce_events.h>

/** The instrument's master object as the edit replies deliver it: four parts of bytes
    kept as received, and the code of the part that changed last. */
class ObjMasterClass : public juce::ChangeBroadcaster
{
public:
    static constexpr int partCount = 4;

    ObjMasterClass()
    {
        for (auto& part : parts)
            part.setSize (200, true);
    }

    /** Replaces part n (1 to 4) by a copy of the bytes and announces it; other numbers
        change nothing. Under the controller state's lock. */
    void setPart (int n, const juce::MemoryBlock& bytes)
    {
        if (n < 1 || n > partCount)
            return;

        parts[n - 1].replaceAll (bytes.getData(), bytes.getSize());
        changeCode = n;
        sendChangeMessage();
    }

    /** Part n (1 to 4); an empty block for other numbers. */
    const juce::MemoryBlock& getPart (int n) const noexcept
    {
        static const juce::MemoryBlock none;
        return n >= 1 && n <= partCount ? parts[n - 1] : none;
    }

    juce::MemoryBlock parts[partCount];
    int changeCode = 0;
};
