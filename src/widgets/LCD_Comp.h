#pragma once

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>

/** The display, drawn like the instrument's LCD, that shows the current object of a
    selector page or of the write dialog: its number (or the digits typed on the page's
    keypad), its name, up to three more lines and, for types 0-2, a picture from the
    large picture sheet. The owner passes every value; presses and releases are told by
    a change message with the part that was hit in clickCode. Message thread only. */
class LCD_Comp : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** type -1: the 216 x 48 plate, whatever size is passed; 0 programs, 1 multis,
        2 FX chains: the picture sheet in a display of width x height. */
    LCD_Comp (int type, int width, int height);
    ~LCD_Comp() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    /** Places the display and scales its size, fonts and text boxes by s. */
    void setPositionAndScale (int x, int y, float s);

    /** Shows an object and leaves keypad mode. */
    void showObject (int number, int category, int subcategory, const juce::String& name,
                     const juce::String& line2, const juce::String& line3, const juce::String& line4);

    /** Shows n (an empty number below 1) and leaves keypad mode; other texts stay. */
    void setNumber (int n);

    /** Shows the digits typed on the owner's keypad (keypad mode). */
    void showTypedNumber (int n);

    void setCategory (int c, const juce::String& text);
    void setSubcategory (int s);

    /** What a press or release reported, as seen by the change listener. */
    void press (int x, int y);
    void release();

    /** The text the number area shows now. */
    const juce::String& shownNumberText() const noexcept { return keypadMode ? typedText : numberText; }

    /** Top-left of the picture sheet cell that a type 0 display draws now. */
    juce::Point<int> programCell() const noexcept;

    bool keypadMode = false;
    juce::String typedText;
    float scale = 1.0f;
    int number = 0;
    int typedNumber = 0;
    int category = 0;
    int subcategory = 0;
    const int type;
    int line3X = 180;
    int clickCode = 0;
    /** Counts presses, so a listener whose press and release came in one change
        message still sees the press. */
    int pressCount = 0;
    int width, height;
    juce::String nameText, numberText, line2, line3, line4;
    /** The plate, or the sheet area drawn first; decoded at the first paint. */
    juce::Image picture;
    int offsetX = 0, offsetY = 0;
    juce::String fontName { "Arial" };

private:
    void paintPlate (juce::Graphics& g);
    void paintSheet (juce::Graphics& g);
    void paintSelectionBar (juce::Graphics& g) const;
    void drawBox (juce::Graphics& g, const juce::String& text, float x, float y, float w, float h,
                  juce::Justification j) const;
    void paintNameAndNumber (juce::Graphics& g, float nameX);
    void refreshPaintCache();
    /** The area of the picture sheet that a sheet display draws (type 1 draws two). */
    juce::Rectangle<int> pictureArea (int index) const noexcept;
    void refreshPictures();

    // The sheet areas drawn and their pixels, taken again only when the area changes.
    std::array<juce::Rectangle<int>, 2> pictureAreas;
    std::array<juce::Image, 2> pictures;

    // Built when the scale, typeface or category changes, so paint does not allocate.
    float fontScale = -1.0f;
    juce::String fontNameInUse;
    juce::Font numberFont, numberFontBold, lineFont, nameFont;
    int lineCategory = -1, lineSubcategory = -1;
    juce::String categoryLineText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LCD_Comp)
};

/** The black bezel behind an LCD: a width x height box centred on the lcdWidth x lcdHeight
    display area whose top-left is (x, y). Called from the owning page's or dialog's paint. */
void drawLcdBezel (const LCD_Comp& lcd, juce::Graphics& g, int x, int y, int width, int height, int lcdWidth, int lcdHeight);
