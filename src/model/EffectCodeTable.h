#pragma once

#include <cstddef>
#include <cstdint>
#include <juce_core/juce_core.h>

/** The instrument's effect codes: every effect ID 0-1500 has a four-character code
    ("Rvrb", "Dly ", "EQ  "; four blanks for an ID without an effect), stored back to back,
    the code of ID n at bytes 4n to 4n + 3. Constant data of the module, expanded at
    compile time from the instrument's ranges of effect IDs. Any thread. */
namespace EffectCodeTable
{
constexpr int lastId = 1500;
constexpr int codeLength = 4;
constexpr size_t size = (size_t) (lastId + 1) * codeLength;

/** The 6004 bytes of the table. */
const uint8_t* getData() noexcept;

/** The code of an effect ID; four blanks for IDs without an effect or outside 0-1500. */
juce::String getCode (int effectId);
} // namespace EffectCodeTable
