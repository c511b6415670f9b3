#pragma once

#include "widgets/NoteSender.h"

class MidiCntrState;

/** The NoteSender of the plug-in: the controller state's current channel and its
    hardware output. Without a state it plays on channel 1 and sends nothing. */
class StateNoteSender final : public NoteSender
{
public:
    explicit StateNoteSender (MidiCntrState* s) noexcept : state (s) {}

    int currentChannel() const override;
    void noteOn (int channel, int note, int velocity) override;
    void noteOff (int channel, int note) override;

private:
    MidiCntrState* state;
};
