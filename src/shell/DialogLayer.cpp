#include "shell/DialogLayer.h"

#include <algorithm>

#include "frame/DialogShield.h"

DialogLayer::DialogLayer (juce::Component& h)
    : host (h), shield (std::make_unique<DialogShield> ([this] (juce::Point<int> point) { return blocks (point); }))
{
    // While a dialog is open the shield holds the focus and hands the keys to the top
    // dialog (Escape presses its closing control), so they never reach a page; what the
    // dialog does not take goes on to the host and its parents.
    shield->onKey = [this] (const juce::KeyPress& key)
    {
        auto* top = getTopDialog();
        return top != nullptr && top->keyPressed (key);
    };
    // Whatever takes the focus while a dialog is open (a click that the host's window
    // gets back, a page that grabs it), it does not stay under the dialog.
    shield->watchFocus ([this] (juce::Component*)
                        {
                            if (getNumOpen() > 0)
                                takeFocusFromPages();
                        });

    // Adding the shield tells the host its children changed: nothing to arrange yet.
    const juce::ScopedValueSetter<bool> quiet (arranging, true);
    host.addAndMakeVisible (*shield);
    shield->setAlwaysOnTop (true);
    shield->setBounds (host.getLocalBounds());
}

DialogLayer::~DialogLayer()
{
    const juce::ScopedValueSetter<bool> quiet (arranging, true);
    host.removeChildComponent (shield.get());
    shield.reset();
}

juce::Component& DialogLayer::getShield() noexcept
{
    return *shield;
}

void DialogLayer::dropClosed()
{
    dialogs.erase (std::remove_if (dialogs.begin(), dialogs.end(),
                                   [this] (const Entry& e) { return e.dialog == nullptr || e.dialog->getParentComponent() != &host; }),
                   dialogs.end());
}

void DialogLayer::place (const Entry& entry) const
{
    if (entry.dialog != nullptr && entry.placement)
        entry.dialog->setBounds (entry.placement (host.getWidth(), host.getHeight()));
}

void DialogLayer::open (juce::Component& dialog, Placement placement)
{
    jassert (dialog.getParentComponent() == &host);

    dialogs.erase (std::remove_if (dialogs.begin(), dialogs.end(), [&dialog] (const Entry& e) { return e.dialog == &dialog; }),
                   dialogs.end());
    dialogs.push_back ({ &dialog, std::move (placement) });

    dialog.setAlwaysOnTop (true);
    place (dialogs.back());
    keepInFront();

    shield->setWantsKeyboardFocus (true);
    takeFocusFromPages();
}

void DialogLayer::close (juce::Component& dialog)
{
    dialogs.erase (std::remove_if (dialogs.begin(), dialogs.end(), [&dialog] (const Entry& e) { return e.dialog == &dialog; }),
                   dialogs.end());
    dropClosed();

    if (getNumOpen() > 0)
        takeFocusFromPages();
    else
        returnFocus();
}

bool DialogLayer::isOpen (const juce::Component& dialog) const
{
    for (const auto& e : dialogs)
        if (e.dialog == &dialog && e.dialog->getParentComponent() == &host)
            return true;
    return false;
}

juce::Component* DialogLayer::getTopDialog() const
{
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
        if (it->dialog != nullptr && it->dialog->getParentComponent() == &host)
            return it->dialog.getComponent();
    return nullptr;
}

int DialogLayer::getNumOpen() const
{
    int n = 0;
    for (const auto& e : dialogs)
        if (e.dialog != nullptr && e.dialog->getParentComponent() == &host)
            ++n;
    return n;
}

void DialogLayer::layout()
{
    shield->setBounds (host.getLocalBounds());
    dropClosed();
    for (const auto& e : dialogs)
        place (e);
}

void DialogLayer::keepInFront()
{
    if (arranging)
        return;

    const juce::ScopedValueSetter<bool> once (arranging, true);
    dropClosed();

    std::vector<juce::Component*> wanted;
    for (const auto& e : dialogs)
        wanted.push_back (e.dialog.getComponent());
    wanted.push_back (shield.get());

    // Reordering repaints and moves the mouse's target: only when something came between.
    const auto count = host.getNumChildComponents();
    const auto first = count - (int) wanted.size();
    bool inOrder = first >= 0;
    for (size_t i = 0; inOrder && i < wanted.size(); ++i)
        inOrder = host.getChildComponent (first + (int) i) == wanted[i];

    if (! inOrder)
        for (auto* c : wanted)
        {
            c->setAlwaysOnTop (true);
            c->toFront (false);
        }
}

bool DialogLayer::blocks (juce::Point<int> point) const
{
    if (auto* top = getTopDialog())
    {
        // Only the top dialog takes input, and only where it takes it itself.
        if (top->getComponentAt (top->getLocalPoint (&host, point)) == nullptr)
            return true;
    }

    return alsoBlocks != nullptr && alsoBlocks (point);
}

juce::Component* DialogLayer::findBeneath (juce::Point<int> point) const
{
    return shield->findBeneath (point);
}

void DialogLayer::takeFocusFromPages()
{
    auto* top = getTopDialog();
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    if (top == nullptr || focused == nullptr || focused == shield.get())
        return;
    // The focus of another window (the library window, the host's) is not the editor's to take.
    if (! host.isParentOf (focused) || top == focused || top->isParentOf (focused))
        return;

    // What a page held (the footer's key player) goes back to it when the last dialog
    // closes; what a dialog under the top one held goes with that dialog.
    const auto inADialog = std::any_of (dialogs.begin(), dialogs.end(), [focused] (const Entry& e)
                                        { return e.dialog != nullptr && (e.dialog == focused || e.dialog->isParentOf (focused)); });
    if (focusBefore == nullptr && ! inADialog)
        focusBefore = focused;

    if (shield->isShowing())
        shield->grabKeyboardFocus();
}

void DialogLayer::returnFocus()
{
    shield->setWantsKeyboardFocus (false);
    if (shield->hasKeyboardFocus (false))
    {
        if (focusBefore != nullptr && focusBefore->isShowing())
            focusBefore->grabKeyboardFocus();
        else
            shield->giveAwayKeyboardFocus();
    }
    focusBefore = nullptr;
}
