#include "widgets/MenuFocusKeeper.h"

MenuFocusKeeper::MenuFocusKeeper() : focusBefore (juce::Component::getCurrentlyFocusedComponent())
{
}

MenuFocusKeeper::~MenuFocusKeeper()
{
    stopWatching();
}

void MenuFocusKeeper::watch (juce::Component& menuWindow)
{
    stopWatching();
    window = &menuWindow;
    windowHeldFocus = false;
    menuWindow.addComponentListener (this);
}

void MenuFocusKeeper::stopWatching()
{
    if (window != nullptr)
        window->removeComponentListener (this);
    window = nullptr;
}

void MenuFocusKeeper::noteFocusAsWindowGoes (juce::Component& c)
{
    // Hidden first, then deleted: once unmapped it holds nothing, so keep the first answer.
    if (auto* peer = c.getPeer())
        windowHeldFocus = windowHeldFocus || peer->isFocused();
}

void MenuFocusKeeper::componentVisibilityChanged (juce::Component& c)
{
    // Told before the window itself is hidden.
    if (! c.isVisible())
        noteFocusAsWindowGoes (c);
}

void MenuFocusKeeper::componentBeingDeleted (juce::Component& c)
{
    noteFocusAsWindowGoes (c);
    stopWatching();
}

void MenuFocusKeeper::menuClosed()
{
    if (window != nullptr)
        noteFocusAsWindowGoes (*window);
    stopWatching();
    if (! windowHeldFocus || focusBefore == nullptr)
        return;
    windowHeldFocus = false;

    // What no longer wants the focus (a dialog's shield once the dialog closed) is left alone.
    if (focusBefore->isShowing() && focusBefore->getWantsKeyboardFocus() && ! focusBefore->hasKeyboardFocus (false)
        && ! focusBefore->isCurrentlyBlockedByAnotherModalComponent())
        focusBefore->grabKeyboardFocus();
}
