#pragma once

/** Where the on-screen and computer keyboards send their notes: the current MIDI
    channel and the note messages. The players talk to this rather than to the
    controller state (StateNoteSender), so tests can record what they send.
    Message thread. */
class NoteSender
{
public:
    virtual ~NoteSender() = default;
    /** The channel new notes go to, 1..16. */
    virtual int currentChannel() const = 0;
    virtual void noteOn (int channel, int note, int velocity) = 0;
    virtual void noteOff (int channel, int note) = 0;
};
