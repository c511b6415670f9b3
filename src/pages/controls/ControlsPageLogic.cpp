/*
 * Decides, without a window, what the controls page shows and sends, and where its parts go. A
 * control's position is shownChannel * 128 plus its basePosition from the table. Values come from
 * the processor's parameter table, limited to 0..127. Changes arrive through selectChannel,
 * updateParameter, controlMoved and the wheel setters, and are kept in knobValues, switchValues
 * and the 16 strips. They reach the page through View calls, which are skipped while no view is
 * set.
 */
#include "pages/controls/ControlsPageLogic.h"

#include "core/VoxletAudioProcessor.h"

// The panel's three rows are 112 pixels apart; each switch sits in the column of the
// knob above it. Positions are those of channel 0: 256 + controller.
const std::array<ControlsPageLogic::ControlSpec, ControlsPageLogic::numKnobs> ControlsPageLogic::knobs { {
    { 60, 28, 80, 56, 275, "ZN1 VOL / P1" },
    { 150, 28, 80, 56, 276, "ZN2 VOL / P2" },
    { 240, 28, 80, 56, 277, "ZN3 VOL / P3" },
    { 330, 28, 80, 56, 278, "ZN4 VOL / P4" },
    { 420, 28, 80, 56, 279, "ZN5 VOL / P5" },
    { 60, 140, 80, 56, 260, "FILTER 1 / DB1" },
    { 150, 140, 80, 56, 261, "FILTER 2 / DB2" },
    { 240, 140, 80, 56, 262, "ATTACK / DB3" },
    { 330, 140, 80, 56, 263, "RELEASE / DB4" },
    { 420, 140, 80, 56, 270, "MOTION / DB5" },
    { 60, 252, 80, 56, 271, "FX 1 / DB6" },
    { 150, 252, 80, 56, 272, "FX 2 / DB7" },
    { 240, 252, 80, 56, 273, "DELAY /DB8 " },
    { 330, 252, 80, 56, 274, "REVERB / DB9" },
    { 420, 252, 80, 56, 280, "DLY FB / P6" },
} };

// Switches 11-13 share controllers 14-16 with knobs 9-11.
const std::array<ControlsPageLogic::ControlSpec, ControlsPageLogic::numSwitches> ControlsPageLogic::switches { {
    { 75, 102, 50, 26, 287, "" },
    { 165, 102, 50, 26, 288, "" },
    { 255, 102, 50, 26, 289, "" },
    { 345, 102, 50, 26, 290, "" },
    { 435, 102, 50, 26, 292, "" },
    { 75, 214, 50, 26, 264, "" },
    { 165, 214, 50, 26, 265, "" },
    { 255, 214, 50, 26, 266, "" },
    { 345, 214, 50, 26, 267, "" },
    { 435, 214, 50, 26, 268, "" },
    { 75, 326, 50, 26, 269, "" },
    { 165, 326, 50, 26, 270, "" },
    { 255, 326, 50, 26, 271, "" },
    { 345, 326, 50, 26, 272, "" },
    { 435, 326, 50, 26, 293, "" },
} };

namespace
{
constexpr int stripTop = 368;
constexpr int stripPitchX = 244;
constexpr int stripPitchY = 82;
// The full-size grid of four by four strips is 3 * 82 + 79 = 325 high and 3 * 244 + 240 = 972
// wide.
constexpr int stripGridHeight = 3 * stripPitchY + ControlsPageLogic::stripHeight;
constexpr int stripGridWidth = 3 * stripPitchX + ControlsPageLogic::stripWidth;
// Below this the strips would be too small to read; the page is clipped instead.
constexpr float smallestStripFit = 0.5f;
// The footer's top edge reaches a few pixels into the page's bottom.
constexpr int bottomMargin = 4;

int limitToController (int value) noexcept
{
    return value < 0 ? 0 : (value > 127 ? 127 : value);
}
} // namespace

// For a page 600 high, top is 372 and room is 224, which is under 325, so stripFit is about 0.689.
// The strips become 165 by 54, and the last row spans 541 to 595, inside the 596 available. A page
// 800 high keeps stripFit at 1.
ControlsPageLogic::Layout ControlsPageLogic::layoutFor (int pageWidth, int pageHeight)
{
    Layout l;
    // Centred, but never left of the page: a narrow page is cut on the right, as the mixer is.
    l.areaX = juce::jmax (0, (pageWidth - panelWidth) / 2);
    l.areaY = 4;

    const auto top = l.areaY + stripTop;
    const auto room = pageHeight - bottomMargin - top;
    if (room < stripGridHeight)
        l.stripFit = juce::jmax (smallestStripFit, (float) room / (float) stripGridHeight);

    // Truncating every size and offset keeps the last row inside the room it was fitted to.
    const auto fit = l.stripFit;
    const auto w = (int) ((float) stripWidth * fit);
    const auto h = (int) ((float) stripHeight * fit);
    const auto gridWidth = (int) ((float) (3 * stripPitchX) * fit) + w;
    // Centres the shrunk grid within the full grid's span, 8 pixels left of the panel. At a fit of
    // 0.689 the grid is 669 wide, so left is areaX + 143.
    const auto left = juce::jmax (0, l.areaX - 8 + (stripGridWidth - gridWidth) / 2);

    for (int ch = 0; ch < numChannels; ++ch)
    {
        const auto x = left + (int) ((float) (stripPitchX * (ch % 4)) * fit);
        const auto y = top + (int) ((float) (stripPitchY * (ch / 4)) * fit);
        l.strips[(size_t) ch] = { x, y, w, h };
        // The buttons are not scaled by stripFit; channel 5's button sits at areaX + 680, areaY +
        // 84.
        l.channelButtons[(size_t) ch] = { l.areaX + 620 + 60 * (ch % 4), l.areaY + 34 + 50 * (ch / 4), 50, 36 };
    }

    // The label's y is the page's own, not shifted with the panel.
    l.nameLabel = { l.areaX + 730, 300, 160, 24 };
    return l;
}

// -1 is what knobValue and switchValue report until selectChannel or updateParameter sets them.
ControlsPageLogic::ControlsPageLogic (VoxletAudioProcessor& p, View* v) : processor (p), view (v)
{
    knobValues.fill (-1);
    switchValues.fill (-1);
}

// Channel 2 with position 531 gives base 275, which is knob slot 0. The same position for channel
// 3 gives base 147, which matches nothing, so the result is -1.
int ControlsPageLogic::indicatorIndex (int channel, int position) noexcept
{
    if (channel < 0 || channel >= numChannels)
        return -1;

    const auto base = position - channel * 128;
    // Knobs first: controllers 14-16 belong to knob slots 9-11, not to switches 11-13.
    for (int i = 0; i < numKnobs; ++i)
        if (knobs[(size_t) i].basePosition == base)
            return i;
    for (int i = 0; i < numSwitches; ++i)
        if (switches[(size_t) i].basePosition == base)
            return ChannelIndicatorValues::firstSwitchSlot + i;
    return -1;
}

int ControlsPageLogic::storedValue (int position) const noexcept
{
    return limitToController (processor.cntrState.parameterTable.getValue (position));
}

// The lock is held for both the size check and the read; a program number of 0 or less counts as
// not loaded.
bool ControlsPageLogic::isChannelProgramLoaded (int channel) const
{
    auto& state = processor.cntrState;
    const juce::ScopedLock sl (state.lock);
    return channel >= 0 && channel < state.channelProgram.size() && state.channelProgram[channel] > 0;
}

void ControlsPageLogic::selectChannel (int channel)
{
    if (channel < 0 || channel >= numChannels)
        return;

    const auto old = shownChannel;
    // This is set before the view is told and before knobPosition and switchPosition run below,
    // since both read it. The processor's copy of the channel is one-based.
    shownChannel = channel;
    processor.cntrState.currentChannel = channel + 1;

    // The view is told before the values arrive, so it can rebind its controls to the new
    // positions first.
    if (view != nullptr)
        view->shownChannelChanged (old, channel);

    auto& model = processor.cntrState.model;
    const auto& table = processor.cntrState.parameterTable;
    for (int i = 0; i < numKnobs; ++i)
    {
        const auto position = knobPosition (i);
        knobValues[(size_t) i] = storedValue (position);
        if (view != nullptr)
            view->showControl (false, i, knobValues[(size_t) i], model.getValueText (table.displayKind[position], knobValues[(size_t) i]));
    }
    for (int i = 0; i < numSwitches; ++i)
    {
        const auto position = switchPosition (i);
        switchValues[(size_t) i] = storedValue (position);
        if (view != nullptr)
            view->showControl (true, i, switchValues[(size_t) i], model.getValueText (table.displayKind[position], switchValues[(size_t) i]));
    }
}

void ControlsPageLogic::updateParameter (int position, int value)
{
    const auto& table = processor.cntrState.parameterTable;
    if (! table.contains (position))
        return;

    const auto ch = (int) table.channel[position];
    const auto v = limitToController (value);

    // The channel comes from the table, not from position / 128. A change on another channel only
    // sets that channel's strip slot, and only if the position has one.
    if (ch != shownChannel)
    {
        if (const auto index = indicatorIndex (ch, position); index >= 0)
            setIndicator (ch, index, v);
        return;
    }

    // A controller shared by a knob and a switch moves both.
    auto& model = processor.cntrState.model;
    // Neither loop stops at a match: base 270 updates knob 9 and switch 11, and sets strip slots 9
    // and 41.
    for (int i = 0; i < numKnobs; ++i)
        if (knobPosition (i) == position)
        {
            knobValues[(size_t) i] = v;
            if (view != nullptr)
                view->showControl (false, i, v, model.getValueText (table.displayKind[position], v));
            setIndicator (ch, i, v);
        }
    for (int i = 0; i < numSwitches; ++i)
        if (switchPosition (i) == position)
        {
            switchValues[(size_t) i] = v;
            if (view != nullptr)
                view->showControl (true, i, v, model.getValueText (table.displayKind[position], v));
            setIndicator (ch, ChannelIndicatorValues::firstSwitchSlot + i, v);
        }
}

// Makes 480 calls, one per knob and switch position of each channel. The shown channel's controls
// follow, while the other channels update only their strips.
void ControlsPageLogic::refreshAll()
{
    for (int ch = 0; ch < numChannels; ++ch)
    {
        for (const auto& k : knobs)
            updateParameter (ch * 128 + k.basePosition, storedValue (ch * 128 + k.basePosition));
        for (const auto& s : switches)
            updateParameter (ch * 128 + s.basePosition, storedValue (ch * 128 + s.basePosition));
    }
}

bool ControlsPageLogic::controlMoved (int position, int eventChannel, int shownValue, int value)
{
    const auto& table = processor.cntrState.parameterTable;
    // Nothing is sent for a control that never had a value, a value outside 0..127 or a position
    // the table does not know.
    if (shownValue < 0 || value < 0 || value > 127 || ! table.contains (position))
        return false;

    if (! isChannelProgramLoaded ((int) table.channel[position]))
        return false;

    // Only a move on the shown channel updates the logic's values; every accepted move goes to the
    // processor.
    if (eventChannel == shownChannel)
        updateParameter (position, value);
    processor.setParameterValue (position, value);
    return true;
}

void ControlsPageLogic::setPitchWheel (int channel, int value)
{
    // Channels outside 0-15 are ignored; set clamps the value.
    if (channel >= 0 && channel < numChannels)
        setIndicator (channel, ChannelIndicatorValues::pitchWheelSlot, value);
}

void ControlsPageLogic::setModWheel (int channel, int value)
{
    if (channel >= 0 && channel < numChannels)
        setIndicator (channel, ChannelIndicatorValues::modWheelSlot, value);
}

juce::String ControlsPageLogic::parameterName (int position) const
{
    return processor.cntrState.getParameterLabel (position);
}

void ControlsPageLogic::setIndicator (int channel, int slot, int value)
{
    // Every caller has already limited channel to 0-15. set refuses a non-slot, so the view hears
    // only of real slots, and it is told even when the value is unchanged.
    if (strips[(size_t) channel].set (slot, value) && view != nullptr)
        view->indicatorChanged (channel, slot);
}
