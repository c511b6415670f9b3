// Value texts by display kind: the dispatch, the directly formatted kinds and the
// object-name kinds with a small set of named objects.
#include <map>
#include <gtest/gtest.h>

#include "model/ValueText.h"

namespace
{
/** A few named objects per type, as a store would give their names. */
class FakeNames : public ObjectNameReader
{
public:
    // Looks up a name by object type and ID, and gives an empty string when it has none.
    juce::String getObjectName (int objectType, int id) const override
    {
        const auto found = names.find ({ objectType, id });
        return found != names.end() ? found->second : juce::String();
    }

    // Each key pairs an object type with an ID, and the names are padded with blanks as stored.
    std::map<std::pair<int, int>, juce::String> names {
        { { 138, 12 }, "Grand               " },
        { { 156, 3 }, "Hall Chain          " },
        { { 155, 2 }, "Split Bass          " },
        { { 168, 1 }, "Arp One             " },
        { { 168, 2 }, "Arp Two             " },
        { { 112, 4 }, "Song Four           " },
        { { 163, 5 }, "Shift Five          " },
        { { 164, 6 }, "Vel Six             " },
        { { 103, 7 }, "Tuning Seven        " },
        { { 133, 8 }, "Map Eight           " },
    };
};

struct TextCase
{
    int displayKind;
    int value;
    const char* expected;
};

// Kinds 0, 99, -3, -100000, 270, 450 and 499 show the plain number. From 2100 on, the even kinds
// show the ID, a space and the name: 2100 with 12 gives "12 Grand...". The odd kinds show the name
// alone. An ID without a name leaves "13 " or "". Zero or below gives NONE, except 2103 and 2104,
// which give Current Program. Kind 2900 with value 1 gives Edited Arp in place of the stored name.
const TextCase cases[] = {
    { 0, 5, "5" }, { 99, -5, "-5" }, { -3, 12, "12" }, { -100000, -1, "-1" },
    { 107, -5, "L: 5" }, { 270, 42, "42" }, { 311, -1, "-0.5 dB" }, { 519, 17, "Main Song" },
    { 400, 0, "NONE" }, { 400, 1, "PROGRAM" }, { 400, 2, "MULTI" }, { 400, 3, "3" }, { 400, -1, "-1" },
    { 450, 7, "7" }, { 499, -2, "-2" },
    { 600, 1, "" }, { 650, 1, "" }, { 743, 1, "" },
    { 744, 0, "Bank 1" }, { 744, 31, "Bank 32" },
    { 745, 0, "" }, { 776, 0, "" },
    { 777, 60, "C4" }, { 777, 0, "C-1" }, { 777, -1, "-1" },
    { 778, 0, "OFF" }, { 778, 1, "ON" }, { 778, 5, "ON" }, { 778, -1, "ON" },
    { 779, -1, "OFF" }, { 779, 0, "0" },
    { 780, -12, "-12 ST" }, { 781, 7, "7 ct" }, { 782, 50, "50%" },
    { 783, -3, "NONE" }, { 783, 3, "3" }, { 784, -96, "-96 dB" },
    { 785, 1, "" }, { 2000, 1, "" },

    { 2100, 0, "NONE" }, { 2100, -1, "NONE" }, { 2103, 0, "Current Program" }, { 2104, -1, "Current Program" },
    { 2100, 12, "12 Grand               " }, { 2101, 12, "Grand               " },
    { 2102, 12, "12 Grand               " }, { 2104, 12, "12 Grand               " },
    { 2100, 13, "13 " }, { 2101, 13, "" },
    { 2200, 3, "3 Hall Chain          " }, { 2201, 3, "Hall Chain          " }, { 2200, 0, "NONE" },
    { 2300, 4, "4 Song Four           " }, { 2401, 5, "Shift Five          " },
    { 2500, 6, "6 Vel Six             " }, { 2601, 7, "Tuning Seven        " },
    { 2700, 8, "8 Map Eight           " }, { 2800, 2, "2 Split Bass          " }, { 2801, 2, "Split Bass          " },
    { 2900, 1, "Edited Arp" }, { 2900, 2, "2 Arp Two             " }, { 2901, 1, "Arp One             " },
    { 2050, 7, "7 " }, { 2050, 0, "NONE" }, { 3000, 1, "1 " }, { 100000, 12, "12 " },
};
} // namespace

TEST (ValueText, EachDisplayKindGivesItsText)
{
    const FakeNames names;
    // The failure message names the kind and value, so the failing row can be found.
    for (const auto& c : cases)
        EXPECT_EQ (ValueText::getValueText (c.displayKind, c.value, &names), juce::String (c.expected))
            << "kind " << c.displayKind << " value " << c.value;
}

TEST (ValueText, ObjectKindsWithoutAReaderShowTheNumberOnly)
{
    // Without a reader, the ID-and-name kinds keep the ID and trailing space, the name-only kinds
    // give an empty string, and Edited Arp needs no reader.
    EXPECT_EQ (ValueText::getValueText (2100, 12, nullptr), "12 ");
    EXPECT_EQ (ValueText::getValueText (2101, 12, nullptr), "");
    EXPECT_EQ (ValueText::getValueText (2900, 1, nullptr), "Edited Arp");
}
