/*
 * Chooses the device system. An installed system is read atomically, so install and get may run on
 * different threads; otherwise a system built lazily for the process around the JUCE system is
 * used.
 */
#include "platform/MidiDeviceSystem.h"

#include <atomic>

#include "platform/JuceMidiDeviceSystem.h"
#include "platform/SimulatorMidiSystem.h"

namespace
{
std::atomic<MidiDeviceSystem*> installedSystem { nullptr };

MidiDeviceSystem& processSystem()
{
    // A function-local static, so it is built once, on the first get() without an installed
    // system, thread-safely under C++ rules, and kept until the process ends.
    static const std::unique_ptr<MidiDeviceSystem> system =
        createProcessMidiDeviceSystem (std::make_unique<JuceMidiDeviceSystem>());
    return *system;
}

} // namespace

namespace MidiDevices
{
MidiDeviceSystem& get()
{
    if (auto* system = installedSystem.load())
        return *system;

    return processSystem();
}

void install (MidiDeviceSystem* system) noexcept
{
    installedSystem.store (system);
}

MidiDeviceSystem* getInstalled() noexcept
{
    return installedSystem.load();
}

juce::StringArray namesOf (const juce::Array<juce::MidiDeviceInfo>& devices)
{
    juce::StringArray names;
    for (const auto& d : devices)
        names.add (d.name);
    return names;
}

juce::StringArray getInputNames()  { return namesOf (get().getInputs()); }
juce::StringArray getOutputNames() { return namesOf (get().getOutputs()); }
} // namespace MidiDevices
