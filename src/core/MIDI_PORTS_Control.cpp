#include "core/MIDI_PORTS_Control.h"

namespace
{
bool sameDevice (const juce::MidiDeviceInfo& a, const juce::MidiDeviceInfo& b)
{
    return a.name == b.name && a.identifier == b.identifier;
}
} // namespace

MIDI_PORTS_Control::MIDI_PORTS_Control (juce::CriticalSection& stateLock, MidiDeviceSystem& deviceSystem)
    : lock (stateLock), devices (deviceSystem)
{
}

MIDI_PORTS_Control::~MIDI_PORTS_Control()
{
    stopTimer();
    closeInputs();
    closeDevice (false, outputIndex);

    // The entries, with any ports they still hold, are released outside the lock.
    juce::ReferenceCountedArray<MidiDeviceListEntry> released;
    {
        const juce::ScopedLock sl (lock);
        released.addArray (inputs);
        released.addArray (outputs);
        inputs.clear();
        outputs.clear();
    }
}

//==============================================================================
void MIDI_PORTS_Control::refreshInputNames()
{
    inputNames = MidiDevices::namesOf (devices.getInputs());
}

void MIDI_PORTS_Control::refreshOutputNames()
{
    outputNames = MidiDevices::namesOf (devices.getOutputs());
}

juce::StringArray MIDI_PORTS_Control::getInputNames()
{
    refreshInputNames();
    return inputNames;
}

juce::StringArray MIDI_PORTS_Control::getOutputNames()
{
    refreshOutputNames();
    return outputNames;
}

bool MIDI_PORTS_Control::hasDeviceListChanged (const juce::Array<juce::MidiDeviceInfo>& found, bool input)
{
    const juce::ScopedLock sl (lock);
    const auto& list = input ? inputs : outputs;

    if (found.size() != list.size())
        return true;

    for (int i = 0; i < found.size(); ++i)
        if (! sameDevice (found.getReference (i), list.getObjectPointerUnchecked (i)->deviceInfo))
            return true;

    return false;
}

void MIDI_PORTS_Control::updateDeviceList (bool input)
{
    const auto found = input ? devices.getInputs() : devices.getOutputs();

    // Entries left out are released after the lock: their ports close outside it.
    juce::ReferenceCountedArray<MidiDeviceListEntry> released;
    const juce::ScopedLock sl (lock);

    if (! hasDeviceListChanged (found, input))
        return;

    auto& list = input ? inputs : outputs;
    juce::ReferenceCountedArray<MidiDeviceListEntry> rebuilt;

    for (const auto& device : found)
    {
        MidiDeviceListEntry::Ptr entry;
        for (auto* existing : list)
            if (sameDevice (existing->deviceInfo, device) && ! rebuilt.contains (existing))
            {
                entry = existing;
                break;
            }

        rebuilt.add (entry != nullptr ? entry : MidiDeviceListEntry::Ptr (new MidiDeviceListEntry (device)));
    }

    // The open port follows its entry to its new position; when its device is gone
    // the direction is closed, so the index never names another device.
    auto& index = input ? inputIndex : outputIndex;
    auto& open = input ? inputOpen : outputOpen;
    if (open)
    {
        const auto newIndex = rebuilt.indexOf (list[index].get());
        index = newIndex;
        if (newIndex < 0)
        {
            open = false;
            if (! input)
                setActiveOutput (nullptr);
        }
    }

    released.swapWith (list);
    list.swapWith (rebuilt);
}

//==============================================================================
void MIDI_PORTS_Control::closeDevice (bool input, int index)
{
    std::unique_ptr<MidiInputPort> oldInput;
    std::shared_ptr<MidiOutputPort> oldOutput;

    {
        const juce::ScopedLock sl (lock);
        auto& list = input ? inputs : outputs;
        if (index < 0 || index >= list.size())
            return;

        auto* entry = list.getObjectPointerUnchecked (index);
        if (input && entry->inDevice != nullptr)
        {
            oldInput = std::move (entry->inDevice);
            inputOpen = false;
        }
        else if (! input && entry->outDevice != nullptr)
        {
            oldOutput = std::move (entry->outDevice);
            outputOpen = false;
            setActiveOutput (nullptr);
        }
    }

    if (oldInput != nullptr)
        oldInput->stop();
}

void MIDI_PORTS_Control::closeInputs()
{
    std::vector<std::unique_ptr<MidiInputPort>> closing;
    {
        const juce::ScopedLock sl (lock);
        for (auto* entry : inputs)
            if (entry->inDevice != nullptr)
                closing.push_back (std::move (entry->inDevice));
        inputOpen = false;
    }

    for (auto& port : closing)
        port->stop();
    // Deleting a port waits for a callback that is still running.
    closing.clear();
}

void MIDI_PORTS_Control::openInputEntry (int index, juce::MidiInputCallback* callback)
{
    MidiDeviceListEntry::Ptr entry;
    {
        const juce::ScopedLock sl (lock);
        inputIndex = -1;
        inputOpen = false;
    }

    refreshInputNames();

    {
        const juce::ScopedLock sl (lock);
        entry = inputs[index];
    }

    if (entry == nullptr)
        return;

    auto opened = devices.openInput (entry->deviceInfo.identifier, callback);
    auto* port = opened.get();
    std::unique_ptr<MidiInputPort> previous;
    {
        const juce::ScopedLock sl (lock);
        previous = std::move (entry->inDevice);
        entry->inDevice = std::move (opened);
    }

    if (previous != nullptr)
    {
        previous->stop();
        previous.reset();
    }

    if (port == nullptr)
        return;

    port->start();

    const juce::ScopedLock sl (lock);
    if (inputs[index] == entry && entry->inDevice.get() == port)
    {
        inputOpen = true;
        inputIndex = index;
    }
}

void MIDI_PORTS_Control::openOutputEntry (int index)
{
    refreshOutputNames();

    MidiDeviceListEntry::Ptr entry;
    {
        const juce::ScopedLock sl (lock);
        outputIndex = -1;
        outputOpen = false;
        entry = outputs[index];
        // The port being replaced is released by its entry outside the lock.
        setActiveOutput (nullptr);
    }

    if (entry == nullptr)
        return;

    std::shared_ptr<MidiOutputPort> opened = devices.openOutput (entry->deviceInfo.identifier);
    if (opened != nullptr)
        opened->startBackgroundThread();

    std::shared_ptr<MidiOutputPort> previous;
    {
        const juce::ScopedLock sl (lock);
        previous = std::move (entry->outDevice);
        entry->outDevice = opened;

        if (opened != nullptr && outputs[index] == entry)
        {
            outputOpen = true;
            outputIndex = index;
            setActiveOutput (opened);
        }
    }
    // previous is deleted here, outside the lock.
}

//==============================================================================
std::shared_ptr<MidiOutputPort> MIDI_PORTS_Control::setActiveOutput (std::shared_ptr<MidiOutputPort> port)
{
    const juce::SpinLock::ScopedLockType sl (outputLock);
    activeOutput.swap (port);
    return port;
}

void MIDI_PORTS_Control::sendNow (const juce::MidiBuffer& buffer, MidiSendTime time)
{
    const juce::SpinLock::ScopedLockType sl (outputLock);
    if (activeOutput != nullptr)
        activeOutput->sendBlockOfMessages (buffer, time.counterMs, 1000.0);
}

void MIDI_PORTS_Control::sendWithLatency (const juce::MidiBuffer& buffer, int latencyMs, double sampleRate,
                                          MidiSendTime time)
{
    // Sample positions cannot be timed without a rate: one never given by the host
    // counts as the start-up rate rather than scheduling the events at infinity.
    const auto rate = sampleRate > 0.0 ? sampleRate : 44100.0;

    const juce::SpinLock::ScopedLockType sl (outputLock);
    if (activeOutput != nullptr)
        activeOutput->sendBlockOfMessages (buffer, time.hiResMs + latencyMs, rate);
}

void MIDI_PORTS_Control::sendSysExMessage (const juce::MemoryBlock& message, MidiSendTime time)
{
    const auto size = (int) message.getSize();
    if (size == 0)
        return;

    if (size <= sysExPieceSize)
    {
        juce::MidiBuffer buffer;
        buffer.addEvent (message.getData(), size, 0);
        sendNow (buffer, time);
        return;
    }

    // The copy of a long message is made outside the spin lock that the audio thread
    // takes for the clock; the port is kept alive meanwhile (this is never the audio
    // thread, so releasing it here is allowed).
    std::shared_ptr<MidiOutputPort> output;
    {
        const juce::SpinLock::ScopedLockType sl (outputLock);
        output = activeOutput;
    }

    // Due at the same counter as a short message sent at this moment, so that the
    // messages sent around it keep their order.
    if (output != nullptr)
        output->sendInPieces (static_cast<const juce::uint8*> (message.getData()), size, sysExPieceSize,
                              time.counterMs);
}

juce::MemoryBlock MIDI_PORTS_Control::getSysExHeader() const
{
    const juce::uint8 header[] = { 0xF0, 0x07, 0x46, 0x08, deviceId };
    return juce::MemoryBlock (header, sizeof (header));
}

void MIDI_PORTS_Control::sendSysEx (const juce::MemoryBlock& payload, MidiSendTime time)
{
    auto message = getSysExHeader();
    message.append (payload.getData(), payload.getSize());
    const juce::uint8 end = 0xF7;
    message.append (&end, 1);
    sendSysExMessage (message, time);
}

void MIDI_PORTS_Control::sendChannelProgram (int channel, juce::uint8 bank, juce::uint8 number, MidiSendTime time)
{
    if (channel < 0 || channel > 15)
        return;

    // Data bytes of a system-exclusive message must keep bit 7 clear, or the
    // instrument would read them as the end of the message.
    bank &= 0x7F;
    number &= 0x7F;

    const juce::ScopedLock sl (programLock);
    pendingBank[channel] = (char) bank;
    pendingNumber[channel] = (char) number;

    if (pendingFlag[channel] != 0)
    {
        const bool waiting = isTimerRunning();
        startTimer (programPauseMs);
        if (waiting)
            return;
    }

    pendingFlag[channel] = 1;
    const juce::uint8 payload[] = { 0x20, (juce::uint8) channel, bank, number };
    sendSysEx (juce::MemoryBlock (payload, sizeof (payload)), time);
}

void MIDI_PORTS_Control::timerCallback()
{
    const juce::ScopedLock sl (programLock);
    stopTimer();

    for (int channel = 0; channel < 16; ++channel)
    {
        if (pendingFlag[channel] == 0)
            continue;

        const juce::uint8 payload[] = { 0x20, (juce::uint8) channel,
                                        (juce::uint8) pendingBank[channel], (juce::uint8) pendingNumber[channel] };
        sendSysEx (juce::MemoryBlock (payload, sizeof (payload)));
        pendingFlag[channel] = 0;
    }
}
