/*
 * Turns raw parameter values into the texts the instrument shows for them. Each getValueText
 * function switches on a display-kind code and picks a name table, a short indexed list, a
 * piecewise-linear scale or the plain number; several kinds fall through to another kind's text
 * when the value lies outside their own list. Scales map a value to a count of small units
 * (tenths, thousandths, milliseconds, cents) and format it through fixedFromUnits or
 * shortFromTenths. Values outside a kind's ranges often give an empty string, and the only state
 * is the frequency table built on first use.
 */
#include "model/ParDes.h"

#include <array>
#include <cmath>

namespace
{
// Formulas work in 64 bits: a host or a file may hand any int, and no scale may overflow.
juce::String decimal (int64_t n)
{
    return juce::String (n);
}

juce::String withSuffix (int64_t n, const char* suffix)
{
    return decimal (n) + suffix;
}

/** A fixed-point text from a count of units of 10^-decimals (-475 with 1 decimal is "-47.5"). */
juce::String fixedFromUnits (int64_t units, int decimals)
{
    // Builds 10^decimals by repeated multiplication; for 7 units and 3 decimals the scale is 1000,
    // whole 0 and fraction 7, padded to "007", giving "0.007".
    int64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;

    const bool negative = units < 0;
    // The sign is kept apart from the magnitude so -5 tenths gives "-0.5" although its whole part
    // is 0; negating through uint64_t also covers the most negative int64_t.
    const auto magnitude = negative ? (uint64_t) 0 - (uint64_t) units : (uint64_t) units;
    const auto whole = (int64_t) (magnitude / (uint64_t) scale);
    const auto fraction = (int64_t) (magnitude % (uint64_t) scale);

    juce::String text (negative ? "-" : "");
    text << decimal (whole) << "." << decimal (fraction).paddedLeft ('0', decimals);
    return text;
}

/** A number given in tenths, without trailing zeros or point (15 is "1.5", 20 is "2"). */
juce::String shortFromTenths (int64_t tenths)
{
    // Whole numbers drop the point and others keep one decimal; -15 gives "-1.5" because the C++
    // remainder keeps the sign (-5, not 0).
    if (tenths % 10 == 0)
        return decimal (tenths / 10);

    return fixedFromUnits (tenths, 1);
}

struct NamedValue
{
    int value;
    const char* text;
};

// Returns the first entry with the value, so in controlSources both -1 and 0 read "OFF"; nullptr
// when absent lets the callers fall back.
template <size_t N>
const char* findName (const NamedValue (&table)[N], int value)
{
    for (const auto& entry : table)
        if (entry.value == value)
            return entry.text;

    return nullptr;
}

/** The text at index value of a short list, or nullptr outside it. */
const char* pickText (int64_t value, std::initializer_list<const char*> texts)
{
    // The range test runs in 64 bits, so callers can shift the value first (value + 1, value - 85)
    // without int overflow.
    if (value < 0 || value >= (int64_t) texts.size())
        return nullptr;

    return texts.begin()[value];
}

juce::String textOrEmpty (const char* text)
{
    return text != nullptr ? juce::String (text) : juce::String();
}

// Controller destinations; 139-141 and 163-167 are filled in by the lookup below.
const NamedValue controllerDestinations[] = {
    { -1, "NONE" }, { 0, "Bank" }, { 1, "Mod Wheel" }, { 2, "Breath" }, { 4, "Foot" },
    { 5, "Port Time" }, { 6, "Data" }, { 7, "Volume" }, { 8, "Balance" }, { 10, "Pan" },
    { 11, "Expression" }, { 16, "Control A" }, { 17, "Control B" }, { 18, "Control C" },
    { 19, "Control D" }, { 32, "Bank MSB" }, { 64, "Sustain" }, { 65, "MIDI 65" },
    { 66, "Sostenut" }, { 67, "Soft Ped" }, { 68, "Legato Sw" }, { 69, "Freeze" },
    { 80, "MIDI 80" }, { 81, "MIDI 81" }, { 82, "MIDI 82" }, { 83, "MIDI 83" },
    { 84, "Portamento" }, { 91, "GM Reverb" }, { 93, "GM Chorus" }, { 96, "Data Incr" },
    { 97, "Data Decr" }, { 98, "NRegParL" }, { 99, "NRegParM" }, { 100, "RegParL" },
    { 101, "RegParM" }, { 120, "Sound OFF" }, { 121, "Rst Cntrs" }, { 122, "Local" },
    { 123, "Notes OFF" }, { 124, "Poly" }, { 125, "Omni" }, { 126, "Mono ON" },
    { 127, "Mono OFF" }, { 128, "Pitch" }, { 129, "Pitch Rev" }, { 130, "Pitch Up" },
    { 131, "Pitch Down" }, { 132, "Pressure" }, { 133, "Tempo" }, { 134, "Key Num" },
    { 135, "Key Vel" }, { 136, "Prog Incr" }, { 137, "Prog Decr" }, { 138, "Prog Goto" },
    { 139, "Multi Incr" }, { 140, "Multi Decr" }, { 141, "Multi GoTo" }, { 142, "Start" },
    { 143, "Stop" }, { 144, "Continue" }, { 145, "Transp Up" }, { 146, "Transp Down" },
    { 147, "Arp ON" }, { 148, "Unused" }, { 149, "Mute Zn" }, { 150, "Arp Order" },
    { 151, "Arp Beats" }, { 152, "Arp Shift" }, { 153, "Arp Limit" }, { 154, "Arp Lmt Op" },
    { 155, "Arp Vel" }, { 156, "Arp Dur" }, { 157, "Latch" }, { 158, "Latch 2" },
    { 159, "Arp Gliss" }, { 160, "Sus Latch" }, { 161, "Panic" }, { 162, "Solo Zone" },
    { 163, "Unused" }, { 164, "Unused" }, { 165, "Unused" }, { 166, "Unused" },
    { 167, "Unused" }, { 168, "Tap Tempo" }, { 169, "WX2 Mutes" }, { 170, "-Arp Shift" },
    { 171, "Shift Patt" }, { 172, "Shift Bank" }, { 173, "Vel Patt" }, { 174, "Vel Bank" },
    { 175, "Vel Fixed" }, { 176, "Shift Key Num" }, { 177, "Shift Key" },
    { 178, "Shift Key Num+Vel" }, { 179, "Favorites" }, { 180, "ChInt" }, { 181, "ChIntKey" }
};

// Searched linearly by findName like the destination table; unlisted values fall back in
// getControlSourceText.
const NamedValue controlSources[] = {
    { -1, "OFF" }, { 0, "OFF" }, { 1, "Mod Wheel" }, { 2, "Breath" }, { 4, "Foot" },
    { 5, "Port Time" }, { 6, "Data" }, { 7, "Volume" }, { 8, "Balance" }, { 10, "Pan" },
    { 11, "Expression" }, { 16, "Control A" }, { 17, "Control B" }, { 18, "Control C" },
    { 19, "Control D" }, { 32, "Chan St" }, { 33, "MPress" }, { 34, "BMPRESS" },
    { 35, "PWheel" }, { 36, "Bi-Mw1" }, { 37, "AbsPw1" }, { 43, "Vol Ctl" },
    { 44, "Bal Ctl" }, { 45, "Pan Ctl" }, { 46, "Chan Cnt" }, { 47, "A Clk4" },
    { 48, "~AClk4" }, { 49, "BClk4" }, { 50, "~BCkl4" }, { 51, "A CLk2" }, { 52, "~A Ckl2" },
    { 53, "BCkl2" }, { 54, "~BCkl2" }, { 55, "Tempo" }, { 56, "AClock" }, { 57, "~A Clk" },
    { 58, "BClock" }, { 59, "~ Bckl" }, { 60, "GPhase1" }, { 61, "GPhase2" },
    { 62, "GRand1" }, { 63, "GRand2" }, { 64, "Sustain" }, { 65, "Port Sw" },
    { 66, "Sos Ped" }, { 67, "Soft Ped" }, { 68, "Legato Sw" }, { 69, "Frez Pd" },
    { 80, "Control E" }, { 81, "Control F" }, { 82, "Control G" }, { 83, "Control H" },
    { 91, "FX Depth" }, { 96, "Note St" }, { 97, "Key St" }, { 98, "Key Num" },
    { 99, "BKeyNum" }, { 100, "Attvel" }, { 101, "InvAVel" }, { 102, "PPress" },
    { 103, "BPPress" }, { 104, "RelVel" }, { 105, "B-AVel" }, { 106, "VTrig1" },
    { 107, "VTrig2" }, { 108, "RandV1" }, { 109, "RandV2" }, { 110, "ASR1" }, { 111, "ASR2" },
    { 112, "FUN1" }, { 113, "FUN2" }, { 114, "LFO1" }, { 115, "LFO1PH" }, { 116, "LFO2" },
    { 117, "Data+MP" }, { 118, "FUN 3" }, { 119, "FUN 4" }, { 120, "AMPENV" },
    { 121, "ENV2" }, { 122, "ENV3" }, { 123, "Loop St" }, { 124, "PB Rate" },
    { 125, "Atk State" }, { 126, "Rel Stat" }, { 127, "ON" }, { 128, "-ON" },
    { 129, "GKeyNum" }, { 130, "GAttVel" }, { 131, "GLowKey" }, { 132, "GHiKey" },
    { 252, "Roll Off" }, { 253, "MPrs+MW" }, { 254, "Slider 9 + Sw 9" }, { 255, "Soft Pd+ MW" }
};

// The Q texts of values 0-24, written out because they follow no single step; getQText computes
// the values above them.
const char* const qTable[] = {
    "0.010", "0.010", "0.011", "0.013", "0.014", "0.015", "0.015", "0.016", "0.018", "0.019",
    "0.020", "0.021", "0.024", "0.025", "0.028", "0.030", "0.031", "0.034", "0.035", "0.038",
    "0.040", "0.041", "0.044", "0.045", "0.048"
};

const char* const noteLetters[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

const char* const curveNames[] = { "Linear", "Compress", "Expand", "Crossfade", "Bump",
                                   "Rvrs Linear", "Rvrs Expand", "Rvrs Compress", "Rvrs Crossfade" };

/** The curve names of values 1-9, or nullptr. */
const char* curveName (int value)
{
    // Value 1 is "Linear" and 9 "Rvrs Crossfade"; 0 and values past 9 give nullptr, which lets
    // kind 377 fall through to 378.
    return value >= 1 && value <= 9 ? curveNames[value - 1] : nullptr;
}
} // namespace

//==============================================================================
juce::String getOnOffText (int value)
{
    // Any non-zero value, negatives included, reads as ON.
    return value == 0 ? "OFF" : "ON";
}

juce::String getNoteName (int note)
{
    // Integer division makes note 60 octave 5, step 0, shown as "C4" since the octave shown is one
    // below the quotient; note -12 gives octave -1 and "C-2".
    const auto octave = note / 12;
    const auto step = note - 12 * octave;
    // A negative note off a multiple of 12 leaves a negative step, so only the octave number
    // appears: -1 gives "-1".
    juce::String text (step >= 0 ? noteLetters[step] : "");
    return text + decimal ((int64_t) octave - 1);
}

//==============================================================================
juce::String ParDes::getControllerDestinationText (int value)
{
    if (auto* name = findName (controllerDestinations, value))
        return name;

    // Unlisted values below 128, negatives included, read as "MIDI n" (3 gives "MIDI 3"); unlisted
    // values of 128 and above give an empty string.
    return value < 128 ? "MIDI " + decimal (value) : juce::String();
}

juce::String ParDes::getControlSourceText (int value)
{
    if (auto* name = findName (controlSources, value))
        return name;

    // Unlisted values up to 127 read as "MIDI n"; the table stops at 132 and resumes at 252, so
    // 133-251 and values above 255 give an empty string.
    return value <= 127 ? "MIDI " + decimal (value) : juce::String();
}

juce::String ParDes::getMidiDestinationText (int value)
{
    if (value == 0)  return "None";
    if (value >= 1 && value <= 16)  return withSuffix (value, " L+M");
    // Values 17-32 name the same 16 destinations without L: 20 gives "4 M".
    if (value >= 17 && value <= 32) return withSuffix (value - 16, " M");
    if (value == 33) return "Any L+M";
    if (value == 34) return "Any M";
    return {};
}

juce::String ParDes::getSwitchZoneText (int value)
{
    if (value == 0)                 return "Switches";
    if (value >= 1 && value <= 16)  return "Arp Zone " + decimal (value);
    // Value 20 gives "CC Seq Zone 4".
    if (value >= 17 && value <= 32) return "CC Seq Zone " + decimal (value - 16);
    return {};
}

juce::String ParDes::getRiffArpZoneText (int value)
{
    if (value == 0)                 return "First Riff/Sng/Arp";
    if (value >= 1 && value <= 4)   return "Riff Zone " + decimal (value);
    // Zones 5-16 and Arp Zones 5-16 (values 22-33) are shown in brackets: 5 gives "(Riff Zone 5)",
    // 22 gives "(Arp Zone 5)".
    if (value >= 5 && value <= 16)  return "(Riff Zone " + decimal (value) + ")";
    if (value == 17)                return "Main Song";
    if (value >= 18 && value <= 21) return "Arp Zone " + decimal (value - 17);
    if (value >= 22 && value <= 33) return "(Arp Zone " + decimal (value - 17) + ")";
    if (value == 34)                return "First Riff";
    if (value == 35)                return "First Arp";
    return {};
}

juce::String ParDes::getArpVelocityText (int value)
{
    // Values 0-6 index the list; then 7-10 count Human1-4, 11-14 Chimp1-4 and 15-23 MissNotes1-9.
    if (auto* text = pickText (value, { "First", "Played", "Last", "Aftertouch", "MIDI 109", "Fixed", "Pattern" }))
        return text;
    if (value >= 7 && value <= 10)  return "Human" + decimal (value - 6);
    if (value >= 11 && value <= 14) return "Chimp" + decimal (value - 10);
    if (value >= 15 && value <= 23) return "MissNotes" + decimal (value - 14);
    return {};
}

juce::String ParDes::getQText (int value)
{
    // Each range counts units from its own start: 25 → 50 thousandths "0.050", 34 → "0.095"; 35 →
    // 10 hundredths "0.10", 45 → "0.20", 60 → "0.50" and 151 → 505 hundredths "5.05".
    if (value >= 0 && value <= 24)   return qTable[value];
    if (value >= 25 && value <= 34)  return fixedFromUnits (50 + 5 * (value - 25), 3);
    if (value >= 35 && value <= 44)  return fixedFromUnits (10 + (value - 35), 2);
    if (value >= 45 && value <= 59)  return fixedFromUnits (20 + 2 * (value - 45), 2);
    if (value >= 60 && value <= 151) return fixedFromUnits (50 + 5 * (value - 60), 2);
    return {};
}

juce::String ParDes::getRatioText (int value)
{
    // Ratios are counted in tenths: 0 → "1:1", 5 → "1.5:1", 40 → "5:1", 64 → "9.8:1", 65 → "10:1",
    // 84 → "19.5:1"; 85-89 index the fixed list, so 89 is "INF", while 90 or a negative value
    // gives an empty string.
    if (value >= 0 && value <= 39)  return shortFromTenths (10 + value) + ":1";
    if (value >= 40 && value <= 64) return shortFromTenths (50 + 2 * (value - 40)) + ":1";
    if (value >= 65 && value <= 84) return shortFromTenths (100 + 5 * (value - 65)) + ":1";
    if (auto* text = pickText ((int64_t) value - 85, { "20.0:1", "30.0:1", "50.0:1", "100.0:1", "INF" }))
        return text;
    return {};
}

juce::String ParDes::getNoteFrequencyText (int value)
{
    // Value v is MIDI note v + 12, in whole hertz with halves going up.
    static const auto frequencies = []
    {
        // Built once on the first call from equal temperament with 440 Hz at v = 57, rounded half
        // up: v = 0 gives 16 Hz.
        std::array<int, 128> table {};
        for (int v = 0; v < 128; ++v)
            table[(size_t) v] = (int) std::floor (440.0 * std::pow (2.0, (v - 57) / 12.0) + 0.5);
        return table;
    }();

    // Values -1 and -2 map to 15 and 14 Hz and -3 to -20 read "8 Hz"; any other value outside
    // 0-127 keeps hertz at 0 and reads "0 Hz".
    int hertz = 0;
    if (value >= 0 && value <= 127)
        hertz = frequencies[(size_t) value];
    else if (value == -1)
        hertz = 15;
    else if (value == -2)
        hertz = 14;
    else if (value >= -20 && value <= -3)
        return "8 Hz";

    return withSuffix (hertz, " Hz");
}

juce::String ParDes::getLongTimeText (int value)
{
    int ms;
    // The step grows with the value: 1 ms up to 59, then 2, 5, 10, 50 and 100 ms; 175 gives "500
    // mS", 225 "1000 mS" and 255 "3000 mS". Values outside 0-255 give an empty string.
    if (value >= 0 && value <= 59)         ms = value;
    else if (value >= 60 && value <= 102)  ms = 2 * value - 60;
    else if (value >= 103 && value <= 174) ms = 5 * value - 375;
    else if (value >= 175 && value <= 224) ms = 10 * value - 1250;
    else if (value >= 225 && value <= 244) ms = 50 * value - 10250;
    else if (value >= 245 && value <= 255) ms = 100 * value - 22500;
    else return {};

    return withSuffix (ms, " mS");
}

juce::String ParDes::getShortTimeText (int value)
{
    // 0-99 are tenths (5 → "0.5 mS", 20 → "2 mS"), 100-189 whole milliseconds from 10 to 99, and
    // 190-255 two-millisecond steps from 100 to 230.
    if (value >= 0 && value <= 99)    return shortFromTenths (value) + " mS";
    if (value >= 100 && value <= 189) return withSuffix (value - 90, " mS");
    if (value >= 190 && value <= 255) return withSuffix (2 * value - 280, " mS");
    return {};
}

juce::String ParDes::getKeyRateText (int value)
{
    // The rate in tenths of a key per second.
    const auto v = (int64_t) value;
    int64_t tenths;
    // Each line goes on from the previous one in a wider step: 0 → 10 tenths "1.0 Key/s", 20 →
    // "5.0", 23 → "6.0", 31 → "10.0", 70 → "100.0", 110 → "1100.0" and 127 → "3000.0"; values
    // above 127 give an empty string.
    if (v <= 20)       tenths = 10 + 2 * v;
    else if (v <= 22)  tenths = 50 + 3 * (v - 20);
    else if (v <= 31)  tenths = 60 + 5 * (v - 23);
    else if (v <= 47)  tenths = 100 + 10 * (v - 31);
    else if (v <= 59)  tenths = 260 + 20 * (v - 47);
    else if (v <= 61)  tenths = 530 + 30 * (v - 60);
    else if (v <= 70)  tenths = 600 + 50 * (v - 62);
    else if (v <= 86)  tenths = 1000 + 100 * (v - 70);
    else if (v <= 98)  tenths = 2800 + 200 * (v - 87);
    else if (v <= 100) tenths = 5300 + 300 * (v - 99);
    else if (v <= 109) tenths = 6000 + 500 * (v - 101);
    else if (v <= 125) tenths = 11000 + 1000 * (v - 110);
    else if (v <= 127) tenths = 28000 + 2000 * (v - 126);
    else return {};

    return fixedFromUnits (tenths, 1) + " Key/s";
}

juce::String ParDes::getCentsText (int value)
{
    // The instrument's pitch offset scale; it is not symmetric around 0.
    const auto v = (int64_t) value;
    int64_t cents;
    // Positive values count one cent each up to 19, then steps of 2, 5, 10, 20, 50 and 100 cents,
    // so 46 → 110, 77 → 1000 and 117 → 5000; negative values have their own lines, -46 → -110 and
    // -77 → -1000. Above 123 the text is empty.
    if (v <= -119)      cents = 500 * v + 54300;
    else if (v == -118) cents = -5300;
    else if (v <= -77)  cents = 100 * v + 6700;
    else if (v <= -65)  cents = 50 * v + 2850;
    else if (v <= -55)  cents = 20 * v + 900;
    else if (v <= -45)  cents = 10 * v + 350;
    else if (v <= -35)  cents = 5 * v + 125;
    else if (v <= -20)  cents = 2 * v + 20;
    else if (v <= 19)   cents = v;
    else if (v <= 34)   cents = 2 * v - 18;
    else if (v <= 45)   cents = 5 * v - 120;
    else if (v <= 55)   cents = 10 * v - 350;
    else if (v <= 65)   cents = 20 * v - 900;
    else if (v <= 77)   cents = 50 * v - 2850;
    else if (v <= 117)  cents = 100 * v - 6700;
    else if (v == 118)  cents = 5300;
    else if (v <= 121)  cents = 500 * v - 54000;
    else if (v == 122)  cents = 6700;
    else if (v == 123)  cents = 7200;
    else return {};

    return withSuffix (cents, " ct");
}

//==============================================================================
juce::String ParDes::getValueText1xx (int displayKind, int value)
{
    // Widened once so the formulas and negations below stay in 64 bits.
    const auto v = (int64_t) value;

    switch (displayKind)
    {
        case 103: return getKeyRateText (value);
        case 104: return getCentsText (value);
        case 105: return getControllerDestinationText (value);
        case 106:
            if (value == 0) return "Fixed";
            if (value == 1) return "+MIDI";
            return getKeyRateText (value);
        // Kind 107 shows the side of centre: -3 gives "L: 3" and 4 gives "R: 4".
        case 107:
            if (value == 0) return "< 0 >";
            return value > 0 ? "R: " + decimal (v) : "L: " + decimal (-v);
        case 108: return withSuffix (v, " dB");
        case 109:
            if (auto* text = pickText (value, { "OFF", "Talm 1", "Talm 2" }))
                return text;
            // Past the three names the value itself is shown in decibels: 5 gives "5 dB".
            return withSuffix (v, " dB");
        case 117: return {};
        // 96 is the 0 dB point: 90 gives "-6 dB", while 0 reads OFF.
        case 118:
        case 119: return value == 0 ? juce::String ("OFF") : withSuffix (v - 96, " dB");
        case 120: return value == 0 ? "Pre" : "Post";
        case 121: return value == 0 ? "MAIN" : "SEC.";
        case 122: return getOnOffText (value);
        case 123: case 124: case 125: return {};
        case 126:
            if (value == 0) return "dB";
            if (value == 1) return "%";
            return withSuffix (v - 96, " dB");
        case 127: return {};
        case 130:
            if (value < 0) return "Current";
            return value == 0 ? juce::String ("Auto") : "Channel " + decimal (v);
        // After the three named modes the numbers start one lower: 5 gives "4".
        case 131:
            if (value < 0) return "Switch";
            if (auto* text = pickText (value, { "Arp", "CC Sequencer", "Note/Chords" }))
                return text;
            return decimal (v - 1);
        case 132:
            // Letter and octave with a blank between them, unlike the note names.
            if (value < 0) return "None";
            // Reached only for value ≥ 0, so value % 12 is a valid index; 60 gives "C 4".
            return juce::String (noteLetters[value % 12]) + " " + decimal (v / 12 - 1);
        case 134: return value == 0 ? "Off" : "On";
        case 135:
            if (value < 0) return "Per Note";
            return value == 0 ? juce::String ("Auto") : decimal (v);
        // Kinds not listed, including those of other ranges, show the plain number.
        default: return decimal (v);
    }
}

juce::String ParDes::getValueText2xx (int displayKind, int value)
{
    const auto v = (int64_t) value;

    switch (displayKind)
    {
        case 204: case 254: case 259:
            return getCentsText (value);
        case 206: return value == 0 ? "OFF" : "ON";
        case 207: case 255:
            return withSuffix (v, " ST");
        case 209: case 210: case 211: case 212: case 213: case 214: case 243: case 249: case 252:
            return getControllerDestinationText (value);
        case 245: return withSuffix (v, " dB");
        case 256: return withSuffix (v, " ct");
        case 260: return getOnOffText (value);
        case 261: return value == 0 ? "Pre" : "Post";
        case 200: case 201: case 215: case 220: case 241: case 262:
            return decimal (v);
        default:
            // Only kinds 264 and up fall back to the plain number; an unlisted kind below 264
            // gives an empty string, unlike the other families.
            if (displayKind >= 264)
                return decimal (v);
            return {};
    }
}

juce::String ParDes::getValueText3xx (int displayKind, int value)
{
    const auto v = (int64_t) value;

    switch (displayKind)
    {
        // Kinds 303-305 name values 0 and 1 and show any other value as a short time: 303 with 2
        // gives "0.2 mS".
        case 303:
            if (auto* text = pickText (value, { "MASTER", "MULTI" })) return text;
            return getValueText3xx (306, value);
        case 304:
            if (auto* text = pickText (value, { "EQ=>Compressor", "Compressor=>EQ" })) return text;
            return getValueText3xx (306, value);
        case 305:
            if (auto* text = pickText (value, { "Master FX Enabled", "Master FX Bypassed" })) return text;
            return getValueText3xx (306, value);
        case 306: return getShortTimeText (value);
        case 307: return getLongTimeText (value);
        case 308: return getQText (value);
        case 309: return getNoteFrequencyText (value);
        case 310: return getRatioText (value);
        case 311:
            // Half-decibel steps, except the lowest range which counts whole decibels.
            if (value == -128) return "OFF";
            // -127 to -96 count whole decibels from -79 to -48 ((v + 48) × 10 tenths, so -100
            // gives "-52.0 dB"); from -95 on the value counts half decibels, so -95 gives "-47.5
            // dB" and 4 gives "2.0 dB".
            if (value >= -127 && value <= -96) return fixedFromUnits ((v + 48) * 10, 1) + " dB";
            return fixedFromUnits (v * 5, 1) + " dB";
        case 312: return textOrEmpty (pickText (value, { "OUT", "IN", "RIGHT" }));
        case 313: return textOrEmpty (pickText (value, { "L+R", "LEFT", "RIGHT" }));
        case 314: return textOrEmpty (pickText (value, { "(L + R) / 2", "LEFT", "RIGHT" }));
        case 315: return textOrEmpty (pickText (value, { "N", "(Y)", "Y" }));
        case 317: return textOrEmpty (pickText (value, { "Auto", "A", "B" }));
        case 318:
            if (auto* text = pickText (value, { "NO", "YES" })) return text;
            return getValueText3xx (319, value);
        case 319: case 337:
            return getControllerDestinationText (value);
        case 320: return textOrEmpty (pickText (value, { "Zone Mutes ", "WX2 Control", "Once" }));
        case 321: return textOrEmpty (pickText (value, { "None", "Forever", "Once" }));
        // Channels are stored from 0: 0 gives "Channel 1".
        case 324: return "Channel " + decimal (v + 1);
        case 327:
            switch (value)
            {
                case 1: return "Muted";
                case 2: return "Active";
                case 5: return "Solo + Muted";
                case 6: return "Solo";
                default: return {};
            }
        case 328:
            // Index 0 holds nullptr, so value 0 reads empty like an out-of-range value.
            return textOrEmpty (pickText (value, { nullptr, "LOCAL", "MIDI", "MIDI+LOCAL", "USB_MIDI", "USB_MIDI+LOCAL",
                                                   "USB_MIDI MIDI", "USB_MIDI+MIDI+LOCAL" }));
        case 329: return textOrEmpty (pickText (value, { "---", "Ctl 0", "Ctl 32", "Ctl 0/32", "V9130" }));
        case 330: return value == -1 ? juce::String ("NONE") : decimal (v);
        case 331: return withSuffix (v, " ST");
        case 332:
            return textOrEmpty (pickText (value, { "OFF", "Linear", "1 of 2", "2 of 2", "1 of 3", "2 of 3", "3 of 3",
                                                   "1 of 4", "2 of 4", "3 of 4", "4 of 4", "Inverse", "Constant" }));
        case 333: case 366:
            return withSuffix (v, "%");
        case 336: return textOrEmpty (curveName (value));
        case 338: return {};
        case 339:
            if (auto* text = pickText (value, { "Absolute", "Relative" })) return text;
            // The chains end at kind 384: 339 with 5 reads curve "Bump" through 377; with -1, 377
            // and 378 have nothing and 379 gives "NONE"; with 10, 379 has nothing too and 384
            // gives "10".
            return getValueText3xx (377, value);
        case 340:
            if (auto* text = pickText (value, { "One Section", "Three Sections" })) return text;
            return getValueText3xx (377, value);
        case 341: case 342: case 343:
            return {};
        case 344: return value == 0 ? juce::String ("OFF") : "Arp " + decimal (v);
        case 352: return value < 0 ? juce::String ("PROG") : withSuffix (v, " ST");
        case 353: return value < 0 ? juce::String ("PROG") : withSuffix (v, " ct");
        case 354: return value < 0 ? juce::String ("NONE") : decimal (v);
        case 355:
            if (value == 0) return "First Available";
            if (value >= 1 && value <= 16) return "Riff " + decimal (v);
            if (value == 17) return "Main Seq.";
            if (value >= 18 && value <= 33) return "Arp " + decimal (v - 17);
            if (value == 34) return "First Riff Avl";
            if (value == 35) return "First Arp Avl";
            return {};
        case 356: return "1/" + decimal (v);
        case 357:
            return textOrEmpty (pickText (value, { "-----", "Down Beat", "Any Beat", "DownBeat Wait", "Any Beat Wait",
                                                   "Start", "Loop", "Stop", "Start Wait", "Loop Wait", "Stop Wait" }));
        // -1 means all; other values are shown one higher, 0 as "1".
        case 358: return value == -1 ? juce::String ("ALL") : decimal (v + 1);
        case 359: return withSuffix (v, " bpm");
        case 363: return value < 0 ? juce::String ("NONE") : getNoteName (value);
        case 364: return value == -1 ? juce::String ("PRG") : decimal (v);
        case 365: return getOnOffText (value);
        case 367: case 369:
            return {};
        case 368: return textOrEmpty (pickText (value, { "Internal", "External" }));
        case 370: return value == 0 ? juce::String ("AUTO") : decimal (v);
        case 371:
            if (auto* text = pickText (value, { "This Zone", "All Zones" })) return text;
            // Kinds 371-373 name values 0 and 1; 2 falls through to 375 and reads "PRE", and
            // values of 3 or more read empty.
            return getValueText3xx (375, value);
        case 372:
            if (auto* text = pickText (value, { "Start/Stop", "One Shot" })) return text;
            return getValueText3xx (375, value);
        case 373:
            if (auto* text = pickText (value, { "Parameter", "Controller" })) return text;
            return getValueText3xx (375, value);
        case 375: return textOrEmpty (pickText (value, { "PRG", "POST", "PRE" }));
        case 376:
            if (value < 1) return "None";
            if (value <= 16) return withSuffix (v, " Local + MIDI");
            // Values 17-32 repeat 1-16 as MIDI only: 20 gives "4 MIDI".
            if (value <= 32) return withSuffix (v - 16, " MIDI");
            if (value == 33) return "Any Local + MIDI";
            if (value == 34) return "Any MIDI";
            return {};
        case 377:
            if (auto* text = curveName (value)) return text;
            return getValueText3xx (378, value);
        case 378:
            if (auto* text = pickText (value, { "Momentary", "Toggled" })) return text;
            return getValueText3xx (379, value);
        case 379:
            // The shift by one lets -1 index the list: -1 NONE, 0 OFF, 1 ON.
            if (auto* text = pickText ((int64_t) value + 1, { "NONE", "OFF", "ON" })) return text;
            return getValueText3xx (384, value);
        case 380:
            // -2, -1 and 0 read SEQUENCE, MULTI and EXTERNAL; any other value, higher or lower,
            // reads "BPM".
            if (auto* text = pickText ((int64_t) value + 2, { "SEQUENCE", "MULTI", "EXTERNAL" })) return text;
            return "BPM";
        case 381: return getControlSourceText (value);
        case 382:
            if (auto* text = pickText ((int64_t) value + 1, { "OFF", "MIDI CC", "Notes/Chord" })) return text;
            return getValueText3xx (384, value);
        case 383:
            if (auto* text = pickText (value, { "Both", "Only SW" })) return text;
            return getValueText3xx (384, value);
        case 384:
            if (value < 0) return "PER KEY";
            return value == 0 ? juce::String ("AUTO") : decimal (v);
        case 385: return value == 0 ? "Traditional" : "Fixed";
        case 386: return getSwitchZoneText (value);
        case 387: return withSuffix (v - 1, " dB");
        case 388: return getMidiDestinationText (value);
        case 389:
            if (auto* text = pickText (value, { "AUTO", "A", "B" })) return text;
            return decimal (v);
        default:
            return decimal (v);
    }
}

juce::String ParDes::getValueText5xx (int displayKind, int value)
{
    const auto v = (int64_t) value;

    switch (displayKind)
    {
        case 500: return value == 0 ? "OFF" : "ON";
        case 501:
            return textOrEmpty (pickText (value, { "Keys", "Overplay", "Arpeg", "Add", "Auto", "Pedals", "AutoHold",
                                                   "1NoteAuto", "1NoteAutoLow", "1NoteAutoHi" }));
        case 502:
            return textOrEmpty (pickText (value, { "Played", "Upwards", "Downwards", "UpDown", "UpDown Repeat", "Random",
                                                   "Shuffle", "Walking", "Simultaneous" }));
        case 504: return "1/" + decimal (v);
        // The shift by one maps -1 to Off, 0 to Classic and 1 to Step Sequencer.
        case 505: return textOrEmpty (pickText ((int64_t) value + 1, { "Off", "Classic", "Step Sequencer" }));
        case 506:
            return textOrEmpty (pickText (value, { "Stop", "Reset", "Unipolar", "Bipolar", "Float Reset",
                                                   "Float Unipolar", "Float Bipolar" }));
        case 507: return value == 0 ? "Fixed" : "Pattern";
        case 508: return textOrEmpty (pickText (value, { "Alg", "Pattern" }));
        case 509: return withSuffix (v, "%");
        case 511: return getArpVelocityText (value);
        case 512: return withSuffix (v, " ST");
        case 513:
            // Both -1 and 0 read NONE; values of 8 and above show the plain number.
            if (value == -1) return "NONE";
            if (auto* text = pickText (value, { "NONE", "Long-Short", "Long-2Short", "Long-3Short", "6 Short",
                                                "8 Short", "12 Short", "16 Short" }))
                return text;
            return decimal (v);
        // Tempos below 20, negatives included, read "System".
        case 515: return value < 20 ? juce::String ("System") : withSuffix (v, " bpm");
        // Value 5 gives ".05" and 12 gives ".12".
        case 516: return (value < 10 ? ".0" : ".") + decimal (v);
        case 518: return value < 0 ? juce::String ("NONE") : getNoteName (value);
        case 519:
            // Values 0-2 take the beat names first, so 1 reads "Down Beat" and only values from 3
            // on reach the zone texts, 3 giving "Riff Zone 3".
            if (auto* text = pickText (value, { "NONE", "Down Beat", "Any Beat" })) return text;
            return getRiffArpZoneText (value);
        case 520: return getRiffArpZoneText (value);
        default:
            return decimal (v);
    }
}
