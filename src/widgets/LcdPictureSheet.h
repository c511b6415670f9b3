#pragma once

#include <juce_graphics/juce_graphics.h>

/** The picture sheet of the LCD displays: 8906 x 1040 pixels, a 424 x 208 picture per
    program category (column) and subcategory (row). The module holds it in pieces of
    one picture each, so a display decodes only what it draws (a picture is 350 kB
    decoded, the whole sheet 37 MB). Message thread. */
namespace LcdPictureSheet
{
constexpr int width = 8906, height = 1040, cellWidth = 424, cellHeight = 208;

/** The pixels of an area of the sheet, as Image::getClippedImage gives them for the
    whole sheet: the part of the area on the sheet, invalid when none is. An area
    within one piece is that piece's pixels; one across pieces is put together. */
juce::Image getArea (juce::Rectangle<int> area);

/** Draws an area of the sheet (its pixels from getArea) into the rectangle dx, dy, dw,
    dh as Graphics::drawImage draws an area of an image: scaled by the rectangle's size
    over the area's, with what lies on the sheet at the rectangle's corner. */
void draw (juce::Graphics& g, const juce::Image& pixels, juce::Rectangle<int> area, int dx, int dy, int dw, int dh);
} // namespace LcdPictureSheet
