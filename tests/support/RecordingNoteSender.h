/*
 * Stands in for a note sender in tests. Each noteOn and noteOff call appends one text line to
 * sent. take hands those lines back and empties the record, while count tallies them without
 * emptying it.
 */
#pragma once

#include <vector>

#include <juce_core/juce_core.h>

#include "widgets/NoteSender.h"

/** A NoteSender that keeps what was sent as "on ch note vel" and "off ch note". */
struct RecordingNoteSender : NoteSender
{
    int currentChannel() const override { return channel; }
    void noteOn (int ch, int note, int velocity) override
    {
        sent.push_back ("on " + juce::String (ch) + " " + juce::String (note) + " " + juce::String (velocity));
    }
    void noteOff (int ch, int note) override { sent.push_back ("off " + juce::String (ch) + " " + juce::String (note)); }

    std::vector<juce::String> take()
    {
        auto s = std::move (sent);
        /* A moved-from vector is valid but unspecified, so the clear is what guarantees that the
           next take starts from nothing. */
        sent.clear();
        return s;
    }

    int count (const juce::String& prefix) const
    {
        int n = 0;
        /* A plain prefix match, so "on 1" also counts lines for channel 10 and up. */
        for (const auto& s : sent)
            n += s.startsWith (prefix) ? 1 : 0;
        return n;
    }

    int channel = 1;
    std::vector<juce::String> sent;
};
