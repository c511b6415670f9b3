// The shared value tables and scales of the value formatter.
#include <gtest/gtest.h>

#include "model/ParDes.h"

namespace
{
// One row: the table's label for failure messages, the formatter under test, an input and its
// expected text.
struct TableCase
{
    const char* table;
    juce::String (*format) (int);
    int value;
    const char* expected;
};

// These wrappers give the free functions the juce::String (int) pointer type that TableCase holds.
juce::String onOff (int v) { return getOnOffText (v); }
juce::String noteName (int v) { return getNoteName (v); }

// Rows probe each table at its first and last entries, at the first value past each end (which
// gives an empty text), and at the steps where a scale changes format. On/off is ON for any
// nonzero value, including -1. Note names put C4 at 60, so 0 is C-1 and 127 is G9. Unnamed
// controller destinations and control sources fall back to "MIDI n", negative values too. Riff/arp
// zone puts the fifth zone of each run in parentheses: 4 is "Riff Zone 4" but 5 is "(Riff Zone
// 5)".
const TableCase tableCases[] = {
    { "on/off", onOff, 0, "OFF" },
    { "on/off", onOff, -1, "ON" },
    { "on/off", onOff, 1, "ON" },

    { "note", noteName, 60, "C4" },
    { "note", noteName, 0, "C-1" },
    { "note", noteName, 11, "B-1" },
    { "note", noteName, 12, "C0" },
    { "note", noteName, 69, "A4" },
    { "note", noteName, 127, "G9" },
    { "note", noteName, -1, "-1" },
    { "note", noteName, -13, "-2" },

    { "controller destination", ParDes::getControllerDestinationText, -1, "NONE" },
    { "controller destination", ParDes::getControllerDestinationText, 0, "Bank" },
    { "controller destination", ParDes::getControllerDestinationText, 3, "MIDI 3" },
    { "controller destination", ParDes::getControllerDestinationText, -2, "MIDI -2" },
    { "controller destination", ParDes::getControllerDestinationText, 65, "MIDI 65" },
    { "controller destination", ParDes::getControllerDestinationText, 127, "Mono OFF" },
    { "controller destination", ParDes::getControllerDestinationText, 139, "Multi Incr" },
    { "controller destination", ParDes::getControllerDestinationText, 140, "Multi Decr" },
    { "controller destination", ParDes::getControllerDestinationText, 141, "Multi GoTo" },
    { "controller destination", ParDes::getControllerDestinationText, 165, "Unused" },
    { "controller destination", ParDes::getControllerDestinationText, 181, "ChIntKey" },
    { "controller destination", ParDes::getControllerDestinationText, 182, "" },

    { "control source", ParDes::getControlSourceText, 0, "OFF" },
    { "control source", ParDes::getControlSourceText, -1, "OFF" },
    { "control source", ParDes::getControlSourceText, -2, "MIDI -2" },
    { "control source", ParDes::getControlSourceText, 127, "ON" },
    { "control source", ParDes::getControlSourceText, 128, "-ON" },
    { "control source", ParDes::getControlSourceText, 200, "" },
    { "control source", ParDes::getControlSourceText, 70, "MIDI 70" },
    { "control source", ParDes::getControlSourceText, 255, "Soft Pd+ MW" },
    { "control source", ParDes::getControlSourceText, 256, "" },

    { "MIDI destination", ParDes::getMidiDestinationText, 0, "None" },
    { "MIDI destination", ParDes::getMidiDestinationText, 15, "15 L+M" },
    { "MIDI destination", ParDes::getMidiDestinationText, 31, "15 M" },
    { "MIDI destination", ParDes::getMidiDestinationText, 34, "Any M" },
    { "MIDI destination", ParDes::getMidiDestinationText, 35, "" },

    { "switch zone", ParDes::getSwitchZoneText, 0, "Switches" },
    { "switch zone", ParDes::getSwitchZoneText, 15, "Arp Zone 15" },
    { "switch zone", ParDes::getSwitchZoneText, 32, "CC Seq Zone 16" },
    { "switch zone", ParDes::getSwitchZoneText, 33, "" },

    { "riff/arp zone", ParDes::getRiffArpZoneText, 0, "First Riff/Sng/Arp" },
    { "riff/arp zone", ParDes::getRiffArpZoneText, 4, "Riff Zone 4" },
    { "riff/arp zone", ParDes::getRiffArpZoneText, 5, "(Riff Zone 5)" },
    { "riff/arp zone", ParDes::getRiffArpZoneText, 17, "Main Song" },
    { "riff/arp zone", ParDes::getRiffArpZoneText, 21, "Arp Zone 4" },
    { "riff/arp zone", ParDes::getRiffArpZoneText, 22, "(Arp Zone 5)" },
    { "riff/arp zone", ParDes::getRiffArpZoneText, 35, "First Arp" },
    { "riff/arp zone", ParDes::getRiffArpZoneText, -1, "" },

    { "arp velocity", ParDes::getArpVelocityText, 4, "MIDI 109" },
    { "arp velocity", ParDes::getArpVelocityText, 7, "Human1" },
    { "arp velocity", ParDes::getArpVelocityText, 14, "Chimp4" },
    { "arp velocity", ParDes::getArpVelocityText, 23, "MissNotes9" },
    { "arp velocity", ParDes::getArpVelocityText, 24, "" },

    { "Q", ParDes::getQText, 0, "0.010" },
    { "Q", ParDes::getQText, 24, "0.048" },
    { "Q", ParDes::getQText, 25, "0.050" },
    { "Q", ParDes::getQText, 34, "0.095" },
    { "Q", ParDes::getQText, 35, "0.10" },
    { "Q", ParDes::getQText, 59, "0.48" },
    { "Q", ParDes::getQText, 151, "5.05" },
    { "Q", ParDes::getQText, 152, "" },
    { "Q", ParDes::getQText, -1, "" },

    { "ratio", ParDes::getRatioText, 0, "1:1" },
    { "ratio", ParDes::getRatioText, 1, "1.1:1" },
    { "ratio", ParDes::getRatioText, 10, "2:1" },
    { "ratio", ParDes::getRatioText, 39, "4.9:1" },
    { "ratio", ParDes::getRatioText, 64, "9.8:1" },
    { "ratio", ParDes::getRatioText, 84, "19.5:1" },
    { "ratio", ParDes::getRatioText, 85, "20.0:1" },
    { "ratio", ParDes::getRatioText, 88, "100.0:1" },
    { "ratio", ParDes::getRatioText, 89, "INF" },
    { "ratio", ParDes::getRatioText, 90, "" },

    { "frequency", ParDes::getNoteFrequencyText, 0, "16 Hz" },
    { "frequency", ParDes::getNoteFrequencyText, 9, "28 Hz" },
    { "frequency", ParDes::getNoteFrequencyText, 57, "440 Hz" },
    { "frequency", ParDes::getNoteFrequencyText, 127, "25088 Hz" },
    { "frequency", ParDes::getNoteFrequencyText, -1, "15 Hz" },
    { "frequency", ParDes::getNoteFrequencyText, -2, "14 Hz" },
    { "frequency", ParDes::getNoteFrequencyText, -3, "8 Hz" },
    { "frequency", ParDes::getNoteFrequencyText, -20, "8 Hz" },
    { "frequency", ParDes::getNoteFrequencyText, -21, "0 Hz" },
    { "frequency", ParDes::getNoteFrequencyText, 128, "0 Hz" },

    { "long time", ParDes::getLongTimeText, 59, "59 mS" },
    { "long time", ParDes::getLongTimeText, 102, "144 mS" },
    { "long time", ParDes::getLongTimeText, 103, "140 mS" },
    { "long time", ParDes::getLongTimeText, 224, "990 mS" },
    { "long time", ParDes::getLongTimeText, 244, "1950 mS" },
    { "long time", ParDes::getLongTimeText, 255, "3000 mS" },
    { "long time", ParDes::getLongTimeText, 256, "" },
    { "long time", ParDes::getLongTimeText, -1, "" },

    { "short time", ParDes::getShortTimeText, 0, "0 mS" },
    { "short time", ParDes::getShortTimeText, 5, "0.5 mS" },
    { "short time", ParDes::getShortTimeText, 99, "9.9 mS" },
    { "short time", ParDes::getShortTimeText, 100, "10 mS" },
    { "short time", ParDes::getShortTimeText, 189, "99 mS" },
    { "short time", ParDes::getShortTimeText, 255, "230 mS" },
    { "short time", ParDes::getShortTimeText, 256, "" },

    { "key rate", ParDes::getKeyRateText, 0, "1.0 Key/s" },
    { "key rate", ParDes::getKeyRateText, -5, "0.0 Key/s" },
    { "key rate", ParDes::getKeyRateText, -6, "-0.2 Key/s" },
    { "key rate", ParDes::getKeyRateText, 21, "5.3 Key/s" },
    { "key rate", ParDes::getKeyRateText, 47, "26.0 Key/s" },
    { "key rate", ParDes::getKeyRateText, 127, "3000.0 Key/s" },
    { "key rate", ParDes::getKeyRateText, 128, "" },

    { "cents", ParDes::getCentsText, 0, "0 ct" },
    { "cents", ParDes::getCentsText, 20, "22 ct" },
    { "cents", ParDes::getCentsText, -20, "-20 ct" },
    { "cents", ParDes::getCentsText, 35, "55 ct" },
    { "cents", ParDes::getCentsText, -35, "-50 ct" },
    { "cents", ParDes::getCentsText, 118, "5300 ct" },
    { "cents", ParDes::getCentsText, -118, "-5300 ct" },
    { "cents", ParDes::getCentsText, 121, "6500 ct" },
    { "cents", ParDes::getCentsText, -119, "-5200 ct" },
    { "cents", ParDes::getCentsText, -121, "-6200 ct" },
    { "cents", ParDes::getCentsText, -124, "-7700 ct" },
    { "cents", ParDes::getCentsText, 123, "7200 ct" },
    { "cents", ParDes::getCentsText, 124, "" },
};
} // namespace

// Q shows three decimals through 34 (0.095) and two from 35 (0.10), ending at 151. Ratio drops the
// decimal of a whole number below 85 (2:1 at 10) but keeps it from 85 (20.0:1), reaching 100.0:1
// at 88 and INF at 89. Short time shows tenths up to 99 (9.9 mS) and whole milliseconds from 100.
// Frequency puts 440 Hz at 57, holds small negatives at 8 Hz and gives 0 Hz from -21 down and from
// 128 up. Cents are not symmetric: 20 gives 22 ct but -20 gives -20 ct, and -124 is valid while
// 124 is not.
TEST (ParDesTables, EachTableGivesItsTexts)
{
    // The failure text names the table and the input, since many rows share one table.
    for (const auto& c : tableCases)
        EXPECT_EQ (c.format (c.value), juce::String (c.expected)) << c.table << " " << c.value;
}

// The count runs over -200 to 300, a span wider than either table, so every value a table names is
// counted wherever it lies.
TEST (ParDesTables, NamedValueCountsMatchTheTables)
{
    // Named entries are the values whose text is not the generic "MIDI n" or empty.
    auto countNamed = [] (juce::String (*format) (int), int from, int to)
    {
        int named = 0;
        for (int v = from; v <= to; ++v)
        {
            const auto text = format (v);
            // A value counts when its text is neither empty (past the table) nor the generic
            // fallback built from that same value.
            if (text.isNotEmpty() && text != "MIDI " + juce::String (v))
                ++named;
        }
        return named;
    };

    // Destinations 65 and 80-83 are named with the generic text itself.
    EXPECT_EQ (countNamed (ParDes::getControllerDestinationText, -200, 300) + 5, 97);
    // Control-source texts such as OFF for -1 and -ON for 128 count as named, so the 94 needs
    // nothing added back.
    EXPECT_EQ (countNamed (ParDes::getControlSourceText, -200, 300), 94);
}
