#include <gtest/gtest.h>

#include "pages/keys/PianoPadLogic.h"
#include "support/RecordingNoteSender.h"

namespace
{
using Sent = std::vector<juce::String>;

/** A pad laid out at scale 1 and shown at the default editor's width. */
struct PianoPad_ : ::testing::Test
{
    void SetUp() override { logic.showKeysFor (defaultPadWidth); }

    static constexpr int defaultPadWidth = 996 - 180 - 30;
    RecordingNoteSender sender;
    int octaveShift = 3;
    int keyboardVelocity = 100;
    PianoPadLogic logic { sender, octaveShift, keyboardVelocity };
};
} // namespace

TEST (PianoPadVelocity, ClickHeightGivesTheVelocity)
{
    struct Case { int kind, y, fixed, expected; };
    const Case cases[] {
        { 0, 0, 0, 5 },      { 0, 52, 0, 5 },    { 0, 100, 0, 60 },  { 0, 152, 0, 127 }, { 0, 153, 0, -1 },
        { 1, 50, 0, 63 },    { 1, 0, 0, 5 },     { 1, 100, 0, 127 }, { 1, 120, 0, 127 },
        { 0, 152, 5, 127 },  { 0, 30, 5, 5 },    // 5 and below: by height
        { 0, 30, 6, 6 },     { 1, 10, 100, 100 }, { 0, 200, 100, 100 }, // 6 and above: fixed
    };
    for (const auto& c : cases)
        EXPECT_EQ (PianoPadLogic::velocityFor (c.kind, c.y, c.fixed), c.expected)
            << "kind " << c.kind << " y " << c.y << " fixed " << c.fixed;
}

TEST_F (PianoPad_, KeysLieOnTheOctavePatternAndTheDefaultWidthShowsFourOctavesAndAThird)
{
    EXPECT_EQ (logic.key (0).x, 0);
    EXPECT_EQ (logic.key (2).x, 25);
    EXPECT_EQ (logic.key (1).x, 15);
    EXPECT_EQ (logic.key (1).height, 100);
    EXPECT_EQ (logic.key (13).x, 175 + 15);
    EXPECT_EQ (logic.key (22).x, 175 + 144);
    EXPECT_FLOAT_EQ (logic.key (2).hitLeft, 15 + 16 + 2);
    EXPECT_FLOAT_EQ (logic.key (5).hitLeft, 75);

    // Whole white keys left of 775: keys 0 to 52 (E), none after.
    EXPECT_EQ (logic.shownCount(), 53);
    EXPECT_TRUE (logic.key (52).shown);
    EXPECT_FALSE (logic.key (53).shown);

    // A width that would end on a black key hides it.
    logic.showKeysFor (6 * 25 + 10);   // white keys to A (x 125); A# at 144 is left of 150
    EXPECT_TRUE (logic.key (9).shown);
    EXPECT_FALSE (logic.key (10).shown);
}

TEST_F (PianoPad_, PointsFindTheirKeys)
{
    const std::tuple<float, float, int> cases[] {
        { 5, 50, 0 },    { 20, 50, 1 },  { 35, 50, 2 },   { 20, 120, 0 },  { 30, 120, 2 },
        { 180, 50, 12 }, { 770, 140, 52 }, { 780, 140, -1 }, { 780, 50, -1 }, { -3, 140, -1 },
    };
    for (const auto& [x, y, key] : cases)
        EXPECT_EQ (logic.keyAt (x, y), key) << x << ", " << y;
}

TEST_F (PianoPad_, KeysPlayTheirNoteAndNothingAbove127)
{
    EXPECT_TRUE (logic.press (24, 100));
    EXPECT_EQ (sender.take(), Sent { "on 1 60 100" });
    logic.release (24);
    EXPECT_EQ (sender.take(), Sent { "off 1 60" });

    octaveShift = 6;
    EXPECT_TRUE (logic.press (55, 100));
    EXPECT_FALSE (logic.press (56, 100));
    EXPECT_FALSE (logic.key (56).sounding);
    EXPECT_EQ (sender.take(), Sent { "on 1 127 100" });

    keyboardVelocity = 0;
    EXPECT_FALSE (logic.press (2, 153));
    EXPECT_TRUE (sender.sent.empty());
}

TEST_F (PianoPad_, ADragAcrossKeysPlaysLegatoWithOneNoteOffPerNoteOn)
{
    const auto y = 130.0f;   // the white keys' lower zone
    logic.mouseDown (10, y);         // C
    logic.mouseDrag (12, y);         // still C
    logic.mouseDrag (30, y);         // onto D: C stops
    logic.mouseDrag (32, y);         // D sounds
    logic.mouseDrag (55, y);         // onto E: D stops
    logic.mouseDrag (56, y);         // E sounds
    logic.mouseUp();
    EXPECT_EQ (sender.take(), (Sent { "on 1 36 100", "off 1 36", "on 1 38 100", "off 1 38", "on 1 40 100", "off 1 40" }));
    EXPECT_EQ (logic.soundingCount(), 0);
}

TEST_F (PianoPad_, ANoteOffReachesTheNoteAndChannelOfItsNoteOn)
{
    logic.press (0, 130);
    octaveShift = 5;
    sender.channel = 9;
    logic.mouseUp();
    EXPECT_EQ (sender.take(), (Sent { "on 1 36 100", "off 1 36" }));

    logic.press (0, 130);
    logic.releaseAll();
    logic.releaseAll();
    EXPECT_EQ (sender.take(), (Sent { "on 9 60 100", "off 9 60" }));
}
