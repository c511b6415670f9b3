/*
 * Turns the controller state's queued entries into calls on the Targets. drain copies the notices,
 * StateCodes and ParameterEvents under the state's lock, then routes them in that order outside
 * it. routeStateCode splits a StateCode into a top byte, a channel nibble and two 7-bit data
 * fields. routeParameterEvent looks up the event's position in the parameter table and updates
 * each shown page that takes that kind.
 */
#include "shell/ShellEventRouter.h"

#include "core/MidiCntrState.h"
#include "widgets/ControlEvent.h"

ShellEventRouter::ShellEventRouter (MidiCntrState& s, Targets& t) : state (s), targets (t)
{
}

void ShellEventRouter::drain()
{
    {
        const juce::ScopedLock sl (state.lock);
        stateCodeCopy.clearQuick();
        stateCodeCopy.addArray (state.stateCodes);
        state.stateCodes.clearQuick();
        eventCopy.clearQuick();
        eventCopy.addArray (state.parameterEvents);
        state.parameterEvents.clearQuick();
        noticeCopy.clearQuick();
        // Clearing noticeCopy before the swap leaves the state's notice list empty, as the two
        // queues above are left.
        noticeCopy.swapWith (state.notices);
    }

    for (const auto& text : noticeCopy)
        targets.showNotice (text);

    for (auto code : stateCodeCopy)
        routeStateCode (code);

    for (auto event : eventCopy)
        routeParameterEvent (event);
}

int ShellEventRouter::readValue (int64_t event) noexcept
{
    // Only the low 16 bits are read: 0x8001 stays 32769, while 0x8002 becomes -32766 and 0xFFFF
    // becomes -1.
    const auto u = (int) ((uint64_t) event & 0xFFFF);
    return u <= 0x8001 ? u : u - 65536;
}

juce::String ShellEventRouter::statusTextFor (int code, const juce::String& deviceName)
{
    switch ((code >> 24) & 0xFF)
    {
        case MidiCntrState::deviceOnLine: return deviceName + ": ON-LINE";
        case MidiCntrState::deviceOffLine: return "OFF-LINE";
        default: return {};
    }
}

void ShellEventRouter::routeStateCode (int code)
{
    const auto top = (code >> 24) & 0xFF;
    const auto channel = (code >> 16) & 0xF;
    const auto d1 = (code >> 8) & 0x7F;
    const auto d2 = code & 0x7F;

    switch (top)
    {
        case 0x90:
            targets.showNoteVelocity (channel, d2);
            break;
        case 0xE0:
            // The position is bits 7 to 14 of the code: with 0x40 in the first data byte and 0 in
            // the second it is 0x4000 >> 7 = 128.
            targets.setPitchWheel (channel, (code >> 7) & 0xFF);
            break;
        case 0xB0:
            // Only controller 1 reaches a target; every other controller code is dropped.
            if (d1 == 1)
                targets.setModWheel (channel, d2);
            break;
        case MidiCntrState::refreshAll:
            targets.refreshAll();
            break;
        case MidiCntrState::deviceOnLine:
        {
            juce::String name;
            {
                // The name is read under the lock when the code is routed, so the footer shows the
                // name held at that moment.
                const juce::ScopedLock sl (state.lock);
                name = state.deviceName;
            }
            targets.setStatusText (statusTextFor (code, name));
            break;
        }
        case MidiCntrState::deviceOffLine:
            targets.setStatusText (statusTextFor (code, {}));
            break;
        default:
            break;
    }
}

void ShellEventRouter::routeParameterEvent (int64_t event)
{
    if (ControlEvent::kind (event) != 1)
        return;

    const auto position = ControlEvent::parameter (event);
    const auto value = readValue (event);
    // Positions at or past the table's end count as kind 0, so they reach only the default case.
    const auto kind = position < (int) juce::numElementsInArray (state.parameterTable.kind)
                          ? state.parameterTable.kind[position] : 0;

    switch (kind)
    {
        case 15:
            if (targets.isPageShown ('q'))
                targets.updatePageParameter ('q', position, value);
            if (targets.isPageShown ('z'))
                targets.updatePageParameter ('z', position, value);
            break;
        case 17:
            if (targets.isPageShown ('o'))
                targets.updatePageParameter ('o', position, value);
            if (targets.isPageShown ('z'))
                targets.updatePageParameter ('z', position, value);
            break;
        default:
            if (position == 2305)
                targets.armPlayModeTimer();
            break;
    }
}
