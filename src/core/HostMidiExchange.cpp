/*
 * Turns one host MIDI message into the StateCodes the editor reads, built from its status, its
 * channel and up to two data bytes. It also lays queued instrument events over a block by mapping
 * their millisecond stamps linearly from the first stamp to the last.
 */
#include "core/HostMidiExchange.h"

#include <cmath>

#include "core/MidiCntrState.h"

void HostMidiExchange::translateHostMidiEvent (MidiCntrState& state, const juce::MidiMessage& m)
{
    const auto* data = m.getRawData();
    const auto size = m.getRawDataSize();
    if (size < 1)
        return;

    const int status = data[0];
    const int type = status & 0xF0;
    // System messages carry no channel and get 0xFF in its place.
    const int ch = status >= 0xF0 ? 0xFF : (status & 0x0F);
    const int d1 = size > 1 ? data[1] : 0;
    const int d2 = size > 2 ? data[2] : 0;

    switch (type)
    {
        case 0x90:
            // A note-on with velocity 0 is posted as a note-off, since MIDI treats it as one.
            if (d2 > 0)
                state.postStateCode (MidiCntrState::makeStateCode (0x90, ch, d1, d2));
            else
                state.postStateCode (MidiCntrState::makeStateCode (0x80, ch, d1, 0));
            break;

        case 0x80:
            state.postStateCode (MidiCntrState::makeStateCode (0x80, ch, d1, 0));
            break;

        case 0xB0:
            // Notes, controller 1 and pitch bend count the channel from 0; the other
            // controllers and program changes count it from 1.
            if (d1 == 1)
                state.postStateCode (MidiCntrState::makeStateCode (0xB0, ch, 1, d2));
            else if (d1 == 0 || d1 >= 128)
                break;
            else
            {
                // Controller 123, all notes off, is posted and then followed by a note-off for
                // each key 0..127 on the 0-based channel.
                state.postStateCode (MidiCntrState::makeStateCode (0xB0, ch + 1, d1, d2));
                if (d1 == 123)
                    for (int k = 0; k < 128; ++k)
                        state.postStateCode (MidiCntrState::makeStateCode (0x80, ch, k, 0));
            }
            break;

        case 0xE0:
            // Pitch bend is packed by hand: its 14-bit value is d1 + 128 × d2, so d1 0 and d2 64
            // give 8192, the centre.
            state.postStateCode ((int) ((0xE0u << 24) | ((uint32_t) ch << 16) | (uint32_t) ((d1 & 0x7F) + 128 * (d2 & 0x7F))));
            break;

        case 0xC0:
            if (d1 < 128)
                state.postStateCode (MidiCntrState::makeStateCode (0xC0, ch + 1, 0, d1));
            break;

        default:
            break;
    }
}

void HostMidiExchange::spreadQueuedEvents (const juce::MidiBuffer& queue, juce::MidiBuffer& out, int numSamples)
{
    if (queue.isEmpty() || numSamples <= 0)
        return;

    const int64_t t0 = queue.getFirstEventTime();
    const int64_t t1 = queue.getLastEventTime();
    // Times are kept in order by the queue; the span is guarded all the same.
    const int64_t span = juce::jmax ((int64_t) 1, t1 - t0 + 1);
    // Stamps 10 and 19 give a span of 10 ms. Over 480 samples that is 48 per ms, so the event at
    // 19 lands at 9 × 48 = 432 and the one at 10 lands at 0.
    const double samplesPerMs = (double) numSamples / (double) span;

    for (const auto meta : queue)
    {
        const auto offset = (double) ((int64_t) meta.samplePosition - t0);
        const auto position = (int64_t) std::nearbyint (samplesPerMs * offset);
        // The clamp keeps a rounded position inside 0..numSamples - 1.
        out.addEvent (meta.data, meta.numBytes, (int) juce::jlimit ((int64_t) 0, (int64_t) numSamples - 1, position));
    }
}
