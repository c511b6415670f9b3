#include <gtest/gtest.h>

#include "support/BarePeer.h"
#include "support/TestSupport.h"
#include "widgets/FocusReturn.h"

namespace
{
/** The display's keyboard focus: the window that holds it, or nothing (the root's). */
struct FakeDisplay
{
    const void* focus = nullptr;
};

/** A desktop window on the fake display: it takes the display's focus when asked and
    gives it up to the root when it is hidden or goes, as an X window does. */
class FakeWindow final : public juce::Component
{
public:
    explicit FakeWindow (FakeDisplay& d) : display (d)
    {
        setBounds (0, 0, 200, 100);
        setVisible (true);
        addToDesktop (0);
    }
    // The framework's own windows leave the desktop after their listeners heard they go.
    ~FakeWindow() override = default;

    juce::ComponentPeer* createNewPeer (int styleFlags, void*) override { return new Peer (*this, styleFlags, display); }

    /** What the X server and the framework do on a press on this window: it takes the
        display's focus, and the window that held it hears that it lost it. */
    void takeFocusFrom (FakeWindow& holder)
    {
        getPeer()->grabFocus();
        holder.getPeer()->handleFocusLoss();
    }

private:
    class Peer final : public BarePeer
    {
    public:
        Peer (juce::Component& c, int flags, FakeDisplay& d) : BarePeer (c, flags), display (d) {}
        ~Peer() override { unfocus(); }

        bool isFocused() const override { return display.focus == this; }
        void grabFocus() override { display.focus = this; }
        void setVisible (bool visible) override
        {
            if (! visible)
                unfocus();
        }

    private:
        void unfocus()
        {
            if (display.focus == this)
                display.focus = nullptr;
        }

        FakeDisplay& display;
    };

    FakeDisplay& display;
};

const int anotherApplication = 0;

/** An editor's window: content with two components that take the focus. */
struct Editor
{
    explicit Editor (FakeDisplay& display) : window (display)
    {
        content.setBounds (0, 0, 200, 100);
        window.addAndMakeVisible (content);
        for (auto* c : { &first, &second })
        {
            c->setWantsKeyboardFocus (true);
            c->setBounds (0, 0, 100, 50);
            content.addAndMakeVisible (*c);
        }
    }
    ~Editor()
    {
        content.removeAllChildren();
        window.removeAllChildren();
    }

    FakeWindow window;
    juce::Component content, first, second;
};
} // namespace

TEST (FocusReturn, AMenuGivesTheFocusBackWhenItsWindowTookItAlong)
{
    struct Case
    {
        const char* what;
        bool menuTakesFocus;      // a press on the menu's window
        bool otherAppTakesFocus;  // then a click in another application
        bool hiddenFirst;         // a dismissed menu is hidden before it goes
        bool focusBack;
    };
    const Case cases[] = {
        { "a mouse choice: the menu's window goes holding the focus", true, false, false, true },
        { "a press dragged off the menu: hidden holding the focus, then gone", true, false, true, true },
        { "a key choice: the focus never left the field", false, false, false, true },
        { "another application took the focus from the menu: it stays there", true, true, true, false },
    };

    for (const auto& c : cases)
    {
        FakeDisplay display;
        Editor editor (display);
        editor.second.grabKeyboardFocus();
        ASSERT_TRUE (editor.second.hasKeyboardFocus (false)) << c.what;

        auto menu = std::make_unique<FakeWindow> (display);
        FocusReturn::watchMenuWindow (*menu);
        if (c.menuTakesFocus)
        {
            menu->takeFocusFrom (editor.window);
            ASSERT_FALSE (editor.second.hasKeyboardFocus (false)) << c.what;
        }
        if (c.otherAppTakesFocus)
            display.focus = &anotherApplication;
        if (c.hiddenFirst)
            menu->setVisible (false);
        menu.reset();

        EXPECT_EQ (editor.second.hasKeyboardFocus (false), c.focusBack) << c.what;
        EXPECT_EQ (display.focus == editor.window.getPeer(), c.focusBack) << c.what;
        if (c.otherAppTakesFocus)
        {
            EXPECT_EQ (display.focus, &anotherApplication) << c.what;
        }
    }
}

// A submenu made once its menu took the focus gives it back where its menu does, and
// the field has it back as soon as the submenu's window goes, the menu still open.
TEST (FocusReturn, ASubmenuGivesTheFocusBackWhereItsMenuDoes)
{
    FakeDisplay display;
    Editor editor (display);
    editor.first.grabKeyboardFocus();

    auto menu = std::make_unique<FakeWindow> (display);
    FocusReturn::watchMenuWindow (*menu);
    menu->takeFocusFrom (editor.window);
    ASSERT_EQ (juce::Component::getCurrentlyFocusedComponent(), nullptr);

    auto submenu = std::make_unique<FakeWindow> (display);
    FocusReturn::watchMenuWindow (*submenu);
    submenu->getPeer()->grabFocus();
    submenu.reset();
    EXPECT_TRUE (editor.first.hasKeyboardFocus (false));

    menu.reset();
    EXPECT_TRUE (editor.first.hasKeyboardFocus (false));
    EXPECT_EQ (display.focus, editor.window.getPeer());
}

// The library window goes holding the focus: the editor's component that held it last
// has it again, the one that the player gave it to after the window opened included; a
// holder that wants it no more leaves it to the content, which hands it to what takes it.
TEST (FocusReturn, AWindowGivesTheFocusBackToTheEditorComponentThatHeldItLast)
{
    struct Case
    {
        const char* what;
        bool lastHolderWantsNoFocus; // a dialog's shield whose dialog closed meanwhile
        bool hiddenFirst;
    };
    const Case cases[] = {
        { "closed holding the focus", false, false },
        { "hidden, then closed", false, true },
        { "its last holder wants the focus no more", true, false },
    };

    for (const auto& c : cases)
    {
        FakeDisplay display;
        Editor editor (display);
        FocusReturn focusReturn (editor.content);
        editor.first.grabKeyboardFocus();

        auto window = std::make_unique<FakeWindow> (display);
        focusReturn.watch (*window);
        window->takeFocusFrom (editor.window);

        // The player clicks into the editor (the second component), then the window again.
        editor.window.getPeer()->grabFocus();
        editor.second.grabKeyboardFocus();
        window->takeFocusFrom (editor.window);
        ASSERT_EQ (juce::Component::getCurrentlyFocusedComponent(), nullptr) << c.what;

        if (c.lastHolderWantsNoFocus)
            editor.second.setWantsKeyboardFocus (false);
        if (c.hiddenFirst)
            window->setVisible (false);
        window.reset();

        EXPECT_EQ (display.focus, editor.window.getPeer()) << c.what;
        auto* expected = c.lastHolderWantsNoFocus ? &editor.first : &editor.second;
        EXPECT_TRUE (expected->hasKeyboardFocus (false)) << c.what;
    }
}

// The editor goes while the window holds the focus: the editor's own window takes it, so
// that the windowing system hands it to the host's window around it, and the window's
// focused component, deleted with the window, does not take it back; nothing is given
// back later to the editor that went.
TEST (FocusReturn, TheTargetGoingHandsTheFocusToItsWindow)
{
    for (const bool windowHoldsFocus : { true, false })
    {
        FakeDisplay display;
        auto editor = std::make_unique<Editor> (display);
        FocusReturn focusReturn (editor->content);
        editor->first.grabKeyboardFocus();

        // A window that takes the focus itself when its focused key player goes.
        auto window = std::make_unique<FakeWindow> (display);
        window->setWantsKeyboardFocus (true);
        auto keyPlayer = std::make_unique<juce::Component>();
        keyPlayer->setWantsKeyboardFocus (true);
        keyPlayer->setBounds (0, 0, 100, 20);
        window->addAndMakeVisible (*keyPlayer);
        focusReturn.watch (*window);
        window->takeFocusFrom (editor->window);
        keyPlayer->grabKeyboardFocus();
        ASSERT_TRUE (keyPlayer->hasKeyboardFocus (false));
        if (! windowHoldsFocus)
        {
            display.focus = &anotherApplication;
            window->getPeer()->handleFocusLoss();
        }

        focusReturn.targetGoing();
        const void* expected = windowHoldsFocus ? static_cast<const void*> (editor->window.getPeer()) : &anotherApplication;
        EXPECT_EQ (display.focus, expected) << windowHoldsFocus;

        keyPlayer.reset();
        EXPECT_EQ (display.focus, expected) << windowHoldsFocus;
        editor.reset();
        window.reset();
        EXPECT_EQ (display.focus, windowHoldsFocus ? nullptr : &anotherApplication) << windowHoldsFocus;
    }
}
