#pragma once

class MidiCntrState;

/** Where the on-screen and computer keyboards send their notes: the current MIDI
    channel and the note messages. The players talk to this rather than to the
    controller state, so tests can record what they send. Message thread. */
class NoteSender
{
public:
    virtual ~NoteSender() = default;
    /** The channel new notes go to, 1..16. */
    virtual int currentChannel() const = 0;
    virtual void noteOn (int channel, int note, int velocity) = 0;
    virtual void noteOff (int channel, int note) = 0;
};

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
