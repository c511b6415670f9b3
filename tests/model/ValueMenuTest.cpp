// The value choice popup's items and the reading of its result.
#include <gtest/gtest.h>

#include "model/ValueMenu.h"
#include "model/ValueText.h"
#include "widgets/ValueMenuPopup.h"

namespace
{
ValueMenu::TextOfValue textsOfKind (int displayKind)
{
    // Texts come from ValueText with no name reader, so object kinds show numbers only.
    return [displayKind] (int v) { return ValueText::getValueText (displayKind, v, nullptr); };
}
} // namespace

TEST (ValueMenu, ItemsCarryTheTextsInAscendingOrder)
{
    // Items run from the low value to the high one, both included; kind 400 gives NONE, PROGRAM
    // and MULTI for 0..2.
    const auto items = ValueMenu::buildItems (0, 2, textsOfKind (400));

    ASSERT_EQ (items.size(), 3);
    EXPECT_EQ (items[0].text, "NONE");
    EXPECT_EQ (items[1].text, "PROGRAM");
    EXPECT_EQ (items[2].text, "MULTI");
    EXPECT_EQ (items[2].value, 2);
    EXPECT_EQ (ValueMenu::valueForResult (0, 2, items[2].itemId), 2);
}

TEST (ValueMenu, DismissedMenuIsNoChoice)
{
    // A result of 0 is a dismissed menu, and 4 and -1 match no item, so each gives no value.
    EXPECT_EQ (ValueMenu::valueForResult (0, 2, 0), std::nullopt);
    EXPECT_EQ (ValueMenu::valueForResult (0, 2, 4), std::nullopt);
    EXPECT_EQ (ValueMenu::valueForResult (0, 2, -1), std::nullopt);
}

TEST (ValueMenu, EmptyRangeHasNoItems)
{
    // A low end above the high end gives no items, and a popup built from no items holds none.
    EXPECT_TRUE (ValueMenu::buildItems (3, 2, textsOfKind (0)).isEmpty());
    EXPECT_EQ (ValueMenuPopup::buildMenu ({}).getNumItems(), 0);
}

TEST (ValueMenu, MinusOneThousandIsAnOrdinaryChoice)
{
    const auto items = ValueMenu::buildItems (-1001, -999, textsOfKind (0));

    ASSERT_EQ (items.size(), 3);
    // No item ID is 0, since 0 is the dismissed result, even when the values are negative.
    for (const auto& item : items)
        EXPECT_NE (item.itemId, 0);

    EXPECT_EQ (items[1].value, -1000);
    EXPECT_EQ (ValueMenu::valueForResult (-1001, -999, items[1].itemId), -1000);

    const auto menu = ValueMenuPopup::buildMenu (items);
    EXPECT_EQ (menu.getNumItems(), 3);
}

TEST (ValueMenu, HiddenTextsGetNoItem)
{
    const auto items = ValueMenu::buildItems (0, 3, [] (int v) { return v == 1 ? juce::String ("*/*") : juce::String (v); });

    ASSERT_EQ (items.size(), 3);
    EXPECT_EQ (items[1].value, 2);
    EXPECT_EQ (ValueMenu::valueForResult (0, 3, items[1].itemId), 2);
}

TEST (ValueMenu, RangeAtTheEndsOfIntStaysInside)
{
    constexpr auto highest = std::numeric_limits<int>::max();
    // A range ending at the largest int still gives both items and maps each result back without
    // running past the end of int.
    const auto items = ValueMenu::buildItems (highest - 1, highest, textsOfKind (0));

    ASSERT_EQ (items.size(), 2);
    EXPECT_EQ (items[1].value, highest);
    EXPECT_EQ (ValueMenu::valueForResult (highest - 1, highest, items[1].itemId), highest);
}
