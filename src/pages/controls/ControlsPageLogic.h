#pragma once

#include <array>
#include <juce_graphics/juce_graphics.h>

#include "pages/controls/ChannelIndicatorValues.h"

class VoxletAudioProcessor;

/** What the controls page decides without a window: which controller positions its
    15 knobs and 15 switches stand for on the shown channel, what they show, what a
    move sends, and the values of the 16 channels' indicator strips. The page
    (kontrols) paints and forwards its controls' events; tests drive this class.
    Message thread. */
class ControlsPageLogic
{
public:
    static constexpr int numKnobs = 15;
    static constexpr int numSwitches = 15;
    static constexpr int numChannels = 16;
    static constexpr int controllerKind = 17;

    /** What the page shows for the logic's decisions. */
    class View
    {
    public:
        virtual ~View() = default;
        /** A knob (isSwitch false) or switch shows a value with its text. */
        virtual void showControl (bool isSwitch, int index, int value, const juce::String& text) = 0;
        /** A strip's slot changed. */
        virtual void indicatorChanged (int channel, int slot) = 0;
        /** The shown channel changed from oldChannel (its bindings are already new). */
        virtual void shownChannelChanged (int oldChannel, int newChannel) = 0;
    };

    /** One control of the panel: its place in panel pixels and its controller. */
    struct ControlSpec
    {
        int x, y, width, height;
        int basePosition;
        const char* legend;
    };

    static const std::array<ControlSpec, numKnobs> knobs;
    static const std::array<ControlSpec, numSwitches> switches;

    static constexpr int panelWidth = 950;
    static constexpr int panelHeight = 358;
    static constexpr int stripWidth = 240;
    static constexpr int stripHeight = 79;

    /** Where the panel, the channel buttons, the strips and the name label go in a page
        of a size. The strips keep their places under the panel while four rows fit in
        the page; a shorter page shrinks the strip grid so that every row stays inside. */
    struct Layout
    {
        int areaX = 0, areaY = 4;
        float stripFit = 1.0f;
        std::array<juce::Rectangle<int>, numChannels> strips;
        std::array<juce::Rectangle<int>, numChannels> channelButtons;
        juce::Rectangle<int> nameLabel;
    };
    static Layout layoutFor (int pageWidth, int pageHeight);

    explicit ControlsPageLogic (VoxletAudioProcessor& processor, View* view = nullptr);

    void setView (View* v) noexcept { view = v; }

    int getShownChannel() const noexcept { return shownChannel; }
    int knobPosition (int index) const noexcept { return shownChannel * 128 + knobs[(size_t) index].basePosition; }
    int switchPosition (int index) const noexcept { return shownChannel * 128 + switches[(size_t) index].basePosition; }

    /** The strip slot of a position of a channel: the knob number for the knob
        controllers (so 14-16 give 9-11), 30-44 for the switch-only ones; -1 otherwise. */
    static int indicatorIndex (int channel, int position) noexcept;

    /** Shows a channel's controls (0-15; others are ignored) and makes it the current
        channel of the editor. */
    void selectChannel (int channel);

    /** A controller position changed: the shown channel's controls bound to it and
        its channel's strip follow; another channel's change touches only its strip. */
    void updateParameter (int position, int value);

    /** Brings the shown controls and all 16 strips up to the stored values. */
    void refreshAll();

    /** A knob or switch was moved to value (kinds 1 and 6). shownValue is what the
        control showed before: a control that never had a value sends nothing, nor does
        a channel whose program is not loaded; otherwise the value is shown and goes to
        the host and the instrument. Returns whether it was sent. */
    bool controlMoved (int position, int eventChannel, int shownValue, int value);

    void setPitchWheel (int channel, int value);
    void setModWheel (int channel, int value);

    /** The name shown while the mouse is over a control. */
    juce::String parameterName (int position) const;

    const ChannelIndicatorValues& indicators (int channel) const noexcept { return strips[(size_t) (channel & 15)]; }
    /** What the shown knob or switch shows (-1 before it was given a value). */
    int knobValue (int index) const noexcept { return knobValues[(size_t) index]; }
    int switchValue (int index) const noexcept { return switchValues[(size_t) index]; }

    /** The stored value of a position, limited to the controls' 0..127. */
    int storedValue (int position) const noexcept;
    bool isChannelProgramLoaded (int channel) const;

private:
    void setIndicator (int channel, int slot, int value);

    VoxletAudioProcessor& processor;
    View* view = nullptr;
    int shownChannel = 0;
    std::array<int, numKnobs> knobValues;
    std::array<int, numSwitches> switchValues;
    std::array<ChannelIndicatorValues, numChannels> strips;
};
