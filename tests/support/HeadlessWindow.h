#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A desktop window with no display behind it: a component on the desktop whose peer
    takes mouse input from the test, with the times the test gives, and hands it to JUCE
    as a platform's window does. So JUCE's own dispatch runs as in a real window (it
    looks for the target under the pointer, then delivers the event) in a suite that has
    no X display. Message thread. */
class HeadlessWindow : public juce::Component
{
public:
    /** Holds content (made visible, at its size) on the desktop at (0, 0). */
    explicit HeadlessWindow (juce::Component& content);
    ~HeadlessWindow() override;

    /** The left button at a point of the window, at a time of the player's clock (ms). */
    void press (juce::Point<int> point, juce::int64 time);
    void release (juce::Point<int> point, juce::int64 time);
    void move (juce::Point<int> point, juce::int64 time);

    juce::ComponentPeer* createNewPeer (int styleFlags, void* nativeWindowToAttachTo) override;

private:
    class Peer;
    void send (juce::Point<int> point, juce::int64 time, bool buttonDown);

    juce::Component& content;
};
