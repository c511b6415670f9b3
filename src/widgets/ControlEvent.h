#pragma once

#include <cstdint>

/** The 64-bit event word that controls, lists and the controller state post:
    kind (bits 48-63), parameter (32-47), sub (20-31), channel (16-19) and a signed
    16-bit value (0-15). Senders keep parameter < 65536, sub < 2048, channel < 16. */
struct ControlEvent
{
    static int64_t pack (int kind, int parameter, int sub, int channel, int value) noexcept
    {
        const auto subChannel = (uint64_t) (uint16_t) ((sub << 4) + channel);
        const auto word = ((uint64_t) (uint32_t) kind << 48)
                        + ((uint64_t) (uint32_t) parameter << 32)
                        + (subChannel << 16)
                        + (uint64_t) (uint16_t) value;
        return (int64_t) word;
    }

    /** A parameter change of the controller state: kind 1, the position, sub and channel 0. */
    static int64_t parameterEvent (int position, int value) noexcept
    {
        return (int64_t) (((uint64_t) (uint32_t) (position + 65536) << 32) | (uint64_t) (uint16_t) value);
    }

    static int kind (int64_t word) noexcept      { return (int) ((uint64_t) word >> 48); }
    static int parameter (int64_t word) noexcept { return (int) (((uint64_t) word >> 32) & 0xFFFF); }
    static int sub (int64_t word) noexcept       { return (int) (((uint64_t) word >> 20) & 0xFFF); }
    static int channel (int64_t word) noexcept   { return (int) (((uint64_t) word >> 16) & 0xF); }
    static int value (int64_t word) noexcept     { return (int) (int16_t) (uint16_t) ((uint64_t) word & 0xFFFF); }
};
