#include "widgets/LcdLogic.h"

#include "model/ObjectNames.h"

namespace LcdLogic
{
int pressCode (int x, int y, float scale) noexcept
{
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

namespace
{
int iconColumn (int category) noexcept
{
    static const int columns[] = { 0, 1, 2, 3, 4, 9, 10, 17, 7, 13, 16 };
    return category >= 0 && category <= 10 ? columns[category] : category;
}

int iconRow (int category, int sub) noexcept
{
    switch (category)
    {
        case 1:
        case 4:
            return sub >= 2 && sub <= 4 ? sub - 1 : 0;
        case 2:
            return sub >= 1 && sub <= 3 ? sub : 0;
        case 3:
        case 13:
        case 14:
            return sub == 2 ? 1 : 0;
        case 17:
            return sub == 1 ? 1 : 0;
        default:
            return category >= 0 && category <= 20 ? 0 : sub;
    }
}
} // namespace

int categoryIconIndex (int category, int subcategory) noexcept
{
    return iconColumn (category) * 128 + iconRow (category, subcategory);
}

int displayIconIndex (int category, int subcategory) noexcept
{
    if (category >= 11 && category <= 20)
        return category * 128 + subcategory;
    return categoryIconIndex (category, subcategory);
}

juce::Point<int> sheetCell (int iconIndex, int cellWidth, int cellHeight) noexcept
{
    return { iconIndex / 128 * cellWidth, iconIndex % 128 * cellHeight };
}

juce::Point<int> pictureOffset (int width, int height) noexcept
{
    return { (width - 212) / 2, (height - 104) / 2 };
}
} // namespace LcdLogic
