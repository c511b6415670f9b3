/*
 * Drives MidiClockGenerator over a simulated transport and checks which real-time messages it
 * emits and at which absolute sample. ClockRun calls generate once per block with the host
 * position and stores each output event with the block's start added. It then advances the song
 * position by the block's length in quarter notes, as a host would between blocks. Some tests set
 * the generator's lastPosition, running, pending or enabled fields directly, so they can start
 * from a chosen state.
 */
#include <gtest/gtest.h>

#include "core/MidiClockGenerator.h"

namespace
{
struct ClockEvent
{
    int64_t sample; // absolute sample of the song run
    std::vector<uint8_t> bytes;
};

/** Drives a generator block by block over a simulated transport. */
struct ClockRun
{
    // Starts from the default host position with the chosen tempo, and reserves the buffer before
    // any block runs.
    ClockRun (double rateToUse, double bpmToUse) : rate (rateToUse)
    {
        info.resetToDefault();
        info.bpm = bpmToUse;
        buffer.ensureSize (4096);
    }

    // A block covers n × bpm / 60 / rate quarter notes: 512 samples at 120 bpm and 48 kHz advance
    // about 0.0213. The position moves only while playing, as with a stopped transport.
    void block (int n)
    {
        buffer.clear();
        generator.generate (info, &buffer, n, rate);
        for (const auto meta : buffer)
            events.push_back ({ sampleCount + meta.samplePosition, std::vector<uint8_t> (meta.data, meta.data + meta.numBytes) });
        sampleCount += n;
        if (info.isPlaying)
            info.ppqPosition += n * info.bpm / 60.0 / rate;
    }

    // Picks events by their first byte: 0xF8 clock, 0xFA start, 0xFB continue, 0xFC stop and 0xF2
    // song position.
    std::vector<ClockEvent> withStatus (uint8_t status) const
    {
        std::vector<ClockEvent> out;
        for (const auto& e : events)
            if (e.bytes[0] == status)
                out.push_back (e);
        return out;
    }

    double rate;
    MidiClockGenerator generator;
    juce::AudioPlayHead::CurrentPositionInfo info;
    juce::MidiBuffer buffer;
    std::vector<ClockEvent> events;
    int64_t sampleCount = 0;
};
} // namespace

TEST (MidiClockGenerator, TimingClockFollowsTheSongGrid)
{
    ClockRun run (48000.0, 120.0);
    run.info.isPlaying = true;
    for (int b = 0; b < 10; ++b)
        run.block (512);

    const auto clocks = run.withStatus (0xF8);
    ASSERT_GE (clocks.size(), 5u);
    for (size_t i = 0; i < clocks.size(); ++i)
        EXPECT_EQ (clocks[i].sample, (int64_t) i * 1000);
    EXPECT_TRUE (run.withStatus (0xFA).empty());
}

TEST (MidiClockGenerator, ClockPeriodRoundsToNearest)
{
    ClockRun run (44100.0, 120.0); // 918.75 samples per clock
    run.info.isPlaying = true;
    for (int b = 0; b < 8; ++b)
        run.block (512);

    const auto clocks = run.withStatus (0xF8);
    ASSERT_GE (clocks.size(), 3u);
    // A quarter note is 22050 samples, and 22050 / 24 = 918.75, so the gap between the first two
    // clocks is 919.
    EXPECT_EQ (clocks[1].sample - clocks[0].sample, 919);
}

TEST (MidiClockGenerator, StopSendsStopAndSongPositionThenContinueOnTheBoundary)
{
    ClockRun run (48000.0, 120.0);
    run.generator.lastPosition = 3.3;
    run.generator.running = true;
    run.info.ppqPosition = 3.3;
    run.info.isPlaying = false;
    run.block (256);

    ASSERT_GE (run.events.size(), 2u);
    EXPECT_EQ (run.events[0].bytes, (std::vector<uint8_t> { 0xFC }));
    // 3.3 quarter notes are 13.2 sixteenths. The song position names 14, the next sixteenth
    // boundary, as a 14-bit value in two 7-bit bytes, low byte first.
    EXPECT_EQ (run.events[1].bytes, (std::vector<uint8_t> { 0xF2, 14, 0 }));
    EXPECT_EQ (run.events[1].sample, 256 * 0);

    // Starting from the same place: no song position, continue where 3.5 is reached.
    run.events.clear();
    run.info.isPlaying = true;
    for (int b = 0; b < 40; ++b)
        run.block (256);

    EXPECT_TRUE (run.withStatus (0xF2).empty());
    const auto continues = run.withStatus (0xFB);
    ASSERT_EQ (continues.size(), 1u);
    // 0.2 quarter notes at 120 bpm and 48 kHz is 4800 samples after the start.
    EXPECT_EQ (continues[0].sample, 256 + 4800);
}

TEST (MidiClockGenerator, StartingElsewhereSendsTheNewSongPositionFirst)
{
    ClockRun run (48000.0, 120.0);
    run.generator.lastPosition = 3.3;
    run.generator.pending = 2;
    run.info.ppqPosition = 8.0;
    run.info.isPlaying = true;
    run.block (256);

    ASSERT_FALSE (run.events.empty());
    // 8.0 quarter notes are 32 sixteenths. The song position comes first, then one continue, with
    // no stop in between.
    EXPECT_EQ (run.events[0].bytes, (std::vector<uint8_t> { 0xF2, 32, 0 }));
    EXPECT_EQ (run.withStatus (0xFB).size(), 1u);
    EXPECT_TRUE (run.withStatus (0xFC).empty());
}

TEST (MidiClockGenerator, SongPositionCarriesFourteenBits)
{
    MidiClockGenerator generator;
    juce::MidiBuffer buffer;
    generator.addSongPosition (50.0, &buffer); // 200 sixteenths
    ASSERT_EQ (buffer.getNumEvents(), 1);
    const auto meta = *buffer.begin();
    // Splits 200 sixteenths into 7-bit bytes: 200 = 1 × 128 + 72, so the low byte 72 comes before
    // 1.
    EXPECT_EQ (std::vector<uint8_t> (meta.data, meta.data + meta.numBytes), (std::vector<uint8_t> { 0xF2, 72, 1 }));
}

TEST (MidiClockGenerator, LoopEndStopsOnceAndTheJumpBackContinues)
{
    ClockRun run (48000.0, 120.0);
    run.info.isPlaying = true;
    run.info.isLooping = true;
    run.info.ppqLoopStart = 4.0;
    run.info.ppqLoopEnd = 8.0;
    run.info.ppqPosition = 4.0;
    run.block (500);

    // Runs 500-sample blocks until the position reaches the loop end.
    while (run.info.ppqPosition < 8.0)
        run.block (500);

    const auto stops = run.withStatus (0xFC);
    ASSERT_EQ (stops.size(), 1u);
    // 8.0 quarter notes lie 96000 samples after the loop start of this run.
    EXPECT_GE (stops[0].sample, 96000 - 1000);
    // The stop must fall within one clock period, 1000 samples, before the loop end.
    EXPECT_LT (stops[0].sample, 96000);

    run.events.clear();
    run.info.ppqPosition = 4.0;
    run.block (500);
    run.block (500);
    ASSERT_FALSE (run.withStatus (0xF2).empty());
    // Back at the loop start, 4.0 quarter notes give song position 16 sixteenths, followed by one
    // continue and no second stop.
    EXPECT_EQ (run.withStatus (0xF2)[0].bytes, (std::vector<uint8_t> { 0xF2, 16, 0 }));
    EXPECT_EQ (run.withStatus (0xFB).size(), 1u);
    EXPECT_TRUE (run.withStatus (0xFC).empty());
}

TEST (MidiClockGenerator, FirstBlockWhilePlayingSendsSongPositionButNoContinue)
{
    ClockRun run (48000.0, 120.0);
    run.info.isPlaying = true;
    run.info.ppqPosition = 2.0;
    run.block (512);

    EXPECT_EQ (run.withStatus (0xF2).size(), 1u);
    // With no earlier block, the first playing block gives a song position and clocks but no
    // continue.
    EXPECT_TRUE (run.withStatus (0xFB).empty());
    EXPECT_FALSE (run.withStatus (0xF8).empty());
}

TEST (MidiClockGenerator, DisabledGivesNoTimingClock)
{
    ClockRun run (48000.0, 120.0);
    run.generator.enabled = false;
    run.info.isPlaying = true;
    for (int b = 0; b < 10; ++b)
        run.block (512);
    EXPECT_TRUE (run.withStatus (0xF8).empty());
}

TEST (MidiClockGenerator, DegenerateTempoAndRateNeitherDivideByZeroNorSpin)
{
    struct Case
    {
        double bpm, rate;
    };
    // Covers zero, negative, huge, infinite and NaN tempos and a zero sample rate. Two 64-sample
    // blocks, one playing and one stopped, must give at most 256 events for each case.
    const Case cases[] = { { 0.0, 48000.0 }, { -10.0, 48000.0 }, { 120.0, 0.0 },
                           { 1.0e9, 48000.0 }, { std::numeric_limits<double>::infinity(), 48000.0 },
                           { std::numeric_limits<double>::quiet_NaN(), 44100.0 } };

    for (const auto& c : cases)
    {
        ClockRun run (c.rate, c.bpm);
        run.info.isPlaying = true;
        run.block (64);
        run.info.isPlaying = false;
        run.block (64);
        EXPECT_LE (run.events.size(), 256u) << c.bpm << " " << c.rate;
    }
}
