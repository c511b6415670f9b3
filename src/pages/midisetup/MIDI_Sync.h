#pragma once

#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>

#include "pages/midisetup/RateSlider.h"
#include "widgets/StsLabel.h"

/** The "Latency settings:" panel of the MIDI setup window: the host's sample rate and
    the latency used at that rate on a slider. It edits its own copy of the latency
    table and announces every change by a change message; its owner stores it.
    Message thread. */
class MIDI_Sync : public juce::Component,
                  public juce::ChangeListener,
                  public juce::ChangeBroadcaster
{
public:
    MIDI_Sync();
    ~MIDI_Sync() override;

    /** Takes the core's mode, buffer range, sample-rate index and a copy of its table. */
    void setup (int mode, int bufferRange, int sampleRateIndex, const juce::Array<int>& table);

    static juce::String sampleRateText (int index);
    static juce::String bufferRangeText (int range);

    /** Applies a choice of the buffer-range menu (mode 1); a result below 400 changes nothing. */
    void applyBufferRange (int result);
    /** Shows the buffer-range menu (mode 1 only) and applies the choice. */
    void chooseBufferRange();

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    int getSyncMode() const noexcept { return syncMode; }
    int getBufferRange() const noexcept { return bufferRange; }
    int getTableIndex() const noexcept { return tableIndex; }
    const juce::Array<int>& getTable() const noexcept { return latencyTable; }

    StsLabel bufferRangeLabel, sampleRateLabel;
    RateSlider delaySlider;
    juce::Label delayLabel;

    /** Shows a menu without blocking and hands its result (0 when dismissed) to the
        callback; replaceable so tests answer it. */
    std::function<void (juce::PopupMenu&, std::function<void (int)>)> runMenu;

private:
    int syncMode = 0;
    int bufferRange = 0;
    int tableIndex = 0;
    juce::Array<int> latencyTable;
    juce::Font captionFont { "Arial", 12.0f, juce::Font::plain };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_Sync)
};
