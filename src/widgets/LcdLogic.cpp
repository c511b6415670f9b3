/*
 * Holds the display rules that need no component: which part a press hit, the number and category
 * texts, and where an icon or picture sits on a sheet.
 */
#include "widgets/LcdLogic.h"
#include "widgets/ProgramCategories.h"

#include "model/ObjectNames.h"

namespace LcdLogic
{
int pressCode (int x, int y, float scale) noexcept
{
    // The name band wins: at scale 1.5, a press at (100, 40) is not below 48, and x is past 93, so
    // it gives pressCategory.
    if ((float) y > 32.0f * scale)
        return pressName;
    return (float) x > 62.0f * scale ? pressCategory : pressNumber;
}

juce::String numberText (int number)
{
    return number < 1 ? juce::String() : juce::String (number);
}

juce::String longCategoryName (int category)
{
    static const char* const names[] = { "-----------", "PIANO", "E. PIANO", "CLAV", "ORGAN", "STRINGS / PADS",
                                         "BRASS / WINDS", "VOICES / MISC", "LEADS / SYNTH", "GUITAR / BASS",
                                         "DRUMS / PERC" };
    // Out-of-range values give an empty name, which makes categoryLine empty unless there is a
    // subcategory name.
    if (category < 0 || category >= (int) std::size (names))
        return {};
    return names[category];
}

juce::String categoryLine (int category, int subcategory)
{
    auto line = longCategoryName (category);
    const auto sub = getProgramSubcategoryName (category, subcategory);
    if (sub.isNotEmpty())
        line << ": " << sub;
    return line;
}


int categoryIconIndex (int category, int subcategory) noexcept
{
    return getCategoryIconIndex (category, subcategory);
}

int displayIconIndex (int category, int subcategory) noexcept
{
    // Categories 11 to 20 use their own column, with a row per subcategory: 12 and 3 give 1539.
    if (category >= 11 && category <= 20)
        return category * 128 + subcategory;
    return categoryIconIndex (category, subcategory);
}

juce::Point<int> sheetCell (int iconIndex, int cellWidth, int cellHeight) noexcept
{
    // Column = index / 128 and row = index % 128: index 1539 gives (12 x cellWidth, 3 x
    // cellHeight).
    return { iconIndex / 128 * cellWidth, iconIndex % 128 * cellHeight };
}

juce::Point<int> pictureOffset (int width, int height) noexcept
{
    // An odd difference rounds toward zero, and a display smaller than 212 x 104 gives a negative
    // offset.
    return { (width - 212) / 2, (height - 104) / 2 };
}
} // namespace LcdLogic
