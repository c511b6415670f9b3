/*
 * Puts a component on the desktop through a peer that keeps only its bounds, and feeds it
 * left-button mouse events. Each event first sets the global modifier flags and then goes through
 * the peer's handleMouseEvent, so JUCE finds the target and delivers the event as for a real
 * window. Press and release set the button state; move keeps the state the last call left.
 */
#include "support/HeadlessWindow.h"

#include "support/BarePeer.h"

/** The window's peer: its bounds and nothing else; no native window, no painting. */
class HeadlessWindow::Peer final : public BarePeer
{
public:
    using BarePeer::BarePeer;

    void setBounds (const juce::Rectangle<int>& newBounds, bool isFullScreen) override
    {
        BarePeer::setBounds (newBounds, isFullScreen);
        // Reports the change to the window, as a native window's resize callback would, so the
        // window's bounds follow the peer's.
        handleMovedOrResized();
    }
};

HeadlessWindow::HeadlessWindow (juce::Component& c) : content (c)
{
    addAndMakeVisible (content);
    // Sized before addToDesktop, so the peer is created at the content's size.
    setBounds (0, 0, content.getWidth(), content.getHeight());
    setVisible (true);
    addToDesktop (0);
}

HeadlessWindow::~HeadlessWindow()
{
    removeFromDesktop();
    // Clears the content's parent, since the content outlives this window.
    removeChildComponent (&content);
}

juce::ComponentPeer* HeadlessWindow::createNewPeer (int styleFlags, void*)
{
    return new Peer (*this, styleFlags);
}

void HeadlessWindow::send (juce::Point<int> point, juce::int64 time, bool buttonDown)
{
    // The platform's window sets the modifiers before it hands the event on.
    auto& mods = juce::ModifierKeys::currentModifiers;
    mods = buttonDown ? mods.withFlags (juce::ModifierKeys::leftButtonModifier) : mods.withoutMouseButtons();
    // Without a peer, for example off the desktop, the event is dropped.
    if (auto* peer = getPeer())
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, point.toFloat(), mods,
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, time);
}

void HeadlessWindow::press (juce::Point<int> point, juce::int64 time)
{
    send (point, time, true);
}

void HeadlessWindow::release (juce::Point<int> point, juce::int64 time)
{
    send (point, time, false);
}

void HeadlessWindow::move (juce::Point<int> point, juce::int64 time)
{
    // A move while the button is down reaches JUCE as a drag.
    send (point, time, juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown());
}
