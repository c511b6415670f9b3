/*
 * Builds and runs the page that picks one object: the constructor makes EDIT, LIBRARY, OK, the
 * keypad, the knob, a hidden bank filter and a hidden LCD. rebuildList, called by prepareToOpen,
 * adds the list over the configured store, then shows the ALL filter and the LCD header.
 * layoutInArea centres the fixed-size panel in the page and moves each button from its stored
 * panel position by the panel's offset. Input never changes the model here: filters and the keypad
 * only refill or move the list, while list events and OK go into pendingEvents with a change
 * message.
 */
#include "pages/selectors/ObjSelTemplate.h"

#include "core/MidiCntrState.h"
#include "pages/selectors/SelectorControls.h"
#include "pages/selectors/SelectorKeypad.h"
#include "widgets/BigKnob.h"
#include "widgets/LCD_Comp.h"
#include "widgets/StsBut.h"
#include "widgets/StsGrid.h"

namespace
{
// Filter ids below 100 filter by bank (list mode 1, the id as argument); allFilterId selects list
// mode 4, the whole list, which is also the mode prepareToOpen and the keypad's Enter go back to.
constexpr int firstFilterId = 0;
constexpr int allFilterId = 200;
// The list's place on the panel at full size; 476 is exactly 14 rows of listRowHeight, but
// listBoundsFor may cut it to fewer whole rows.
const juce::Rectangle<int> listLayout { 30, 132, 274, 476 };
// Panel-relative; layoutInArea adds the panel offset and moves the knob 34 more to the right.
const juce::Point<int> knobHome { 620, 30 };
const juce::Point<int> lcdHome { 160, 44 };
} // namespace

ObjSelTemplate::ObjSelTemplate (MidiCntrState* o, const Config& c) : owner (o), config (c)
{
    setOpaque (true);

    // makeButton records each button's panel-relative rectangle in layoutOf, so every later layout
    // only has to add the panel offset.
    editButton = makeButton ("EDIT", 6, 36, 44, 60, 20, 12.0f);
    libraryButton = makeButton ("LIBRARY", 6, -1000, 30, 60, 36, 12.0f);
    okButton = makeButton ("OK", 0, 820, 518, 60, 20, 12.0f);
    for (auto* b : { editButton, libraryButton, okButton })
        b->showLed = false;

    buildKeypad();

    // The bank filter: the factory bank; shown once a list exists.
    auto* first = makeButton ({}, firstFilterId, 426, 28, 54, 34, 12.0f);
    // Stays hidden until buildListControls finds a list, so the algorithm selector, which never
    // gets one, never shows it.
    first->setVisible (false);
    filterButtons.add (first);

    // Added hidden; only buildListControls makes it visible, and paint draws the bezel only when
    // the LCD is visible.
    lcd = new LCD_Comp (-1, 212, 104);
    addChildComponent (lcd);
}

ObjSelTemplate::~ObjSelTemplate()
{
    // Deleting a child also removes it from this component, so walking from the last index down
    // keeps the remaining indices valid.
    for (int i = getNumChildComponents(); --i >= 0;)
        delete getChildComponent (i);
}

StsBut* ObjSelTemplate::makeButton (const juce::String& text, int id, int x, int y, int w, int h, float fontHeight)
{
    auto* b = new StsBut (text, id, 6, false, fontHeight, 20);
    b->textColour = juce::Colour (0xffffffff);
    addAndMakeVisible (b);
    b->setButtonBounds (x, y, w, h);
    b->addListener (this);
    layoutOf[b] = { x, y, w, h };
    return b;
}

void ObjSelTemplate::buildKeypad()
{
    knob = new BigKnob();
    addAndMakeVisible (knob);
    knob->setBounds (knobHome.x, knobHome.y, 120, 120);
    knob->addChangeListener (this);

    // Digits fill a 3 x 3 grid row by row: d = 5 gives column (5-1) % 3 = 1, x 830, and row (5-1)
    // / 3 = 1, y 28 + 36 = 64.
    const int xs[] = { 784, 830, 876 };
    for (int d = 1; d <= 9; ++d)
        keypadButtons.add (makeButton (juce::String (d), d, xs[(d - 1) % 3], 28 + 36 * ((d - 1) / 3), 44, 34, 12.0f));
    // The bottom row sits at y 136, that is 28 + 36 * 3, below the digits 7-9.
    keypadButtons.add (makeButton ("Clear", SelectorKeypad::clear, xs[0], 136, 44, 34, 12.0f));
    keypadButtons.add (makeButton ("0", 0, xs[1], 136, 44, 34, 12.0f));
    keypadButtons.add (makeButton ("Enter", SelectorKeypad::enter, xs[2], 136, 44, 34, 12.0f));
    keypadButtons.add (makeButton ({}, SelectorKeypad::stepBack, 654, 136, 40, 34, 15.0f));
    keypadButtons.add (makeButton ({}, SelectorKeypad::stepForward, 714, 136, 40, 34, 15.0f));
    for (auto* b : keypadButtons)
        b->showLed = false;
}

ObjectStore* ObjSelTemplate::getStore() const noexcept
{
    // Null for the algorithm selector, whose Config has hasList false.
    return config.hasList ? owner->model.getStore (config.objectType) : nullptr;
}

int ObjSelTemplate::getMaxTypedId() const noexcept
{
    const auto* store = getStore();
    // With no store the limit is 0, so appendDigit accepts no digit and Enter finds nothing
    // selectable.
    return store != nullptr ? store->getLastId() : 0;
}

void ObjSelTemplate::setListModeLocked (int mode, int argument)
{
    SelectorControls::setListMode (objectList, owner->lock, mode, argument);
}

void ObjSelTemplate::rebuildList()
{
    // objectKind is set even for the algorithm selector, which then returns before any list
    // exists.
    objectKind = config.objectType;
    if (! config.hasList)
        return;

    // A second rebuild replaces the list, so the old one leaves the children and is deleted first.
    if (objectList != nullptr)
    {
        removeChildComponent (objectList);
        delete objectList;
        objectList = nullptr;
    }

    // The new list starts hidden; buildListControls sizes and shows it before this page starts
    // listening to it.
    objectList = new StsGrid (getStore(), false);
    addChildComponent (objectList);
    buildListControls();
    objectList->addChangeListener (this);
}

void ObjSelTemplate::buildListControls()
{
    if (objectList == nullptr)
        return;

    filterButtons[0]->setVisible (true);
    // ALL is made on the first rebuild only, so later rebuilds reuse it and filterButtons never
    // gets a second entry.
    if (allButton == nullptr)
    {
        allButton = makeButton ("ALL", allFilterId, 370, 136, 54, 34, 12.0f);
        filterButtons.add (allButton);
    }
    allButton->setVisible (true);

    juce::Array<int> widths { 50, 180, 0, 0 };
    objectList->setColumnWidths (widths);
    objectList->setRowHeight (listRowHeight);
    objectList->setDefaultColours();
    objectList->setVisible (true);
    // Provisional bounds at the origin; layoutInArea later gives the list its panel position and a
    // whole-row height.
    objectList->setBounds (0, 0, listLayout.getWidth(), listLayout.getHeight());

    juce::String category;
    if (const auto* store = getStore())
    {
        // The store's category text is read under the owner's lock, as the list refills are.
        const juce::ScopedLock sl (owner->lock);
        category = store->getCategoryText (0);
    }
    lcd->showObject (0, 0, 0, "Nam", category, {}, {});
    lcd->setPositionAndScale (0, 0, 1.0f);
    lcd->setVisible (true);
}

// Resets to list mode 4 even without a list. With one, its kind and channel are set before the
// refill, and then objectId is selected without notification, so opening posts no selection event.
void ObjSelTemplate::prepareToOpen (int channel, int objectId)
{
    rebuildList();
    listMode = 4;
    listArgument = 0;
    if (objectList == nullptr)
        return;

    objectList->setChannelAndListId (objectKind, channel);
    setListModeLocked (4, 0);
    objectList->selectObject (objectId, false);
}

//==============================================================================
void ObjSelTemplate::placeButton (StsBut& b, juce::Rectangle<int> layout)
{
    b.setButtonBounds (layout.getX() + subAreaX, layout.getY() + subAreaY, layout.getWidth(), layout.getHeight());
}

void ObjSelTemplate::showInArea (int x, int y, int width, int height)
{
    layoutInArea (x, y, width, height);
    // The page it replaces is kept as previousPage before this page's PageCode becomes current.
    owner->previousPage = owner->currentPage;
    owner->currentPage = config.pageCode;
}

void ObjSelTemplate::layoutInArea (int x, int y, int width, int height)
{
    shown = true;
    // Clearing the flag first means that setting it again takes effect even if it was already on.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setVisible (true);

    // Example: a 1200 x 700 page gives a panel at x (1200 - 950) / 2 = 125, y 0, of 950 x 572.
    const auto sub = subAreaFor (width, height);
    subAreaX = sub.getX();
    subAreaY = sub.getY();
    subAreaWidth = sub.getWidth();
    subAreaHeight = sub.getHeight();

    // The LCD's size is its unscaled width and height times its scale, truncated to whole pixels.
    lcd->setBounds (subAreaX + lcdHome.x, subAreaY + lcdHome.y,
                    (int) ((float) lcd->width * lcd->scale), (int) ((float) lcd->height * lcd->scale));
    // Example: a 572-high panel leaves 572 - 132 - 10 = 430 pixels, so 430 / 34 = 12 rows (408
    // pixels) of the layout's 14, at x 30 + 125 = 155.
    const auto list = listBoundsFor (sub);
    if (objectList != nullptr)
        objectList->setBounds (list);

    lcdFrame = { lcd->getX(), lcd->getY(), 320, 84 };
    // Without a list (the algorithm selector) there is nothing to frame.
    listFrame = objectList != nullptr ? list : juce::Rectangle<int>();
    knob->setTopLeftPosition (knobHome.x + subAreaX + 34, knobHome.y + subAreaY);

    // Each button goes back to its layoutOf rectangle shifted by the new panel offset, so repeated
    // layouts never accumulate offsets.
    for (auto& [button, layout] : layoutOf)
        placeButton (*button, layout);

    setBounds (x, y, width, height);
    repaint();
}

juce::Rectangle<int> ObjSelTemplate::subAreaFor (int width, int height) noexcept
{
    return SelectorControls::panelIn (width, height, subAreaWidthFixed, subAreaHeightFixed);
}

juce::Rectangle<int> ObjSelTemplate::listBoundsFor (juce::Rectangle<int> subArea) noexcept
{
    return SelectorControls::wholeRowList (listLayout, listRowHeight, subArea);
}

void ObjSelTemplate::hidePanel()
{
    // The bounds are kept for reshow, then the page is parked far off-screen at its own x from
    // Config.
    savedBounds = getBounds();
    shown = false;
    setVisible (false);
    setBounds (config.hiddenX, -3000, 50, 50);
}

void ObjSelTemplate::reshow()
{
    setBounds (savedBounds);
    // Going through showInArea lays the children out again and writes the PageCode again.
    showInArea (savedBounds.getX(), savedBounds.getY(), savedBounds.getWidth(), savedBounds.getHeight());
}

//==============================================================================
void ObjSelTemplate::paint (juce::Graphics& g)
{
    if (! shown)
        return;

    g.fillAll (juce::Colour (0xff191919));
    auto& skin = owner->feelAndLook;
    skin.fillSkinRect (g, subAreaX, subAreaY, subAreaWidth, subAreaHeight, 0xff2a2a2a, true);
    // A page too low for a single row shows no list, and so no frame.
    if (! listFrame.isEmpty())
        skin.drawFrame (g, listFrame.getX(), listFrame.getY(), listFrame.getWidth(), listFrame.getHeight());
    // The algorithm selector has no list and so no display to frame.
    if (lcd->isVisible())
        drawLcdBezel (*lcd, g, lcdFrame.getX(), lcdFrame.getY(), 320, 84, 216, 48);

    for (auto* b : filterButtons)
        b->drawShadow (g, 0, 0, 2.0f, 3.0f);
    for (auto* b : { editButton, libraryButton, okButton })
        b->drawShadow (g, 0, 0, 2.0f, 3.0f);
    for (auto* b : keypadButtons)
        b->drawShadow (g, 0, 0, 2.0f, 3.0f);
}

// OK and the list's events reach the owner only through this queue; the owner drains pendingEvents
// when the change message arrives.
void ObjSelTemplate::post (juce::int64 word)
{
    pendingEvents.add (word);
    sendChangeMessage();
}

void ObjSelTemplate::buttonClicked (StsBut* button, int id)
{
    // A filter click moves the light to the pressed button and refills the list under the lock
    // with the mode that id gives.
    if (const auto i = filterButtons.indexOf (button); i >= 0)
    {
        selectedFilter = SelectorControls::moveFilterLight (filterButtons, selectedFilter, i);

        if (id < 100)
        {
            listMode = 1;
            listArgument = id;
        }
        else if (id == allFilterId)
        {
            listMode = 4;
            listArgument = 0;
        }
        setListModeLocked (listMode, listArgument);
    }
    else if (keypadButtons.contains (button))
    {
        handleKeypadKey (id);
    }
    else if (button == okButton)
    {
        // OK only queues okWord; closing the page is the owner's response to it.
        post (okWord);
    }
}

void ObjSelTemplate::handleKeypadKey (int id)
{
    // The callback puts the list back in mode 4 before Enter selects, so a typed ID that the
    // current bank filter hides is in the list when it is selected.
    SelectorKeypad::press (id, *lcd, objectList, getMaxTypedId(), [this] {
        listMode = 4;
        listArgument = 0;
        setListModeLocked (4, 0);
    });
}

void ObjSelTemplate::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (objectList != nullptr && source == objectList)
    {
        // All events the list has posted so far are moved over at once and announced with a single
        // change message.
        pendingEvents.addArray (SelectorControls::takeEvents (*objectList));
        sendChangeMessage();
    }
    else if (source == knob && objectList != nullptr && knob->direction != 0)
    {
        objectList->stepSelection (knob->direction > 0 ? 1 : -1);
    }
}
