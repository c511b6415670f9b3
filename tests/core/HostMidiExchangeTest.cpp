/*
 * Checks two static helpers of HostMidiExchange. One turns a single host MIDI message into the
 * state codes queued on a fresh MidiCntrState; the other spreads queued events over an audio
 * block's sample positions. Each test runs a table of inputs against expected outputs, so a new
 * case is one more row.
 */
#include <gtest/gtest.h>

#include "core/HostMidiExchange.h"
#include "core/MidiCntrState.h"

namespace
{
// Translates into a new state on each call so codes from earlier messages never mix in, and
// returns the queued stateCodes as plain words for comparison.
std::vector<uint32_t> codesOf (const juce::MidiMessage& message)
{
    MidiCntrState state;
    HostMidiExchange::translateHostMidiEvent (state, message);
    std::vector<uint32_t> codes;
    for (auto c : state.stateCodes)
        codes.push_back ((uint32_t) c);
    return codes;
}
} // namespace

TEST (HostMidiExchange, TranslatesHostMessagesToStateCodes)
{
    struct Case
    {
        juce::MidiMessage message;
        std::vector<uint32_t> codes;
    };
    // Each code packs the status, a channel field and two data bytes, one byte each from high to
    // low. A note-on with velocity 0 becomes a note-off with its velocity cleared. Controller 0,
    // poly pressure, channel pressure and timing clock queue nothing. Pitch bend joins its two
    // 7-bit bytes: LSB 0x00 and MSB 0x40 give 0x40 << 7 = 0x2000.
    const Case cases[] = {
        { juce::MidiMessage (0x90, 60, 100), { 0x90003C64 } },
        { juce::MidiMessage (0x92, 60, 0), { 0x80023C00 } },
        { juce::MidiMessage (0x81, 61, 30), { 0x80013D00 } },
        { juce::MidiMessage (0xB0, 1, 64), { 0xB0000140 } },
        { juce::MidiMessage (0xB1, 32, 2), { 0xB0022002 } },
        { juce::MidiMessage (0xB0, 0, 5), {} },
        { juce::MidiMessage (0xB4, 7, 99), { 0xB0050763 } },
        { juce::MidiMessage (0xE3, 0x00, 0x40), { 0xE0032000 } },
        { juce::MidiMessage (0xE0, 0x7F, 0x7F), { 0xE0003FFF } },
        { juce::MidiMessage (0xC2, 5), { 0xC0030005 } },
        { juce::MidiMessage (0xA0, 60, 10), {} },
        { juce::MidiMessage (0xD0, 10), {} },
        { juce::MidiMessage (0xF8), {} },
    };

    for (const auto& c : cases)
        EXPECT_EQ (codesOf (c.message), c.codes) << juce::String::toHexString (c.message.getRawData(), c.message.getRawDataSize());
}

TEST (HostMidiExchange, AllNotesOffReleasesEveryKey)
{
    // Controller 123 queues its own code first, then one note-off per key.
    const auto codes = codesOf (juce::MidiMessage (0xB1, 123, 0));
    ASSERT_EQ (codes.size(), 129u);
    EXPECT_EQ (codes[0], 0xB0027B00u);
    for (uint32_t k = 0; k < 128; ++k)
        EXPECT_EQ (codes[1 + k], 0x80010000u | (k << 8));
}

TEST (HostMidiExchange, SpreadsQueuedEventsByArrivalTime)
{
    struct Case
    {
        std::vector<int> times;
        int numSamples;
        std::vector<int> positions;
    };
    // Positions keep the spacing of the times measured from the first event: 5 of 10 time units
    // gives 233, about half of 465. A single event, equal times or a one-sample block put every
    // event at 0.
    const Case cases[] = {
        { { 1000, 1005, 1010 }, 512, { 0, 233, 465 } },
        { { 0, 1, 7 }, 100, { 0, 12, 88 } },
        { { 5000 }, 64, { 0 } },
        { { 10, 10, 10 }, 64, { 0, 0, 0 } },
        { { 0, 499 }, 1, { 0, 0 } },
    };

    for (const auto& c : cases)
    {
        juce::MidiBuffer queue, out;
        for (auto t : c.times)
            queue.addEvent (juce::MidiMessage (0x90, 60, 100), t);

        HostMidiExchange::spreadQueuedEvents (queue, out, c.numSamples);

        std::vector<int> positions;
        for (const auto meta : out)
            positions.push_back (meta.samplePosition);
        EXPECT_EQ (positions, c.positions);
    }
}
