/*
 * Builds the page that picks a multi setup: a keypad, FACTORY, USER and ALL bank filters, an LCD,
 * a grid of multis and the zones of the edited multi. Its children keep fixed positions, with no
 * panel offset. Its grid's events go straight to its StpSelListener listeners rather than into a
 * queue. showSetup sets the current multi in the model under the lock and redraws the LCD and
 * zones; of showInArea, hidePanel and reshow, only reshow writes the PageCode.
 */
#include "pages/setup/StpSelClass.h"

#include "core/MidiCntrState.h"
#include "pages/selectors/SelectorControls.h"
#include "pages/selectors/SelectorKeypad.h"
#include "pages/setup/StsGrid_Mlt.h"
#include "pages/setup/ZonesArray.h"
#include "widgets/LCD_Comp.h"
#include "widgets/StsBut.h"

StpSelClass::StpSelClass (MidiCntrState* o) : owner (o)
{
    setOpaque (true);

    const int xs[] = { 779, 839, 899 };
    const int ys[] = { 17, 53, 89, 125 };
    // Digits fill a 3 x 3 grid row by row: d = 7 gives x xs[0] = 779 and y ys[2] = 89; CLEAR, 0
    // and ENTER take row ys[3] = 125.
    for (int d = 1; d <= 9; ++d)
        keypadButtons.add (makeButton (juce::String (d), d, 24, 12.0f, { xs[(d - 1) % 3], ys[(d - 1) / 3], 48, 34 }));
    keypadButtons.add (makeButton ("CLEAR", SelectorKeypad::clear, 24, 12.0f, { xs[0], ys[3], 48, 34 }));
    keypadButtons.add (makeButton ("0", 0, 24, 12.0f, { xs[1], ys[3], 48, 34 }));
    keypadButtons.add (makeButton ("ENTER", SelectorKeypad::enter, 24, 12.0f, { xs[2], ys[3], 48, 34 }));
    // The step keys sit left of the digits on the bottom row, with "-" (back) at 653 left of "+"
    // (forward) at 709.
    keypadButtons.add (makeButton ("+", SelectorKeypad::stepForward, 25, 15.0f, { 709, 125, 48, 34 }));
    keypadButtons.add (makeButton ("-", SelectorKeypad::stepBack, 25, 15.0f, { 653, 125, 48, 34 }));

    // Ids 0 and 1 give list mode 1 with the id as bank argument; ALL's 200 gives mode 4, the whole
    // list.
    filterButtons.add (makeButton ("FACTORY", 0, 23, 11.0f, { 550, 190, 84, 34 }));
    filterButtons.add (makeButton ("USER", 1, 23, 11.0f, { 450, 190, 84, 34 }));
    filterButtons.add (makeButton ("ALL", 200, 23, 11.0f, { 350, 190, 84, 34 }));
    for (auto* b : filterButtons)
        b->litVariant = 2;

    lcd = new LCD_Comp (1, lcdWidth, lcdHeight);
    addAndMakeVisible (lcd);
    lcd->showObject (0, 0, 0, {}, {}, {}, {});
    lcd->setPositionAndScale (0, 0, 1.0f);

    zones = new ZonesArray (owner);
    addChildComponent (zones);
    objectKind = objectKind114;

    // The grid is built and set up once here, not rebuilt on every opening, and this page listens
    // to it from the start.
    multiGrid = new StsGrid_Mlt (owner);
    addChildComponent (multiGrid);
    multiGrid->addChangeListener (this);
    juce::Array<int> widths { 40, 160, 0, 0 };
    multiGrid->setColumnWidths (widths);
    multiGrid->listWidth = 290;
    multiGrid->setRowMetrics();
    multiGrid->setDefaultColours();
    multiGrid->setVisible (true);

    zones->setVisible (true);
    zones->showAllRows();
    // Its x comes from the LCD's x as it stands after setPositionAndScale.
    zones->homeBounds = { lcd->getX(), 154, 670, 460 };
    zones->setBounds (zones->homeBounds);
}

StpSelClass::~StpSelClass()
{
    // Each deletion removes that child from this component, so counting down keeps the remaining
    // indices valid.
    for (int i = getNumChildComponents(); --i >= 0;)
        delete getChildComponent (i);
}

StsBut* StpSelClass::makeButton (const juce::String& text, int id, int style, float fontHeight, juce::Rectangle<int> bounds)
{
    auto* b = new StsBut (text, id, style, false, fontHeight, 20);
    b->textColour = juce::Colour (0xffffffff);
    addAndMakeVisible (b);
    b->setButtonBounds (bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
    b->addListener (this);
    return b;
}

int StpSelClass::getMaxTypedId() const noexcept
{
    // The keypad's limit is the setup bank store's last ID.
    return owner->model.setupBank->store.getLastId();
}

//==============================================================================
void StpSelClass::showInArea (int x, int y, int w, int h)
{
    // Only shows and lays the page at the given bounds; the PageCode is left as it is.
    shown = true;
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setVisible (true);
    setBounds (x, y, w, h);
    repaint();
}

void StpSelClass::hidePanel()
{
    savedBounds = getBounds();
    shown = false;
    setVisible (false);
    // The saved bounds let reshow put the page back where it was.
    setBounds (-3800, -3000, 50, 50);
}

void StpSelClass::reshow()
{
    setBounds (savedBounds);
    // Restores the saved bounds without laying anything out again, since the children have fixed
    // positions, and writes this page's PageCode.
    shown = true;
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setVisible (true);
    owner->previousPage = owner->currentPage;
    owner->currentPage = pageCode;
}

void StpSelClass::setListMode (int mode, int argument)
{
    // The mode is stored even when the grid refill is skipped, so it reflects the last filter or
    // keypad choice.
    listMode = mode;
    listArgument = argument;
    SelectorControls::setListMode (multiGrid, owner->lock, mode, argument);
}

void StpSelClass::showSetup (int id)
{
    // One lock covers the model write, the store reads and the zones update, so the LCD and zones
    // show one state of the store and the edited multi.
    const juce::ScopedLock sl (owner->lock);
    owner->model.currentMultiId = id;
    const auto& store = owner->model.setupBank->store;
    lcd->showObject (id, store.getCategory (id), store.getSubcategory (id), store.getName (id),
                     store.getCategoryText (id), {}, {});
    zones->showSetup (owner->model.editedMulti.get());
}

//==============================================================================
void StpSelClass::buttonClicked (StsBut* button, int id)
{
    if (const auto i = filterButtons.indexOf (button); i >= 0)
    {
        selectedFilter = SelectorControls::moveFilterLight (filterButtons, selectedFilter, i);

        // Ids other than these only move the light and leave the list as it is.
        if (id < 100)
            setListMode (1, id);
        else if (id == 200)
            setListMode (4, 0);
    }
    else if (keypadButtons.contains (button))
    {
        handleKeypadKey (id);
    }
}

void StpSelClass::handleKeypadKey (int id)
{
    // Enter first puts the grid back in mode 4, so a typed ID outside the chosen bank can still be
    // selected.
    SelectorKeypad::press (id, *lcd, multiGrid, getMaxTypedId(), [this] { setListMode (4, 0); });
}

void StpSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Other broadcasters are ignored; only the grid's events are passed on.
    if (source != multiGrid)
        return;

    // A listener may show another multi, which refills nothing here; the events are
    // copied first all the same, so the walk never reads an array that changes under it.
    const auto events = SelectorControls::takeEvents (*multiGrid);
    // Each word goes to the listeners in the order takeEvents returns them, oldest first.
    for (const auto word : events)
        listeners.callLastFirst ([word] (StpSelListener& l) { l.stpSelEvent (word); });
}

void StpSelClass::paint (juce::Graphics& g)
{
    if (! shown)
        return;

    // Fills the whole page with the skin's page colour, then draws each filter and keypad button's
    // shadow.
    owner->feelAndLook.fillSkinRect (g, 0, 0, getWidth(), getHeight(), owner->feelAndLook.pageColour, false);
    for (auto* list : { &filterButtons, &keypadButtons })
        for (auto* b : *list)
            b->drawShadow (g, 0, 0, 2.0f, 3.0f);
}
