#pragma once

#include <juce_core/juce_core.h>

/** Recognises the connected instrument from a universal identity reply by its family
    and model codes. Plain function of the reply's bytes; any length is safe. */
struct InstrumentIdentity
{
    /** What a reply tells: the name to show (when the codes name one) and whether it
        is the ZQ 6 itself. */
    struct Result
    {
        bool nameSet = false;
        juce::String name;
        bool isTarget = false;
    };

    /** message: the whole reply, 0xF0 at byte 0; bytes past its end read as 0. */
    static Result read (const juce::uint8* message, size_t size);

    static constexpr const char* unknownDevice = "Connected - Device Unknown";
};
