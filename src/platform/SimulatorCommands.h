#pragma once

#include <string_view>

#include <juce_core/juce_core.h>

#include "platform/SimulatedObjectBank.h"

/** Text commands that prepare the simulated instrument for a real-window scenario,
    sent by the test host through the module's exported hook. One command a call:
    "reset" empties its banks and ends any misbehaviour, "objects TYPE FROM TO" makes
    it hold objects of that type under every ID of the range (named "Received " and
    the ID), "nack TYPE ID" takes that object away so that every request about it is
    answered with a NACK. Anything else (also any byte outside printable ASCII), or
    numbers out of range, changes nothing. Any thread. */
struct SimulatorCommands
{
    /** Object types and IDs are 14-bit values on the wire. */
    static constexpr int maxValue = 16383;

    /** The data the instrument keeps for an object made by "objects". */
    static SimulatedObjectBank::Bytes objectData (int id);
    static juce::String objectName (int id);

    /** True when the command was understood and applied. */
    static bool apply (SimulatedObjectBank& bank, std::string_view command);
};
