/*
 * Tests PageSwitcher over five pages registered under character codes, two of them ('z' and 'v')
 * added with the flag set and laid out lower. Each test shows, closes, hides or relays out pages,
 * then checks visibility, bounds and the current and previous codes that the switcher writes
 * through references. It also checks that codes with no page change nothing. expectOnlyShown
 * expects exactly one page at its area and every other page parked at its hide position.
 */
#include <gtest/gtest.h>

#include "frame/PageSwitcher.h"

namespace
{
struct PageFixture : ::testing::Test
{
    void SetUp() override
    {
        for (auto code : codes)
        {
            auto* page = components.add (new juce::Component());
            owner.addAndMakeVisible (page);
            // The flag is true only for 'z' and 'v', the pages whose area starts at y 152 instead
            // of 64 in the cases below.
            switcher.addPage (code, page, code == 'z' || code == 'v');
        }
    }

    juce::Component* page (int code) { return switcher.getPage (code); }

    /** Exactly the given page is visible at its area; all others at their hide places. */
    void expectOnlyShown (int shownCode, juce::Rectangle<int> area)
    {
        EXPECT_EQ (switcher.countShown(), 1);
        for (auto code : codes)
        {
            auto* p = page (code);
            if (code == shownCode)
            {
                EXPECT_TRUE (p->isVisible());
                EXPECT_EQ (p->getBounds(), area);
            }
            else
            {
                EXPECT_FALSE (p->isVisible()) << (char) code;
                // A hidden page is a 50 x 50 rectangle whose corner is hidePositionFor (code).
                EXPECT_EQ (p->getBounds(), juce::Rectangle<int> (PageSwitcher::hidePositionFor (code), PageSwitcher::hidePositionFor (code).translated (50, 50)))
                    << (char) code;
            }
        }
    }

    // The switcher is given references to these two ints, so the tests read the codes it writes by
    // reading the fields.
    int current = 0, previous = 0;
    PageSwitcher switcher { current, previous };
    juce::Component owner;
    juce::OwnedArray<juce::Component> components;
    const std::vector<int> codes { 'q', 'o', 'z', '{', 'v' };
    const juce::Rectangle<int> content { 16, 64, 1068, 736 }; // an editor of 1100 x 800
};
} // namespace

TEST_F (PageFixture, ShowingAPageLeavesExactlyItVisibleAndTheOthersHidden)
{
    struct Case
    {
        int code;
        juce::Rectangle<int> area;
    };
    // From content 16, 64, 1068, 736 (bottom 800), plain pages get height 716 and end at 780. The
    // flagged pages start 88 lower at 152 and, with height 628, end at 780 too.
    const Case cases[] = {
        { 'q', { 16, 64, 1068, 716 } },
        { 'o', { 16, 64, 1068, 716 } },
        { 'z', { 16, 152, 1068, 628 } },
        { '{', { 16, 64, 1068, 716 } },
        { 'v', { 16, 152, 1068, 628 } },
    };

    for (const auto& c : cases)
    {
        switcher.closeAll();
        ASSERT_TRUE (switcher.show (c.code, content));
        expectOnlyShown (c.code, c.area);
        EXPECT_EQ (current, c.code);
    }
}

// Showing 'o' after 'q' shifts 'q' into previous, even with closeAll in between.
TEST_F (PageFixture, PageCodesShiftThroughThePair)
{
    switcher.show ('q', content);
    switcher.closeAll();
    switcher.show ('o', content);
    EXPECT_EQ (current, 'o');
    EXPECT_EQ (previous, 'q');
}

TEST_F (PageFixture, ShowByKeyRestoresTheSavedBounds)
{
    switcher.show ('z', content);
    switcher.closeAll();
    EXPECT_EQ (switcher.countShown(), 0);
    ASSERT_TRUE (switcher.showByKey ('z'));
    expectOnlyShown ('z', { 16, 152, 1068, 628 });
    // showByKey restores bounds saved by an earlier show, so it fails for 'o', which was never
    // shown.
    EXPECT_FALSE (switcher.showByKey ('o')); // never shown: nothing saved
}

TEST_F (PageFixture, AbsentPagesChangeNothing)
{
    switcher.show ('q', content);
    // These are codes with no registered page, including a control character; none of the three
    // calls may disturb the shown 'q'.
    for (int code : { 'u', 't', 'w', '|', 'x', 'y', '\x07' })
    {
        EXPECT_FALSE (switcher.show (code, content));
        switcher.hide (code);
        EXPECT_FALSE (switcher.showByKey (code));
    }
    expectOnlyShown ('q', { 16, 64, 1068, 716 });
}

TEST_F (PageFixture, TinyEditorsGiveEmptyAreasNotNegativeOnes)
{
    // The bottom is 64 + 86 = 150, but 'z' would start at 152 and end 20 above 150, at 130. That
    // would give a height of -22, which must come out as 0.
    const juce::Rectangle<int> tiny { 16, 64, 420, 86 }; // 452 x 150
    switcher.show ('z', tiny);
    EXPECT_EQ (page ('z')->getHeight(), 0);
    switcher.relayout (tiny);
    EXPECT_GE (page ('z')->getHeight(), 0);
}
