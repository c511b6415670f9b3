/*
 * Checks ProgramBrowserLogic without any UI. Bank and category presses return a setListMode
 * reaction with a mode and an argument, light their own row and unlight the other. Keypad presses
 * build a typed number of at most four digits, and ENTER, plus and minus map to their own
 * reactions. Each case builds a fresh logic object, so no state carries from one case to the next.
 */
#include <gtest/gtest.h>

#include "pages/program/ProgramBrowserLogic.h"

using Reaction = ProgramBrowserLogic::Reaction;

TEST (ProgramBrowserLogic, FiltersGiveTheirListModes)
{
    struct Case
    {
        bool bank;
        int index, id, mode, argument;
    };
    // For categories the argument equals the index (1 and 10). FACTORY and USER share mode 1 with
    // arguments 0 and 1, while ALL takes mode 4 with argument 0.
    const Case cases[] = {
        { true, 0, 0, 1, 0 },     // FACTORY
        { true, 1, 1, 1, 1 },     // USER
        { true, 2, 200, 4, 0 },   // ALL
        { false, 1, 101, 2, 1 },  // PIANO
        { false, 10, 110, 2, 10 } // DRUMS/PERC
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        ProgramBrowserLogic logic;
        // The opposite row starts lit, so the checks below show that the press moves the light
        // across.
        logic.categoryLit = ! c.bank;
        logic.bankLit = c.bank;
        const auto r = c.bank ? logic.bankPressed (c.index, c.id) : logic.categoryPressed (c.index, c.id);
        EXPECT_EQ (r.what, Reaction::setListMode);
        EXPECT_EQ (r.mode, c.mode);
        EXPECT_EQ (r.argument, c.argument);
        EXPECT_EQ (logic.bankLit, c.bank);
        EXPECT_EQ (logic.categoryLit, ! c.bank);
        EXPECT_EQ (c.bank ? logic.selectedBank : logic.selectedCategory, c.index);
    }

    // With objectKind set to 3, a category press gives mode 5 where the default object kind gives
    // mode 2.
    ProgramBrowserLogic fxKind;
    fxKind.objectKind = 3;
    EXPECT_EQ (fxKind.categoryPressed (2, 102).mode, 5);
}

TEST (ProgramBrowserLogic, KeypadTypesUpToFourDigits)
{
    auto typed = [] (std::initializer_list<int> keys) {
        ProgramBrowserLogic logic;
        for (auto k : keys)
            logic.keypadPressed (k);
        return logic.typedNumber;
    };
    // The fifth digit is dropped: 1234 followed by 5 stays 1234.
    EXPECT_EQ (typed ({ 1, 2, 3, 4, 5 }), 1234);
    EXPECT_EQ (typed ({ 0 }), 0);
    EXPECT_EQ (typed ({ 0, 0, 7 }), 7);
    EXPECT_EQ (typed ({ 7, 0 }), 70);
    EXPECT_EQ (typed ({ 4, 2, ProgramBrowserLogic::clearId }), 0);

    ProgramBrowserLogic logic;
    // The order matters: the 0 leaves typedNumber at 0, so 5 becomes the first digit, and ENTER
    // with 5 typed reports mode 4.
    EXPECT_EQ (logic.keypadPressed (0).what, Reaction::nothing) << "a leading 0 is not shown";
    EXPECT_EQ (logic.keypadPressed (5).what, Reaction::showTyped);
    const auto enter = logic.keypadPressed (ProgramBrowserLogic::enterId);
    EXPECT_EQ (enter.what, Reaction::enter);
    EXPECT_EQ (enter.mode, 4);
    EXPECT_EQ (logic.keypadPressed (ProgramBrowserLogic::minusId).delta, -1);
    EXPECT_EQ (logic.keypadPressed (ProgramBrowserLogic::plusId).delta, 1);
    EXPECT_EQ (logic.keypadPressed (55).what, Reaction::nothing);
}
