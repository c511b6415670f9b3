// The range formatters of display kinds 100-299, 300-399 and 500-599.
#include <gtest/gtest.h>

#include "model/ParDes.h"

namespace
{
// One row: a display kind, the raw value, and the text that kind shows for it.
struct KindCase
{
    int displayKind;
    int value;
    const char* expected;
};

// Routes a kind to its hundreds formatter; every kind from 400 up goes to getValueText5xx, and the
// table holds no kind from 400 to 499.
juce::String formatInRange (int kind, int value)
{
    if (kind < 200) return ParDes::getValueText1xx (kind, value);
    if (kind < 300) return ParDes::getValueText2xx (kind, value);
    if (kind < 400) return ParDes::getValueText3xx (kind, value);
    return ParDes::getValueText5xx (kind, value);
}

// Several kinds reuse the shared ParDes scales, so their rows match the texts in that test: 103
// key rate, 104 and 204 cents, 307 long time, 308 Q, 309 frequency and 310 ratio. Past their named
// values, 303 and 304 fall to the short-time scale (5 gives 0.5 mS). Kind 118 shows OFF at 0 and v
// − 96 dB otherwise, so 120 gives 24 dB. Kind 311 shows v / 2 in half-decibel steps (-95 gives
// -47.5 dB) with -128 as OFF, yet -129 is still scaled to -64.5 dB.
const KindCase cases[] = {
    // 100-199
    { 100, -7, "-7" },
    { 103, 0, "1.0 Key/s" },
    { 104, 20, "22 ct" },
    { 105, 7, "Volume" },
    { 106, 0, "Fixed" }, { 106, 1, "+MIDI" }, { 106, 2, "1.4 Key/s" },
    { 107, 0, "< 0 >" }, { 107, 5, "R: 5" }, { 107, -5, "L: 5" }, { 107, -64, "L: 64" },
    { 108, -96, "-96 dB" },
    { 109, 0, "OFF" }, { 109, 1, "Talm 1" }, { 109, 2, "Talm 2" }, { 109, 3, "3 dB" },
    { 112, 9, "9" }, { 113, -9, "-9" },
    { 117, 4, "" },
    { 118, 0, "OFF" }, { 118, 96, "0 dB" }, { 118, 120, "24 dB" }, { 118, 1, "-95 dB" },
    { 119, 100, "4 dB" },
    { 120, 0, "Pre" }, { 120, 3, "Post" },
    { 121, 0, "MAIN" }, { 121, 1, "SEC." },
    { 122, 0, "OFF" }, { 122, 2, "ON" },
    { 124, 1, "" },
    { 126, 0, "dB" }, { 126, 1, "%" }, { 126, 2, "-94 dB" },
    { 127, 0, "" },
    { 130, -1, "Current" }, { 130, 0, "Auto" }, { 130, 3, "Channel 3" },
    { 131, -1, "Switch" }, { 131, 0, "Arp" }, { 131, 1, "CC Sequencer" }, { 131, 2, "Note/Chords" }, { 131, 3, "2" },
    { 132, -1, "None" }, { 132, 0, "C -1" }, { 132, 60, "C 4" }, { 132, 61, "C# 4" }, { 132, 71, "B 4" },
    { 134, 0, "Off" }, { 134, 1, "On" },
    { 135, -1, "Per Note" }, { 135, 0, "Auto" }, { 135, 4, "4" },
    { 199, 12, "12" },

    // 200-299
    { 200, 3, "3" },
    { 202, 3, "" },
    { 204, -35, "-50 ct" },
    { 206, 0, "OFF" }, { 206, 2, "ON" },
    { 207, -12, "-12 ST" },
    { 211, 64, "Sustain" },
    { 215, 5, "5" },
    { 230, 5, "" },
    { 243, 1, "Mod Wheel" },
    { 245, -3, "-3 dB" },
    { 252, 200, "" },
    { 255, 7, "7 ST" },
    { 256, -50, "-50 ct" },
    { 259, 19, "19 ct" },
    { 260, 0, "OFF" },
    { 261, 0, "Pre" }, { 261, 1, "Post" },
    { 263, 1, "" },
    { 270, 42, "42" },

    // 300-399
    { 300, 5, "5" },
    { 303, 0, "MASTER" }, { 303, 1, "MULTI" }, { 303, 5, "0.5 mS" },
    { 304, 1, "Compressor=>EQ" }, { 304, 100, "10 mS" },
    { 305, 0, "Master FX Enabled" }, { 305, 256, "" },
    { 307, 102, "144 mS" },
    { 308, 35, "0.10" },
    { 309, 57, "440 Hz" },
    { 310, 89, "INF" },
    { 311, -128, "OFF" }, { 311, -127, "-79.0 dB" }, { 311, -96, "-48.0 dB" }, { 311, -95, "-47.5 dB" },
    { 311, -1, "-0.5 dB" }, { 311, 0, "0.0 dB" }, { 311, 1, "0.5 dB" }, { 311, 24, "12.0 dB" },
    { 311, -129, "-64.5 dB" },
    { 312, 2, "RIGHT" }, { 312, 3, "" },
    { 313, 3, "" }, { 313, 0, "L+R" },
    { 314, 0, "(L + R) / 2" },
    { 315, 1, "(Y)" },
    { 317, 0, "Auto" },
    { 318, 0, "NO" }, { 318, 1, "YES" }, { 318, 2, "Breath" }, { 318, -1, "NONE" },
    { 319, 3, "MIDI 3" },
    { 320, 0, "Zone Mutes " }, { 320, 3, "" },
    { 321, 1, "Forever" },
    { 324, 0, "Channel 1" },
    { 327, 1, "Muted" }, { 327, 2, "Active" }, { 327, 5, "Solo + Muted" }, { 327, 6, "Solo" }, { 327, 3, "" },
    { 328, 0, "" }, { 328, 7, "USB_MIDI+MIDI+LOCAL" },
    { 329, 4, "V9130" },
    { 330, -1, "NONE" }, { 330, 0, "0" },
    { 331, 2, "2 ST" },
    { 332, 12, "Constant" }, { 332, 13, "" },
    { 333, 50, "50%" },
    { 336, 0, "" }, { 336, 9, "Rvrs Crossfade" },
    { 338, 1, "" },
    { 339, 0, "Absolute" }, { 339, 2, "Compress" }, { 339, 9, "Rvrs Crossfade" },
    { 339, -1, "NONE" }, { 339, -5, "PER KEY" }, { 339, 10, "10" },
    { 340, 1, "Three Sections" }, { 340, 3, "Expand" },
    { 344, 0, "OFF" }, { 344, 2, "Arp 2" },
    { 352, -1, "PROG" }, { 352, 3, "3 ST" },
    { 353, -1, "PROG" }, { 353, 3, "3 ct" },
    { 354, -1, "NONE" },
    { 355, 0, "First Available" }, { 355, 16, "Riff 16" }, { 355, 17, "Main Seq." },
    { 355, 18, "Arp 1" }, { 355, 33, "Arp 16" }, { 355, 35, "First Arp Avl" }, { 355, 36, "" },
    { 356, 8, "1/8" },
    { 357, 10, "Stop Wait" }, { 357, 11, "" },
    { 358, -1, "ALL" }, { 358, 0, "1" },
    { 359, 120, "120 bpm" },
    { 363, -1, "NONE" }, { 363, 60, "C4" },
    { 364, -1, "PRG" }, { 364, 3, "3" },
    { 365, 0, "OFF" },
    { 367, 1, "" },
    { 368, 1, "External" },
    { 370, 0, "AUTO" }, { 370, 5, "5" },
    { 371, 0, "This Zone" }, { 371, 2, "PRE" }, { 371, 3, "" },
    { 372, 1, "One Shot" }, { 373, 2, "PRE" },
    { 375, 0, "PRG" },
    { 376, 0, "None" }, { 376, 16, "16 Local + MIDI" }, { 376, 17, "1 MIDI" }, { 376, 34, "Any MIDI" }, { 376, 35, "" },
    { 377, 10, "10" }, { 378, 1, "Toggled" }, { 379, 0, "OFF" }, { 379, -2, "PER KEY" },
    { 380, -2, "SEQUENCE" }, { 380, -1, "MULTI" }, { 380, 0, "EXTERNAL" }, { 380, 120, "BPM" },
    { 381, 127, "ON" },
    { 382, -1, "OFF" }, { 382, 2, "2" }, { 382, 0, "MIDI CC" },
    { 383, 1, "Only SW" }, { 383, -3, "PER KEY" },
    { 384, 0, "AUTO" },
    { 385, 0, "Traditional" }, { 385, 1, "Fixed" },
    { 386, 32, "CC Seq Zone 16" },
    { 387, 0, "-1 dB" },
    { 388, 33, "Any L+M" },
    { 389, 2, "B" }, { 389, 3, "3" },
    { 395, 7, "7" },

    // 500-599
    { 500, 0, "OFF" }, { 500, 3, "ON" },
    { 501, 9, "1NoteAutoHi" }, { 501, 10, "" },
    { 502, 8, "Simultaneous" }, { 502, -1, "" },
    { 503, 4, "4" },
    { 504, 16, "1/16" },
    { 505, -1, "Off" }, { 505, 1, "Step Sequencer" }, { 505, 2, "" },
    { 506, 6, "Float Bipolar" }, { 506, 7, "" },
    { 507, 0, "Fixed" }, { 507, 1, "Pattern" },
    { 508, 1, "Pattern" }, { 508, 2, "" },
    { 509, 30, "30%" },
    { 511, 6, "Pattern" },
    { 512, -3, "-3 ST" },
    { 513, -1, "NONE" }, { 513, 0, "NONE" }, { 513, 7, "16 Short" }, { 513, 8, "8" },
    { 515, 19, "System" }, { 515, 20, "20 bpm" },
    { 516, 5, ".05" }, { 516, 25, ".25" }, { 516, 10, ".10" },
    { 518, -1, "NONE" }, { 518, 72, "C5" },
    { 519, 0, "NONE" }, { 519, 2, "Any Beat" }, { 519, 3, "Riff Zone 3" }, { 519, 17, "Main Song" }, { 519, 36, "" },
    { 520, 0, "First Riff/Sng/Arp" },
    { 599, 9, "9" },
};
} // namespace

// Kinds with no text for a value give an empty string, as for 117, 124 and 127. Note names come in
// two styles: "C 4" for 132, and "C4" for 363 and 518. Kind 516 prints hundredths without a
// leading zero (.05), and 107 prints the magnitude after L or R chosen by the sign.
TEST (RangeFormatters, EachKindGivesItsTexts)
{
    // Each failure names the kind and value, since all ranges share this one loop.
    for (const auto& c : cases)
        EXPECT_EQ (formatInRange (c.displayKind, c.value), juce::String (c.expected))
            << "kind " << c.displayKind << " value " << c.value;
}

// Each result is the kind's formula carried out without wrapping. 107 prints the magnitude of the
// lowest int, 2147483648, and 118 gives lowest − 96 = −2147483744. 324 shows highest + 1 as
// channel 2147483648, and 311 halves the lowest int to −1073741824.0 dB.
TEST (RangeFormatters, ExtremeValuesDoNotOverflowTheScales)
{
    constexpr auto lowest = std::numeric_limits<int>::min();
    constexpr auto highest = std::numeric_limits<int>::max();

    EXPECT_EQ (ParDes::getValueText1xx (107, lowest), "L: 2147483648");
    EXPECT_EQ (ParDes::getValueText1xx (118, lowest), "-2147483744 dB");
    EXPECT_EQ (ParDes::getValueText3xx (324, highest), "Channel 2147483648");
    EXPECT_EQ (ParDes::getValueText3xx (311, lowest), "-1073741824.0 dB");
    // For the lowest int, the key-rate and cents scales give a number instead of the empty text
    // they give past their upper ends.
    EXPECT_EQ (ParDes::getKeyRateText (lowest), "-429496728.6 Key/s");
    EXPECT_EQ (ParDes::getCentsText (lowest), "-1073741769700 ct");
}
