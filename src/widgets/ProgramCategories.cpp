/*
 * Maps a category and subcategory to a cell of the icon sheet, and builds and shows the category
 * menus. Menu item IDs are the value plus one, because a dismissed menu returns 0.
 */
#include "widgets/ProgramCategories.h"

#include "model/ObjectNames.h"
#include "widgets/SkinImage.h"

int getCategoryIconIndex (int category, int sub) noexcept
{
    // Sheet column for categories 0 to 10; any other category is used as its own column.
    static const int columns[] = { 0, 1, 2, 3, 4, 9, 10, 17, 7, 13, 16 };
    const auto column = juce::isPositiveAndBelow (category, (int) juce::numElementsInArray (columns))
                            ? columns[category]
                            : category;

    auto row = 0;
    switch (category)
    {
        case 1:
        // Only some categories have extra rows. For example, category 2 with sub 3 gives row 3,
        // and category 4 with sub 2 gives row 1.
        case 4: row = (sub >= 2 && sub <= 4) ? sub - 1 : 0; break;
        case 2: row = (sub >= 1 && sub <= 3) ? sub : 0; break;
        case 3:
        case 13:
        case 14: row = sub == 2 ? 1 : 0; break;
        case 17: row = sub == 1 ? 1 : 0; break;
        // Outside 0 to 20 the sub becomes the row.
        default: row = (category >= 0 && category <= 20) ? 0 : sub; break;
    }
    // For example, category 2 with sub 3 gives 2 × 128 + 3 = 259, whose cell is at x 200, y 150.
    return column * 128 + row;
}

juce::Image getCategoryIconSheet()
{
    return SkinImage::get ("categoryIconSheet");
}

juce::Rectangle<int> getCategoryIconCell (int iconIndex) noexcept
{
    return { iconIndex / 128 * 100, iconIndex % 128 * 50, 100, 50 };
}

juce::PopupMenu buildCategoryMenu()
{
    juce::PopupMenu menu;
    for (int category = 1; category <= 20; ++category)
        menu.addItem (category + 1, getProgramCategoryName (category), true, false);
    return menu;
}

juce::PopupMenu buildSubcategoryMenu (int category)
{
    juce::PopupMenu menu;
    for (int sub = 1; sub <= 20; ++sub)
        if (const auto name = getProgramSubcategoryName (category, sub); name.isNotEmpty())
            menu.addItem (sub + 1, name, true, false);
    return menu;
}

int categoryMenuChoice (int menuResult) noexcept
{
    // A menu result of 3 gives choice 2, and 0 gives -999.
    return menuResult == 0 ? -999 : menuResult - 1;
}

namespace
{
int showModally (juce::PopupMenu& menu, juce::LookAndFeel* lookAndFeel)
{
    menu.setLookAndFeel (lookAndFeel);
    return categoryMenuChoice (menu.show());
}
} // namespace

int showCategoryMenu (juce::LookAndFeel* lookAndFeel)
{
    auto menu = buildCategoryMenu();
    return showModally (menu, lookAndFeel);
}

int showSubcategoryMenu (int category, juce::LookAndFeel* lookAndFeel)
{
    auto menu = buildSubcategoryMenu (category);
    // A menu with no items is not shown at all.
    if (menu.getNumItems() == 0)
        return -999;
    return showModally (menu, lookAndFeel);
}
