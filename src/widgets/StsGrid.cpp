/*
 * Paints a scrolling list of ObjectStore objects in one of two looks fixed at construction. Icon
 * rows have a skin row image, a bare number, a description and a category icon; plain rows sit
 * over a background image and show four-digit numbers. setListMode and setListIds build one
 * RowTexts per id up front, so paint reads only cached strings. Mouse, wheel, resize and timer
 * callbacks are handed on to press, drag, release, wheel, setViewSize and repeatTick. paint then
 * draws the visible rows from topRow, with selectedRow highlighted, followed by the scroll strip
 * and thumb.
 */
#include "widgets/StsGrid.h"

#include "model/ObjectNames.h"
#include "model/ObjectStore.h"
#include "model/ObjectType.h"
#include "widgets/ProgramCategories.h"
#include "widgets/SkinImage.h"

StsGrid::StsGrid (ObjectStore* s, bool icons) : store (s), categoryIcons (icons)
{
    setOpaque (true);
    if (categoryIcons)
    {
        rowImage = SkinImage::get ("gridRow");
        selectedRowImage = SkinImage::get ("gridRowSelected");
        categoryIconSheet = getCategoryIconSheet();
    }
    else
    {
        backgroundImage = SkinImage::get ("gridBackground");
    }
    thumbImage = SkinImage::get ("gridThumb");
}

StsGrid::~StsGrid()
{
    // The timer is stopped before the children are deleted, so no repeatTick runs during
    // destruction.
    stopTimer();
    deleteAllChildren();
}

void StsGrid::setDefaultColours()
{
    // A zero colour means no fill: paint checks for 0 before filling rows or the strip column.
    rowFillColour = juce::Colour (0u);
    selectedFillColour = juce::Colour (0x22606060u);
    numberColour = juce::Colour (0xffaaaaaau);
    nameColour = juce::Colour (0xffccccccu);
    categoryColour = juce::Colour (0xffbbbbbbu);
    selectedNumberColour = juce::Colour (0xffeeeeeeu);
    selectedNameColour = juce::Colour (0xffffffffu);
    selectedCategoryColour = juce::Colour (0xffffffffu);
}

void StsGrid::setListMode (int mode, int argument)
{
    listMode = mode;
    listArgument = argument;
    // Without a store the list becomes empty.
    setListIds (store != nullptr ? store->getIdList (mode, argument) : juce::Array<int>());
}

void StsGrid::setListIds (const juce::Array<int>& ids)
{
    rowTexts.clear();
    rowTexts.reserve ((size_t) ids.size());
    for (const auto id : ids)
    {
        if (store == nullptr)
            break;
        RowTexts texts;
        texts.number = formatNumber (id, categoryIcons);
        texts.name = store->getName (id);
        texts.category = getRowCategoryText (id);
        if (categoryIcons)
        {
            texts.description = store->getProgramDescription (id);
            // Category and subcategory are read only for objects larger than 23 bytes; smaller
            // ones get the icon for 0, 0.
            const auto hasData = store->getObjectSize (id) > 23;
            texts.iconIndex = getCategoryIconIndex (hasData ? (int) store->getCategory (id) : 0,
                                                    hasData ? (int) store->getSubcategory (id) : 0);
        }
        rowTexts.push_back (std::move (texts));
    }

    setRows (ids);
}

const StsGrid::RowTexts* StsGrid::getRowTexts (int index) const noexcept
{
    // Indices outside the cached texts give null, and paintRow replaces null with empty texts.
    return juce::isPositiveAndBelow (index, (int) rowTexts.size()) ? &rowTexts[(size_t) index] : nullptr;
}

juce::String StsGrid::formatNumber (int id, bool iconMode)
{
    const juce::String digits (id);
    // Plain mode pads to four digits (7 becomes 0007); icon mode shows the bare number.
    return iconMode ? digits : digits.paddedLeft ('0', 4);
}

juce::String StsGrid::getRowCategoryText (int id) const
{
    if (store == nullptr || store->getType() != ObjectType::programs || store->getObjectSize (id) <= 23)
        return {};
    // The byte is taken as signed before widening, so a stored 255 reaches getProgramCategoryName
    // as -1.
    return getProgramCategoryName ((int) (int8_t) store->getByte (id, store->getCategoryOffset()));
}

void StsGrid::mouseDown (const juce::MouseEvent& e)
{
    // Only a list on the screen can take the focus (events may also come from code).
    if (isShowing())
        grabKeyboardFocus();
    press (e.x, e.y, e.mods.isRightButtonDown());
}

void StsGrid::mouseDrag (const juce::MouseEvent& e)
{
    drag (e.y);
}

void StsGrid::mouseUp (const juce::MouseEvent&)
{
    release();
}

void StsGrid::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& w)
{
    wheel (w.deltaY);
}

void StsGrid::resized()
{
    setViewSize (getWidth(), getHeight());
}

void StsGrid::timerCallback()
{
    repeatTick();
}

void StsGrid::updateFonts()
{
    // Only fonts whose height changed since the last paint are rebuilt, so a new height field
    // takes effect on the next paint.
    const int heights[3] { numberFontHeight, nameFontHeight, categoryFontHeight };
    for (int i = 0; i < 3; ++i)
    {
        if (fonts.heights[i] == heights[i])
            continue;
        fonts.heights[i] = heights[i];
        fonts.regular[i] = juce::Font ("Arial", "Regular", (float) heights[i]);
        fonts.bold[i] = juce::Font ("Arial", "Bold", (float) heights[i]);
    }
}

void StsGrid::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000u));
    updateFonts();
    const auto area = juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height);

    if (! categoryIcons)
    {
        // In plain mode the background image is drawn under the rows with this colour's opacity,
        // and drawn again over the rows and strip at the end with a second opacity.
        g.setColour (juce::Colour (0xe6000000u));
        g.drawImage (backgroundImage, area);
    }

    // Only rows that exist and fit are painted: on-screen row i is list index topRow + i, at y = i
    // × rowHeight.
    const auto n = juce::jmin (rowCount, getVisibleRows());
    for (int i = 0; i < n; ++i)
    {
        const auto index = topRow + i;
        paintRow (g, index, i * rowHeight, index == selectedRow);
    }
    paintScrollStrip (g);

    if (! categoryIcons)
    {
        g.setColour (juce::Colour (0x33000000u));
        g.drawImage (backgroundImage, area);
    }
}

void StsGrid::paintRow (juce::Graphics& g, int index, int rowY, bool selected)
{
    // One shared empty RowTexts stands in for every index without cached texts.
    static const RowTexts none;
    const auto* texts = getRowTexts (index);
    if (categoryIcons)
        paintIconRow (g, texts != nullptr ? *texts : none, rowY, selected);
    else
        paintPlainRow (g, texts != nullptr ? *texts : none, rowY, selected);
}

void StsGrid::paintPlainRow (juce::Graphics& g, const RowTexts& texts, int rowY, bool selected)
{
    const auto baseline = rowY + numberFontHeight + 3;
    const auto lineWidth = 4 + getColumnWidth (0) + getColumnWidth (1) + getColumnWidth (2);

    g.setColour (juce::Colour (0xff555555u));
    g.drawRect (juce::Rectangle<float> (0.0f, (float) rowY, (float) lineWidth, 1.0f), 1.0f);

    // A selected fill runs 3 pixels past the row height and an unselected one stops 1 short; with
    // rowHeight 20 they are 23 and 19 pixels tall.
    if (selected && selectedFillColour.getARGB() != 0)
    {
        g.setColour (selectedFillColour);
        g.fillRect (0, rowY, lineWidth, rowHeight + 3);
    }
    else if (! selected && rowFillColour.getARGB() != 0)
    {
        g.setColour (rowFillColour);
        g.fillRect (0, rowY, lineWidth, rowHeight - 1);
    }

    const auto x0 = getColumnWidth (0);
    g.setColour (selected ? selectedNumberColour : numberColour);
    g.setFont (selected ? fonts.bold[0] : fonts.regular[0]);
    g.drawSingleLineText (texts.number, 7, baseline);

    drawNameAndCategory (g, texts, x0 + 6, baseline, selected, selected ? selectedNameColour : nameColour,
                         selected ? selectedCategoryColour : categoryColour);
}

void StsGrid::paintIconRow (juce::Graphics& g, const RowTexts& texts, int rowY, bool selected)
{
    const auto baseline = rowY + numberFontHeight + 3;
    const auto x0 = getColumnWidth (0);

    g.setOpacity (1.0f);
    g.drawImage (selected ? selectedRowImage : rowImage, 0, rowY, 290, 58, 0, 0, 290, 58);

    g.setColour (juce::Colour (0xffecb613u));
    g.setFont (selected ? fonts.bold[0] : fonts.regular[0]);
    g.drawSingleLineText (texts.number, 7, baseline);

    // The name starts 66 past the number column, leaving room for the 50-wide icon drawn at x0 +
    // 10.
    drawNameAndCategory (g, texts, x0 + 66, baseline, selected, selected ? selectedNameColour : nameColour,
                         selected ? selectedCategoryColour : juce::Colour (0xff8bb5e2u));

    g.setColour (juce::Colour (0xffddddddu));
    g.setFont (descriptionFont);
    // The description sits 10 below the baseline in a 280 by 26 box and ends with an ellipsis when
    // it is too long.
    g.drawText (texts.description, 6, baseline + 10, 280, 26, juce::Justification::centredLeft, true);

    const auto cell = getCategoryIconCell (texts.iconIndex);
    g.setOpacity (1.0f);
    g.drawImage (categoryIconSheet, x0 + 10, baseline - 12, 50, 25, cell.getX(), cell.getY(), cell.getWidth(),
                 cell.getHeight());
}

void StsGrid::drawNameAndCategory (juce::Graphics& g, const RowTexts& texts, int x, int baseline, bool selected,
                                   juce::Colour nameInk, juce::Colour categoryInk)
{
    const auto& categoryFont = selected ? fonts.bold[2] : fonts.regular[2];
    g.setColour (categoryInk);
    g.setFont (categoryFont);
    g.drawText (texts.category, 0, baseline - 6, listWidth - 8, 20, juce::Justification::centredRight, true);

    constexpr int gap = 6;
    // The name ends a gap before the category's left edge, or at listWidth - 8 when there is no
    // category. For example, with listWidth 300, a category 50 wide and x 60, the left edge is 242
    // and the name width is 242 - 6 - 60 = 176.
    const auto categoryLeft = texts.category.isEmpty() ? listWidth - 8 + gap
                                                       : listWidth - 8 - categoryFont.getStringWidth (texts.category);
    const auto& nameFont = selected ? fonts.bold[1] : fonts.regular[1];
    g.setColour (nameInk);
    g.setFont (nameFont);
    // The box top is the baseline less the rounded-up ascent, which puts the name's baseline on
    // the row's baseline.
    const auto top = baseline - (int) std::ceil (nameFont.getAscent());
    // jmax keeps the width from going negative when the category takes the whole line; the name
    // stays on one line and may be squeezed to 0.75 before it is shortened.
    g.drawFittedText (texts.name, x, top, juce::jmax (0, categoryLeft - gap - x), (int) std::ceil (nameFont.getHeight()),
                      juce::Justification::topLeft, 1, 0.75f);
}

void StsGrid::paintScrollStrip (juce::Graphics& g)
{
    const auto stripX = getStripX();
    const auto strip = juce::Rectangle<float> ((float) (stripX + 1), 0.0f, (float) (thumbWidth - 12), (float) height);
    g.setColour (juce::Colour (0x50323030u));
    g.fillRoundedRectangle (strip, 3.0f);
    g.setColour (juce::Colour (0x5a4b4f57u));
    g.drawRoundedRectangle (strip, 3.0f, 2.1f);

    if (rowFillColour.getARGB() != 0)
    {
        g.setColour (rowFillColour);
        g.fillRect (listWidth, 0, thumbWidth - 2, rowHeight * getVisibleRows());
    }

    if (hasThumb())
    {
        // The thumb position is recomputed on every paint and stored, so thumbY always matches the
        // last drawn thumb.
        thumbY = computeThumbY();
        g.setOpacity (1.0f);
        // The source is the strip's width; the image is clipped to its own 25 pixels.
        const auto source = thumbImage.getBounds().getIntersection ({ 0, 0, 36, 43 });
        g.drawImage (thumbImage, stripX, thumbY, juce::jmin (thumbWidth, source.getWidth()), thumbHeight, 0, 0,
                     source.getWidth(), source.getHeight());
    }
}
