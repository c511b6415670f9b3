/*
 * Checks the LCD's pure rules in LcdLogic: press codes by band and scale, category lines, number
 * text, icon indexes and their cells on the picture sheet. It then checks LCD_Comp, whose display
 * type sets its size and picture offset and which decodes its picture only when first painted. A
 * typed number holds keypad mode until the shown object, category or number changes. Clicks reach
 * change listeners through lcd.clickCode. Painting is compared with pixel samples, with the
 * assembled picture sheet and with reference images.
 */
#include <gtest/gtest.h>

#include "model/FactoryBanks.h"
#include "model/ObjectType.h"
#include "widgets/LCD_Comp.h"
#include "widgets/LcdPictureSheet.h"
#include "widgets/SkinImage.h"
#include "widgets/LcdLogic.h"
#include "support/ReferenceImage.h"
#include "support/TestSupport.h"

namespace
{
/** Keeps the click code of every change message it is told of. */
struct CodeLog : juce::ChangeListener
{
    // The listener reads clickCode when the message is delivered, not when it is sent, so it
    // records the code current at delivery.
    explicit CodeLog (LCD_Comp& l) : lcd (l) { lcd.addChangeListener (this); }
    ~CodeLog() override { lcd.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { codes.push_back (lcd.clickCode); }
    LCD_Comp& lcd;
    std::vector<int> codes;
};

int colourDistance (juce::Colour a, juce::Colour b)
{
    return std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen())
         + std::abs (a.getBlue() - b.getBlue());
}
} // namespace

TEST (LcdLogic, PressCodesByBandAndScale)
{
    struct Case { int x, y; float scale; int code; };
    // At scale 1 the top band runs to y 32 and its number corner to x 62. Presses there give 501,
    // the rest of the top band 503, and below the band 502.
    const Case cases[] = {
        { 70, 10, 1.0f, 503 }, { 70, 40, 1.0f, 502 }, { 20, 10, 1.0f, 501 },
        { 62, 32, 1.0f, 501 }, { 63, 32, 1.0f, 503 }, { 0, 33, 1.0f, 502 },
        // At scale 2 the top band is 64 high and the number corner 124 wide.
        { 100, 60, 2.0f, 501 }, { 125, 60, 2.0f, 503 }, { 20, 65, 2.0f, 502 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (LcdLogic::pressCode (c.x, c.y, c.scale), c.code) << c.x << ", " << c.y << " at " << c.scale;
}

TEST (LcdLogic, CategoryLinesAndNumbers)
{
    struct Case { int category, sub; const char* line; };
    // Categories outside the known ones, such as 11, -1 and 255, give an empty line.
    const Case cases[] = {
        { 2, 1, "E. PIANO: 77 Rhodes" },
        { 0, 0, "-----------" },
        { 10, 0, "DRUMS / PERC" },
        { 11, 1, "" }, { -1, 0, "" }, { 255, 3, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (LcdLogic::categoryLine (c.category, c.sub), juce::String (c.line)) << c.category << "/" << c.sub;
    // A category with no subcategory name adds no ": " part.
    EXPECT_FALSE (LcdLogic::categoryLine (5, 3).contains (":"));
    EXPECT_TRUE (LcdLogic::categoryLine (5, 3).startsWith ("STRINGS / PADS"));

    EXPECT_EQ (LcdLogic::numberText (0), juce::String());
    // Zero and negative numbers show nothing.
    EXPECT_EQ (LcdLogic::numberText (-4), juce::String());
    EXPECT_EQ (LcdLogic::numberText (4097), juce::String ("4097"));
}

TEST (LcdLogic, IconCellsOfListsAndDisplay)
{
    struct Case { int category, sub, listIndex, displayIndex; };
    // Each index is a row times 128 plus a subcategory offset. Categories 5, 7 and 10 use rows 9,
    // 17 and 16. For categories 11 and 13 the display's index differs from the list's.
    const Case cases[] = {
        { 0, 3, 0, 0 },
        { 1, 2, 128 + 1, 128 + 1 }, { 1, 5, 128, 128 },
        { 2, 1, 2 * 128 + 1, 2 * 128 + 1 },
        { 4, 4, 4 * 128 + 3, 4 * 128 + 3 },
        { 5, 3, 9 * 128, 9 * 128 },
        { 7, 0, 17 * 128, 17 * 128 },
        { 10, 2, 16 * 128, 16 * 128 },
        { 11, 2, 11 * 128, 11 * 128 + 2 },
        { 13, 2, 13 * 128 + 1, 13 * 128 + 2 },
        { 17, 1, 17 * 128 + 1, 17 * 128 + 1 },
        { 21, 3, 21 * 128 + 3, 21 * 128 + 3 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (LcdLogic::categoryIconIndex (c.category, c.sub), c.listIndex) << c.category << "/" << c.sub;
        EXPECT_EQ (LcdLogic::displayIconIndex (c.category, c.sub), c.displayIndex) << c.category << "/" << c.sub;
    }
    // The cell is column index / 128 and row index % 128, times the cell size. For example, 257
    // gives (2 × 424, 1 × 208).
    EXPECT_EQ (LcdLogic::sheetCell (2 * 128 + 1, 424, 208), juce::Point<int> (848, 208));
    EXPECT_EQ (LcdLogic::sheetCell (11 * 128 + 2, 424, 208), juce::Point<int> (4664, 416));
    EXPECT_EQ (LcdLogic::sheetCell (9 * 128, 100, 50), juce::Point<int> (900, 0));
}

TEST (LCD_Comp, SizesAndOffsetsByType)
{
    struct Case { int type, w, h, boundsW, boundsH, ox, oy; };
    // Type -1 is always 216 by 48. Types 0 and 1 centre a 212 by 104 picture, offset (w - 212) / 2
    // and (h - 104) / 2 truncated: 280 gives 34, 215 gives 1 and 209 gives -1. Type 2 has no
    // offset.
    const Case cases[] = {
        { -1, 212, 104, 216, 48, 0, 0 },
        { 0, 280, 150, 280, 150, 34, 23 },
        { 1, 280, 150, 280, 150, 34, 23 },
        { 2, 212, 104, 212, 104, 0, 0 },
        { 0, 215, 107, 215, 107, 1, 1 },
        { 0, 209, 101, 209, 101, -1, -1 },
    };
    for (const auto& c : cases)
    {
        LCD_Comp lcd (c.type, c.w, c.h);
        EXPECT_EQ (lcd.getWidth(), c.boundsW) << c.type;
        EXPECT_EQ (lcd.getHeight(), c.boundsH) << c.type;
        EXPECT_EQ (lcd.offsetX, c.ox) << c.type << " " << c.w;
        EXPECT_EQ (lcd.offsetY, c.oy) << c.type << " " << c.h;
        EXPECT_FALSE (lcd.picture.isValid()) << "nothing is decoded before the display is painted";
        // Painting a snapshot is what decodes the picture.
        lcd.createComponentSnapshot (lcd.getLocalBounds());
        EXPECT_TRUE (lcd.picture.isValid()) << c.type;
    }

    LCD_Comp lcd (0, 280, 150);
    // The bounds are the base size times the scale: 280 × 1.5 = 420 and 150 × 1.5 = 225.
    lcd.setPositionAndScale (50, 34, 1.5f);
    EXPECT_EQ (lcd.getBounds(), juce::Rectangle<int> (50, 34, 420, 225));
    EXPECT_FLOAT_EQ (lcd.scale, 1.5f);
}

TEST (LCD_Comp, TypedDigitsGiveWayToTheObject)
{
    LCD_Comp lcd (0, 280, 150);
    lcd.showObject (4097, 2, 1, "My Grand", "line 2", "line 3", "line 4");
    EXPECT_EQ (lcd.shownNumberText(), juce::String ("4097"));

    // A typed number turns on keypad mode and shows in place of the object's number.
    lcd.showTypedNumber (12);
    EXPECT_TRUE (lcd.keypadMode);
    EXPECT_EQ (lcd.typedNumber, 12);
    EXPECT_EQ (lcd.shownNumberText(), juce::String ("12"));

    lcd.showObject (33, 5, 3, "Strings", {}, {}, {});
    EXPECT_FALSE (lcd.keypadMode);
    EXPECT_EQ (lcd.typedNumber, 0);
    EXPECT_EQ (lcd.shownNumberText(), juce::String ("33"));
    // Category 5 subcategory 3 is display index 9 × 128, which is column 9: 9 × 424 = 3816.
    EXPECT_EQ (lcd.programCell(), juce::Point<int> (3816, 0));

    lcd.showTypedNumber (7);
    // Setting the category also ends keypad mode.
    lcd.setCategory (2, "E. Piano");
    EXPECT_FALSE (lcd.keypadMode);
    EXPECT_EQ (lcd.typedNumber, 0);
    EXPECT_EQ (lcd.line2, juce::String ("E. Piano"));
    lcd.setSubcategory (1);
    EXPECT_EQ (lcd.programCell(), juce::Point<int> (848, 208));

    lcd.showTypedNumber (7);
    // Setting the number ends keypad mode, and number 0 shows blank while the name stays.
    lcd.setNumber (0);
    EXPECT_FALSE (lcd.keypadMode);
    EXPECT_EQ (lcd.shownNumberText(), juce::String());
    EXPECT_EQ (lcd.nameText, juce::String ("Strings"));

    lcd.category = 11;
    lcd.subcategory = 2;
    // The cell comes from the display index, 11 × 128 + 2, not the list's 11 × 128.
    EXPECT_EQ (lcd.programCell(), juce::Point<int> (4664, 416));
}

TEST (LCD_Comp, ClicksReachTheListenerWithTheirCode)
{
    LCD_Comp lcd (-1, 216, 48);
    CodeLog log (lcd);

    // Each press handled before its release: the listener sees both codes.
    struct Case { int x, y, code; };
    const Case presses[] = { { 70, 10, 503 }, { 70, 40, 502 }, { 20, 10, 501 } };
    for (const auto& p : presses)
    {
        lcd.press (p.x, p.y);
        pumpMessages();
        lcd.release();
        pumpMessages();
    }
    // Each press sends its band's code, and each release sends 506.
    EXPECT_EQ (log.codes, (std::vector<int> { 503, 506, 502, 506, 501, 506 }));

    // In keypad mode the codes are the same.
    log.codes.clear();
    lcd.showTypedNumber (4);
    lcd.press (20, 40);
    pumpMessages();
    lcd.release();
    pumpMessages();
    EXPECT_EQ (log.codes, (std::vector<int> { 502, 506 }));

    // A release before the message is handled leaves only 506 to be seen.
    log.codes.clear();
    lcd.press (70, 10);
    // Both changes happen before delivery, and the listener reads clickCode only then, so it sees
    // just 506.
    lcd.release();
    pumpMessages();
    EXPECT_EQ (log.codes, (std::vector<int> { 506 }));
}

TEST (LCD_Comp, PaintsThePlateAndTheProgramDisplay)
{
    LCD_Comp plate (-1, 212, 104);
    plate.showObject (4096, 1, 0, "Concert Grand", "PIANO", {}, {});
    const auto p = plate.createComponentSnapshot (plate.getLocalBounds(), true, 1.0f);
    // A type -1 plate is 216 wide even though it was built with 212.
    ASSERT_EQ (p.getWidth(), 216);
    // The plate image covers the white fill: the body is dark, the name is light.
    EXPECT_LT (p.getPixelAt (200, 20).getBrightness(), 0.5f);

    LCD_Comp program (0, 280, 150);
    program.showObject (1, 2, 1, "Stage Rhodes", {}, {}, {});
    const auto img = program.createComponentSnapshot (program.getLocalBounds(), true, 1.0f);
    // Outside the picture area: the display's fill.
    EXPECT_LE (colourDistance (img.getPixelAt (5, 5), juce::Colour (0xff1a1d22)), 6);
    // The selection bar lies at (34, 50, 212, 24): nearly its own colour over the picture.
    EXPECT_LE (colourDistance (img.getPixelAt (240, 52), juce::Colour (0xff1f1c26)), 40);
    // The picture itself is not the fill colour.
    EXPECT_GT (colourDistance (img.getPixelAt (140, 110), juce::Colour (0xff1a1d22)), 6);
}

TEST (LCD_Comp, SheetAreasDrawAsFromTheWholeSheet)
{
    // The whole sheet, put together from its pieces as the generator cut it.
    juce::Image sheet (juce::Image::ARGB, LcdPictureSheet::width, LcdPictureSheet::height, true);
    {
        juce::Graphics g (sheet);
        // Pieces are 424 by 208, five to a column, placed at their column and row.
        for (int column = 0; column * LcdPictureSheet::cellWidth < LcdPictureSheet::width; ++column)
            for (int row = 0; row < 5; ++row)
                g.drawImageAt (SkinImage::getPiece ("lcdPictureSheet", column, row), column * 424, row * 208);
    }

    // A whole picture, the areas of the multi and FX chain displays (the multi's second
    // one crosses two pieces), the two columns of pixels past the last picture, and
    // areas off the sheet.
    const juce::Rectangle<int> areas[] = { { 848, 208, 424, 208 }, { 212, 208, 212, 104 }, { 0, 210, 424, 208 },
                                           { 0, 104, 212, 104 }, { 8904, 416, 424, 208 }, { 4240, 832, 424, 208 },
                                           { 4240, 1456, 424, 208 }, { -424, 0, 424, 208 } };
    for (const auto& area : areas)
    {
        juce::Image expected (juce::Image::ARGB, 300, 160, true), drawn (juce::Image::ARGB, 300, 160, true);
        {
            juce::Graphics g (expected);
            // Both images draw the same area into 212 by 104 at (34, 23): one from the whole
            // sheet, the other from its pieces.
            g.drawImage (sheet, 34, 23, 212, 104, area.getX(), area.getY(), area.getWidth(), area.getHeight());
        }
        {
            juce::Graphics g (drawn);
            LcdPictureSheet::draw (g, LcdPictureSheet::getArea (area), area, 34, 23, 212, 104);
        }
        const juce::Image::BitmapData a (expected, juce::Image::BitmapData::readOnly), b (drawn, juce::Image::BitmapData::readOnly);
        int differing = 0;
        for (int y = 0; y < 160; ++y)
            differing += std::memcmp (a.getLinePointer (y), b.getLinePointer (y), (size_t) (300 * a.pixelStride)) != 0;
        EXPECT_EQ (differing, 0) << area.toString();
    }
}

TEST (LCD_Comp, BezelIsCentredOnTheDisplay)
{
    LCD_Comp lcd (-1, 216, 48);
    juce::Image img (juce::Image::ARGB, 400, 200, true);
    {
        juce::Graphics g (img);
        // The display is 216 by 48 at (60, 30), centred at (168, 54). A 320 by 84 bezel centred
        // there spans x 8 to 327 and y 12 to 95, which the six pixel checks bound.
        drawLcdBezel (lcd, g, 60, 30, 320, 84, 216, 48);
    }
    EXPECT_EQ (img.getPixelAt (8, 12).getAlpha(), 255);
    EXPECT_EQ (img.getPixelAt (327, 95).getAlpha(), 255);
    EXPECT_EQ (img.getPixelAt (7, 12).getAlpha(), 0);
    EXPECT_EQ (img.getPixelAt (328, 95).getAlpha(), 0);
    EXPECT_EQ (img.getPixelAt (8, 11).getAlpha(), 0);
    EXPECT_EQ (img.getPixelAt (8, 96).getAlpha(), 0);
}

TEST (LCD_Comp, PaintingMatchesItsReferences)
{
    LCD_Comp plate (-1, 216, 48);
    plate.showObject (4097, 1, 2, "Concert Grand", "PIANO", "Warm", "USER");
    expectMatchesReference (plate.createComponentSnapshot (plate.getLocalBounds(), true, 1.0f), "lcd-plate");

    LCD_Comp program (0, 280, 150);
    program.showObject (33, 2, 1, "Velvet Tines", "", "Bright and warm", "FACTORY");
    expectMatchesReference (program.createComponentSnapshot (program.getLocalBounds(), true, 1.0f), "lcd-program");

    LCD_Comp chain (2, 212, 104);
    chain.showTypedNumber (42);
    // The name is set directly after the typed number, so both show on the FX chain display.
    chain.nameText = "Hall and Chorus";
    expectMatchesReference (chain.createComponentSnapshot (chain.getLocalBounds(), true, 1.0f), "lcd-fx-chain");
}
