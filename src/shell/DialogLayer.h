#pragma once

#include <functional>
#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

class DialogShield;

/** The dialogs, overlays and windows that a component opens over its other children
    (the editor's About panel, MIDI setup window, receive and write dialogs and controller
    map page). Each open one is placed again for every size of the component and kept in
    front of every other child, whatever brings itself to the front; while one is open,
    nothing else of the component takes the mouse, the wheel or the keys. A transparent
    shield (a DialogShield) in front of everything takes them, except over the top
    dialog; it holds the keyboard focus while a dialog is open, hands the keys it gets to
    the top dialog (whose keyPressed makes Escape do what its closing control does) and
    hands the focus back when the last one closes.
    The shield can take other points too (alsoBlocks). Message thread. */
class DialogLayer
{
public:
    /** Where a dialog lies for the host's width and height. */
    using Placement = std::function<juce::Rectangle<int> (int width, int height)>;

    explicit DialogLayer (juce::Component& host);
    ~DialogLayer();

    /** Makes a child of the host the top dialog, placed and in front at once. Opening
        an open dialog only brings it to the top. */
    void open (juce::Component& dialog, Placement placement);
    /** Takes a dialog out of the layer (hiding or deleting it is the caller's). */
    void close (juce::Component& dialog);
    bool isOpen (const juce::Component& dialog) const;
    juce::Component* getTopDialog() const;
    int getNumOpen() const;

    /** The host's resized: every open dialog placed for the host's size. */
    void layout();
    /** The host's childrenChanged: the dialogs in their order, then the shield, back in
        front of every other child. */
    void keepInFront();

    /** Whether input at a point of the host is kept from what lies there. */
    bool blocks (juce::Point<int> point) const;
    /** The child of the host (or its deepest child) that a press at a point would reach
        without the shield. */
    juce::Component* findBeneath (juce::Point<int> point) const;
    /** Points the shield takes even while no dialog is open. */
    std::function<bool (juce::Point<int>)> alsoBlocks;

    /** The shield's own component, for tests. */
    juce::Component& getShield() noexcept;

private:
    struct Entry
    {
        juce::Component::SafePointer<juce::Component> dialog;
        Placement placement;
    };

    void dropClosed();
    void place (const Entry& entry) const;
    /** The focus to the shield unless the top dialog holds it. */
    void takeFocusFromPages();
    void returnFocus();

    juce::Component& host;
    std::unique_ptr<DialogShield> shield;
    std::vector<Entry> dialogs;
    juce::Component::SafePointer<juce::Component> focusBefore;
    bool arranging = false;

    JUCE_DECLARE_NON_COPYABLE (DialogLayer)
};
