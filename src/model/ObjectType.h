#pragma once

#include <juce_core/juce_core.h>

/** The instrument's object type codes and what the object model knows of each:
    the name the transfer dialog shows, the ID range it proposes, the tags of the
    type's bank records and the bytes that hold an object's category. */
namespace ObjectType
{
enum Code
{
    intonationTables = 103,
    songs = 112,
    keyMaps = 133,
    programs = 138,
    algorithms = 149,
    fxPresets = 151,
    multis = 155,
    fxChains = 156,
    samples = 158,
    multiInfo = 160,
    shiftPatterns = 163,
    velocityPatterns = 164,
    arpeggiator = 168
};

/** IDs from here on are user objects; below are factory objects. */
constexpr int firstUserId = 4096;

struct Info
{
    int code = 0;
    const char* name = "";
    int firstProposedId = 0;
    int lastProposedId = 0;
    const char* startTag = nullptr;  // 10 characters, or null when the type has no records
    const char* secondTag = nullptr; // 10 characters, only the three bank types have one
    int categoryOffset = 50;
    int subcategoryOffset = 50;
};

/** The row of a type code; an unknown code gives a row with an empty name, no range and no tags. */
const Info& getInfo (int code) noexcept;

/** The name the transfer dialog shows for a type. */
juce::String getName (int code);
} // namespace ObjectType
