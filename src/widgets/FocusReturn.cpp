#include "widgets/FocusReturn.h"

#include "platform/HostWindowFocus.h"

#include <algorithm>

namespace
{
/** The focus returns of the menu windows that exist now, the newest last: a submenu made
    once its menu holds the focus gives it back where its menu does. */
std::vector<FocusReturn*>& menuReturns()
{
    static std::vector<FocusReturn*> returns;
    return returns;
}
} // namespace

FocusReturn::FocusReturn (juce::Component& t) : target (&t)
{
}

FocusReturn::FocusReturn (juce::Component* t) : target (t)
{
}

FocusReturn::~FocusReturn()
{
    stopWatching();
}

void FocusReturn::watch (juce::Component& window)
{
    for (const auto& w : windows)
        if (w == &window)
            return;

    windows.emplace_back (&window);
    window.addComponentListener (this);

    // A host takes an embedded editor's window out of its own before it deletes the editor.
    // Only the editor's own return is told that its target goes; a menu's needs none.
    if (! ownedByMenuWindow && target != nullptr)
        if (auto* peer = target->getPeer())
            hostWindows = HostWindowFocus::containersOf (peer->getNativeHandle());
}

void FocusReturn::stopWatching()
{
    for (const auto& w : windows)
        if (w != nullptr)
            w->removeComponentListener (this);
    windows.clear();
}

void FocusReturn::targetGoing()
{
    const auto holdsFocus = [] (const juce::Component::SafePointer<juce::Component>& w)
    {
        auto* peer = w != nullptr ? w->getPeer() : nullptr;
        return peer != nullptr && peer->isFocused();
    };
    if (target != nullptr && std::any_of (windows.begin(), windows.end(), holdsFocus))
    {
        // The framework's focus leaves the window first: a focused component deleted with
        // it would hand the focus to the window again.
        if (auto* focused = juce::Component::getCurrentlyFocusedComponent())
            for (const auto& w : windows)
                if (w != nullptr && (w == focused || w->isParentOf (focused)))
                {
                    focused->giveAwayKeyboardFocus();
                    break;
                }

        auto* peer = target->getPeer();
        if (peer != nullptr)
            peer->grabFocus();
        if (peer == nullptr || ! peer->isFocused())
            HostWindowFocus::giveToFirstShown (hostWindows);
    }

    stopWatching();
    target = nullptr;
}

void FocusReturn::componentVisibilityChanged (juce::Component& c)
{
    // Told before the window itself is hidden, while it still holds what it held.
    if (! c.isVisible())
        windowGoes (c);
}

void FocusReturn::componentBeingDeleted (juce::Component& c)
{
    windowGoes (c);
    c.removeComponentListener (this);
    windows.erase (std::remove_if (windows.begin(), windows.end(),
                                   [&c] (const auto& w) { return w == nullptr || w == &c; }),
                   windows.end());

    if (ownedByMenuWindow && windows.empty())
    {
        auto& returns = menuReturns();
        returns.erase (std::remove (returns.begin(), returns.end(), this), returns.end());
        delete this;
    }
}

void FocusReturn::windowGoes (juce::Component& window)
{
    if (auto* peer = window.getPeer(); peer != nullptr && peer->isFocused())
        giveBack();
}

void FocusReturn::giveBack()
{
    if (target == nullptr || ! target->isShowing())
        return;

    // The component that held the focus in the target's window before the window went.
    juce::Component* holder = target;
    if (auto* peer = target->getPeer())
        if (auto* last = peer->getLastFocusedSubcomponent();
            last != nullptr && target->isParentOf (last) && last->getWantsKeyboardFocus())
            holder = last;

    if (! holder->hasKeyboardFocus (false))
        holder->grabKeyboardFocus();
    else if (auto* peer = holder->getPeer(); peer != nullptr && ! peer->isFocused())
        peer->grabFocus(); // the framework has not yet heard that its window lost the focus
}

void FocusReturn::watchMenuWindow (juce::Component& menuWindow)
{
    auto& returns = menuReturns();
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    if (focused == nullptr && ! returns.empty())
        focused = returns.back()->target;

    auto* r = new FocusReturn (focused);
    r->ownedByMenuWindow = true;
    returns.push_back (r);
    r->watch (menuWindow);
}
