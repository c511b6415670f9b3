#include <gtest/gtest.h>

#include "support/BarePeer.h"
#include "support/TestSupport.h"
#include "widgets/MenuFocusKeeper.h"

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

struct MenuCase
{
    const char* what;
    bool menuTakesFocus;      // a press on the menu's window
    bool otherAppTakesFocus;  // then a click in another application
    bool hiddenFirst;         // a dismissed menu is hidden before it goes
    bool holderWantsNoFocus;  // the dialog closed meanwhile
    bool focusBack;
};
} // namespace

TEST (MenuFocusKeeper, GivesTheFocusBackWhenTheMenusWindowTookItAlong)
{
    const MenuCase cases[] = {
        { "a mouse choice: the menu's window goes holding the focus", true, false, false, false, true },
        { "a press dragged off the menu: hidden holding the focus, then gone", true, false, true, false, true },
        { "a key choice: the focus never left the dialog", false, false, false, false, true },
        { "another application took the focus from the menu: it stays there", true, true, true, false, false },
        { "the dialog closed meanwhile: its holder wants the focus no more", true, false, false, true, false },
    };

    for (const auto& c : cases)
    {
        FakeDisplay display;
        FakeWindow editor (display);
        juce::Component holder;
        holder.setWantsKeyboardFocus (true);
        holder.setBounds (0, 0, 100, 50);
        editor.addAndMakeVisible (holder);
        holder.grabKeyboardFocus();
        ASSERT_TRUE (holder.hasKeyboardFocus (false)) << c.what;

        MenuFocusKeeper keeper;
        auto menu = std::make_unique<FakeWindow> (display);
        keeper.watch (*menu);

        if (c.menuTakesFocus)
        {
            // What the X server and the framework do on a press on the menu's window.
            menu->getPeer()->grabFocus();
            editor.getPeer()->handleFocusLoss();
            ASSERT_FALSE (holder.hasKeyboardFocus (false)) << c.what;
        }
        if (c.otherAppTakesFocus)
            display.focus = &anotherApplication;
        if (c.hiddenFirst)
            menu->setVisible (false);
        menu.reset();
        if (c.holderWantsNoFocus)
            holder.setWantsKeyboardFocus (false);

        keeper.menuClosed();

        EXPECT_EQ (holder.hasKeyboardFocus (false), c.focusBack) << c.what;
        if (c.otherAppTakesFocus)
        {
            EXPECT_EQ (display.focus, &anotherApplication) << c.what;
        }
        editor.removeChildComponent (&holder);
        pumpMessages();
    }
}
