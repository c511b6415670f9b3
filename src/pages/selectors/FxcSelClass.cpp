/*
 * Runs the FX chain selector panel: an LCD, a chain list, category filters with ALL, a keypad,
 * EXIT and SELECT NONE. makeButton records every button's unshifted place in layoutOf.
 * layoutInArea shifts these places by the sub-area's origin, and resized pins EXIT to the
 * sub-area's lower right. setChainList must create the list before prepareList, filtering or
 * SELECT NONE have an effect. The panel passes results outward through pendingEvents plus a change
 * message, either from its own buttons via post or by taking the list's events in
 * changeListenerCallback.
 */
#include "pages/selectors/FxcSelClass.h"

#include "core/MidiCntrState.h"
#include "model/ObjectNames.h"
#include "pages/selectors/SelectorControls.h"
#include "pages/selectors/SelectorKeypad.h"
#include "widgets/LCD_Comp.h"
#include "widgets/StsBut.h"
#include "widgets/StsGrid.h"

namespace
{
// Id of the ALL filter; category i has id firstCategoryId + i.
constexpr int allId = 200;
constexpr int firstCategoryId = 100;
// The list's place inside the sub-area, before it is cut to whole rows.
const juce::Rectangle<int> listLayout { 36, 36, 274, 510 };
const juce::Point<int> lcdLayout { 404, 44 };
constexpr int rowHeight = 34;
} // namespace

FxcSelClass::FxcSelClass (MidiCntrState* o) : owner (o)
{
    setOpaque (true);

    lcd = new LCD_Comp (2, 212, 104);
    addChildComponent (lcd);
    // The LCD starts with an empty object shown.
    lcd->showObject (0, 0, 0, {}, {}, {}, {});
    lcd->line3X = 140;
    lcd->setPositionAndScale (0, 0, 1.0f);
    lcd->setVisible (true);

    const int xs[] = { 745, 802, 859 };
    // Digits 1 to 9 fill three columns at rows 28, 64 and 100. For example, d 5 sits at x 802, y
    // 64, and Clear, 0 and Enter form the row at 136.
    for (int d = 1; d <= 9; ++d)
        keypadButtons.add (makeButton (juce::String (d), d, 23, 12.0f, { xs[(d - 1) % 3], 28 + 36 * ((d - 1) / 3), 45, 34 }));
    keypadButtons.add (makeButton ("Clear", SelectorKeypad::clear, 23, 12.0f, { xs[0], 136, 45, 34 }));
    keypadButtons.add (makeButton ("0", 0, 23, 12.0f, { xs[1], 136, 45, 34 }));
    keypadButtons.add (makeButton ("Enter", SelectorKeypad::enter, 23, 12.0f, { xs[2], 136, 45, 34 }));
    keypadButtons.add (makeButton ("+", SelectorKeypad::stepForward, 23, 15.0f, { 675, 100, 45, 34 }));
    keypadButtons.add (makeButton ("-", SelectorKeypad::stepBack, 23, 15.0f, { 675, 64, 45, 34 }));

    // EXIT's bounds here are replaced by resized.
    exitButton = makeButton ("EXIT", 0, 7, 12.0f, { 790, 500, 60, 20 });
    // Below the category grid, whose third row (y 420 to 456) would cover it.
    selectNoneButton = makeButton ("SELECT NONE", 0, 7, 12.0f, { 370, 470, 100, 20 });
    // actionButtons is used only to paint these two buttons' shadows.
    actionButtons.add (exitButton);
    actionButtons.add (selectNoneButton);

    // "------" names no category: it is shown but never answers.
    for (int i = 0; i < categoryCount; ++i)
        categoryButtons.add (makeButton (getFxTypeName (i), firstCategoryId + i, 23, 11.0f,
                                         { 370 + 84 * (i % 6), 300 + 60 * (i / 6), 72, 36 }, i != 0));
    // ALL sits above the grid, at 242.
    categoryButtons.add (makeButton ("ALL", allId, 23, 11.0f, { 370, 242, 68, 34 }));
}

FxcSelClass::~FxcSelClass()
{
    // Deletes every child, including the LCD, the list and each button, highest index first.
    for (int i = getNumChildComponents(); --i >= 0;)
        delete getChildComponent (i);
}

StsBut* FxcSelClass::makeButton (const juce::String& text, int id, int style, float fontHeight,
                                 juce::Rectangle<int> layout, bool listen)
{
    // The new button is owned through the child list and freed in the destructor.
    auto* b = new StsBut (text, id, style, false, fontHeight, 20);
    b->textColour = juce::Colour (0xffffffff);
    addAndMakeVisible (b);
    b->setButtonBounds (layout.getX(), layout.getY(), layout.getWidth(), layout.getHeight());
    if (listen)
        b->addListener (this);
    // Remembers the unshifted place so that layoutInArea can add the sub-area origin to it again.
    layoutOf[b] = layout;
    return b;
}

int FxcSelClass::getMaxTypedId() const noexcept
{
    // The highest id the keypad accepts is the chain store's last id.
    return owner->model.fxChainBank->store.getLastId();
}

void FxcSelClass::setListModeLocked (int mode, int argument)
{
    SelectorControls::setListMode (objectList, owner->lock, mode, argument);
}

void FxcSelClass::setChainList (int slotCode)
{
    // The slot code doubles as the list's object kind in prepareList.
    objectKind = slotCode;
    if (objectList != nullptr)
    {
        // Removing the old list before deleting it keeps the destructor's child loop from deleting
        // it a second time.
        removeChildComponent (objectList);
        delete objectList;
        objectList = nullptr;
    }

    objectList = new StsGrid (&owner->model.fxChainBank->store, false);
    addChildComponent (objectList);
    juce::Array<int> widths { 50, 180, 0, 0 };
    objectList->setColumnWidths (widths);
    objectList->setRowHeight (rowHeight);
    objectList->setDefaultColours();
    objectList->setVisible (true);
    // The list sits at the origin until layoutInArea moves it to listFrame.
    objectList->setBounds (0, 0, listLayout.getWidth(), listLayout.getHeight());
    // The list's change messages arrive in changeListenerCallback.
    objectList->addChangeListener (this);
}

void FxcSelClass::prepareList (int listChannel)
{
    if (objectList == nullptr)
        return;
    objectList->setChannelAndListId (objectKind, listChannel);
    // Any previous filter is dropped and the list shows everything in mode 4.
    listMode = 4;
    listArgument = 0;
    setListModeLocked (4, 0);
}

//==============================================================================
juce::String FxcSelClass::slotTitle (int ch, int slotCode)
{
    // Only slot codes 0, 3 and 6 have a title; other codes give an empty string. For example, ch 0
    // with slot 3 gives "Ch. 1   AUX 1".
    const char* names[] = { "   Insert", nullptr, nullptr, "   AUX 1", nullptr, nullptr, "   AUX 2" };
    if (slotCode < 0 || slotCode > 6 || names[slotCode] == nullptr)
        return {};
    return "Ch. " + juce::String (ch + 1) + names[slotCode];
}

void FxcSelClass::showInArea (int ch, int slotCode, int x, int y, int width, int height, int chain)
{
    // These must be stored first: layoutInArea passes them on to showChannelSlot.
    channel = ch;
    slot = slotCode;
    currentChain = chain;
    owner->previousPage = owner->currentPage;
    owner->currentPage = pageCode;
    layoutInArea (x, y, width, height);
}

void FxcSelClass::layoutInArea (int x, int y, int width, int height)
{
    shown = true;
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);

    // Every piece is placed relative to this sub-area inside the given size.
    const auto sub = subAreaFor (width, height);
    subAreaX = sub.getX();
    subAreaY = sub.getY();
    subAreaWidth = sub.getWidth();
    subAreaHeight = sub.getHeight();

    lcd->setBounds (subAreaX + lcdLayout.x, subAreaY + lcdLayout.y, (int) ((float) lcd->width * lcd->scale),
                    (int) ((float) lcd->height * lcd->scale));
    listFrame = listBoundsFor (sub);
    if (objectList != nullptr)
        objectList->setBounds (listFrame);
    lcdFrame = lcd->getPosition();

    // Each button keeps its current size. EXIT is left out because resized places it.
    for (auto& [button, layout] : layoutOf)
        if (button != exitButton)
            button->setButtonBounds (layout.getX() + subAreaX, layout.getY() + subAreaY, button->getWidth(),
                                     button->getHeight());

    // Refreshes the LCD from the chain just recorded.
    showChannelSlot (channel, slot, currentChain);

    setVisible (shown);
    setBounds (x, y, width, height);
    // EXIT keeps to the bottom right of the panel in every area, whether or not the
    // size changed.
    resized();
    repaint();
}

void FxcSelClass::resized()
{
    const auto exit = exitBoundsFor ({ subAreaX, subAreaY, subAreaWidth, subAreaHeight });
    exitButton->setButtonBounds (exit.getX(), exit.getY(), exit.getWidth(), exit.getHeight());
}

juce::Rectangle<int> FxcSelClass::subAreaFor (int width, int height) noexcept
{
    return SelectorControls::panelIn (width, height, subAreaWidthFixed, subAreaHeightFixed);
}

juce::Rectangle<int> FxcSelClass::listBoundsFor (juce::Rectangle<int> subArea) noexcept
{
    return SelectorControls::wholeRowList (listLayout, rowHeight, subArea);
}

juce::Rectangle<int> FxcSelClass::exitBoundsFor (juce::Rectangle<int> subArea) noexcept
{
    // The result is 80 pixels in from the right and 70 up from the bottom, with y held at 0 or
    // more. For example, a sub-area with right 1000 and bottom 600 gives (920, 530, 60, 36).
    return { subArea.getRight() - 80, juce::jmax (0, subArea.getBottom() - 70), 60, 36 };
}

void FxcSelClass::markChain (int chain)
{
    if (objectList != nullptr)
        objectList->markObject (chain);
}

void FxcSelClass::showChannelSlot (int ch, int slotCode, int chain)
{
    // The chain is recorded even for another channel or slot. The LCD changes only when the notice
    // is for the one shown.
    currentChain = chain;
    if (ch != channel || slotCode != slot)
        return;

    // The store is read under the owner's lock.
    const juce::ScopedLock sl (owner->lock);
    const auto& store = owner->model.fxChainBank->store;
    lcd->showObject (chain, store.getCategory (chain), store.getSubcategory (chain), store.getName (chain),
                     store.getCategoryText (chain), slotTitle (ch, slotCode), {});
}

void FxcSelClass::hidePanel()
{
    shown = false;
    setVisible (false);
    // Besides hiding, the panel is moved far off-page, and shown stays false so paint draws
    // nothing.
    setBounds (-3200, -3000, 50, 50);
}

//==============================================================================
void FxcSelClass::paint (juce::Graphics& g)
{
    if (! shown)
        return;

    g.fillAll (juce::Colour (0xff191919));
    auto& skin = owner->feelAndLook;
    skin.fillSkinRect (g, subAreaX, subAreaY, subAreaWidth, subAreaHeight, 0xff191919, true);
    // A page too low for a single row shows no list, and so no frame.
    if (! listFrame.isEmpty())
        skin.drawFrame (g, listFrame.getX(), listFrame.getY(), listFrame.getWidth(), listFrame.getHeight());
    // The bezel is drawn from the LCD's recorded position, not from its current bounds.
    drawLcdBezel (*lcd, g, lcdFrame.x, lcdFrame.y, 280, 150, 212, 104);

    // The FX chain display shows number and name only; the page names the slot below it.
    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    // lcd->line3 is drawn in a 280-wide centred box below the display.
    g.drawText (lcd->line3, lcdFrame.x - 34, lcdFrame.y + 140, 280, 20, juce::Justification::centred, true);

    for (auto* list : { &categoryButtons, &actionButtons, &keypadButtons })
        for (auto* b : *list)
            b->drawShadow (g, 0, 0, 2.0f, 3.0f);
}

void FxcSelClass::post (juce::int64 word)
{
    pendingEvents.add (word);
    // JUCE sends change messages asynchronously and merges them, so several words can wait in
    // pendingEvents before one callback.
    sendChangeMessage();
}

void FxcSelClass::buttonClicked (StsBut* button, int id)
{
    if (const auto i = categoryButtons.indexOf (button); i >= 0)
    {
        // moveFilterLight returns the filter index now lit, and it is kept for the next press.
        selectedFilter = SelectorControls::moveFilterLight (categoryButtons, selectedFilter, i);

        if (id == allId)
        {
            listMode = 4;
            listArgument = 0;
            setListModeLocked (4, 0);
        }
        else if (id > firstCategoryId && id < firstCategoryId + categoryCount)
        {
            applyCategoryFilter (id - firstCategoryId);
        }
    }
    else if (keypadButtons.contains (button))
    {
        handleKeypadKey (id);
    }
    else if (button == exitButton)
    {
        post (exitWord);
    }
    else if (button == selectNoneButton && objectList != nullptr)
    {
        // "No chain" is chain 0, posted as if that row had been chosen; the list's own
        // selection stays.
        const auto kept = objectList->selectedId;
        objectList->selectedId = 0;
        objectList->postEvent (7);
        objectList->selectedId = kept;
    }
}

void FxcSelClass::applyCategoryFilter (int n)
{
    if (objectList == nullptr)
        return;
    const juce::ScopedLock sl (owner->lock);
    // Only the list's ids change; listMode and listArgument keep their last values.
    objectList->setListIds (owner->model.fxChainBank->getChainsForCategory (getFxTypeName (n)));
}

void FxcSelClass::handleKeypadKey (int id)
{
    // The callback returns the list to mode 4; SelectorKeypad decides when to call it.
    SelectorKeypad::press (id, *lcd, objectList, getMaxTypedId(), [this] {
        listMode = 4;
        listArgument = 0;
        setListModeLocked (4, 0);
    });
}

void FxcSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Messages from a list that setChainList has replaced are ignored.
    if (objectList == nullptr || source != objectList)
        return;

    // The list's events are moved into this panel's queue and passed on under a single change
    // message.
    pendingEvents.addArray (SelectorControls::takeEvents (*objectList));
    sendChangeMessage();
}
