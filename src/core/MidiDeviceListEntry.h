#pragma once

#include <memory>

#include "platform/MidiDeviceSystem.h"

/** One MIDI device of a port list, with the input or output opened on it. The output
    is shared so that a long system-exclusive send can keep it alive while it runs
    outside the controller state's lock; the last holder deletes it. */
class MidiDeviceListEntry : public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<MidiDeviceListEntry>;

    explicit MidiDeviceListEntry (const juce::MidiDeviceInfo& info) : deviceInfo (info) {}

    ~MidiDeviceListEntry() override
    {
        outDevice.reset();
        inDevice.reset();
    }

    juce::MidiDeviceInfo deviceInfo;
    std::unique_ptr<MidiInputPort> inDevice;
    std::shared_ptr<MidiOutputPort> outDevice;

    JUCE_DECLARE_NON_COPYABLE (MidiDeviceListEntry)
};
