#pragma once

#include <juce_graphics/juce_graphics.h>

/** What the LCD display and the program name plate decide without a window: click
    codes, texts, and which cell of a picture sheet a category shows. */
namespace LcdLogic
{
/** Codes an LCD puts in its clickCode: a press on the number corner, on the name band
    below the top band, on the rest of the top band; and any release. */
enum ClickCode
{
    pressNumber = 501,
    pressName = 502,
    pressCategory = 503,
    release = 506
};

/** The code of a press at (x, y) in a display of the given scale. */
int pressCode (int x, int y, float scale) noexcept;

/** The number as the display shows it: empty below 1. */
juce::String numberText (int number);

/** The program category's long name on the display; empty for values without one. */
juce::String longCategoryName (int category);

/** The program display's category line: the long name, then ": " and the subcategory
    name when the category has one for that subcategory. */
juce::String categoryLine (int category, int subcategory);

/** column x 128 + row of the icon cell of a program in the lists and on the name plate. */
int categoryIconIndex (int category, int subcategory) noexcept;

/** The same for the program display, whose sheet has a row per subcategory for the
    categories 11 to 20. */
int displayIconIndex (int category, int subcategory) noexcept;

/** Top-left of the cell of an icon index on a sheet of cellWidth x cellHeight cells. */
juce::Point<int> sheetCell (int iconIndex, int cellWidth, int cellHeight) noexcept;

/** Top-left of the 212 x 104 picture area inside a display of width x height. */
juce::Point<int> pictureOffset (int width, int height) noexcept;
} // namespace LcdLogic
