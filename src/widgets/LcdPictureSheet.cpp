/*
 * Gets areas of the LCD picture sheet from its per-cell pieces in SkinImage. An area inside one
 * piece comes back as that piece or a clipped view of it. An area that spans pieces is copied into
 * a new image. draw then scales such an image into a display rectangle.
 */
#include "widgets/LcdPictureSheet.h"

#include <cstring>

#include "widgets/SkinImage.h"

namespace LcdPictureSheet
{
namespace
{
constexpr const char* name = "lcdPictureSheet";

juce::Rectangle<int> pieceBounds (int column, int row)
{
    // Clipped because the sheet's width is not a whole number of cells: the last column is only 2
    // pixels wide.
    return juce::Rectangle<int> (column * cellWidth, row * cellHeight, cellWidth, cellHeight)
        .getIntersection ({ 0, 0, width, height });
}
} // namespace

juce::Image getArea (juce::Rectangle<int> area)
{
    const auto onSheet = area.getIntersection ({ 0, 0, width, height });
    if (onSheet.isEmpty())
        return {};

    // The last column and row use right - 1 and bottom - 1, so an area that ends exactly on a cell
    // edge does not reach into the next piece.
    const auto firstColumn = onSheet.getX() / cellWidth, lastColumn = (onSheet.getRight() - 1) / cellWidth;
    const auto firstRow = onSheet.getY() / cellHeight, lastRow = (onSheet.getBottom() - 1) / cellHeight;

    if (firstColumn == lastColumn && firstRow == lastRow)
    {
        const auto piece = SkinImage::getPiece (name, firstColumn, firstRow);
        const auto bounds = pieceBounds (firstColumn, firstRow);
        // Offsets are taken relative to the piece, because the piece's pixels start at (0, 0).
        return onSheet == bounds ? piece : piece.getClippedImage (onSheet - bounds.getPosition());
    }

    // For example, the type 1 area (0, 210, 424, 208) covers rows 1 and 2 of column 0, so it is
    // joined here.
    juce::Image joined;
    for (int column = firstColumn; column <= lastColumn; ++column)
        for (int row = firstRow; row <= lastRow; ++row)
        {
            const auto piece = SkinImage::getPiece (name, column, row);
            if (! piece.isValid())
                continue;
            if (! joined.isValid())
                joined = juce::Image (piece.getFormat(), onSheet.getWidth(), onSheet.getHeight(), true);

            // Copied row by row: the joined image holds exactly the sheet's pixels.
            const auto part = onSheet.getIntersection (pieceBounds (column, row));
            // Source coordinates are relative to the piece, and destination coordinates are
            // relative to the top-left of the clipped area.
            const juce::Image::BitmapData from (piece, part.getX() - column * cellWidth, part.getY() - row * cellHeight,
                                                part.getWidth(), part.getHeight());
            const juce::Image::BitmapData to (joined, part.getX() - onSheet.getX(), part.getY() - onSheet.getY(),
                                              part.getWidth(), part.getHeight(), juce::Image::BitmapData::writeOnly);
            // memcpy needs both images to share one layout, so pieces with a different format are
            // left out.
            if (from.pixelFormat != to.pixelFormat)
                continue;
            for (int y = 0; y < part.getHeight(); ++y)
                std::memcpy (to.getLinePointer (y), from.getLinePointer (y), (size_t) (part.getWidth() * from.pixelStride));
        }
    return joined;
}

void draw (juce::Graphics& g, const juce::Image& pixels, juce::Rectangle<int> area, int dx, int dy, int dw, int dh)
{
    // Maps the whole image onto the rectangle: the image is the area, so its source starts at (0,
    // 0).
    if (pixels.isValid() && ! area.isEmpty())
        g.drawImage (pixels, dx, dy, dw, dh, 0, 0, area.getWidth(), area.getHeight());
}
} // namespace LcdPictureSheet
