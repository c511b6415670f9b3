#include <gtest/gtest.h>

#include "pages/dialogs/RenameCnt.h"

TEST (RenameCnt, ShowsAGivenNameWholeAndLimitsWhatIsTyped)
{
    RenameCnt box (20, 30, "A name of twenty ch.");
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (20, 30, 216, 43));
    EXPECT_EQ (box.getText(), "A name of twenty ch.");
    EXPECT_EQ (box.getOkButton().getId(), 1111);
    EXPECT_EQ (box.getCancelButton().getId(), 1113);

    auto& field = box.getNameField();
    field.setText ({}, false);
    field.insertTextAtCaret ("12345678901234567890");
    EXPECT_EQ (box.getText(), "1234567890123456");

    // Cancel at the left, OK at the right, under the field, ending on the box's lower edge
    // (one pixel up from 26, where they ran out of the 43-pixel box).
    EXPECT_EQ (field.getBounds(), juce::Rectangle<int> (0, 0, 216, 24));
    EXPECT_EQ (box.getCancelButton().getBounds(), juce::Rectangle<int> (0, 25, 50, 18));
    EXPECT_EQ (box.getOkButton().getBounds(), juce::Rectangle<int> (166, 25, 50, 18));
}
