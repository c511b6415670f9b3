#pragma once

#include "core/MidiSendTime.h"

/** What a host parameter change does once its value is stored: the sends to the
    instrument and the posts to the editor, with the time the host made it. Built on
    the host's thread without allocating; carried out there, or later by the host
    change thread when the host's thread is the audio thread. */
struct HostChange
{
    /** At or above 0: sendParameter (position, value, latencyMs, sampleRate), then the
        ParameterEvent of (position, value). */
    int position = -1;
    int value = 0;
    int latencyMs = 0;
    double sampleRate = 0.0;

    /** A short message sent at once (pitch bend, pressure); numBytes 0 for none. */
    unsigned char bytes[3] {};
    int numBytes = 0;

    /** A StateCode posted for the editor. */
    bool postsStateCode = false;
    int stateCode = 0;

    MidiSendTime time;
};
