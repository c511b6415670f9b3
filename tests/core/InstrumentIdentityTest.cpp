/*
 * Feeds identity replies to InstrumentIdentity::read and checks three results: the name it
 * reports, whether it set a name, and whether the reply marks the target instrument. readReply
 * builds a universal non-real-time identity reply around the four family and model bytes, so each
 * table row varies only those. The short-reply test checks that bytes past the given length read
 * as zero and that an empty input sets no name.
 */
#include <gtest/gtest.h>

#include "core/InstrumentIdentity.h"

namespace
{
// One row: the four identity bytes that go in, then the expected nameSet, name and target flag.
struct IdentityCase
{
    int familyLow, familyHigh, modelLow, modelHigh;
    bool nameSet;
    const char* name;
    bool target;
};

InstrumentIdentity::Result readReply (int familyLow, int familyHigh, int modelLow, int modelHigh)
{
    // The family and model bytes follow the manufacturer byte, low byte before high byte, as the
    // reply carries them. The casts keep only the low 8 bits of each int.
    const juce::uint8 reply[] = { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x07,
                                  (juce::uint8) familyLow, (juce::uint8) familyHigh,
                                  (juce::uint8) modelLow, (juce::uint8) modelHigh,
                                  0x01, 0x00, 0x00, 0x00, 0xF7 };
    return InstrumentIdentity::read (reply, sizeof (reply));
}
} // namespace

TEST (InstrumentIdentity, DeviceTable)
{
    // Two lookups run. One is keyed on the low family and model bytes, the other on family high
    // byte 0x40 with the model high byte. A family that either lookup knows, paired with a model
    // it does not know, gives the unknown-device name. When both lookups match, the rows expect
    // the name from the low-byte lookup: V9150 rather than RN3. Only family 70 with model 8 is the
    // target.
    const IdentityCase cases[] = {
        { 70, 0, 8, 0, true, "TALMAREN ZQ 6", true },
        { 70, 0, 1, 0, true, "TALMAREN RN4", false },
        { 70, 0, 2, 0, true, "TALMAREN V9150", false },
        { 70, 0, 3, 0, true, "TALMAREN RN4 SE", false },
        { 70, 0, 7, 0, true, "TALMAREN V9040/61", false },
        { 70, 0, 9, 0, true, "Connected - Device Unknown", false },
        { 65, 0, 1, 0, true, "TALMAREN MALVO", false },
        { 65, 0, 3, 0, true, "RN4 SE", false },
        { 65, 0, 4, 0, true, "Connected - Device Unknown", false },
        { 66, 0, 1, 0, true, "TALMAREN MALVO SE", false },
        { 66, 0, 2, 0, true, "Connected - Device Unknown", false },
        { 68, 0, 3, 0, true, "TALMAREN ZQ4", false },
        { 68, 0, 1, 0, true, "Connected - Device Unknown", false },
        { 0, 0x40, 0, 10, true, "TALMAREN RN3LE", false },
        { 0, 0x40, 0, 11, true, "TALMAREN ZQ2", false },
        { 0, 0x40, 0, 15, true, "TALMAREN RN3X", false },
        { 0, 0x40, 0, 16, true, "TALMAREN ZQ3", false },
        { 0, 0x40, 0, 19, true, "TALMAREN ORVEN", false },
        { 0, 0x40, 0, 64, true, "TALMAREN RN3", false },
        { 0, 0x40, 0, 65, true, "Connected - Device Unknown", false },
        // Both tests match: the second one's name stays.
        { 70, 0x40, 2, 64, true, "TALMAREN V9150", false },
        { 70, 0x40, 8, 10, true, "TALMAREN ZQ 6", true },
        // The first test names it, the second does not know the family.
        { 12, 0x40, 2, 64, true, "TALMAREN RN3", false },
        // Neither test knows it: the name is left as it was.
        { 12, 0x00, 8, 0, false, "", false },
    };

    for (const auto& c : cases)
    {
        // Names the four bytes of a failing row in the failure output.
        SCOPED_TRACE (juce::String (c.familyLow) + " " + juce::String (c.familyHigh) + " "
                      + juce::String (c.modelLow) + " " + juce::String (c.modelHigh));
        const auto r = readReply (c.familyLow, c.familyHigh, c.modelLow, c.modelHigh);
        EXPECT_EQ (r.nameSet, c.nameSet);
        EXPECT_EQ (r.name, juce::String (c.name));
        EXPECT_EQ (r.isTarget, c.target);
    }
}

TEST (InstrumentIdentity, ShortRepliesReadMissingBytesAsZero)
{
    // An echoed request ends before the family bytes, so no name is set.
    const juce::uint8 echoedRequest[] = { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 };
    EXPECT_FALSE (InstrumentIdentity::read (echoedRequest, sizeof (echoedRequest)).nameSet);

    // Family 70 present, model bytes cut off: model 0 is unknown.
    const juce::uint8 cut[] = { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x07, 70 };
    // The reply stops after the family's low byte, so both model bytes read as 0, and family 70
    // with model 0 falls to the unknown-device name.
    const auto r = InstrumentIdentity::read (cut, sizeof (cut));
    EXPECT_TRUE (r.nameSet);
    EXPECT_EQ (r.name, juce::String ("Connected - Device Unknown"));

    EXPECT_FALSE (InstrumentIdentity::read (nullptr, 0).nameSet);
}
