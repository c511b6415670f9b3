/*
 * Forwards note calls to the controller state when one is set. The channel is clamped to 1..16, so
 * a stored 0 plays on 1 and 17 plays on 16.
 */
#include "core/StateNoteSender.h"

#include "core/MidiCntrState.h"

int StateNoteSender::currentChannel() const
{
    return state != nullptr ? juce::jlimit (1, 16, state->currentChannel) : 1;
}

void StateNoteSender::noteOn (int channel, int note, int velocity)
{
    if (state != nullptr)
        state->sendNoteOn (channel, note, velocity);
}

void StateNoteSender::noteOff (int channel, int note)
{
    if (state != nullptr)
        state->sendNoteOff (channel, note);
}
