/*
 * Drives the program selector page of one MIDI channel. showInArea places and shows the page.
 * showChannel reads the program's category, subcategory, type byte and name under the state lock,
 * shows them on the LCD, then rebuilds the quick-edit layout (organ or synthesis, chosen by byte
 * 157), renders the background and binds the controls. Control edits update the bound controls and
 * reach the processor through applyValue. Browser buttons go through ProgramBrowserLogic, and the
 * browser list's events are passed on to the PrgSelListeners. The FX chain popup is created when
 * first opened and deleted after its callback when closed; scheduleReshow debounces re-shows with
 * a one-shot timer.
 */
#include "pages/program/PrgSelClass.h"

#include "core/MidiCntrState.h"
#include "core/VoxletAudioProcessor.h"
#include "frame/DeferredDelete.h"
#include "model/ObjProgramBankClass.h"
#include "model/ObjectNames.h"
#include "pages/program/ProgPanel.h"
#include "pages/selectors/FxcSelClass.h"
#include "widgets/ControlEvent.h"
#include "widgets/LCD_Comp.h"
#include "widgets/LcdLogic.h"
#include "widgets/SkinImage.h"
#include "widgets/StsBut.h"
#include "widgets/StsCont.h"
#include "widgets/StsGrid.h"
#include "widgets/StsLabel.h"
#include "widgets/ValueMenuPopup.h"

namespace
{
// Each scheduleReshow call restarts this delay, so only the last call of a quick burst shows
// anything.
constexpr int reshowDelayMs = 50;
// Byte 157 of a program holds this value for organ programs; typeText and showChannel both compare
// against it.
constexpr int organTypeByte = 'x';
} // namespace

PrgSelClass::PrgSelClass (VoxletAudioProcessor* p)
    : processor (p), state (p->cntrState)
{
    setOpaque (true);

    browser = std::make_unique<ProgPanel> (state);
    addChildComponent (*browser);
    // Parked off-screen and hidden until toggleBrowser shows it for the channel.
    browser->setBounds (-2000, -100, 50, 50);
    // The page listens to every browser button; buttonClicked tells them apart by the array that
    // holds the button.
    for (auto& b : browser->bankButtons)
        b->addListener (this);
    for (auto& b : browser->categoryButtons)
        b->addListener (this);
    for (auto& b : browser->keypadButtons)
        b->addListener (this);
    browser->list->addChangeListener (this);
    browser->exitButton->addListener (this);
    listId = 11;

    lcd = std::make_unique<LCD_Comp> (0, lcdWidth, lcdHeight);
    lcd->setPositionAndScale (50, 34, 1.0f);
    addAndMakeVisible (*lcd);
    // LCD presses arrive as change messages, and changeListenerCallback counts them.
    lcd->addChangeListener (this);

    for (auto& c : controls)
    {
        // All maxControls controls are created once and hidden; bindControls shows only those the
        // current layout uses.
        c = std::make_unique<StsCont> (&state.stsResor);
        addChildComponent (*c);
        c->addListener (this);
        // Every control reports hovering; the FX chain controls' reports are dropped
        // with their other events, so they show no label.
        c->hoverEvents = true;
    }

    label = std::make_unique<StsLabel>();
    label->setTextAndFont ({}, "Arial", 12.0f, juce::Colour (0xffe6c86c));
    addAndMakeVisible (*label);
    label->setBounds (50, 176, 200, 14);

    // The default chooser opens ValueMenuPopup with the parameter's display kind and range.
    chooseValue = [this] (int displayKind, int first, int last) {
        return ValueMenuPopup::choose (state.model, displayKind, first, last);
    };
}

PrgSelClass::~PrgSelClass()
{
    // Stopping the timer first keeps a pending re-show from firing while the page is being torn
    // down.
    stopTimer();
    // The page detaches from the popup before destroying it, so the popup holds no dangling
    // listener.
    if (fxPopup != nullptr)
        fxPopup->removeChangeListener (this);
    fxPopup.reset();
    label.reset();
    // Controls are destroyed from last to first.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        it->reset();
    lcd.reset();
    browser.reset();
}

void PrgSelClass::addListener (PrgSelListener* listener)
{
    listeners.add (listener);
}

juce::String PrgSelClass::typeText (int byte157)
{
    // Any other byte value gives "PELM".
    return byte157 == organTypeByte ? "WX2" : "PELM";
}

//==============================================================================
void PrgSelClass::showInArea (int ch, int x, int y, int width, int height)
{
    channel = ch;
    shown = true;
    // Clearing the flag before setting it again makes the call take effect even when the page was
    // already always on top.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setVisible (true);
    // Remembers the page that was current before, then marks this page current with the code 'z'.
    state.previousPage = state.currentPage;
    state.currentPage = 'z';
    areaWidth = width;
    areaHeight = height;
    setBounds (x, y, width, height);
    // An open browser is laid out again for the new size, and the LCD is kept in front of it.
    if (browserOpen)
    {
        browser->showForChannel (channel, getWidth(), getHeight());
        lcd->toFront (false);
    }
}

void PrgSelClass::showChannel (int c, int p)
{
    // Calls for any other channel are ignored.
    if (c != channel)
        return;

    // A program change closes an open FX chain popup.
    if (fxPopupOpen)
        openFxChainPopup (false, 0, c, 0);

    int category = 0, subcategory = 0, type = 0;
    juce::String name;
    {
        // Bytes 30, 31 and 157 and the name are read together while the lock is held.
        const juce::ScopedLock sl (state.lock);
        auto& bank = *state.model.programBank;
        category = bank.store.getByte (p, 30);
        subcategory = bank.store.getByte (p, 31);
        type = bank.store.getByte (p, 157);
        name = bank.getProgramName (p);
    }

    lcd->showObject (p, category, subcategory, name, getProgramCategoryName (category), "Ch. " + juce::String (c + 1),
                     typeText (type));

    channel = c;
    program = p;
    // Counts every full rebuild, including the ones triggered by debounced re-shows.
    ++rebuildCount;

    const bool organ = type == organTypeByte;
    // Organ programs use organPageKind and all others use their category; renderBackground redraws
    // only when this differs from the last rendered kind.
    pageKind = organ ? QuickEditLayout::organPageKind : category;
    // Order matters: bindControls gives each control its piece of the background, so the
    // background is rendered before binding.
    buildLayout (organ);
    pageImage = SkinImage::get (organ ? "organPicture" : "synthPicture");
    renderBackground();
    bindControls();

    // With the browser closed the LCD sits at the top left; while the browser is open it stays at
    // 360,22.
    if (! browserOpen)
        lcd->setTopLeftPosition (10, 10);

    repaint();
}

void PrgSelClass::buildLayout (bool organ)
{
    const juce::ScopedLock sl (state.lock);
    // Remembers the width used, so resized can tell when the synthesis rows need laying out again.
    layoutWidth = getWidth();
    layout = organ
                 ? QuickEditLayout::buildOrgan (state.parameterTable, state.controllerLists, channel)
                 : QuickEditLayout::buildSynth (state.parameterTable, state.controllerLists, channel, layoutWidth);
}

void PrgSelClass::bindControls()
{
    // Walks every control, not only the used ones, so controls left over from a larger previous
    // layout get hidden.
    for (int i = 0; i < QuickEditLayout::maxControls; ++i)
    {
        auto& c = *controls[(size_t) i];
        if (i >= layout.usedControls)
        {
            c.setVisible (false);
            continue;
        }

        const auto& b = layout.controls[(size_t) i];
        c.configure (i, b.name, b.x, b.y, b.width, b.height, b.minimum, b.maximum, b.style);
        c.parameter = b.position;
        c.sub = b.sub;
        c.channel = b.channel;
        if (b.handle != QuickEditLayout::noHandle)
            c.images[1] = handlePicture (b.handle);
        c.setVisible (true);
        // When the page has no size yet, the background is invalid and the controls keep their
        // earlier background.
        if (background.isValid())
            c.setBackgroundFrom (background);

        // The control starts at the parameter table's current value, with text from the position's
        // display kind.
        const auto value = state.parameterTable.getValue (b.position);
        c.setValueAndText (value, valueText (b.position, value));
    }
}

juce::Image PrgSelClass::handlePicture (QuickEditLayout::Handle handle)
{
    switch (handle)
    {
        case QuickEditLayout::brownHandle: return SkinImage::get ("drawbarBrown");
        case QuickEditLayout::whiteHandle: return SkinImage::get ("drawbarWhite");
        case QuickEditLayout::blackHandle: return SkinImage::get ("drawbarBlack");
        case QuickEditLayout::noHandle:
        // noHandle and any unknown handle give an empty image.
        default: return {};
    }
}

void PrgSelClass::scheduleReshow (int c, int p)
{
    reshowChannel = c;
    reshowProgram = p;
    // Restarts the timer, e.g. calls at 0, 20 and 40 ms produce a single show at 90 ms, using the
    // last channel and program.
    if (reshowPending)
        stopTimer();
    reshowPending = true;
    startTimer (reshowDelayMs);
}

void PrgSelClass::timerCallback()
{
    // The timer is one-shot: it is stopped before the re-show runs.
    stopTimer();
    reshowPending = false;
    showChannel (reshowChannel, reshowProgram);
}

//==============================================================================
juce::String PrgSelClass::valueText (int position, int value)
{
    // Positions outside the table give empty text.
    if (position < 0 || position >= ParameterTable::columnSize)
        return {};
    return state.model.getValueText (state.parameterTable.displayKind[position], value);
}

bool PrgSelClass::isFxChainPosition (int position) const noexcept
{
    // The channel block's Insert, AUX 1 and AUX 2 chains; controllers 0, 3 and 6 of the
    // same channel carry the same numbers but are ordinary controls.
    if (position < 0 || position >= 256)
        return false;
    const auto k = state.parameterTable.number[position];
    // Only kind 15 entries numbered 0, 3 or 6 count; negative or too-large positions never do.
    return state.parameterTable.kind[position] == 15 && (k == 0 || k == 3 || k == 6);
}

void PrgSelClass::updateParameter (int position, int value)
{
    // Ignores positions outside the table and positions that belong to other channels.
    if (position < 0 || position >= ParameterTable::columnSize || state.parameterTable.channel[position] != channel)
        return;

    // A send mode 2 parameter carries a program number, so its value schedules a debounced re-show
    // of that program.
    if (state.parameterTable.sendMode[position] == 2)
        scheduleReshow (channel, value);

    // Several controls may be bound to one position, and each of them is moved.
    for (int i = 0; i < layout.usedControls; ++i)
        if (controls[(size_t) i]->parameter == position)
            controls[(size_t) i]->setValueAndText (value, valueText (position, value));
}

void PrgSelClass::applyValue (int position, int value)
{
    processor->setParameterValue (position, value);
}

void PrgSelClass::controlEvent (StsCont* control, int64_t event)
{
    const auto kind = ControlEvent::kind (event);
    const auto position = ControlEvent::parameter (event);
    // FX chain positions are dropped here because the popup handles them; so are kinds outside 1-7
    // and positions past the table.
    if (isFxChainPosition (position) || kind < 1 || kind > 7 || position >= ParameterTable::columnSize)
        return;

    auto value = ControlEvent::value (event);
    switch (kind)
    {
        // Kind 2 shows the parameter's label and kind 3 clears it; neither changes a value.
        case 2: label->setText (state.getParameterLabel (position)); label->repaint(); return;
        case 3: label->setText ({}); label->repaint(); return;
        case 5: return;
        case 4:
        {
            // Kind 4 opens the value menu over the parameter's minimum..maximum; a dismissed menu
            // or a negative choice drops the event.
            const auto chosen = chooseValue (state.parameterTable.displayKind[position],
                                             state.parameterTable.minimum[position],
                                             state.parameterTable.maximum[position]);
            if (! chosen.has_value() || *chosen < 0)
                return;
            value = *chosen;
            if (control != nullptr)
                control->setValueAndText (value, valueText (position, value));
            break;
        }
        default: break;
    }

    // Other controls of the shown channel follow the change; the processor receives the value
    // whichever channel the event names.
    if (ControlEvent::channel (event) == channel)
        updateParameter (position, value);
    applyValue (position, value);
}

//==============================================================================
void PrgSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == browser->list.get())
    {
        forwardListEvents();
    }
    else if (source == lcd.get())
    {
        // Each press toggles once, also when its release arrived in the same message.
        const auto presses = lcd->pressCount - lcdPressesSeen;
        lcdPressesSeen = lcd->pressCount;
        if (presses % 2 != 0)
            toggleBrowser();
    }
    else if (fxPopup != nullptr && source == fxPopup.get() && fxPopupOpen)
    {
        handlePopupEvents();
    }
}

void PrgSelClass::handlePopupEvents()
{
    // A kind 13 closes the popup: work on a copy and stop at it.
    const auto events = fxPopup->pendingEvents;
    for (auto e : events)
        if (handleListEvent (e))
            break;
    // Clearing happens only while the page still holds the popup.
    if (fxPopup != nullptr && ! events.isEmpty())
        fxPopup->pendingEvents.clearQuick();
}

void PrgSelClass::forwardListEvents()
{
    auto& list = *browser->list;
    // A listener may change the list (a re-show refills it): work on a copy.
    const auto events = list.pendingEvents;
    // Cleared before forwarding, so events a listener adds during a callback wait for the next
    // message.
    list.pendingEvents.clear();
    for (auto e : events)
        listeners.callLastFirst ([e] (PrgSelListener& l) { l.prgSelEvent (e); });
}

void PrgSelClass::toggleBrowser()
{
    if (browserOpen)
    {
        closeBrowser();
        return;
    }

    browserOpen = true;
    // While the browser is open, the LCD moves beside it.
    lcd->setTopLeftPosition (360, 22);
    browser->showForChannel (channel, getWidth(), getHeight());
    lcd->toFront (false);
    // Keep the LCD above the browser, which stays always on top among the children.
    lcd->setAlwaysOnTop (true);
}

void PrgSelClass::closeBrowser()
{
    // Restores the closed state: LCD back at 10,10, browser hidden and parked off-screen, and a
    // repaint so paint draws the background instead of the plain fill.
    browserOpen = false;
    browser->shown = false;
    lcd->setAlwaysOnTop (false);
    lcd->setTopLeftPosition (10, 10);
    browser->setVisible (false);
    browser->setBounds (-2000, -100, 50, 50);
    repaint();
}

void PrgSelClass::buttonClicked (StsBut* button, int id)
{
    if (button == browser->exitButton.get())
    {
        closeBrowser();
        return;
    }

    using Reaction = ProgramBrowserLogic::Reaction;
    Reaction r;
    auto& bank = browser->bankButtons;
    auto& cats = browser->categoryButtons;
    // A bank or category button passes its index in its array together with the id; any other
    // button counts as a keypad key.
    if (auto b = std::find_if (bank.begin(), bank.end(), [button] (auto& p) { return p.get() == button; }); b != bank.end())
        r = browserLogic.bankPressed ((int) (b - bank.begin()), id);
    else if (auto c = std::find_if (cats.begin(), cats.end(), [button] (auto& p) { return p.get() == button; }); c != cats.end())
        r = browserLogic.categoryPressed ((int) (c - cats.begin()), id);
    else
    {
        // The typed number carries over only while the LCD is in keypad mode; otherwise typing
        // starts from 0.
        browserLogic.typedNumber = lcd->keypadMode ? lcd->typedNumber : 0;
        r = browserLogic.keypadPressed (id);
    }

    // The lamps are refreshed after every press, whatever the reaction is.
    browser->showLit (browserLogic.bankLit, browserLogic.selectedBank, browserLogic.categoryLit,
                      browserLogic.selectedCategory);

    auto& list = *browser->list;
    switch (r.what)
    {
        case Reaction::setListMode:
        {
            // The list mode is changed while the state lock is held.
            const juce::ScopedLock sl (state.lock);
            list.setListMode (r.mode, r.argument);
            break;
        }
        case Reaction::showTyped: lcd->showTypedNumber (browserLogic.typedNumber); break;
        case Reaction::clearTyped:
            lcd->typedNumber = 0;
            lcd->keypadMode = false;
            lcd->repaint();
            break;
        case Reaction::enter:
        {
            {
                const juce::ScopedLock sl (state.lock);
                // Enter sets the list mode first, then selects the typed number in the new list.
                list.setListMode (r.mode, r.argument);
            }
            list.selectObject (browserLogic.typedNumber, true);
            break;
        }
        case Reaction::step: list.stepSelection (r.delta); break;
        case Reaction::nothing:
        default: break;
    }
}

//==============================================================================
bool PrgSelClass::handleListEvent (int64_t event)
{
    const auto kind = ControlEvent::kind (event);
    // Kind 13 closes the popup and shows the channel again; returning true makes handlePopupEvents
    // stop at this event.
    if (kind == 13)
    {
        openFxChainPopup (false, 0, channel, 0);
        showChannel (channel, program);
        return true;
    }

    const auto slot = ControlEvent::sub (event);
    if ((kind == 7 || kind == 14) && (slot == 0 || slot == 3 || slot == 6))
    {
        const auto index = slot == 0 ? layout.insertControl : slot == 3 ? layout.aux1Control : layout.aux2Control;
        const auto ch = ControlEvent::channel (event);
        const auto value = ControlEvent::value (event);
        // Channel blocks are 16 positions wide, e.g. channel 2, slot 3 gives position 35.
        const auto position = ch * 16 + slot;
        // Only a layout that has a control for this slot shows the new chain.
        if (juce::isPositiveAndBelow (index, layout.usedControls))
            controls[(size_t) index]->setValueAndText (value, valueText (position, value));
        if (ch == channel)
            updateParameter (position, value);
        applyValue (position, value);
        if (fxPopupOpen && fxPopup != nullptr)
            fxPopup->showChannelSlot (ch, slot, value);
    }
    return false;
}

void PrgSelClass::openFxChainPopup (bool open, int slot, int popupChannel, int currentChain)
{
    // Only the Insert, AUX 1 and AUX 2 slots hold a chain.
    if (open && slot != 0 && slot != 3 && slot != 6)
        return;

    if (fxPopup == nullptr)
    {
        // Closing a popup that is not there creates nothing.
        if (! open)
        {
            fxPopupOpen = false;
            return;
        }
        fxPopup = std::make_unique<FxcSelClass> (&state);
        addChildComponent (*fxPopup);
        fxPopup->addChangeListener (this);
    }

    fxPopupOpen = open;
    if (! open)
    {
        fxPopup->removeChangeListener (this);
        // It may be closing from inside its own change message.
        deleteAfterCallback (fxPopup);
        return;
    }

    // Out-of-range channels are clamped, e.g. 20 becomes 15 and -1 becomes 0.
    const auto ch = juce::jlimit (0, 15, popupChannel);
    fxPopup->setChainList (slot);
    fxPopup->prepareList (ch);
    // The popup spans the page except for its bottom 20 pixels.
    fxPopup->showInArea (ch, slot, 0, 0, getWidth(), getHeight() - 20, currentChain);
    fxPopup->markChain (currentChain);
}

//==============================================================================
void PrgSelClass::paint (juce::Graphics& g)
{
    // The rendered background is drawn only while the page is shown, the browser is closed, the
    // image is valid and the clip is not empty; otherwise the page gets a plain dark fill.
    if (shown && ! browserOpen && background.isValid() && ! g.getClipBounds().isEmpty())
        g.drawImageAt (background, 0, 0);
    else
        g.fillAll (juce::Colour (0xff202328));
}

void PrgSelClass::visibilityChanged()
{
    if (! isVisible())
        shown = false;
}

void PrgSelClass::resized()
{
    // Forgetting the rendered kind forces renderBackground to draw again at the new size.
    renderedPageKind = -1;
    renderBackground();
    // The synthesis panel's rows are as long as the page is wide: a new width lays them
    // out again, so no control lies beyond the page's edge.
    if (shown && layout.usedControls > 0 && ! layout.organ && getWidth() != layoutWidth)
    {
        buildLayout (false);
        bindControls();
    }
    // Every used control is pointed at the new background image.
    for (int i = 0; i < layout.usedControls; ++i)
        controls[(size_t) i]->setBackgroundFrom (background);
    // The open popup follows the page's size; a relayout leaves the page codes alone.
    if (fxPopupOpen && fxPopup != nullptr)
        fxPopup->layoutInArea (0, 0, getWidth(), getHeight());
}

void PrgSelClass::renderBackground()
{
    // Skipped when the page kind is unchanged or the page has no size.
    if (pageKind == renderedPageKind || getWidth() <= 0 || getHeight() <= 0)
        return;

    renderedPageKind = pageKind;
    background = juce::Image (juce::Image::ARGB, getWidth(), getHeight(), true);
    juce::Graphics g (background);
    if (pageKind == QuickEditLayout::organPageKind)
    {
        paintOrganBackground (g);
    }
    else
    {
        state.feelAndLook.fillSkinRect (g, 0, 0, getWidth(), getHeight(), 0xff202328, false);
        if (pageImage.isValid())
            g.drawImage (pageImage, 0, 198, areaWidth, 20, 0, 142, 100, 24);
    }
}
