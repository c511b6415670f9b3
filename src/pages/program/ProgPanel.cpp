/*
 * Builds and places the program browser's children; the owner reacts to their presses. The
 * constructor creates each button and records its unshifted home in homes. layout() moves those
 * homes sideways by offsetX and puts the list back at its recorded bounds. resized() sizes the
 * list to whole 58-pixel rows and pins EXIT to the lower right corner. showForChannel resets the
 * offsets, lays out, then sets the size, and paint draws nothing until it has run.
 */
#include "pages/program/ProgPanel.h"

#include "core/MidiCntrState.h"
#include "model/ObjProgramBankClass.h"
#include "model/ObjectNames.h"
#include "widgets/StsBut.h"
#include "widgets/StsGrid.h"

namespace
{
// Text colour given only to category button 4.
constexpr juce::uint32 organTextColour = 0xff00abdf;

// The place of one category button, by its index in categoryButtons.
struct CategoryHome
{
    int index, x, y;
};

// Categories 1 to 9 form a three-by-three grid, 102 pixels apart across and 48 down, and category
// 10 sits centred below it.
const CategoryHome categoryHomes[] = {
    { 1, 516, 218 }, { 2, 618, 218 }, { 3, 720, 218 }, { 4, 516, 266 }, { 5, 618, 266 },
    { 6, 720, 266 }, { 7, 516, 314 }, { 8, 618, 314 }, { 9, 720, 314 }, { 10, 618, 362 },
};
} // namespace

ProgPanel::ProgPanel (MidiCntrState& s) : state (s)
{
    setOpaque (true);

    list = std::make_unique<StsGrid> (&state.model.programBank->store, true);
    juce::Array<int> widths { 40, 232, 0, 0 };
    list->setColumnWidths (widths);
    // 58 matches the row height that resized rounds the list's height to.
    list->setRowHeight (58);
    list->rowFillColour = juce::Colour (0);
    list->selectedFillColour = juce::Colour (0x22606060);
    list->numberColour = juce::Colour (0xffaaaaaa);
    list->nameColour = juce::Colour (0xffcccccc);
    list->categoryColour = juce::Colour (0xffbbbbbb);
    list->selectedNumberColour = juce::Colour (0xffeeeeee);
    list->selectedNameColour = juce::Colour (0xffffffff);
    list->selectedCategoryColour = juce::Colour (0xffffffff);
    list->listWidth = 290;
    addAndMakeVisible (*list);

    exitButton = std::make_unique<StsBut> ("EXIT", 0, 7, false, 12.0f, 20);
    addAndMakeVisible (*exitButton);
    // This placement assumes a 996 x 558 browser; resized places EXIT again from the real size.
    exitButton->setButtonBounds (996 - exitFromRight, 558 - exitFromBottom, 60, 36);

    static const char* const keyTexts[] = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "Clear", "0", "Enter", "+", "-" };
    static const int keyIds[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 99, 0, 100, 201, 200 };
    for (int i = 0; i < numKeypadButtons; ++i)
    {
        // Indices 12 and 13 are "+" and "-". They use style 25 and a larger font.
        const bool sign = i >= 12;
        auto& b = keypadButtons[(size_t) i];
        b = std::make_unique<StsBut> (keyTexts[i], keyIds[i], sign ? 25 : 24, false, sign ? 15.0f : 12.0f, 20);
        addAndMakeVisible (*b);
        // Digits fill three columns 62 pixels apart. For example, i 10 ("0") gives x 779 + 62 =
        // 841 and y 17 + 36 * 3 = 125, the same row as "+" (709) and "-" (653).
        const int x = sign ? (i == 12 ? 709 : 653) : 779 + 62 * (i % 3);
        const int y = sign ? 125 : 17 + 36 * (i / 3);
        homes.push_back ({ b.get(), x, y, 50, 34 });
    }

    static const char* const bankTexts[] = { "FACTORY", "USER", "ALL" };
    // These ids are the ones ProgramBrowserLogic::bankPressed expects: below 100 for a single
    // bank, 200 for ALL.
    static const int bankIds[] = { 0, 1, 200 };
    // ALL sits above FACTORY and USER.
    static const int bankY[] = { 266, 312, 220 };
    for (int i = 0; i < 3; ++i)
    {
        auto& b = bankButtons[(size_t) i];
        b = std::make_unique<StsBut> (bankTexts[i], bankIds[i], 23, false, 11.0f, 20);
        addAndMakeVisible (*b);
        homes.push_back ({ b.get(), 380, bankY[i], 70, 34 });
    }

    for (int i = 0; i < numCategoryButtons; ++i)
    {
        auto& b = categoryButtons[(size_t) i];
        // Ids run from 100 to 114. Category 0 has no name and shows dashes.
        b = std::make_unique<StsBut> (i == 0 ? juce::String ("- - - - -") : getProgramCategoryName (i), 100 + i, 23,
                                      false, 11.0f, 20);
        if (i == 4)
            b->textColour = juce::Colour (organTextColour);
        addAndMakeVisible (*b);
    }
    // Only categories 1 to 10 get a home, so layout() never moves button 0 or buttons 11 to 14.
    for (const auto& h : categoryHomes)
        homes.push_back ({ categoryButtons[(size_t) h.index].get(), h.x, h.y, 86, 34 });

    // Button 0 is parked to the left and hidden; 11 to 13 have no place on the page and
    // are kept out of sight with it; 14 is hidden.
    categoryButtons[0]->setButtonBounds (-1000, 208, 86, 34);
    categoryButtons[0]->setVisible (false);
    for (int i = 11; i < numCategoryButtons; ++i)
    {
        categoryButtons[(size_t) i]->setButtonBounds (-1000, 208, 86, 34);
        categoryButtons[(size_t) i]->setVisible (false);
    }
}

ProgPanel::~ProgPanel()
{
    // Children go last created first.
    for (auto it = categoryButtons.rbegin(); it != categoryButtons.rend(); ++it)
        it->reset();
    for (auto it = bankButtons.rbegin(); it != bankButtons.rend(); ++it)
        it->reset();
    for (auto it = keypadButtons.rbegin(); it != keypadButtons.rend(); ++it)
        it->reset();
    exitButton.reset();
    list.reset();
}

void ProgPanel::showForChannel (int, int width, int height)
{
    shown = true;
    // Turning always-on-top off first makes the following call take effect even when it was
    // already on.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    state.previousPage = state.currentPage;
    // Records the page left behind, then marks this browser as the current page 'z'.
    state.currentPage = 'z';
    offsetX = offsetY = 0;
    // Runs before setBounds. If the size is unchanged, resized is not called again, so this call
    // is what places the list and buttons.
    layout();
    setVisible (true);
    setBounds (0, 0, width, height);
    repaint();
}

void ProgPanel::layout()
{
    // The list keeps its place when the browser is shown again at the same size: moved
    // by the layout offset it would run past the browser's lower edge.
    if (! recordedListBounds.isEmpty())
    {
        list->setBounds (recordedListBounds.translated (offsetX, offsetY));
        listBounds = list->getBounds();
    }
    for (const auto& h : homes)
        h.button->setButtonBounds (h.x + offsetX, h.y, h.w, h.h);
}

void ProgPanel::resized()
{
    // At least two rows of 58 must fit below the 30 reserved pixels; otherwise the list keeps its
    // previous bounds. For example, height 558 gives 528 / 58 = 9 rows, 522 pixels tall.
    if (getHeight() - 30 >= 116)
    {
        recordedListBounds = { 10, 22, 320, (getHeight() - 30) / 58 * 58 };
        list->setBounds (recordedListBounds);
        listBounds = list->getBounds();
    }
    // EXIT keeps to the browser's lower right corner, where it is at the first size.
    exitButton->setButtonBounds (getWidth() - exitFromRight, getHeight() - exitFromBottom, 60, 36);
}

void ProgPanel::showLit (bool bankLit, int bank, bool categoryLit, int category)
{
    // Every button is set, so all buttons except the one matching the lit index end unlit. An
    // index outside the range lights none.
    auto apply = [] (StsBut& b, bool lit) { b.setLit (lit); };
    for (int i = 0; i < 3; ++i)
        apply (*bankButtons[(size_t) i], bankLit && i == bank);
    for (int i = 0; i < numCategoryButtons; ++i)
        apply (*categoryButtons[(size_t) i], categoryLit && i == category);
}

void ProgPanel::paint (juce::Graphics& g)
{
    if (! shown)
        return;

    auto& look = state.feelAndLook;
    look.fillSkinRect (g, 0, 0, getWidth(), getHeight(), SkinColour (0xff10181e), false);
    // The BANK panel is measured from the USER button's x and the ALL button's y, so it follows
    // them when layout shifts the buttons.
    look.drawTitledPanel (g, bankButtons[1]->getX() - 12, bankButtons[2]->getY() - 20, 92, "BANK");
    look.drawTitledPanel (g, categoryButtons[1]->getX() - 12, categoryButtons[1]->getY() - 20, 316, "CATEGORY");

    for (auto& b : bankButtons)
        b->drawShadow (g, 0, 0, 2.0f, 3.0f);
    for (auto& b : keypadButtons)
        b->drawShadow (g, 0, 0, 2.0f, 3.0f);
    // Category buttons 11 to 14 get no shadow.
    for (int i = 0; i <= 10; ++i)
        categoryButtons[(size_t) i]->drawShadow (g, 0, 0, 2.0f, 3.0f);
}
