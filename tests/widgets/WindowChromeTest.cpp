/*
 * Tests the editor's window chrome, checking drawing through component snapshots and the
 * LegibilityCheck support class. The button bar reports tool codes to winToolListener objects when
 * a press and its release fall in the same zone. The settings button stores a menu command and
 * announces it by change message. The footer's status and notice texts hide under an opaque cover,
 * and the wood side panel fills its bounds opaquely.
 */
#include <gtest/gtest.h>

#include "widgets/AppFoot.h"
#include "widgets/AppSetBarBut.h"
#include "widgets/EditorLookAndFeel.h"
#include "widgets/WinMovCan.h"
#include "widgets/WoodSide.h"
#include "support/LegibilityCheck.h"
#include "support/RecordingNoteSender.h"
#include "support/TestSupport.h"

namespace
{
struct ToolRecorder : winToolListener
{
    void winToolClicked (int code) override { codes.push_back (code); }
    std::vector<int> codes;
};

struct ChangeCounter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};
} // namespace

TEST (WinMovCan, ThreeButtonBarSendsTheCodeOfAPressReleasedInItsZone)
{
    struct Case
    {
        int pressX, releaseX;
        std::vector<int> expected;
    };
    // The three-button bar sends 120, 121 or 122 by zone. A press and release in different zones
    // send nothing, and the rightmost zone reaches past the bar's right edge.
    const Case cases[] = {
        { 10, 30, {} },
        { 10, 10, { 120 } },
        { 37, 37, { 121 } },
        { 20, 36, { 121 } },
        { 38, 38, { 122 } },
        { 45, 400, { 122 } }, // dragged out to the right: still the close zone
    };

    for (const auto& c : cases)
    {
        WinMovCan bar (true, true, 0, false);
        ToolRecorder r;
        bar.addListener (&r);
        // The recorder is added twice, yet each expected list holds one code, so a repeated
        // addListener must not double the call.
        bar.addListener (&r);
        bar.pressAt (c.pressX);
        bar.releaseAt (c.releaseX, 8);
        EXPECT_EQ (r.codes, c.expected) << c.pressX << " -> " << c.releaseX;
    }
}

TEST (WinMovCan, QuitOnCloseTellsNobody)
{
    // With the last constructor argument true, the close zone reports nothing to listeners, while
    // the left zone still reports 120.
    WinMovCan appBarButtons (true, true, 0, true);
    ToolRecorder r;
    appBarButtons.addListener (&r);
    appBarButtons.pressAt (45);
    appBarButtons.releaseAt (45, 8);
    appBarButtons.pressAt (5);
    appBarButtons.releaseAt (5, 8);
    EXPECT_EQ (r.codes, (std::vector<int> { 120 }));
    EXPECT_EQ (appBarButtons.getWidth(), 54);
}

TEST (WinMovCan, TheSingleCloseButtonClosesOnlyOnAReleaseOverIt)
{
    struct Case
    {
        const char* what;
        int releaseX, releaseY;
        bool closes;
    };
    // The single button is 17 wide and counts x 0 to 16 with y below 30 as over it. x 17 or y 30
    // is already outside.
    const Case cases[] = {
        { "let go where it was pressed", 2, 10, true },
        { "let go at its far corner", 16, 29, true },
        { "slid off to the left, over the window's title", -300, 10, false },
        { "slid off below it", 8, 30, false },
        { "slid off to the right", 17, 10, false },
    };

    for (const auto& c : cases)
    {
        WinMovCan single (false, false, 0, false);
        EXPECT_EQ (single.getWidth(), 17);
        ToolRecorder r;
        single.addListener (&r);
        single.pressAt (2);
        single.releaseAt (c.releaseX, c.releaseY);
        EXPECT_EQ (r.codes, c.closes ? std::vector<int> { 122 } : std::vector<int> {}) << c.what;

        // A release that no press began closes nothing.
        r.codes.clear();
        single.releaseAt (2, 10);
        EXPECT_TRUE (r.codes.empty()) << c.what;
    }
}

TEST (AppSetBarBut, ReleaseStoresTheMenuCommandAndAnnouncesIt)
{
    AppSetBarBut button (nullptr);
    ChangeCounter counter;
    button.addChangeListener (&counter);
    EXPECT_EQ (button.getWidth(), 36);
    button.release();
    // The change message is asynchronous, so the count is read only after pumpMessages has given
    // the queue a chance to deliver it.
    pumpMessages (30);
    EXPECT_EQ (button.commandCode, 128);
    EXPECT_EQ (counter.count, 1);
    button.removeChangeListener (&counter);
}

TEST (AppFoot, StatusTextIsDrawnWholeInsideTheFooter)
{
    const EditorLookAndFeel::ScopedDefault lf;
    AppFoot footer (std::make_unique<RecordingNoteSender>());
    footer.setBounds (0, 0, 996, 20);
    footer.setStatusText ("ZQ 6: ON-LINE");
    EXPECT_EQ (footer.getStatusText(), "ZQ 6: ON-LINE");

    const auto image = footer.createComponentSnapshot (footer.getLocalBounds(), true, 1.0f);
    // top starts above any row and bottom starts below 0, so the assertion catches a snapshot with
    // no bright pixel instead of testing an empty span.
    int top = 99, bottom = -1;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getBrightness() > 0.5f)
            {
                top = juce::jmin (top, y);
                bottom = juce::jmax (bottom, y);
            }
    ASSERT_GE (bottom, 0);
    // Every lit row lies inside the area that setStatusText repaints.
    EXPECT_TRUE (AppFoot::textArea().contains (juce::Rectangle<int> (10, top, 1, bottom - top + 1)));
}

TEST (AppFoot, LeavesItsTextsOutWhileItsCoverLiesOverThem)
{
    // The keyboard strip's part: opaque, in front of the footer at the editor's foot.
    struct Strip : juce::Component
    {
        Strip() { setOpaque (true); }
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff111111)); }
    };
    struct Case
    {
        const char* what;
        juce::Rectangle<int> strip;
        bool shown, textsShow;
    };
    // The footer spans y 176 to 195. A strip from y 10 ends at 181 and so overlaps the top of the
    // texts, while one from y 0 ends at 171, clear of them.
    const Case cases[] = {
        { "the strip over the whole footer", { 16, 28, 568, 172 }, true, false },
        { "the strip over the top of the texts", { 16, 10, 568, 172 }, true, false },
        { "the strip clear of the footer", { 16, 0, 568, 172 }, true, true },
        { "the strip closed", { 16, 28, 568, 172 }, false, true },
    };

    const EditorLookAndFeel::ScopedDefault lf;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        juce::Component editor;
        editor.setBounds (0, 0, 600, 200);
        AppFoot footer (std::make_unique<RecordingNoteSender>());
        footer.setBounds (16, 176, 568, 20);
        footer.setStatusText ("ZQ 6: ON-LINE");
        footer.addNoticeText ("Bank saved");
        editor.addAndMakeVisible (footer);
        Strip strip;
        // Added after the footer, the strip sits in front of it. It starts hidden, and each case
        // decides its visibility.
        editor.addChildComponent (strip);
        // The cover is registered before the strip gets its bounds and visibility, so the footer
        // has to follow changes made to it afterwards.
        footer.setCover (&strip);
        strip.setBounds (c.strip);
        strip.setVisible (c.shown);

        EXPECT_EQ (LegibilityCheck::recordGlyphs (footer).empty(), ! c.textsShow);
        const auto findings = LegibilityCheck (editor).run();
        // Whether the texts are left out or drawn, the editor as a whole must pass the legibility
        // check.
        EXPECT_TRUE (findings.isEmpty()) << findings.joinIntoString ("\n");
    }
}

TEST (WoodSide, FillsItsBoundsOpaquely)
{
    WoodSide side (0);
    side.setBounds (0, 0, 16, 300);
    const auto image = side.createComponentSnapshot (side.getLocalBounds(), true, 1.0f);
    EXPECT_TRUE (side.isOpaque());
    EXPECT_TRUE (image.getPixelAt (8, 299).isOpaque());
    // The middle pixel must not be black, so the side draws more than a plain black fill.
    EXPECT_NE (image.getPixelAt (8, 150), juce::Colours::black);
}
