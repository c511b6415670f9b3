/*
 * Builds the controls page from ControlsPageLogic's tables and serves as its View. The page holds
 * StsCont knobs and switches bound to the shown channel's positions, 16 channel buttons, 16
 * ChannelCntrClass strips and a name label. Control events, button clicks and strip clicks go into
 * the logic. The logic answers through showControl, indicatorChanged and shownChannelChanged,
 * which set values, repaint strip slots, relight buttons and rebind controls. showInArea places
 * everything from layoutFor; the view is set last in the constructor and cleared first in the
 * destructor.
 */
#include "pages/controls/kontrols.h"

#include "core/VoxletAudioProcessor.h"
#include "pages/controls/ChannelCntrClass.h"
#include "widgets/ControlEvent.h"
#include "widgets/StsBut.h"
#include "widgets/StsCont.h"

namespace
{
constexpr int knobStyle = 3;
constexpr int switchStyle = 13;
constexpr int channelButtonStyle = 23;
// Height of the coloured box behind each knob: knob 0 at y 28 gets a box from 24 to 130, which
// takes in its legend and the switch at 102-128.
constexpr int knobBoxHeight = 106;
// The block starts 20 left of button 0: four columns at 60 pitch span 230, leaving 20 on each side
// of 270.
constexpr int buttonBlockWidth = 270;
constexpr int buttonBlockHeight = 210;
} // namespace

// logic is built from *p, so p must not be null. The strips hold references into logic's indicator
// values; logic is declared before strips, so it outlives them.
kontrols::kontrols (VoxletAudioProcessor* p)
    : owner (p),
      logic (*p),
      titleFont ("Arial", 12.0f, juce::Font::bold),
      legendFont ("Arial", 11.0f, juce::Font::plain)
{
    auto makeControls = [this] (juce::OwnedArray<StsCont>& controls, const auto& specs, int style) {
        for (size_t i = 0; i < specs.size(); ++i)
        {
            const auto& def = specs[i];
            auto* c = controls.add (new StsCont (&owner->getState().stsResor));
            addAndMakeVisible (c);
            // The id is the column; the binding below gives the control its position.
            c->configure ((int) i % 5, {}, def.x, def.y, def.width, def.height, 0, 127, style);
            c->addListener (this);
            c->hoverEvents = true;
        }
    };
    makeControls (knobs, ControlsPageLogic::knobs, knobStyle);
    makeControls (switches, ControlsPageLogic::switches, switchStyle);

    nameLabel.setTextAndFont ({}, "Arial", 12.0f, juce::Colour (0xffbbbbbb));
    addAndMakeVisible (nameLabel);

    bindControls (logic.getShownChannel());

    for (int i = 0; i < ControlsPageLogic::numChannels; ++i)
    {
        auto* b = channelButtons.add (new StsBut (juce::String (i + 1), 0, channelButtonStyle, false, 12.0f, 20));
        addAndMakeVisible (b);
        b->addListener (this);
        // These are provisional places; showInArea moves the buttons to layoutFor's, which add
        // areaX + 620 and areaY + 34.
        b->setButtonBounds (60 * (i % 4), 50 * (i / 4), 50, 36);
    }
    channelButtons[logic.getShownChannel()]->lit = true;

    for (int ch = 0; ch < ControlsPageLogic::numChannels; ++ch)
    {
        auto* strip = strips.add (new ChannelCntrClass (ch, owner, logic.indicators (ch)));
        addAndMakeVisible (strip);
        strip->addChangeListener (this);
    }

    // The panel is painted once; each control keeps the part under it, so that a
    // moved control repaints only itself.
    {
        // paintLegends draws from the controls' current bounds, so this runs after they are
        // configured and before showInArea moves them.
        juce::Image panel (juce::Image::ARGB, ControlsPageLogic::panelWidth, ControlsPageLogic::panelHeight, true);
        {
            juce::Graphics g (panel);
            paintLegends (g, 0, 0);
        }
        for (auto* c : knobs)
            c->setBackgroundFrom (panel);
        for (auto* c : switches)
            c->setBackgroundFrom (panel);
    }

    // Set last, because the View calls index knobs, switches, channelButtons and strips, which all
    // exist only now.
    logic.setView (this);
}

kontrols::~kontrols()
{
    // Cleared first so that no logic call reaches the page while its members are destroyed.
    logic.setView (nullptr);
    for (auto* s : strips)
        s->removeChangeListener (this);
}

void kontrols::bindControls (int channel)
{
    const auto& table = owner->cntrState.parameterTable;
    // Channel 2's knob 0 gets parameter 2 * 128 + 275 = 531, its sub from the table's kind entry,
    // and channel 2.
    auto bind = [&table, channel] (StsCont& c, int basePosition) {
        c.parameter = channel * 128 + basePosition;
        c.sub = table.kind[c.parameter];
        c.channel = channel;
    };
    for (int i = 0; i < ControlsPageLogic::numKnobs; ++i)
        bind (*knobs[i], ControlsPageLogic::knobs[(size_t) i].basePosition);
    for (int i = 0; i < ControlsPageLogic::numSwitches; ++i)
        bind (*switches[i], ControlsPageLogic::switches[(size_t) i].basePosition);
}

void kontrols::showInArea (int x, int y, int width, int height)
{
    areaWidth = width;
    areaHeight = height;
    // Controls sit at areaX and areaY plus their panel offsets. Strips take scale 0.5 and their
    // fit before their bounds, and the page's own bounds are set last.
    const auto layout = ControlsPageLogic::layoutFor (width, height);
    areaX = layout.areaX;
    areaY = layout.areaY;

    for (int i = 0; i < ControlsPageLogic::numKnobs; ++i)
    {
        const auto& def = ControlsPageLogic::knobs[(size_t) i];
        knobs[i]->setBounds (areaX + def.x, areaY + def.y, def.width, def.height);
    }
    for (int i = 0; i < ControlsPageLogic::numSwitches; ++i)
    {
        const auto& def = ControlsPageLogic::switches[(size_t) i];
        switches[i]->setBounds (areaX + def.x, areaY + def.y, def.width, def.height);
    }
    for (int i = 0; i < ControlsPageLogic::numChannels; ++i)
    {
        const auto& b = layout.channelButtons[(size_t) i];
        channelButtons[i]->setButtonBounds (b.getX(), b.getY(), b.getWidth(), b.getHeight());
        strips[i]->setScale (pageScale * 0.5f);
        strips[i]->setFit (layout.stripFit);
        strips[i]->setBounds (layout.strips[(size_t) i]);
    }
    nameLabel.setBounds (layout.nameLabel);

    setBounds (x, y, width, height);
}

void kontrols::openOnCurrentChannel()
{
    // currentChannel is one-based and is limited first: 0 shows channel 0, and 20 shows channel
    // 15.
    logic.selectChannel (juce::jlimit (1, 16, owner->cntrState.currentChannel) - 1);
}

void kontrols::showParameterName (int position)
{
    nameLabel.setText (logic.parameterName (position));
}

//==============================================================================
void kontrols::controlEvent (StsCont* control, int64_t event)
{
    // Kind 2 shows the hovered control's name and kind 3 clears it; kinds 1 and 6 are moves.
    switch (ControlEvent::kind (event))
    {
        case 2: showParameterName (ControlEvent::parameter (event)); break;
        case 3: nameLabel.setText ({}); break;
        case 1:
        case 6:
            logic.controlMoved (ControlEvent::parameter (event), ControlEvent::channel (event),
                                control != nullptr ? control->getValue() : -1, ControlEvent::value (event));
            break;
        default: break;
    }
}

void kontrols::buttonClicked (StsBut* button, int)
{
    // indexOf gives -1 for a button not in channelButtons, and that button is ignored.
    if (const auto i = channelButtons.indexOf (button); i >= 0)
        logic.selectChannel (i);
}

void kontrols::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < strips.size(); ++i)
        if (source == strips[i])
            logic.selectChannel (i);
}

//==============================================================================
void kontrols::showControl (bool isSwitch, int index, int value, const juce::String& text)
{
    auto& controls = isSwitch ? switches : knobs;
    // OwnedArray's operator[] gives nullptr for an index out of range, so such a call is ignored.
    if (auto* c = controls[index])
        c->setValueAndText (value, text);
}

void kontrols::indicatorChanged (int channel, int slot)
{
    if (auto* s = strips[channel])
        s->repaintIndicator (slot);
}

void kontrols::shownChannelChanged (int oldChannel, int newChannel)
{
    // The old button is unlit first and the new one lit second, so a reselected channel keeps its
    // button lit.
    if (auto* old = channelButtons[oldChannel])
        old->setLit (false);
    if (auto* now = channelButtons[newChannel])
        now->setLit (true);
    bindControls (newChannel);
}

//==============================================================================
void kontrols::paintLegends (juce::Graphics& g, int x, int y)
{
    // x and y place only the textured backing and the title bar; the boxes and legends follow the
    // controls' own bounds.
    auto& look = owner->cntrState.feelAndLook;
    look.fillSkinRect (g, x, y, ControlsPageLogic::panelWidth, ControlsPageLogic::panelHeight, SkinColours::blueGreyTexture, true);

    g.setColour (juce::Colour (look.titledPanelColour));
    for (auto* k : knobs)
        g.fillRect (k->getX(), k->getY() - 4, k->getWidth(), knobBoxHeight);

    g.setColour (juce::Colour (0xff202328));
    for (auto* k : knobs)
        g.fillRect (k->getX() + 8, k->getY() + 2, k->getWidth() - 16, 54);

    const auto& first = *knobs[0];
    // The span runs from knob 0's left to knob 4's right: 500 - 60 = 440 in panel pixels.
    const auto span = knobs[4]->getRight() - first.getX();
    g.setColour (juce::Colour (look.titledPanelColour));
    g.fillRect (first.getX(), y + 2, span, 18);

    g.setColour (juce::Colours::white);
    g.setFont (titleFont);
    g.drawText ("CONTROL", first.getX(), y, span, 22, juce::Justification::centred, false);

    // Each legend sits just above the switch row under its knob.
    g.setFont (legendFont);
    for (int i = 0; i < ControlsPageLogic::numKnobs; ++i)
    {
        const auto* k = knobs[i];
        const auto* s = switches[i];
        // The legend row starts 18 above the switch, at 84 for the first row's switches at 102,
        // and is as wide as knob 0 (80).
        g.drawText (ControlsPageLogic::knobs[(size_t) i].legend, k->getX(), s->getY() - 18, first.getWidth(), 20,
                    juce::Justification::centred, false);
    }
}

// Paints the page background first, then the panel at areaX and areaY beneath the controls, then
// the channel button block.
void kontrols::paint (juce::Graphics& g)
{
    auto& look = owner->cntrState.feelAndLook;
    look.fillSkinRect (g, 0, 0, getWidth(), getHeight(), look.pageColour, true);

    paintLegends (g, areaX, areaY);

    const auto& b0 = *channelButtons[0];
    // The block follows button 0, so with that button at areaX + 620 the block's left edge is
    // areaX + 600.
    const auto left = b0.getX() - 20;
    const auto top = b0.getY() - 10;
    look.fillSkinRect (g, left, top, buttonBlockWidth, buttonBlockHeight, look.titledPanelColour, false);
    g.setColour (juce::Colour (0xffd9d9d9));
    g.fillRoundedRectangle ((float) left, (float) top, 3.0f, (float) buttonBlockHeight, 2.0f);
    g.fillRoundedRectangle ((float) (left + buttonBlockWidth), (float) top, 3.0f, (float) buttonBlockHeight, 2.0f);
    g.setColour (juce::Colour (0xff191a1e));
    g.fillRect (left, areaY + 2, buttonBlockWidth, 18);
    g.setColour (juce::Colours::white);
    g.setFont (titleFont);
    g.drawText ("CONTROL", left, areaY, buttonBlockWidth, 22, juce::Justification::centred, false);
}
