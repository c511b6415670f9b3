#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Gives the keyboard focus back to where it was once a menu has gone. On Linux a press
    on a menu's own window gives that window the X focus, taken from the window of the
    component that held it; when the menu's window goes, the X server hands the focus to
    the screen's root, so no component holds it and keys reach none (a dialog's Escape
    included). Made just before a menu shows, told of the menu's window once it shows and
    of the menu's end: if the menu's window held the focus when it went (a mouse choice, a
    press dragged off the menu), the component that held the focus before the menu takes
    it again. A menu that closed because another application took the focus leaves it
    there. Message thread. */
class MenuFocusKeeper final : private juce::ComponentListener
{
public:
    /** Remembers the component that holds the focus now. */
    MenuFocusKeeper();
    ~MenuFocusKeeper() override;

    /** The menu's window, watched until it goes. */
    void watch (juce::Component& menuWindow);
    /** The menu has gone: the focus goes back if the menu's window took it along. */
    void menuClosed();

private:
    void componentVisibilityChanged (juce::Component& c) override;
    void componentBeingDeleted (juce::Component& c) override;
    /** Notes whether the menu's window holds the X focus as it goes (still mapped). */
    void noteFocusAsWindowGoes (juce::Component& c);
    void stopWatching();

    juce::Component::SafePointer<juce::Component> focusBefore, window;
    bool windowHeldFocus = false;

    JUCE_DECLARE_NON_COPYABLE (MenuFocusKeeper)
};
