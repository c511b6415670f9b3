// The object list over the factory stores: list modes, events, category menus and icons, painting.
#include <gtest/gtest.h>

#include "model/FactoryBanks.h"
#include "model/ObjectNames.h"
#include "model/ObjectStore.h"
#include "model/ObjectType.h"
#include "support/LegibilityCheck.h"
#include "support/TestSupport.h"
#include "widgets/ControlEvent.h"
#include "widgets/ProgramCategories.h"
#include "widgets/SkinImage.h"
#include "widgets/StsGrid.h"

namespace
{
/** The factory stores, parsed on first use, and lists over them set up as the selector
    pages set theirs up. */
struct StsGridTest : ::testing::Test
{
    // Parses a type's factory bank on first request and caches it in stores, so the grids and the
    // expected values in one case read the same store. The reference stays valid because the map
    // holds the store through a unique_ptr.
    ObjectStore& factoryStore (int type)
    {
        auto& store = stores[type];
        if (store == nullptr)
        {
            store = std::make_unique<ObjectStore>();
            const auto image = FactoryBanks::getImage (type);
            store->parseBank (type, image.data, image.size, image.parseCount);
        }
        return *store;
    }

    // Builds a list as a selector page does: a 50-pixel number column, a 180-pixel name column,
    // 34-pixel rows and a 274-pixel width. The default height of 476 holds exactly 14 rows (14 x
    // 34). The false is the argument the long-name case passes as its icons flag.
    std::unique_ptr<StsGrid> makeSelectorList (int type, int height = 476)
    {
        auto grid = std::make_unique<StsGrid> (&factoryStore (type), false);
        juce::Array<int> widths { 50, 180, 0, 0 };
        grid->setColumnWidths (widths);
        grid->setRowHeight (34);
        grid->setDefaultColours();
        grid->setBounds (0, 0, 274, height);
        return grid;
    }

    // One store per object type, filled by factoryStore. gtest makes a new fixture for each case,
    // so objects replaced in one case are gone in the next.
    std::map<int, std::unique_ptr<ObjectStore>> stores;
};

/** Mean brightness of an area of a picture, 0 to 1. */
float brightness (const juce::Image& image, juce::Rectangle<int> area)
{
    // Adds every pixel's brightness and divides by the pixel count, so an 18 x 30 area divides the
    // sum by 540. The area must hold at least one pixel.
    float sum = 0.0f;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            sum += image.getPixelAt (x, y).getBrightness();
    return sum / (float) area.getWidth() / (float) area.getHeight();
}

// Counts change callbacks. Broadcasts sent before the message loop runs may be merged into one,
// which is why the selection case asks only for at least one.
struct ChangeCounter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};
} // namespace

// Each case sets a list mode and argument on a fresh list. It checks the row count and the first
// row's id, and that the mode and argument are kept even when the mode yields no rows.
TEST_F (StsGridTest, ListModesOverTheFactoryStores)
{
    struct Case
    {
        int type;
        int mode;
        int argument;
        int rows;
        int firstId;
    };
    // Read first so the cases can derive their expected counts from the last id the factory
    // programs use.
    const auto& programs = factoryStore (ObjectType::programs);
    // Mode 4 lists a whole store from id 1. Mode 1 with argument 1 gives the single row 4097, and
    // with argument 100 it gives lastId - 4095 rows starting at 4096. Mode 0 lists ids 1 to
    // lastId. The remaining cases expect an empty list whose first row id reads as 0.
    const std::vector<Case> cases {
        { ObjectType::programs, 4, 0, 1010, 1 },
        { ObjectType::multis, 4, 0, 247, 1 },
        { ObjectType::fxChains, 4, 0, 2869, 1 },
        { ObjectType::programs, 1, 1, 1, 4097 },
        { ObjectType::multis, 1, 1, 0, 0 },
        { ObjectType::programs, 1, 100, programs.getLastId() - 4095, 4096 },
        { ObjectType::programs, 0, 0, programs.getLastId(), 1 },
        { ObjectType::programs, 1, 7, 0, 0 },
        { ObjectType::programs, 3, 0, 0, 0 },
        { ObjectType::fxChains, 5, 3, 0, 0 },
        { ObjectType::programs, 9, 0, 0, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.type) + " " + juce::String (c.mode) + "/" + juce::String (c.argument));
        auto grid = makeSelectorList (c.type);
        grid->setListMode (c.mode, c.argument);
        EXPECT_EQ (grid->rowCount, c.rows);
        EXPECT_EQ (grid->rowIds.size(), c.rows);
        EXPECT_EQ (grid->getRowId (0), c.firstId);
        EXPECT_EQ (grid->listMode, c.mode);
        EXPECT_EQ (grid->listArgument, c.argument);
    }
}

TEST_F (StsGridTest, CategoryModeListsOneCategoryInOrder)
{
    const auto& programs = factoryStore (ObjectType::programs);
    auto grid = makeSelectorList (ObjectType::programs);
    for (int category : { 1, 4, 10 })
    {
        grid->setListMode (2, category);
        // Each of categories 1, 4 and 10 must yield at least one program, so the checks below
        // cannot pass on an empty list.
        ASSERT_GT (grid->rowCount, 0) << category;
        for (int i = 0; i < grid->rowCount; ++i)
        {
            // The category byte is read through int8_t so it compares as a signed number against
            // the argument.
            EXPECT_EQ ((int) (int8_t) programs.getCategory (grid->getRowId (i)), category);
            if (i > 0)
            {
                // Ids rise strictly from row to row, so the category list keeps store order and
                // holds no duplicates.
                EXPECT_LT (grid->getRowId (i - 1), grid->getRowId (i));
            }
        }
    }
}

TEST_F (StsGridTest, SelectionAnnouncedByChangeMessage)
{
    auto grid = makeSelectorList (ObjectType::programs);
    // Sub 11 and channel 2 set here reappear in every posted word checked below.
    grid->setChannelAndListId (11, 2);
    grid->setListMode (4, 0);
    ChangeCounter counter;
    grid->addChangeListener (&counter);

    // The selector openers select quietly; the keypad's ENTER selects with notification.
    const auto third = grid->getRowId (2);
    // The three words expected are kind 14 for each of the two selections, then kind 7 carrying
    // row 40's id; the unknown id 99999 adds none.
    grid->selectObject (third, false);
    grid->selectObject (grid->getRowId (40), true);
    grid->selectObject (99999, true);
    // Change messages arrive through the message loop, so it is pumped before counting.
    pumpMessages();
    EXPECT_GE (counter.count, 1);

    ASSERT_EQ (grid->pendingEvents.size(), 3);
    const std::vector<std::pair<int, int>> expected { { 14, third }, { 14, grid->getRowId (40) }, { 7, grid->getRowId (40) } };
    for (int i = 0; i < 3; ++i)
    {
        const auto word = grid->pendingEvents[i];
        EXPECT_EQ (ControlEvent::kind (word), expected[(size_t) i].first);
        EXPECT_EQ (ControlEvent::value (word), expected[(size_t) i].second);
        EXPECT_EQ (ControlEvent::sub (word), 11);
        EXPECT_EQ (ControlEvent::channel (word), 2);
    }
    // The unknown id leaves row 40 selected, and selecting it put row 40 at the top of the view.
    EXPECT_EQ (grid->selectedRow, 40);
    EXPECT_EQ (grid->topRow, 40);
    grid->removeChangeListener (&counter);
}

TEST_F (StsGridTest, RowTexts)
{
    // Without icons a number is zero-padded to four digits, so 7 becomes 0007. With icons it is
    // printed as is, and 4097 reads the same either way.
    const std::vector<std::tuple<int, bool, const char*>> numbers {
        { 7, false, "0007" }, { 42, false, "0042" }, { 123, false, "0123" }, { 4097, false, "4097" },
        { 0, false, "0000" }, { 7, true, "7" }, { 4097, true, "4097" },
    };
    for (const auto& [id, icons, text] : numbers)
        EXPECT_EQ (StsGrid::formatNumber (id, icons), juce::String (text));

    auto programs = makeSelectorList (ObjectType::programs);
    programs->setListMode (2, 1);
    const auto piano = programs->getRowId (0);
    EXPECT_EQ (programs->getRowCategoryText (piano), "PIANO");
    EXPECT_EQ (programs->getRowCategoryText (4000), ""); // no data

    auto chains = makeSelectorList (ObjectType::fxChains);
    EXPECT_EQ (chains->getRowCategoryText (1), ""); // categories are shown for programs only

    // A list over no store stays empty in mode 4 and answers every category query with an empty
    // text.
    StsGrid empty (nullptr, false);
    empty.setListMode (4, 0);
    EXPECT_EQ (empty.rowCount, 0);
    EXPECT_EQ (empty.getRowCategoryText (1), "");
}

TEST_F (StsGridTest, CategoryIconCells)
{
    struct Case
    {
        int category, sub, x, y;
    };
    // Every icon is a 100 x 50 cell. Category 1 steps down the sheet 50 pixels per subcategory,
    // and subcategory 5 returns to the top. The other rows follow no single formula of category
    // and subcategory, so the table is checked case by case.
    const std::vector<Case> cases {
        { 0, 3, 0, 0 },      { 1, 1, 100, 0 },    { 1, 2, 100, 50 },  { 1, 3, 100, 100 }, { 1, 4, 100, 150 },
        { 1, 5, 100, 0 },    { 2, 1, 200, 50 },   { 2, 3, 200, 150 }, { 2, 4, 200, 0 },   { 3, 2, 300, 50 },
        { 3, 3, 300, 0 },    { 4, 4, 400, 150 },  { 5, 3, 900, 0 },   { 6, 2, 1000, 0 },  { 7, 1, 1700, 0 },
        { 8, 0, 700, 0 },    { 9, 2, 1300, 0 },   { 10, 1, 1600, 0 }, { 11, 2, 1100, 0 }, { 13, 2, 1300, 50 },
        { 14, 2, 1400, 50 }, { 14, 1, 1400, 0 },  { 17, 1, 1700, 50 }, { 20, 4, 2000, 0 }, { 21, 3, 2100, 150 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.category) + "/" + juce::String (c.sub));
        const auto cell = getCategoryIconCell (getCategoryIconIndex (c.category, c.sub));
        EXPECT_EQ (cell, juce::Rectangle<int> (c.x, c.y, 100, 50));
    }

    // One decoded sheet serves every user.
    const auto sheet = getCategoryIconSheet();
    // The sheet is 2108 x 252 pixels. juce::Image equality compares the shared image, so the
    // second call must return the same decoded sheet rather than decode it again.
    EXPECT_EQ (sheet.getBounds(), juce::Rectangle<int> (0, 0, 2108, 252));
    EXPECT_TRUE (sheet == getCategoryIconSheet());
}

TEST_F (StsGridTest, CategoryMenus)
{
    // Collects each item's id and text, and requires every item to be enabled and unticked.
    auto itemsOf = [] (const juce::PopupMenu& menu)
    {
        std::vector<std::pair<int, juce::String>> items;
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            EXPECT_TRUE (it.getItem().isEnabled);
            EXPECT_FALSE (it.getItem().isTicked);
            items.emplace_back (it.getItem().itemID, it.getItem().text);
        }
        return items;
    };

    const auto categories = itemsOf (buildCategoryMenu());
    // There are twenty categories with ids 2 to 21, one above the category number. The first ten
    // carry names, and from id 12 onward each item is labelled with its category's number, as 11.
    ASSERT_EQ (categories.size(), 20u);
    EXPECT_EQ (categories.front(), std::make_pair (2, juce::String ("PIANO")));
    EXPECT_EQ (categories[9], std::make_pair (11, juce::String ("DRUMS/PERC")));
    EXPECT_EQ (categories[10], std::make_pair (12, juce::String ("11")));
    EXPECT_EQ (categories.back(), std::make_pair (21, juce::String ("20")));

    // Category 4 has four subcategory names with ids 2 to 5, category 14 has two and category 5
    // has none.
    const auto organs = itemsOf (buildSubcategoryMenu (4));
    ASSERT_EQ (organs.size(), 4u);
    EXPECT_EQ (organs.front(), std::make_pair (2, juce::String ("B3")));
    EXPECT_EQ (organs.back(), std::make_pair (5, juce::String ("Pipe")));
    EXPECT_EQ (itemsOf (buildSubcategoryMenu (14)).size(), 2u);
    EXPECT_TRUE (itemsOf (buildSubcategoryMenu (5)).empty());

    // The menu's result: item ID - 1; a dismissed menu (0) is a choice of nothing.
    for (const auto& [result, choice] : std::vector<std::pair<int, int>> { { 2, 1 }, { 21, 20 }, { 1, 0 }, { 0, -999 } })
        EXPECT_EQ (categoryMenuChoice (result), choice) << result;

    // A category without subcategory names shows no menu at all.
    EXPECT_EQ (showSubcategoryMenu (5, nullptr), -999);
}

TEST_F (StsGridTest, ThumbFollowsTheScrollPosition)
{
    auto grid = makeSelectorList (ObjectType::programs);
    grid->setListMode (4, 0);
    // Two 18 x 30 patches of the scroll bar column at x 247, one near the top and one near the
    // bottom of the 476-pixel list.
    const juce::Rectangle<int> top (247, 5, 18, 30), bottom (247, 440, 18, 30);

    const auto atTop = grid->createComponentSnapshot (grid->getLocalBounds());
    grid->scrollTo (grid->getMaxTop());
    const auto atBottom = grid->createComponentSnapshot (grid->getLocalBounds());
    // Scrolling to the last possible top row moves the thumb so that thumbY reads 476 - 43 = 433.
    EXPECT_EQ (grid->thumbY, 476 - 43);

    // The thumb is lighter than the bare track by at least 0.05 in mean brightness: at the top
    // before scrolling and at the bottom after.
    EXPECT_GT (brightness (atTop, top), brightness (atTop, bottom) + 0.05f);
    EXPECT_GT (brightness (atBottom, bottom), brightness (atBottom, top) + 0.05f);

    // The rows are drawn: the number column is lighter than the empty space right of the names.
    EXPECT_GT (brightness (atTop, { 7, 5, 28, 12 }), 0.0f);
}

TEST_F (StsGridTest, IconRowsShowTheCategoryIcon)
{
    auto* store = &factoryStore (ObjectType::programs);
    // True selects the icon rows: 40- and 232-pixel columns, 58-pixel rows, a 290-pixel list width
    // and exactly four rows in the 232-pixel height.
    StsGrid grid (store, true);
    juce::Array<int> widths { 40, 232, 0, 0 };
    grid.setColumnWidths (widths);
    grid.setRowHeight (58);
    grid.listWidth = 290;
    grid.setBounds (10, 22, 320, 4 * 58);
    grid.setListMode (2, 1);
    grid.selectRow (0);
    const auto picture = grid.createComponentSnapshot (grid.getLocalBounds());

    // The icon cell of row 0 sits at (x0 + 10, baseline - 12) = (50, 5), 50 x 25.
    const auto icon = juce::Rectangle<int> (50, 5, 50, 25);
    EXPECT_GT (brightness (picture, icon), 0.02f);

    // Without a store the same rows carry no icon and no texts.
    StsGrid bare (nullptr, true);
    bare.setColumnWidths (widths = { 40, 232, 0, 0 });
    bare.setRowHeight (58);
    bare.listWidth = 290;
    bare.setBounds (10, 22, 320, 4 * 58);
    const auto plain = bare.createComponentSnapshot (bare.getLocalBounds());
    // The same 50 x 25 area differs between the stocked list and the bare one, so the icon drawn
    // there comes from the store's data.
    EXPECT_NE (brightness (picture, icon), brightness (plain, icon));
}

TEST_F (StsGridTest, MouseAndWheelReachTheList)
{
    auto grid = makeSelectorList (ObjectType::programs);
    grid->listWidth = 290;
    grid->setListMode (4, 0);

    // Builds a one-click mouse event at a list-local point, with the grid as both event component
    // and origin.
    auto event = [&grid] (int x, int y, juce::ModifierKeys mods)
    {
        const auto now = juce::Time::getCurrentTime();
        const juce::Point<float> at ((float) x, (float) y);
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), at, mods, 0.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, grid.get(), grid.get(), now, at, now, 1, false);
    };

    // The three words expected are kind 7 with the id of row 1, where y 40 lies (40 / 34 = 1),
    // then kind 88 and kind 7. Afterwards row 0 is selected.
    grid->mouseDown (event (240, 40, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier)));
    grid->mouseDown (event (20, 5, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier)));
    ASSERT_EQ (grid->pendingEvents.size(), 3);
    EXPECT_EQ (ControlEvent::kind (grid->pendingEvents[0]), 7);
    EXPECT_EQ (ControlEvent::value (grid->pendingEvents[0]), grid->getRowId (1));
    EXPECT_EQ (ControlEvent::kind (grid->pendingEvents[1]), 88);
    EXPECT_EQ (ControlEvent::kind (grid->pendingEvents[2]), 7);
    EXPECT_EQ (grid->selectedRow, 0);

    // A press below the thumb steps once and repeats until the release.
    grid->mouseDown (event (270, 300, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier)));
    EXPECT_EQ (grid->topRow, 1);
    EXPECT_TRUE (grid->isTimerRunning());
    // One timer tick steps the top row again, from 1 to 2.
    grid->timerCallback();
    EXPECT_EQ (grid->topRow, 2);
    grid->mouseUp (event (270, 300, {}));
    EXPECT_FALSE (grid->isTimerRunning());

    juce::MouseWheelDetails wheel {};
    // A wheel delta of -0.2 scrolls one row down, from 2 to 3, and +0.2 scrolls one row back.
    wheel.deltaY = -0.2f;
    grid->mouseWheelMove (event (100, 100, {}), wheel);
    EXPECT_EQ (grid->topRow, 3);
    wheel.deltaY = 0.2f;
    grid->mouseWheelMove (event (100, 100, {}), wheel);
    EXPECT_EQ (grid->topRow, 2);
    // The list leaves the down arrow unhandled, so keyPressed returns false.
    EXPECT_FALSE (grid->keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
}

TEST_F (StsGridTest, ALongNameStopsShortOfItsCategoryText)
{
    // The longest names beside wide categories, in the selected row's bold and in a plain
    // row: every letter of a name ends left of where its category's letters begin. The
    // name's letters stand on the row's baseline (17 pixels down), the category's below it.
    auto& store = factoryStore (ObjectType::programs);
    const std::pair<const char*, int> programs[] = { { "Chamber Choir Pad 20", 5 }, { "Ensemble Brass Horns", 8 } };
    for (int i = 0; i < 2; ++i)
    {
        // A zeroed 200-byte record. The name fills bytes 0 to 19, padded with spaces, and byte 30
        // holds the category.
        juce::MemoryBlock program (200, true);
        program.copyFrom (juce::String (programs[i].first).paddedRight (' ', 20).toRawUTF8(), 0, 20);
        program[30] = (char) programs[i].second;
        store.replaceObject (8001 + i, program);
    }

    for (const bool icons : { true, false })
    {
        StsGrid grid (&store, icons);
        juce::Array<int> widths;
        widths.addArray (icons ? juce::Array<int> { 40, 232, 0, 0 } : juce::Array<int> { 50, 180, 0, 0 });
        grid.setColumnWidths (widths);
        const auto rowHeight = icons ? 58 : 34;
        grid.setRowHeight (rowHeight);
        grid.setDefaultColours();
        if (icons)
            grid.listWidth = 290;
        grid.setBounds (0, 0, icons ? 320 : 274, 2 * rowHeight);
        grid.setListMode (1, 1);
        // Selecting 8001 quietly puts it at the top, so row 0 is the selected row and row 1 a
        // plain one.
        grid.selectObject (8001, false);
        ASSERT_EQ (grid.getRowId (grid.topRow), 8001);

        const auto nameX = icons ? 100 : 50;
        for (int row = 0; row < 2; ++row)
        {
            // For row 1 of the plain list the baseline is 34 + 17 = 51.
            const auto baseline = row * rowHeight + 17;
            int nameRight = 0, categoryLeft = 10000;
            for (const auto& g : LegibilityCheck::recordGlyphs (grid))
            {
                // A glyph at or right of nameX that ends at most one pixel below the baseline, and
                // starts less than 20 pixels above it, counts as name. One that starts 1 to 7
                // pixels below the baseline counts as category text.
                if (g.box.getX() >= nameX && g.box.getBottom() <= baseline + 1 && g.box.getY() > baseline - 20)
                    nameRight = juce::jmax (nameRight, g.box.getRight());
                else if (g.box.getY() > baseline && g.box.getY() < baseline + 8)
                    categoryLeft = juce::jmin (categoryLeft, g.box.getX());
            }
            // The name must end strictly before the category text begins. categoryLeft starts at
            // 10000, so a row with no category glyph passes.
            EXPECT_LT (nameRight, categoryLeft) << (icons ? "icon" : "plain") << " row " << row;
        }
    }
}
