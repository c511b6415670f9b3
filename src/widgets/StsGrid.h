#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/GridCore.h"

class ObjectStore;

/** The scrollable list of the objects of one store: a row per listed ID with its
    number, name and category (in icon mode also its category icon and description),
    a scroll strip with a thumb, wheel scrolling and the 200 ms repeat of a strip press.
    Its events (kinds 7, 14, 88, 91) wait in pendingEvents and are announced by a
    change message. The base of the other grid lists: they reuse GridCore's rules and
    paint their own rows. Message thread only. */
class StsGrid : public juce::Component,
                public juce::Timer,
                public juce::ChangeBroadcaster,
                public GridCore
{
public:
    /** store is not owned and may be null (an empty list). */
    StsGrid (ObjectStore* store, bool categoryIcons);
    ~StsGrid() override;

    /** The texts' colours and the row fills of the editor's lists. */
    void setDefaultColours();
    /** Refills the rows from the store's ID list for the mode and argument, and reads
        their texts once, so painting reads nothing from the store. Call it again when the
        store's objects change. */
    void setListMode (int mode, int argument);
    /** Fills the rows with the given IDs, in that order, as setListMode does with the
        store's list; listMode and listArgument stay as they were. */
    void setListIds (const juce::Array<int>& ids);

    bool hasCategoryIcons() const noexcept { return categoryIcons; }
    ObjectStore* getStore() const noexcept { return store; }

    /** The number column's text of an ID: four digits zero-padded in plain mode. */
    static juce::String formatNumber (int id, bool iconMode);
    /** The category text of a row: the program category name for programs with data. */
    juce::String getRowCategoryText (int id) const;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }
    void resized() override;
    void timerCallback() override;

    int listMode = 0;
    int listArgument = 0;

    juce::Colour rowFillColour { 0 }, selectedFillColour { 0x22606060 };
    juce::Colour numberColour { 0xffaaaaaa }, nameColour { 0xffcccccc }, categoryColour { 0xffbbbbbb };
    juce::Colour selectedNumberColour { 0xffeeeeee }, selectedNameColour { 0xffffffff },
        selectedCategoryColour { 0xffffffff };

protected:
    void gridChanged() override { repaint(); }
    void eventPosted() override { sendChangeMessage(); }
    void startRepeat() override { startTimer (200); }
    void stopRepeat() override { stopTimer(); }

    /** Draws the visible rows, then the scroll strip. */
    virtual void paintRow (juce::Graphics& g, int index, int rowY, bool selected);
    void paintScrollStrip (juce::Graphics& g);

private:
    struct RowTexts;
    void paintPlainRow (juce::Graphics& g, const RowTexts& texts, int rowY, bool selected);
    void paintIconRow (juce::Graphics& g, const RowTexts& texts, int rowY, bool selected);
    /** Draws a row's name from x on its baseline and its category text at the row's right
        end; a name that would run into the category is narrowed, then shortened. */
    void drawNameAndCategory (juce::Graphics& g, const RowTexts& texts, int x, int baseline, bool selected,
                              juce::Colour nameInk, juce::Colour categoryInk);
    /** The three texts' fonts, regular and bold, made again only when a height changed. */
    void updateFonts();

    /** What a row shows, read from the store when the rows are filled. */
    struct RowTexts
    {
        juce::String number, name, category, description;
        int iconIndex = 0;
    };
    const RowTexts* getRowTexts (int index) const noexcept;

    struct RowFonts
    {
        int heights[3] { -1, -1, -1 };
        juce::Font regular[3], bold[3];
    };

    ObjectStore* store = nullptr;
    bool categoryIcons = false;

    juce::Image backgroundImage, thumbImage, selectedRowImage, rowImage, categoryIconSheet;
    std::vector<RowTexts> rowTexts;
    RowFonts fonts;
    juce::Font descriptionFont { "Arial", "Regular", 10.0f };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsGrid)
};
