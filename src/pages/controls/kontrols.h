#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "frame/ShellPage.h"
#include "pages/controls/ControlsPageLogic.h"
#include "widgets/ListenerInterfaces.h"
#include "widgets/StsLabel.h"

class ChannelCntrClass;
class StsBut;
class StsCont;
class VoxletAudioProcessor;

/** The controls page: the instrument's front-panel knobs and switches of one MIDI
    channel, which edit the instrument live and follow its controllers, 16 channel
    buttons, a label naming the control under the mouse and the 16 channels' indicator
    strips. MainComp shows it under PageSwitcher::controls; what it decides lives in
    ControlsPageLogic. Message thread. */
class kontrols : public juce::Component,
                 public StsContListener,
                 public stsbutListener,
                 public juce::ChangeListener,
                 public juce::ChangeBroadcaster,
                 public ShellPage,
                 private ControlsPageLogic::View
{
public:
    explicit kontrols (VoxletAudioProcessor* owner);
    ~kontrols() override;

    /** Places the panel centred in a page of that area and the page at the area. */
    void showInArea (int x, int y, int width, int height);
    /** Shows the editor's current channel (MidiCntrState::currentChannel). */
    void openOnCurrentChannel();
    void selectChannel (int channel) { logic.selectChannel (channel); }
    void showParameterName (int position);

    // ShellPage
    void updateParameter (int position, int value) override { logic.updateParameter (position, value); }
    void refreshAll() override { logic.refreshAll(); }
    void setPitchWheel (int channel, int value) override { logic.setPitchWheel (channel, value); }
    void setModWheel (int channel, int value) override { logic.setModWheel (channel, value); }

    void controlEvent (StsCont* control, int64_t event) override;
    void buttonClicked (StsBut* button, int id) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    void paint (juce::Graphics& g) override;
    void paintLegends (juce::Graphics& g, int x, int y);
    void resized() override {}

    ControlsPageLogic& getLogic() noexcept { return logic; }
    StsCont& getKnob (int i) const { return *knobs.getUnchecked (i); }
    StsCont& getSwitch (int i) const { return *switches.getUnchecked (i); }
    StsBut& getChannelButton (int i) const { return *channelButtons.getUnchecked (i); }
    ChannelCntrClass& getStrip (int i) const { return *strips.getUnchecked (i); }
    const StsLabel& getNameLabel() const noexcept { return nameLabel; }
    int getAreaX() const noexcept { return areaX; }
    int getAreaY() const noexcept { return areaY; }

private:
    // ControlsPageLogic::View
    void showControl (bool isSwitch, int index, int value, const juce::String& text) override;
    void indicatorChanged (int channel, int slot) override;
    void shownChannelChanged (int oldChannel, int newChannel) override;

    void bindControls (int channel);

    VoxletAudioProcessor* owner;
    ControlsPageLogic logic;
    const float pageScale = 1.0f;
    int areaX = 0, areaY = 4, areaWidth = 0, areaHeight = 0;
    juce::OwnedArray<StsCont> knobs, switches;
    juce::OwnedArray<StsBut> channelButtons;
    juce::OwnedArray<ChannelCntrClass> strips;
    StsLabel nameLabel;
    juce::Font titleFont, legendFont;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (kontrols)
};
