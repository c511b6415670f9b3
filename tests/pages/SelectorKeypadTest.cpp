/*
 * Tests the static helpers of SelectorKeypad. appendDigit folds one key into a typed number and
 * refuses a fifth digit, a leading zero and any digit that would pass the highest ID. isSelectable
 * accepts IDs from 1 up to the highest ID.
 */
#include <gtest/gtest.h>

#include "pages/selectors/SelectorKeypad.h"

TEST (SelectorKeypad, DigitsBuildANumberOfAtMostFourDigitsWithinTheStore)
{
    struct Case
    {
        const char* what;
        std::vector<int> digits;
        int maxId;
        int typed;
    };
    const Case cases[] = {
        { "1 2 3 4 5 stops at four digits", { 1, 2, 3, 4, 5 }, 8192, 1234 },
        { "a first 0 is no digit", { 0 }, 8192, 0 },
        { "0 after a digit counts", { 1, 0 }, 8192, 10 },
        { "leading zeros never type", { 0, 0, 7 }, 8192, 7 },
        { "a digit that passes the highest ID is ignored", { 9, 9 }, 50, 9 },
        { "the highest ID itself can be typed", { 5, 0 }, 50, 50 },
        { "an empty store types nothing", { 3 }, 0, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        int typed = 0;
        // Each case starts from 0 and feeds its digits in order.
        for (auto d : c.digits)
            typed = SelectorKeypad::appendDigit (typed, d, c.maxId);
        EXPECT_EQ (typed, c.typed);
    }

    // The top bound is inclusive, and 0 is never selectable.
    EXPECT_FALSE (SelectorKeypad::isSelectable (0, 100));
    EXPECT_TRUE (SelectorKeypad::isSelectable (1, 100));
    EXPECT_TRUE (SelectorKeypad::isSelectable (100, 100));
    EXPECT_FALSE (SelectorKeypad::isSelectable (101, 100));
}
