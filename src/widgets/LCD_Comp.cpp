/*
 * Paints one LCD display, either the fixed 216 x 48 plate (type -1) or a display that draws parts
 * of the picture sheet (types 0 to 2), with the number, name and text lines that the owner sets.
 * The setters store values and repaint. paint first calls refreshPaintCache to rebuild the fonts,
 * category line and sheet pictures when their inputs changed, and then calls the painter for the
 * type. Mouse presses and releases are stored in clickCode and pressCount and reported to
 * listeners by a change message.
 */
#include "widgets/LCD_Comp.h"

#include "widgets/FeelAndLook.h"
#include "widgets/LcdLogic.h"
#include "widgets/LcdPictureSheet.h"
#include "widgets/SkinImage.h"

LCD_Comp::LCD_Comp (int t, int w, int h)
    : type (t), width (t == -1 ? 216 : w), height (t == -1 ? 48 : h)
{
    // The pictures are decoded when the display is first painted.
    const bool sheet = type >= 0 && type <= 2;
    if (sheet)
    {
        // The 212 x 104 picture area is centred: for example 424 x 208 gives the offset (106, 52).
        const auto o = LcdLogic::pictureOffset (width, height);
        offsetX = o.x;
        offsetY = o.y;
    }
    // Sets only the unscaled size here; setPositionAndScale places the display later.
    setBounds (getX(), getY(), width, height);
}

LCD_Comp::~LCD_Comp() = default;

void LCD_Comp::setPositionAndScale (int x, int y, float s)
{
    // For example, the plate at s = 1.5 becomes 324 x 72.
    setBounds (x, y, (int) ((float) width * s), (int) ((float) height * s));
    scale = s;
    repaint();
}

void LCD_Comp::showObject (int n, int c, int s, const juce::String& name, const juce::String& l2,
                           const juce::String& l3, const juce::String& l4)
{
    keypadMode = false;
    // Setting an object drops any digits typed on the keypad, so shownNumberText goes back to
    // numberText.
    typedNumber = 0;
    number = n;
    category = c;
    subcategory = s;
    nameText = name;
    numberText = LcdLogic::numberText (n);
    line2 = l2;
    line3 = l3;
    line4 = l4;
    repaint();
}

void LCD_Comp::setNumber (int n)
{
    number = n;
    keypadMode = false;
    typedNumber = 0;
    numberText = LcdLogic::numberText (n);
    repaint();
}

void LCD_Comp::showTypedNumber (int n)
{
    keypadMode = true;
    typedNumber = n;
    typedText = juce::String (n);
    repaint();
}

void LCD_Comp::setCategory (int c, const juce::String& text)
{
    keypadMode = false;
    typedNumber = 0;
    category = c;
    line2 = text;
    repaint();
}

void LCD_Comp::setSubcategory (int s)
{
    subcategory = s;
    repaint();
}

void LCD_Comp::press (int x, int y)
{
    repaint();
    // The code is computed from the unscaled thresholds times scale, so the same part of the
    // display is hit at any size.
    clickCode = LcdLogic::pressCode (x, y, scale);
    // The change message is asynchronous and may be merged with the release's message; the count
    // still shows that a press happened.
    ++pressCount;
    sendChangeMessage();
}

void LCD_Comp::release()
{
    clickCode = LcdLogic::release;
    sendChangeMessage();
}

void LCD_Comp::mouseDown (const juce::MouseEvent& e) { press (e.x, e.y); }
void LCD_Comp::mouseUp (const juce::MouseEvent&) { release(); }

juce::Point<int> LCD_Comp::programCell() const noexcept
{
    // For example, category 12 and subcategory 3 give index 1539, which is column 12 and row 3, so
    // the cell is at (5088, 624).
    return LcdLogic::sheetCell (LcdLogic::displayIconIndex (category, subcategory), 424, 208);
}

void LCD_Comp::drawBox (juce::Graphics& g, const juce::String& text, float x, float y, float w, float h,
                        juce::Justification j) const
{
    g.drawText (text, (int) x, (int) y, (int) w, (int) h, j, true);
}

void LCD_Comp::refreshPaintCache()
{
    refreshPictures();

    // fontScale starts at -1, so the first paint always builds the fonts; after that they are
    // rebuilt only when the scale or the typeface name changes.
    if (! juce::approximatelyEqual (fontScale, scale) || fontNameInUse != fontName)
    {
        fontScale = scale;
        fontNameInUse = fontName;
        numberFont = juce::Font ("Arial", 14.0f * scale, juce::Font::plain);
        numberFontBold = juce::Font ("Arial", 14.0f * scale, juce::Font::bold);
        lineFont = juce::Font ("Arial", 12.0f * scale, juce::Font::plain);
        nameFont = juce::Font (fontName, 17.0f * scale, juce::Font::bold);
    }
    // lineCategory starts at -1, so a type 0 display builds its category line on the first paint.
    if (type == 0 && (lineCategory != category || lineSubcategory != subcategory))
    {
        lineCategory = category;
        lineSubcategory = subcategory;
        categoryLineText = LcdLogic::categoryLine (category, subcategory);
    }
}

juce::Rectangle<int> LCD_Comp::pictureArea (int index) const noexcept
{
    // Type 1 lays a second area of the sheet over its first.
    switch (type)
    {
        // A type 0 display follows the category, so its area moves whenever programCell changes.
        case 0: return { programCell().x, programCell().y, 424, 208 };
        case 1: return index == 0 ? juce::Rectangle<int> (212, 208, 212, 104) : juce::Rectangle<int> (0, 210, 424, 208);
        case 2: return { 0, 104, 212, 104 };
        default: return {};
    }
}

void LCD_Comp::refreshPictures()
{
    if (type == -1)
    {
        // The plate is fetched once and then kept.
        if (! picture.isValid())
            picture = SkinImage::get ("lcdPlate");
        return;
    }

    for (int i = 0; i < (type == 1 ? 2 : 1); ++i)
    {
        const auto area = pictureArea (i);
        // pictureAreas start as empty rectangles, so each area is fetched on the first paint and
        // then again only when it moves.
        if (area != pictureAreas[(size_t) i])
        {
            pictures[(size_t) i] = LcdPictureSheet::getArea (area);
            pictureAreas[(size_t) i] = area;
        }
    }
    picture = pictures[0];
}

void LCD_Comp::paint (juce::Graphics& g)
{
    refreshPaintCache();
    // Any other type paints nothing.
    if (type == -1)
        paintPlate (g);
    else if (type >= 0 && type <= 2)
        paintSheet (g);
}

void LCD_Comp::paintPlate (juce::Graphics& g)
{
    const auto s = scale;
    g.fillAll (juce::Colour (0xffffffff));
    // Stretches the whole plate image over its 216 x 48 outline at the current scale.
    g.drawImage (picture, 0, 0, (int) (216.0f * s), (int) (48.0f * s), 0, 0, picture.getWidth(), picture.getHeight());

    g.setColour (juce::Colour (0xffe0e0e0));
    g.setFont (keypadMode ? numberFontBold : numberFont);
    drawBox (g, shownNumberText(), 10 * s, 3 * s, 130 * s, 14 * s, juce::Justification::left);

    g.setFont (lineFont);
    drawBox (g, line2, 62 * s, 3 * s, 108 * s, 13 * s, juce::Justification::left);
    drawBox (g, line3, (float) line3X * s, 2 * s, 130 * s, 14 * s, juce::Justification::left);
    drawBox (g, line4, 0, 30 * s, 200 * s, 14 * s, juce::Justification::right);

    g.setColour (juce::Colour (0xffeeeeee));
    g.setFont (nameFont);
    drawBox (g, nameText, 10 * s, 32 * s, 200 * s, 12 * s, juce::Justification::left);

    const auto w = (float) width * s, h = (float) height * s;
    g.setColour (juce::Colour (0xff1d1d1d));
    // Draws the right and bottom edge lines.
    g.drawLine (0.0f, h, w, h);
    g.drawLine (w, 0.0f, w, h);
}

void LCD_Comp::paintSelectionBar (juce::Graphics& g) const
{
    const auto s = scale;
    // The bar sits behind the name row, which paintNameAndNumber draws at (offsetY + 32) * s.
    const auto y = (int) ((float) offsetY + 32 * s - 5);
    const auto w = (int) (212 * s), h = (int) (24 * s);
    g.setColour (juce::Colour (0xe51f1c26));
    g.fillRect (offsetX, y, w, h);
    g.setColour (juce::Colour (0x991f1c26));
    g.drawRect (offsetX, y - 1, w, h + 2, 1);
}

void LCD_Comp::paintNameAndNumber (juce::Graphics& g, float nameX)
{
    const auto s = scale;
    const auto ox = (float) offsetX, oy = (float) offsetY;
    g.setColour (juce::Colour (0xffeeeeee));
    g.setFont (nameFont);
    drawBox (g, nameText, nameX, (oy + 32) * s, 200 * s, 12 * s, juce::Justification::left);
    g.setColour (juce::Colour (0xffe0e0e0));
    drawBox (g, shownNumberText(), (ox + 4) * s, (oy + 32) * s, 130 * s, 12 * s, juce::Justification::left);
}

void LCD_Comp::paintSheet (juce::Graphics& g)
{
    const auto s = scale;
    const auto ox = (float) offsetX, oy = (float) offsetY;
    const auto pw = (int) (212 * s), ph = (int) (104 * s);

    // A type 2 display gets no background fill, so what lies behind it shows where the picture
    // does not cover it.
    if (type != 2)
        g.fillAll (juce::Colour (0xff1a1d22));

    for (int i = 0; i < (type == 1 ? 2 : 1); ++i)
        LcdPictureSheet::draw (g, pictures[(size_t) i], pictureAreas[(size_t) i], offsetX, offsetY, pw, ph);

    paintSelectionBar (g);

    if (type == 0)
    {
        const auto gold = juce::Colour (0xffd0a304);
        g.setColour (gold);
        g.setFont (lineFont);
        g.drawText (categoryLineText,
                    juce::Rectangle<float> ((ox + 4) * s, (oy + 104) * s, 108 * s, 13 * s),
                    juce::Justification::left, true);
        drawBox (g, line3, (ox + 4) * s, (oy - 14) * s, 130 * s, 14 * s, juce::Justification::left);
        drawBox (g, line4, ox * s, (oy + 104) * s, 204 * s, 14 * s, juce::Justification::right);
    }

    // The name starts further right than on the plate, so it clears the number drawn at ox + 4.
    paintNameAndNumber (g, type == 2 ? (ox + 10) + 40 * s : (ox + 50) * s);
}

void drawLcdBezel (const LCD_Comp&, juce::Graphics& g, int x, int y, int width, int height, int lcdWidth, int lcdHeight)
{
    // The display itself is not read: only the given box is passed on to FeelAndLook.
    FeelAndLook::drawBackdrop (g, x, y, width, height, lcdWidth, lcdHeight);
}
