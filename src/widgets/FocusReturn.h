#pragma once

#include <cstdint>
#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

/** Gives the keyboard focus back when one of our own desktop windows goes while it holds
    it. On Linux a press on such a window (a popup menu's, the library window) gives that
    window the X focus; when it is hidden or deleted the X server hands the focus to the
    screen's root (and a window manager, where there is one, to whatever it likes), so no
    component of ours holds it and keys reach none. A FocusReturn watches such windows: one
    that goes holding the focus gives it at once to the component of the target's window
    that held it last, when that lies inside the target, or else to the target itself. A
    window that lost the focus to another application leaves it there. Used by the editor
    for the library window and, through MenusReturnFocus, by every popup menu. Message
    thread. */
class FocusReturn final : private juce::ComponentListener
{
public:
    explicit FocusReturn (juce::Component& target);
    /** Stops watching; gives nothing back. */
    ~FocusReturn() override;

    /** Watches a window until it is deleted; each time it is hidden or deleted holding
        the focus, the focus goes back. Notes the host's windows that hold the target's
        window now, if any (not for a menu's window, whose target never goes first). */
    void watch (juce::Component& window);

    /** The target is going, and its window with it: a watched window that holds the focus
        hands it to the target's window, so that the windowing system hands it on to the
        window around that one (a host's) as it goes, or, when the host has already taken
        the target's window out of its own, to the host's window that held it straight
        away; not to the screen's root. Nothing is watched afterwards. */
    void targetGoing();

    /** Watches the window of a popup menu as it is made, giving the focus back to the
        component that holds it then (for a submenu made once its menu took the focus, the
        menu's). Called by MenusReturnFocus for every menu shown, the framework's own
        (a text field's) included. */
    static void watchMenuWindow (juce::Component& menuWindow);

private:
    explicit FocusReturn (juce::Component* target);

    void componentVisibilityChanged (juce::Component& c) override;
    void componentBeingDeleted (juce::Component& c) override;
    /** The window goes: the focus goes back if the window holds it (still mapped). */
    void windowGoes (juce::Component& window);
    void giveBack();
    void stopWatching();

    juce::Component::SafePointer<juce::Component> target;
    std::vector<juce::Component::SafePointer<juce::Component>> windows;
    std::vector<std::uintptr_t> hostWindows;
    bool ownedByMenuWindow = false;

    JUCE_DECLARE_NON_COPYABLE (FocusReturn)
};

/** A look-and-feel whose popup menus give the keyboard focus back as they close
    (FocusReturn::watchMenuWindow). */
template <typename LookAndFeelType>
class MenusReturnFocus : public LookAndFeelType
{
public:
    void preparePopupMenuWindow (juce::Component& menuWindow) override
    {
        LookAndFeelType::preparePopupMenuWindow (menuWindow);
        FocusReturn::watchMenuWindow (menuWindow);
    }
};
