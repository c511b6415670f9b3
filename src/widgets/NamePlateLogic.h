#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

/** What the program name plate and the mixer's FX chain plates decide without a window. */
namespace NamePlateLogic
{
/** A program name over the header plate's two lines. Names from the instrument are
    padded to 20 characters, so the second line drops the name's last character. */
struct NameLines
{
    juce::String line1, line2;
};

NameLines splitProgramName (const juce::String& name);

/** The event a click on a plate posts: kind 12, parameter 0, sub 11, the plate's channel. */
int64_t clickEvent (int channel) noexcept;

/** The IDs an FX chain plate of a mixer strip shows and steps through: every ID the FX
    chain store holds, factory and user, so a user chain is shown as it is. */
constexpr int firstFxChainId = 1;
constexpr int lastFxChainId = 8192;
} // namespace NamePlateLogic
