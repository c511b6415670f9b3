/*
 * Turns each block of the host's transport into MIDI clock events in the caller's buffer: timing
 * clock on a grid of samples, plus stop, song position and continue when the transport stops,
 * jumps or nears a loop end. A jump is found by comparing the block's start with lastPosition, the
 * previous block's last sample. pending carries owed messages across blocks, and running tells
 * whether the last block played.
 */
#include "core/MidiClockGenerator.h"

#include <cmath>

namespace
{
// Bit flags of pending. continueDue means a continue is owed at the next sixteenth boundary.
// loopStopSent means a stop already went out before the loop end, and it clears only where pending
// is reassigned.
constexpr uint8_t continueDue = 2;
constexpr uint8_t loopStopSent = 1;

int64_t roundHalfUp (double x) noexcept
{
    return (int64_t) std::floor (x + 0.5);
}
} // namespace

MidiClockGenerator::MidiClockGenerator()
    : clockMessage (0xF8),
      continueMessage (0xFB),
      stopMessage (0xFC),
      songPositionMessage (0xF2, 0x00, 0x00)
{
}

void MidiClockGenerator::addSongPosition (double quarterNotes, juce::MidiBuffer* buffer)
{
    if (buffer == nullptr)
        return;

    // Song position counts sixteenths, rounded up, as 14 bits with the low part first: 2.3
    // quarters give 10 (bytes 10, 0), and 50 quarters give 200 (bytes 72, 1).
    const auto sixteenths = (int64_t) std::ceil (quarterNotes * 4.0);
    songPositionMessage = juce::MidiMessage (0xF2, (int) (sixteenths & 0x7F), (int) ((sixteenths >> 7) & 0x7F));
    buffer->addEvent (songPositionMessage, 0);
}

void MidiClockGenerator::generate (const juce::AudioPlayHead::CurrentPositionInfo& info, juce::MidiBuffer* buffer,
                                   int numSamples, double rate)
{
    if (buffer == nullptr || numSamples <= 0)
        return;

    const double bpm = info.bpm;
    const double q = info.ppqPosition;

    // A host that reports no usable tempo, rate or position gives no clock and leaves
    // the state as it was, rather than dividing by zero.
    if (! (bpm > 0.0) || ! std::isfinite (bpm) || ! (rate > 0.0) || ! std::isfinite (rate) || ! std::isfinite (q))
        return;

    // b is quarter notes per sample, and the tolerance is the distance of jumpTolerance seconds of
    // play. At 120 bpm and 48 kHz that is 48 samples, or 0.002 quarter notes.
    const double b = bpm / 60.0 / rate;
    const double tolerance = rate * jumpTolerance * b;
    const bool jump = q < lastPosition - tolerance || q > lastPosition + tolerance;
    const bool playing = info.isPlaying || info.isRecording;

    if (! playing)
    {
        if (running || jump)
        {
            buffer->addEvent (stopMessage, 0);
            addSongPosition (q, buffer);
        }

        lastPosition = q;
        pending = continueDue;
        running = false;
        return;
    }

    if (! running)
    {
        // Play starts from the next sixteenth, which is also where an owed continue goes out.
        nextBoundary = std::ceil (q * 4.0) / 4.0;
        if (jump)
            addSongPosition (nextBoundary, buffer);
    }
    else if (jump)
    {
        nextBoundary = std::ceil (q * 4.0) / 4.0;
        if (pending == 0)
            buffer->addEvent (stopMessage, 0);
        addSongPosition (q, buffer);
        pending = continueDue;
    }

    // The grid counts samples from the song start. At 120 bpm and 48 kHz a clock lasts 1000
    // samples, and q = 1.0 starts at sample 24000, so a tick falls at i = 0.
    const auto blockStart = roundHalfUp (q * 60.0 / bpm * rate);
    // A clock period that rounds below one sample still ticks once per sample.
    const auto samplesPerClock = juce::jmax ((int64_t) 1, (int64_t) std::nearbyint (rate * 60.0 / (bpm * 24.0)));
    const bool looping = info.isLooping && info.ppqLoopStart != info.ppqLoopEnd;

    for (int i = 0; i < numSamples; ++i)
    {
        const double f = q + i * b;
        lastPosition = f;

        // nextBoundary stays put within the block, so this branch runs on every later sample, and
        // the flags send each message only once.
        if (f >= nextBoundary)
        {
            if ((pending & continueDue) != 0)
            {
                buffer->addEvent (continueMessage, i);
                pending = (uint8_t) (pending & ~continueDue);
            }

            if (looping)
            {
                const auto distance = roundHalfUp (std::abs (info.ppqLoopEnd - f) * 60.0 / bpm * rate);
                if ((pending & loopStopSent) == 0 && distance <= samplesPerClock)
                {
                    buffer->addEvent (stopMessage, i);
                    pending = (uint8_t) (pending | loopStopSent);
                }
            }
        }

        if (enabled && (blockStart + i) % samplesPerClock == 0)
            buffer->addEvent (clockMessage, i);
    }

    running = true;
}
