#pragma once

#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "frame/ShellPage.h"
#include "pages/mixer/MixerPageLogic.h"
#include "widgets/ListenerInterfaces.h"

class MixButt;
class Mixer_Channel;
class VoxletAudioProcessor;

/** The 16-channel mixer page: the header row and one strip per MIDI channel, showing
    the channel block of the parameter table and sending the user's changes through
    the processor. Events for the shell (an FX chain plate changed, a header plate
    clicked) are queued in pendingEvents and announced by a change message. The shell
    creates it with the editor and keeps it. Message thread. */
class ChMixerComp : public juce::Component,
                    public StsContListener,
                    public juce::ChangeListener,
                    public juce::ChangeBroadcaster,
                    public ShellPage
{
public:
    explicit ChMixerComp (VoxletAudioProcessor* owner);
    ~ChMixerComp() override;

    /** Takes the page's area; the strips are centred in it, cut off on the right when
        it is narrower than they are. */
    void showInArea (int x, int y, int width, int height);

    /** Shows a value of a channel-block position on its strip. */
    void updateParameter (int position, int value) override;
    /** Shows every channel's program and, with it, its whole strip. */
    void refreshPrograms();
    /** A control's event: with send, kinds 1 and 7 are shown and sent to the processor. */
    void applyEvent (int64_t event, bool send);
    /** Raises a strip's meter to a note's velocity. */
    void showNoteVelocity (int channel, int velocity) override;
    void refreshAll() override { refreshPrograms(); }
    /** Repaints the header after the current channel changed. */
    void showCurrentChannel();

    void controlEvent (StsCont* control, int64_t event) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    void paint (juce::Graphics& g) override;
    void resized() override {}

    Mixer_Channel* getStrip (int channel) const noexcept { return strips[channel]; }
    MixButt& getHeader() const noexcept { return *header; }
    MixerPageLogic& getLogic() noexcept { return logic; }
    int getAreaX() const noexcept { return areaX; }

    VoxletAudioProcessor* const owner;
    /** Events for the shell, emptied by it after the change message. */
    juce::Array<int64_t> pendingEvents;
    const float pageScale = 1.0f;

private:
    void buildBackground();
    void buildStrips();
    void showProgram (int position, int value);
    void refreshStrip (int channel);

    MixerPageLogic logic;
    juce::Image pageImage;
    std::unique_ptr<MixButt> header;
    juce::OwnedArray<Mixer_Channel> strips;
    int areaX = 0, areaWidth = 0, areaHeight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChMixerComp)
};
