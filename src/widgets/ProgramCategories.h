#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The program categories as the lists and menus show them: the icon cell of a category
    and subcategory, the shared icon sheet, and the two category popup menus. */

/** column × 128 + row of the category's icon cell in the sheet (21 columns, 5 rows of
    100 x 50); categories outside 0 to 20 give a cell outside the sheet. */
int getCategoryIconIndex (int category, int sub) noexcept;

/** The 2108 x 252 category icon sheet, decoded once through the image cache and shared. */
juce::Image getCategoryIconSheet();

/** The sheet cell of an icon index. */
juce::Rectangle<int> getCategoryIconCell (int iconIndex) noexcept;

/** The menus' items: categories 1 to 20 (item ID category + 1), and the named
    subcategories 1 to 20 of a category (item ID subcategory + 1). */
juce::PopupMenu buildCategoryMenu();
juce::PopupMenu buildSubcategoryMenu (int category);

/** The choice for a menu's result: item ID - 1, or -999 when it was dismissed (0). */
int categoryMenuChoice (int menuResult) noexcept;

/** Shows the menu modally with the look-and-feel and returns the chosen category, or
    -999 when dismissed. */
int showCategoryMenu (juce::LookAndFeel* lookAndFeel);
/** The same for the subcategories of a category; -999 at once when it has none. */
int showSubcategoryMenu (int category, juce::LookAndFeel* lookAndFeel);
