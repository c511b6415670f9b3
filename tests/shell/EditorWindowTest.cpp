/*
 * Tests the plugin editor window: its first and remembered sizes, the limits its resize corner
 * keeps, the About panel's lifetime, the footer's status and notice texts, the bar's command
 * buttons and how it paints. Most tests open editors through a fixture that holds one processor,
 * so what one editor writes into that processor's state is what the next editor on it starts from.
 * This covers the size and whether the About panel has shown. Tests drive the editor as the host
 * and the mouse would: they set its size, send commands to its content or call the resize corner's
 * mouse handlers. They pump the message loop wherever the effect arrives later.
 */
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "shell/AboutPanel.h"
#include "shell/AppBar.h"
#include "shell/MainComp.h"
#include "support/FreshSkin.h"
#include "support/TestSupport.h"
#include "widgets/AppFoot.h"
#include "widgets/AppSetBarBut.h"
#include "widgets/SkinData.h"
#include "widgets/SkinImage.h"
#include "widgets/StsBut.h"
#include "widgets/WinMovCan.h"

namespace
{
// One processor outlives every editor a test opens, so a test can close an editor and check what a
// new one takes over from the processor's state.
struct EditorFixture : ::testing::Test
{
    // The caller owns the editor; letting it go out of scope before opening another is how the
    // tests look at what persists between editors.
    std::unique_ptr<VoxletAudioProcessorEditor> openEditor()
    {
        auto editor = std::make_unique<VoxletAudioProcessorEditor> (processor);
        return editor;
    }

    MainComp& content (VoxletAudioProcessorEditor& e) { return *e.getContent(); }

    VoxletAudioProcessor processor;
};

// Counts change callbacks, so a test can check that a broadcaster announced something without
// caring what.
struct ChangeCounter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

// Looks only at direct children and returns the first resizable corner, or null if the window has
// none.
juce::ResizableCornerComponent* findCorner (juce::Component& window)
{
    for (auto* c : window.getChildren())
        if (auto* corner = dynamic_cast<juce::ResizableCornerComponent*> (c))
            return corner;
    return nullptr;
}

/** Presses the corner, drags it by (dx, dy) and lets it go, as the mouse would. */
void dragCorner (juce::ResizableCornerComponent& corner, int dx, int dy)
{
    const auto now = juce::Time::getCurrentTime();
    // The press lands inside the 16 by 16 corner, and every event of the drag shares this
    // mouse-down position.
    const juce::Point<float> start (8.0f, 8.0f);
    auto event = [&] (juce::Point<float> at, bool dragged)
    {
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), at, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                 &corner, &corner, now, start, now, 1, dragged);
    };
    // Only the drag and release events carry the moved position, so the corner sees an offset of
    // exactly (dx, dy) from where it was pressed.
    const auto end = start + juce::Point<float> ((float) dx, (float) dy);
    // The corner's handlers are protected; the mouse reaches them as a component's.
    auto& asComponent = static_cast<juce::Component&> (corner);
    // The press has to come first: the corner resizes relative to the bounds it had when pressed,
    // so a drag without it would have nothing to measure from.
    asComponent.mouseDown (event (start, false));
    asComponent.mouseDrag (event (end, true));
    asComponent.mouseUp (event (end, true));
}
} // namespace

// Goes through the plugin's entry point as a host would, so it checks the editor type the
// processor really creates, not one built directly by the test.
TEST (EditorWindow, ThePluginEntryGivesTheProcessorThisWindow)
{
    std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());
    ASSERT_TRUE (processor->hasEditor());
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor->createEditor());
    auto* window = dynamic_cast<VoxletAudioProcessorEditor*> (editor.get());
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getContent()->getBounds(), juce::Rectangle<int> (0, 0, 1028, 730));
}

TEST (EditorWindow, SkinIsDecodedByTheEditorsPaintNotByTheProcessor)
{
    const FreshSkin fresh;
    // Asks the skin by name whether that picture has been decoded yet.
    auto decoded = [] (const juce::String& name) { return SkinImage::isDecoded (name.toRawUTF8()); };
    // Counts only the decoded pictures whose names start with "lcdPictureSheet.", which tells how
    // many pieces of that sheet some display has drawn.
    auto decodedSheetPieces = [&]
    {
        int n = 0;
        for (int i = 0; i < SkinData::count(); ++i)
            n += juce::String (SkinData::nameAt (i)).startsWith ("lcdPictureSheet.") && decoded (SkinData::nameAt (i));
        return n;
    };

    VoxletAudioProcessor processor;
    // Building the processor alone must leave every skin picture undecoded.
    for (int i = 0; i < SkinData::count(); ++i)
        EXPECT_FALSE (decoded (SkinData::nameAt (i))) << SkinData::nameAt (i);

    VoxletAudioProcessorEditor editor (processor);
    // A snapshot makes the editor paint, which is what decodes the pictures it draws.
    editor.createComponentSnapshot (editor.getLocalBounds());
    EXPECT_TRUE (decoded ("knobStrip")) << "the mixer's knobs";
    EXPECT_EQ (decodedSheetPieces(), 0) << "no display shows a picture of the sheet yet";

    // The program selector's display decodes the one picture it shows.
    editor.getContent()->showProgramSelector (true, 0, 1);
    // After the program selector opens, painting again decodes exactly one sheet piece, the one
    // its display shows.
    editor.createComponentSnapshot (editor.getLocalBounds());
    EXPECT_EQ (decodedSheetPieces(), 1);
}

TEST_F (EditorFixture, NewInstanceOpensAt1028By730WithContentAndCorner)
{
    auto editor = openEditor();
    EXPECT_EQ (editor->getBounds().getWidth(), 1028);
    EXPECT_EQ (editor->getHeight(), 730);
    EXPECT_EQ (content (*editor).getBounds(), juce::Rectangle<int> (0, 0, 1028, 730));

    juce::Component* corner = nullptr;
    for (auto* c : editor->getChildren())
        if (dynamic_cast<juce::ResizableCornerComponent*> (c) != nullptr)
            corner = c;
    ASSERT_NE (corner, nullptr);
    // The corner sits in the editor's bottom right: 1028 - 16 = 1012 and 730 - 16 = 714.
    EXPECT_EQ (corner->getBounds(), juce::Rectangle<int> (1012, 714, 16, 16));
}

TEST_F (EditorFixture, SizeIsRememberedByTheProcessorAndWrittenToSettings)
{
    {
        auto editor = openEditor();
        editor->setSize (1100, 800);
        auto& main = content (*editor);
        // The size is written to settings 6 and 7 as text as soon as the editor is resized, not
        // only when it closes.
        EXPECT_EQ (processor.cntrState.settings[6], "1100");
        EXPECT_EQ (processor.cntrState.settings[7], "800");
        // At 1100 by 800 the footer is 1100 - 32 = 1068 wide and 20 high, starting 16 in from the
        // left edge.
        EXPECT_EQ (main.getFooter()->getBounds(), juce::Rectangle<int> (16, 776, 1068, 20));
        // The bar starts 16 in but is as wide as the whole editor, so it reaches past the right
        // edge.
        EXPECT_EQ (main.getAppBar()->getBounds(), juce::Rectangle<int> (16, 0, 1100, 64));
        EXPECT_EQ (main.getAppBar()->windowButtons->getBounds(), juce::Rectangle<int> (1008, 4, 54, 22));
        // The editor is destroyed at this size, so the next editor opened on the same processor
        // must come up at 900 by 600.
        editor->setSize (900, 600);
    }
    auto again = openEditor();
    EXPECT_EQ (again->getWidth(), 900);
    EXPECT_EQ (again->getHeight(), 600);
}

TEST_F (EditorFixture, SizeLimitsHoldForTheResizeCorner)
{
    auto editor = openEditor();
    auto* constrainer = editor->getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    EXPECT_EQ (constrainer->getMinimumWidth(), 452);
    EXPECT_EQ (constrainer->getMinimumHeight(), 150);
    EXPECT_EQ (constrainer->getMaximumWidth(), 1233);
    EXPECT_EQ (constrainer->getMaximumHeight(), 1092);

    // The corner keeps to limits of its own: a drag far past them stops there.
    auto* corner = findCorner (*editor);
    ASSERT_NE (corner, nullptr);
    struct Drag
    {
        int dx, dy;
        juce::Rectangle<int> window;
    };
    // Each drag starts from where the previous one left the window. For example, the fourth starts
    // at 452 by 1092: adding 200 and -1000 asks for 652 by 92, and the height stops at the
    // minimum, 150.
    const Drag drags[] = {
        { -2000, -2000, { 0, 0, 452, 150 } },
        { 5000, 5000, { 0, 0, 1233, 1092 } },
        { -3000, 3000, { 0, 0, 452, 1092 } },
        { 200, -1000, { 0, 0, 652, 150 } },
        { 100, 50, { 0, 0, 752, 200 } },
    };
    for (const auto& d : drags)
    {
        SCOPED_TRACE (juce::String (d.dx) + ", " + juce::String (d.dy));
        dragCorner (*corner, d.dx, d.dy);
        EXPECT_EQ (editor->getBounds(), d.window);
        EXPECT_EQ (content (*editor).getBounds(), d.window);
        // The corner moves with the window and stays 16 by 16 in its bottom right at every size.
        EXPECT_EQ (corner->getBounds(), juce::Rectangle<int> (d.window.getWidth() - 16, d.window.getHeight() - 16, 16, 16));
        // The processor keeps the size the corner set, which is what a later editor opens at.
        EXPECT_EQ (processor.editorWidth, d.window.getWidth());
        EXPECT_EQ (processor.editorHeight, d.window.getHeight());
    }
}

TEST_F (EditorFixture, AboutPanelOpensOnlyOnAProcessorsFirstEditor)
{
    {
        // The first editor on a processor shows the About panel over the whole content, timed, and
        // marks it shown in the processor's state.
        auto first = openEditor();
        auto* about = content (*first).getAboutPanel();
        ASSERT_NE (about, nullptr);
        EXPECT_TRUE (about->isVisible());
        EXPECT_TRUE (about->timerRunning);
        EXPECT_EQ (about->getBounds(), content (*first).getLocalBounds());
        EXPECT_TRUE (processor.cntrState.aboutShown);
    }
    auto second = openEditor();
    // The mark carries over: a second editor on the same processor builds no About panel at all.
    EXPECT_EQ (content (*second).getAboutPanel(), nullptr);
    EXPECT_FALSE (content (*second).isAboutShown());
}

TEST_F (EditorFixture, AboutPanelClosesAfterItsTimeAndIsDeletedAfterItsCallback)
{
    auto editor = openEditor();
    auto& main = content (*editor);
    // The safe pointer becomes null once the panel is deleted, which is how the wait below notices
    // that it has closed.
    juce::Component::SafePointer<AboutPanel> about (main.getAboutPanel());
    ASSERT_NE (about.getComponent(), nullptr);

    const auto until = juce::Time::getMillisecondCounter() + 3000;
    // Waits up to 3 seconds, pumping messages, until the panel's own timer has closed and deleted
    // it.
    while (about != nullptr && juce::Time::getMillisecondCounter() < until)
        pumpMessages (50);

    EXPECT_EQ (about.getComponent(), nullptr);
    EXPECT_FALSE (main.isAboutShown());

    // ABOUT opens it again, without a time limit; a click closes it.
    main.handleAppBarCommand (AppBar::about);
    ASSERT_NE (main.getAboutPanel(), nullptr);
    EXPECT_FALSE (main.getAboutPanel()->timerRunning);
    about = main.getAboutPanel();
    // Stands in for the click that closes the panel. Change messages arrive asynchronously, so the
    // panel is only deleted after the pump that follows.
    about->sendChangeMessage();
    pumpMessages (50);
    EXPECT_EQ (about.getComponent(), nullptr);
}

TEST_F (EditorFixture, FooterShowsTheInstrumentsOnLineState)
{
    auto editor = openEditor();
    auto& state = processor.cntrState;

    // Opening sends the identity request, which first marks the instrument off line;
    // the footer shows that at once, not only at the next post.
    pumpMessages (30);
    EXPECT_EQ (content (*editor).getFooter()->getStatusText(), "OFF-LINE");

    {
        // The device name is written under the state's lock, as the processor's side would write
        // it.
        const juce::ScopedLock sl (state.lock);
        state.deviceName = "ZQ 6";
    }
    // The footer is only told through a posted state code: after the pump it shows the name with
    // ON-LINE.
    state.postStateCode (MidiCntrState::makeStateCode (MidiCntrState::deviceOnLine, 0, 0, 0));
    pumpMessages (30);
    EXPECT_EQ (content (*editor).getFooter()->getStatusText(), "ZQ 6: ON-LINE");

    state.postStateCode (MidiCntrState::makeStateCode (MidiCntrState::deviceOffLine, 0, 0, 0));
    pumpMessages (30);
    EXPECT_EQ (content (*editor).getFooter()->getStatusText(), "OFF-LINE");
    // After the pump the queue of posted state codes has been emptied.
    EXPECT_TRUE (state.stateCodes.isEmpty());
}

TEST_F (EditorFixture, BarButtonsAnnounceTheirCommands)
{
    auto editor = openEditor();
    auto* bar = content (*editor).getAppBar();
    ChangeCounter counter;
    bar->addChangeListener (&counter);

    // The bar's buttons, in order, with the command each announces. KEYS is at index 3.
    const std::vector<std::pair<const char*, int>> expected {
        { "PROGRAM", 301 }, { "MULTI", 302 }, { "MIDI", 77 }, { "KEYS", 967 }, { "MIXER", 816 }, { "CONTROLS", 817 }, { "ABOUT", 888 }
    };
    ASSERT_EQ (bar->buttons.size(), (int) expected.size());
    for (int i = 0; i < bar->buttons.size(); ++i)
    {
        auto* b = bar->buttons[i];
        EXPECT_EQ (b->getText(), expected[(size_t) i].first);
        EXPECT_EQ (b->getId(), expected[(size_t) i].second);
        // MULTI (302) exists but is hidden; every other button shows.
        EXPECT_EQ (b->isVisible(), b->getId() != 302);
        // Pressing and releasing a button sets the bar's last command to that button's id.
        b->press();
        b->release();
        EXPECT_EQ (bar->lastCommand, expected[(size_t) i].second);
    }
    EXPECT_EQ (bar->buttons[bar->programIndex]->getId(), 301);
    EXPECT_EQ (bar->buttons[bar->multiIndex]->getId(), 302);

    // The menu button's command only arrives after messages are pumped, and it must also reach a
    // change listener.
    bar->menuButton->release();
    pumpMessages (30);
    EXPECT_EQ (bar->lastCommand, 128);
    EXPECT_GE (counter.count, 1);

    // At the first size the window buttons stay hidden.
    EXPECT_FALSE (bar->windowButtons->isVisible());
    bar->removeChangeListener (&counter);
}

TEST_F (EditorFixture, CommandsForAbsentPagesDoNothingHarmful)
{
    auto editor = openEditor();
    auto& main = content (*editor);
    // The bar commands, ABOUT twice among them, are sent while no page has been built, and each is
    // followed by a pump so any delayed work also runs.
    for (auto command : { 301, 302, 77, 967, 816, 817, 128, 123, 888, 888 })
    {
        main.handleAppBarCommand (command);
        pumpMessages (10);
    }
    for (auto kind : { 0, 3, 6, 11, 103, 112, 114, 133, 163, 164, 787, 55 })
    {
        main.runCommand (0, true, kind, 2, 1);
        main.runCommand (0, false, kind, 2, 1);
    }
    // None of the commands above showed a page.
    EXPECT_EQ (main.getPages().countShown(), 0);
    main.runCommand (113, true);
    main.runCommand (111, true);
    // The controls page is built: it alone is shown.
    EXPECT_EQ (main.getPages().countShown(), 1);
    EXPECT_TRUE (main.getPages().isShown (PageSwitcher::controls));

    // MULTI (the last of the play-mode commands) set the mode and told the host.
    EXPECT_EQ (processor.cntrState.PlayMode, 2);
    EXPECT_EQ (processor.cntrState.parameterTable.getValue (2305), 2);
    EXPECT_FALSE (main.getAppBar()->buttons[main.getAppBar()->programIndex]->lit);
    EXPECT_TRUE (main.getAppBar()->buttons[main.getAppBar()->multiIndex]->lit);
}

TEST_F (EditorFixture, PlayModeChangedFromOutsideReturnsToTheMixerPage)
{
    auto editor = openEditor();
    auto& main = content (*editor);
    // Two bare components stand in for the mixer and controls pages, so the switch between them
    // can be seen without building the real pages.
    juce::Component mixer, controls;
    main.addChildComponent (mixer);
    main.addChildComponent (controls);
    main.getPages().addPage (PageSwitcher::mixer, &mixer);
    main.getPages().addPage (PageSwitcher::controls, &controls);

    main.handleAppBarCommand (AppBar::controlsPage);
    ASSERT_TRUE (main.getPages().isShown (PageSwitcher::controls));

    processor.cntrState.parameterTable.setValue (2305, 2);
    // Sets the value and posts the event as a change coming from outside the editor would; the
    // editor only reacts once the posted event is pumped.
    processor.cntrState.postParameterEvent (2305, 2);
    pumpMessages (100);

    EXPECT_TRUE (main.getPages().isShown (PageSwitcher::mixer));
    EXPECT_FALSE (main.getPages().isShown (PageSwitcher::controls));
    // The mixer fills the page area: 16 in from each side, so 1028 - 32 = 996 wide, and 730 - 64
    // for the bar - 20 for the footer = 646 high.
    EXPECT_EQ (mixer.getBounds(), juce::Rectangle<int> (16, 64, 996, 646));
    EXPECT_EQ (processor.cntrState.currentPage, 'q');
    EXPECT_EQ (processor.cntrState.previousPage, 'o');
    main.getPages().removePage (PageSwitcher::mixer);
    main.getPages().removePage (PageSwitcher::controls);
}

TEST_F (EditorFixture, EditorRendersWithoutADisplay)
{
    auto editor = openEditor();
    pumpMessages (30);
    // Renders the editor into an image, which must work even where no screen exists.
    const auto shot = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
    ASSERT_EQ (shot.getWidth(), 1028);
    const auto corner = shot.getPixelAt (0, 0);
    bool varied = false;
    // Samples every 7th pixel in each direction; any pixel that differs from the top left corner
    // shows that something was drawn, not a single flat fill.
    for (int y = 0; y < shot.getHeight() && ! varied; y += 7)
        for (int x = 0; x < shot.getWidth() && ! varied; x += 7)
            varied = shot.getPixelAt (x, y) != corner;
    EXPECT_TRUE (varied);
}

TEST_F (EditorFixture, BarLogoIsDrawnOnlyClearOfTheVisibleButtons)
{
    auto editor = openEditor();
    auto& bar = *content (*editor).getAppBar();
    const auto logo = bar.logo;
    ASSERT_TRUE (logo.isValid());

    auto render = [&bar] (const juce::Image& withLogo)
    {
        bar.logo = withLogo;
        return bar.createComponentSnapshot (bar.getLocalBounds(), true, 1.0f);
    };

    bool drawnSomewhere = false;
    // Steps from the smallest width, 452, toward the largest, 1233, 13 pixels at a time, so the
    // bar's layout is checked across the whole range.
    for (int width = 452; width <= 1233; width += 13)
    {
        SCOPED_TRACE (width);
        bar.setBounds (16, 0, width, 64);
        // Renders the bar with the logo and without it; any pixel that differs between the two was
        // drawn by the logo.
        const auto with = render (logo), without = render ({});

        // Every pixel that the logo changes lies outside every visible button.
        for (int y = 0; y < with.getHeight(); ++y)
            for (int x = 0; x < with.getWidth(); ++x)
                if (with.getPixelAt (x, y) != without.getPixelAt (x, y))
                {
                    drawnSomewhere = true;
                    for (auto* child : bar.getChildren())
                        ASSERT_FALSE (child->isVisible() && child->getBounds().contains (x, y))
                            << "logo pixel " << x << ", " << y << " on a visible button";
                }
    }
    // Puts back the logo that the renders replaced, so the bar ends as it started.
    bar.logo = logo;
    EXPECT_TRUE (drawnSomewhere) << "the logo shows in a wide editor";
}

TEST_F (EditorFixture, AboutPanelIsOpaqueOnlyWhenItCoversWhatLiesBehind)
{
    auto editor = openEditor();
    auto* about = content (*editor).getAboutPanel();
    ASSERT_NE (about, nullptr);

    auto paintOver = [about] (juce::Colour background)
    {
        // Paints the panel alone onto a cleared picture filled with the given colour, with nothing
        // else of the editor behind it.
        juce::Image image (juce::Image::ARGB, about->getWidth(), about->getHeight(), true);
        juce::Graphics g (image);
        g.fillAll (background);
        about->paintEntireComponent (g, true);
        return image;
    };
    const auto overWhite = paintOver (juce::Colours::white), overRed = paintOver (juce::Colours::red);

    // The panel covers what lies behind it only if every sampled pixel (every 3rd in each
    // direction) comes out the same over white as over red.
    bool covers = true;
    for (int y = 0; y < overWhite.getHeight() && covers; y += 3)
        for (int x = 0; x < overWhite.getWidth() && covers; x += 3)
            covers = overWhite.getPixelAt (x, y) == overRed.getPixelAt (x, y);

    // A component marked opaque hides its siblings behind it from painting.
    EXPECT_EQ (about->isOpaque(), covers);
}

TEST (EditorNotices, TheFirstEditorShowsANoticeAndTheNextDoesNot)
{
    VoxletAudioProcessor processor;
    // The notice is posted before any editor exists, so only an editor that opens later can show
    // it.
    processor.cntrState.postNotice ("ZQ6_Multi Data.dat unreadable: kept as ZQ6_Multi Data.dat.rejected");

    {
        VoxletAudioProcessorEditor editor (processor);
        pumpMessages (30);
        EXPECT_EQ (editor.getContent()->getFooter()->getNoticeText(),
                   "ZQ6_Multi Data.dat unreadable: kept as ZQ6_Multi Data.dat.rejected");
        EXPECT_EQ (editor.getContent()->getFooter()->getStatusText(), "OFF-LINE") << "the status text is shown beside it";
    }

    VoxletAudioProcessorEditor again (processor);
    pumpMessages (30);
    // The notice is used up by the first editor; the second shows an empty notice.
    EXPECT_TRUE (again.getContent()->getFooter()->getNoticeText().isEmpty());
}
