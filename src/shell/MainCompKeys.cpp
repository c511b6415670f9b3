// MainComp's keyboard strip: building, placing, opening and closing it, and what its
// wheels and octave map do.

#include "core/MidiCntrState.h"
#include "frame/ShellPage.h"
#include "pages/keys/KeyBrd.h"
#include "shell/MainComp.h"
#include "widgets/AppFoot.h"

namespace
{
constexpr int stripHeight = KeyBrd::fullHeight;
constexpr int barHeight = 64;
} // namespace

void MainComp::buildKeysPages()
{
    keyboardStrip = std::make_unique<KeyBrd> (state);
    addChildComponent (*keyboardStrip);
    keyboardStrip->setAlwaysOnTop (true);
    keyboardStrip->addChangeListener (this);
    keyboardStrip->octaveStrip.addChangeListener (this);
    keyboardStrip->place (558, 996, stripHeight);
    keyboardStrip->modWheel.addChangeListener (this);
    keyboardStrip->pitchWheel.addChangeListener (this);

    // A strip left open in an earlier editor of this instance opens again.
    keyboardStrip->setVisible (state.keyboardStripOpen);
    // Open, the strip lies over the footer's band: the footer leaves its texts out.
    footer->setCover (keyboardStrip.get());
}

bool MainComp::isKeyboardStripOpen() const noexcept
{
    return state.keyboardStripOpen;
}

void MainComp::layoutKeyboardStrip()
{
    if (keyboardStrip == nullptr)
        return;

    keyboardStrip->setScale (1.0f);
    if (state.keyboardStripOpen)
    {
        // The strip never covers the bar: in a low editor it is drawn smaller below it.
        const auto room = getHeight() - barHeight;
        if (room >= stripHeight)
            keyboardStrip->place (getHeight() - stripHeight, getWidth() - 32, stripHeight);
        else
            keyboardStrip->placeAtScale (barHeight, getWidth() - 32, (float) room / (float) stripHeight);
        keyboardStrip->setAlwaysOnTop (false);
        keyboardStrip->setAlwaysOnTop (true);
        keyboardStrip->toFront (false);
    }
}

void MainComp::bringKeyboardStripToFront()
{
    if (keyboardStrip == nullptr || ! state.keyboardStripOpen)
        return;

    // Pages come forward by their always-on-top state; the strip does the same after them.
    keyboardStrip->setAlwaysOnTop (false);
    keyboardStrip->setAlwaysOnTop (true);
}

void MainComp::setKeyboardStripOpen (bool open)
{
    state.keyboardStripOpen = open;
    if (keyboardStrip == nullptr)
        return;

    if (open)
    {
        layoutChildren();
    }
    else
    {
        // Keys held by the mouse would get no release once the strip is hidden.
        keyboardStrip->releaseAllNotes();
        keyboardStrip->place (getHeight() - stripHeight, getWidth() - 32, stripHeight);
        layoutChildren();
    }
    keyboardStrip->setVisible (open);
}

bool MainComp::handleKeysChange (juce::ChangeBroadcaster* source)
{
    if (keyboardStrip == nullptr || source == nullptr)
        return false;

    auto* controls = pages.isShown (PageSwitcher::controls) ? dynamic_cast<ShellPage*> (pages.getPage (PageSwitcher::controls)) : nullptr;
    const auto channel = juce::jlimit (1, 16, state.currentChannel);

    if (source == &keyboardStrip->modWheel)
    {
        const auto position = keyboardStrip->modWheel.getPosition();
        state.sendModWheel (channel, position);
        if (controls != nullptr)
            controls->setModWheel (channel - 1, position);
        return true;
    }

    if (source == &keyboardStrip->pitchWheel)
    {
        const auto position = keyboardStrip->pitchWheel.getPosition();
        state.sendPitchBend (channel, position * 128, true);
        if (controls != nullptr)
            controls->setPitchWheel (channel - 1, position);
        return true;
    }

    if (source == &keyboardStrip->octaveStrip)
    {
        state.octaveShift = keyboardStrip->octaveStrip.octave;
        return true;
    }

    return source == keyboardStrip.get();
}

void MainComp::followStripWheel (int channel, int position, bool pitch)
{
    if (keyboardStrip == nullptr || state.currentChannel != channel + 1)
        return;

    auto& wheel = pitch ? keyboardStrip->pitchWheel : keyboardStrip->modWheel;
    wheel.setPosition (position, false);
}
