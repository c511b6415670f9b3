/*
 * Tests DialogLayer, which keeps open dialogs in front of a host's pages and sets a shield in
 * front of everything. The shield takes clicks, wheel moves and keys meant for anything but the
 * top dialog. Host is laid out like the editor: resized lays out the pages and calls layout, and
 * childrenChanged calls keepInFront, so a page that brings itself forward makes the layer restore
 * its order. Recorder children count what reaches them.
 */
#include <gtest/gtest.h>

#include "shell/DialogLayer.h"
#include "pages/PageMouse.h"

namespace
{
/** Counts what reaches it, as a page's control would take it. */
struct Recorder : juce::Component
{
    void mouseDown (const juce::MouseEvent&) override { ++presses; }
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override { ++wheels; }
    // Only Escape is taken, so a test can check that a letter goes on past the dialog.
    bool keyPressed (const juce::KeyPress& key) override
    {
        ++keys;
        return key.isKeyCode (juce::KeyPress::escapeKey);
    }
    int presses = 0, wheels = 0, keys = 0;
};

/** A host laid out as the editor does it: the layer follows its size and its children. */
struct Host : juce::Component
{
    // The layer exists before any child is added or the size is set, so the first resized and
    // childrenChanged calls already reach it.
    Host()
    {
        layer = std::make_unique<DialogLayer> (*this);
        addAndMakeVisible (page);
        addAndMakeVisible (forwardPage);
        addChildComponent (dialog);
        addChildComponent (secondDialog);
        setSize (600, 400);
        setVisible (true);
    }
    ~Host() override { layer.reset(); }

    // The null checks cover calls that arrive after the destructor has reset the layer.
    void resized() override
    {
        page.setBounds (getLocalBounds());
        // The forward page covers the host from y = 100 down, over the full-size page, so points
        // below 100 hit it first while no dialog is open.
        forwardPage.setBounds (0, 100, getWidth(), getHeight() - 100);
        if (layer != nullptr)
            layer->layout();
    }
    void childrenChanged() override
    {
        if (layer != nullptr)
            layer->keepInFront();
    }

    /** A page that brings itself to the front as the program selector does on every show. */
    void bringForwardPageToFront()
    {
        // Turning always-on-top off and on again reorders the host's children, which reaches
        // childrenChanged and so keepInFront.
        forwardPage.setAlwaysOnTop (false);
        forwardPage.setAlwaysOnTop (true);
    }

    Recorder page, forwardPage, dialog, secondDialog;
    std::unique_ptr<DialogLayer> layer;
};

// belowBar places a dialog at y = 64 with the host's own width and height. centred places it at a
// quarter offset with half the size: 150, 100, 300 × 200 in a 600 × 400 host.
juce::Rectangle<int> belowBar (int w, int h) { return { 0, 64, w, h }; }
juce::Rectangle<int> centred (int w, int h) { return { w / 4, h / 4, w / 2, h / 2 }; }

// The shield is left out of the comparison because it sits above every other child, which the
// first test checks separately.
bool inFrontOfEveryOtherChild (const Host& host, const juce::Component& dialog)
{
    const auto index = host.getIndexOfChildComponent (&dialog);
    for (auto* c : host.getChildren())
        if (c != &dialog && c != &host.layer->getShield() && host.getIndexOfChildComponent (c) > index)
            return false;
    return true;
}
} // namespace

TEST (DialogLayer, AnOpenDialogFollowsEverySizeAndStaysInFrontOfAPageThatComesForward)
{
    Host host;
    host.dialog.setVisible (true);
    host.layer->open (host.dialog, belowBar);

    // Each size goes through resized, and so through layout, before the page comes forward. The
    // dialog's bounds and its place in front must both hold at every size.
    for (const auto size : { juce::Point<int> (452, 150), juce::Point<int> (1233, 1092), juce::Point<int> (1028, 730) })
    {
        host.setSize (size.x, size.y);
        host.bringForwardPageToFront();
        EXPECT_EQ (host.dialog.getBounds(), belowBar (size.x, size.y));
        EXPECT_TRUE (inFrontOfEveryOtherChild (host, host.dialog));
        EXPECT_EQ (host.getIndexOfChildComponent (&host.layer->getShield()), host.getNumChildComponents() - 1);
    }

    // A closed dialog leaves the page in front again.
    host.layer->close (host.dialog);
    host.bringForwardPageToFront();
    // Once the dialog is closed, the page can come forward again; exactly one child stays above
    // it.
    EXPECT_EQ (host.getIndexOfChildComponent (&host.forwardPage), host.getNumChildComponents() - 2);
}

TEST (DialogLayer, OnlyTheTopDialogTakesPressesAndWheelsWhileOneIsOpen)
{
    Host host;
    PageMouse mouse (host);
    host.dialog.setVisible (true);
    host.secondDialog.setVisible (true);
    host.layer->open (host.dialog, belowBar);
    host.layer->open (host.secondDialog, centred);

    struct Case { juce::Point<int> at; juce::Component* reaches; };
    const Case cases[] = {
        { { 300, 200 }, &host.secondDialog },             // the top dialog
        { { 20, 80 }, &host.layer->getShield() },         // the dialog below it
        { { 20, 20 }, &host.layer->getShield() },         // the bar above both
        { { 590, 390 }, &host.layer->getShield() },       // a page under both
    };
    for (const auto& c : cases)
    {
        auto* target = host.getComponentAt (c.at);
        EXPECT_EQ (target, c.reaches) << c.at.toString();
        mouse.click (c.at);
        // The test delivers the wheel move straight to whatever the hit test found, because the
        // mouse helper only clicks.
        if (target != nullptr)
            target->mouseWheelMove ({ juce::Desktop::getInstance().getMainMouseSource(), c.at.toFloat(), {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                      target, target, juce::Time::getCurrentTime(), c.at.toFloat(), juce::Time::getCurrentTime(), 1, false },
                                    {});
    }
    // Every press and wheel move outside the top dialog landed on the shield, so neither the pages
    // nor the lower dialog counted any.
    EXPECT_EQ (host.page.presses + host.forwardPage.presses + host.dialog.presses, 0);
    EXPECT_EQ (host.page.wheels + host.forwardPage.wheels + host.dialog.wheels, 0);
    EXPECT_EQ (host.secondDialog.presses, 1);

    // The lower dialog takes input again once the top one is gone, and the pages once
    // the last one is.
    host.layer->close (host.secondDialog);
    // The dialog is hidden after it is closed, so the hit test no longer finds it.
    host.secondDialog.setVisible (false);
    EXPECT_EQ (host.getComponentAt (juce::Point<int> (20, 80)), &host.dialog);
    EXPECT_EQ (host.getComponentAt (juce::Point<int> (20, 20)), &host.layer->getShield());
    host.layer->close (host.dialog);
    host.dialog.setVisible (false);
    EXPECT_EQ (host.getComponentAt (juce::Point<int> (20, 20)), &host.page);
    EXPECT_EQ (host.getComponentAt (juce::Point<int> (20, 300)), &host.forwardPage);
}

// The dialog is deleted without close; the layer must drop it from its count and stop shielding
// the page.
TEST (DialogLayer, ADeletedDialogNoLongerBlocks)
{
    Host host;
    auto dialog = std::make_unique<Recorder>();
    host.addAndMakeVisible (*dialog);
    host.layer->open (*dialog, centred);
    EXPECT_EQ (host.getComponentAt (juce::Point<int> (5, 5)), &host.layer->getShield());

    dialog.reset();
    EXPECT_EQ (host.layer->getNumOpen(), 0);
    EXPECT_EQ (host.getComponentAt (juce::Point<int> (5, 5)), &host.page);
}

TEST (DialogLayer, TheShieldHandsTheKeysItHoldsToTheTopDialog)
{
    Host host;
    auto& shield = host.layer->getShield();
    const juce::KeyPress escape (juce::KeyPress::escapeKey), letter ('a');
    // With no dialog open, the shield takes no keys.
    EXPECT_FALSE (shield.keyPressed (escape)) << "no dialog: the key goes on";

    host.dialog.setVisible (true);
    host.secondDialog.setVisible (true);
    host.layer->open (host.dialog, belowBar);
    host.layer->open (host.secondDialog, centred);
    EXPECT_TRUE (shield.keyPressed (escape));
    EXPECT_FALSE (shield.keyPressed (letter)) << "what the dialog does not take goes on to the host";
    // Both keys reached the top dialog: Escape, which it took, and the letter, which it passed
    // back.
    EXPECT_EQ (host.secondDialog.keys, 2);
    EXPECT_EQ (host.dialog.keys + host.page.keys + host.forwardPage.keys, 0);

    host.layer->close (host.secondDialog);
    // With the top dialog closed, keys go to the one below it.
    EXPECT_TRUE (shield.keyPressed (escape));
    EXPECT_EQ (host.dialog.keys, 1);
}
