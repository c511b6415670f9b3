/*
 * Lays out and drives the write dialog: a display of the object, a list of destination IDs, and
 * WRITE, CANCEL, RENAME and, for programs, two category buttons, all acting on a WriteDialogLogic.
 * In store mode, WRITE starts a timer that opens a small read-back ProgBar with routing switched
 * on. The FIFO's transfer-end state then lets the logic post its completion, and the read-back's
 * CANCEL closes the window. RENAME opens a RenameCnt whose OK copies the cleaned name into the
 * logic and the display. Logic events reach the owner as change messages.
 */
#include "pages/dialogs/WriteSnd.h"

#include "core/MidiCntrState.h"
#include "frame/ClosingControl.h"
#include "model/ObjectNames.h"
#include "pages/dialogs/ProgBar.h"
#include "pages/dialogs/RenameCnt.h"
#include "widgets/LCD_Comp.h"
#include "widgets/PopupLookAndFeel.h"
#include "widgets/ProgramCategories.h"
#include "widgets/StsGrid.h"

namespace
{
// Fixed sizes of the list and of WRITE and CANCEL; the list's height shrinks in short windows in
// layoutChildren.
constexpr int gridWidth = 274;
constexpr int gridHeight = 612;
constexpr int buttonWidth = 80;
constexpr int buttonHeight = 36;
} // namespace

WriteSnd::WriteSnd (MidiCntrState& s, int editKind, int objectId, int channel)
    : state (s), logic (s, editKind, objectId, channel)
{
    // Only programs get the category buttons, so for multis getButton returns nullptr for those
    // ids and its callers check for it.
    const bool programs = editKind == WriteDialogLogic::programKind;

    buttons.add (new StsBut ("WRITE", writeId, 7, false, 12.0f, 20));
    buttons.add (new StsBut ("CANCEL", cancelId, 7, false, 12.0f, 20));
    buttons.add (new StsBut ("RENAME", renameId, 7, false, 12.0f, 20));
    if (programs)
    {
        buttons.add (new StsBut ("Main  Category", mainCategoryId, 7, false, 12.0f, 20));
        buttons.add (new StsBut ("Sub  Category", subCategoryId, 7, false, 12.0f, 20));
    }

    lcd = std::make_unique<LCD_Comp> (-1, 212, 104);
    lcd->setPositionAndScale (0, 0, 1.0f);
    addAndMakeVisible (*lcd);
    // The display shows the constructor's object until open moves the destination.
    showLogicOnDisplay();

    // The list reads the same store as the logic.
    grid = std::make_unique<StsGrid> (&logic.getStore(), false);
    grid->setDefaultColours();
    juce::Array<int> widths { 50, 180, 0, 0 };
    grid->setColumnWidths (widths);
    grid->setRowHeight (34);
    grid->listWidth = 242;
    grid->setBounds (0, lcd->getHeight() + 48, gridWidth, gridHeight);
    {
        // The list mode is set under the state lock, as the logic's own store reads are.
        const juce::ScopedLock sl (state.lock);
        grid->setListMode (ObjectStore::factoryOrUserIds, 100);
    }
    grid->setChannelAndListId (editKind, logic.getChannel());
    addAndMakeVisible (*grid);

    lcd->addChangeListener (this);
    grid->addChangeListener (this);
    // The dialog listens to the FIFO for the read-back's end and to the edited program or multi;
    // the destructor unhooks both.
    state.model.fifo->addChangeListener (this);
    if (programs)
        state.model.getEditedProgram (logic.getChannel())->addChangeListener (this);
    else
        state.model.editedMulti->addChangeListener (this);

    for (auto* b : buttons)
    {
        addAndMakeVisible (b);
        b->addListener (this);
    }

    // Every event the logic posts becomes a change message to the owner.
    logic.onEventPosted = [this] { sendChangeMessage(); };
}

WriteSnd::~WriteSnd()
{
    // The timer is stopped first, so a pending read-back cannot open during teardown.
    stopTimer();
    logic.onEventPosted = nullptr;
    state.model.fifo->removeChangeListener (this);
    if (logic.getEditKind() == WriteDialogLogic::programKind)
        state.model.getEditedProgram (logic.getChannel())->removeChangeListener (this);
    else
        state.model.editedMulti->removeChangeListener (this);

    // A read-back still running is stopped and the routing is handed back, as closeReadBack does.
    if (progBar != nullptr)
    {
        progBar->getEngine().stop();
        state.transferRouting = false;
    }
    progBar.reset();
    closedProgBar.reset();
    renameBox.reset();
    grid.reset();
    lcd.reset();
    buttons.clear();
}

StsBut* WriteSnd::getButton (int buttonId) const
{
    for (auto* b : buttons)
        if (b->getId() == buttonId)
            return b;
    return nullptr;
}

void WriteSnd::showLogicOnDisplay()
{
    lcd->showObject (logic.destination, logic.category, logic.subcategory, logic.name, logic.categoryText, {}, {});
}

void WriteSnd::resized()
{
    layoutChildren();
}

void WriteSnd::layoutChildren()
{
    const auto width = getWidth(), height = getHeight();

    // Centred: the display on the left, the list of destinations in the middle, WRITE
    // and CANCEL at the list's lower end on its right.
    // In a narrow editor the display keeps to the left edge rather than leave it.
    const int e = juce::jmax (150, (width - gridWidth - buttonWidth - 100) / 2);
    // With a width of 1000, e is (1000 - 274 - 80 - 100) / 2 = 273, so the display sits at x 123
    // and the list at x 433. Below a width of 754, e stays 150 and the display stays at x 0.
    lcd->setPositionAndScale (e - 150, 120, 1.0f);
    const int gridX = e + 160, gridY = lcd->getHeight() + 48 - 8;
    // The list is at most 612 high and keeps 20 pixels below it; in a very short window its height
    // stops at 0 rather than going negative.
    grid->setBounds (gridX, gridY, gridWidth, juce::jmax (0, juce::jmin (gridHeight, height - gridY - 20)));

    const int buttonX = grid->getRight() + 40;
    // WRITE goes at the list's bottom and CANCEL 50 pixels above it; only CANCEL is moved to stay
    // inside the window.
    int y = grid->getBottom() - buttonHeight;
    for (int id : { (int) writeId, (int) cancelId })
        if (auto* b = getButton (id))
        {
            juce::Rectangle<int> place (buttonX, y, buttonWidth, buttonHeight);
            if (id == cancelId)
                place = ClosingControl::place (place, getLocalBounds());
            b->setButtonBounds (place.getX(), place.getY(), place.getWidth(), place.getHeight());
            y -= 50;
        }

    // RENAME and the main category button sit 24 pixels below the display, and the sub category
    // button 40 pixels lower.
    const int belowLcd = lcd->getBottom() + 24;
    if (auto* b = getButton (renameId))
        b->setButtonBounds (lcd->getX(), belowLcd, 76, buttonHeight);
    if (auto* b = getButton (mainCategoryId))
        b->setButtonBounds (lcd->getX() + 110, belowLcd, 106, buttonHeight);
    if (auto* b = getButton (subCategoryId))
        b->setButtonBounds (lcd->getX() + 110, belowLcd + 40, 106, buttonHeight);

    // The rename box and the read-back window keep their places at the display.
    placeRenameBox();
    if (progBar != nullptr)
        progBar->setTopLeftPosition (lcd->getX() - 40, lcd->getBottom() + 120);
}

void WriteSnd::placeRenameBox()
{
    // Its Cancel is the way out while it is open.
    if (renameBox != nullptr)
        renameBox->setBounds (ClosingControl::place ({ lcd->getX(), lcd->getY() + 10, RenameCnt::boxWidth, RenameCnt::boxHeight },
                                                     getLocalBounds()));
}

bool WriteSnd::keyPressed (const juce::KeyPress& key)
{
    // While the rename box is open every key goes to it, so Escape cancels the rename rather than
    // the dialog.
    if (renameBox != nullptr)
        return renameBox->keyPressed (key);

    if (! key.isKeyCode (juce::KeyPress::escapeKey))
        return false;
    // Escape presses CANCEL, which makes the logic post its cancel event to the owner.
    if (auto* cancel = getButton (cancelId))
        cancel->sendClick();
    return true;
}

void WriteSnd::open (int width, int height, int mode)
{
    // The dialog takes the given size at the owner's origin and lays out its children for it.
    setBounds (0, 0, width, height);
    layoutChildren();

    // The logic picks the destination first; the list selection and the display number then follow
    // it.
    logic.open (mode);
    grid->selectObject (logic.destination, true);
    lcd->setNumber (logic.destination);

    setVisible (true);
    toFront (false);
}

void WriteSnd::write()
{
    // Only a store schedules the read-back, readBackDelayMs after the write; pressing WRITE again
    // before then restarts the timer.
    if (logic.write())
        startTimer (WriteDialogLogic::readBackDelayMs);
}

void WriteSnd::timerCallback()
{
    stopTimer();
    openReadBack();
}

void WriteSnd::openReadBack()
{
    if (progBar == nullptr)
    {
        // closeReadBack moves the window out of progBar, so each read-back after a close creates a
        // new one.
        progBar = std::make_unique<ProgBar> (state, ProgBar::readBackWidth, ProgBar::readBackHeight);
        addAndMakeVisible (*progBar);
        progBar->setTopLeftPosition (lcd->getX() - 40, lcd->getBottom() + 120);
    }

    // Every own message goes to the read-back from before its request leaves.
    state.transferRouting = true;
    progBar->getCancelButton().addListener (this);
    progBar->resetProgress();
    // The request goes out inside startReadBack, after routing is on. The returned type sets the
    // window up for direction 2012, receive, in mode 1.
    const auto type = logic.startReadBack();
    progBar->setUp (type, 2012, 1);
    progBar->toFront (false);
}

void WriteSnd::closeReadBack()
{
    // Routing and the logic's flag are cleared before the null check, so a close without a window
    // still ends the read-back.
    state.transferRouting = false;
    logic.readBackClosed();
    if (progBar == nullptr)
        return;

    // This runs inside the read-back's CANCEL walk, which goes on to the window itself:
    // it is deleted once the walk has returned.
    progBar->getEngine().stop();
    progBar->setVisible (false);
    removeChildComponent (progBar.get());
    closedProgBar = std::move (progBar);
    // The weak reference makes the deferred reset do nothing if the dialog is gone by then; the
    // destructor resets closedProgBar as well.
    juce::MessageManager::callAsync ([dialog = juce::WeakReference<WriteSnd> (this)]
    {
        if (auto* d = dialog.get())
            d->closedProgBar.reset();
    });
}

void WriteSnd::buttonClicked (StsBut* button, int buttonId)
{
    if (progBar != nullptr && button == &progBar->getCancelButton())
    {
        // A CANCEL that arrives once routing is already off is ignored, so only an open read-back
        // gets closed.
        if (state.transferRouting.load())
            closeReadBack();
        return;
    }

    // The rename box's buttons are matched by address before the id switch, since their ids are
    // the box's own.
    if (renameBox != nullptr && (button == &renameBox->getOkButton() || button == &renameBox->getCancelButton()))
    {
        closeRenameBox (buttonId == RenameCnt::okButtonId);
        return;
    }

    switch (buttonId)
    {
        case writeId: write(); break;
        case cancelId: logic.cancel(); break;
        case renameId: openRenameBox(); break;
        case mainCategoryId: showMainCategoryMenu(); break;
        case subCategoryId: showSubCategoryMenu(); break;
        default: break;
    }
}

void WriteSnd::openRenameBox()
{
    if (renameBox != nullptr)
        return;

    // The field starts with at most nameLength characters of the current name.
    renameBox = std::make_unique<RenameCnt> (lcd->getX(), lcd->getY() + 10, logic.name.substring (0, WriteDialogLogic::nameLength));
    placeRenameBox();
    addAndMakeVisible (*renameBox);
    renameBox->toFront (false);
    renameBox->getOkButton().addListener (this);
    renameBox->getCancelButton().addListener (this);
    renameOpen = true;
    // Focus is only taken while the dialog is on screen.
    if (isShowing())
        renameBox->getNameField().grabKeyboardFocus();
}

void WriteSnd::closeRenameBox (bool takeName)
{
    if (renameBox == nullptr)
        return;

    if (takeName)
    {
        // setName cleans the text, so the display gets the 16-character padded form.
        logic.setName (renameBox->getText());
        lcd->nameText = logic.name;
        lcd->repaint();
    }

    // Called from the box's own button: it goes once the click has returned.
    renameBox->setVisible (false);
    removeChildComponent (renameBox.get());
    // The box moves into a shared pointer held by an empty queued lambda, so it is deleted when
    // that queued call is destroyed after running.
    std::shared_ptr<RenameCnt> doomed (renameBox.release());
    juce::MessageManager::callAsync ([doomed] {});
    renameOpen = false;
}

void WriteSnd::showMainCategoryMenu()
{
    if (logic.getEditKind() != WriteDialogLogic::programKind)
        return;

    auto menu = buildCategoryMenu();
    // The SafePointer makes the menu's later callback do nothing if the dialog was deleted while
    // the menu was open.
    showPopupMenuAtMouse (menu, [dialog = juce::Component::SafePointer<WriteSnd> (this)] (int result)
    {
        if (dialog == nullptr)
            return;
        // chooseCategory ignores dismissals. The display is refreshed either way, and shows the
        // cleared subcategory after a new category.
        dialog->logic.chooseCategory (categoryMenuChoice (result));
        dialog->lcd->setCategory (dialog->logic.category, dialog->logic.categoryText);
        dialog->lcd->setSubcategory (dialog->logic.subcategory);
    });
}

void WriteSnd::showSubCategoryMenu()
{
    if (logic.getEditKind() != WriteDialogLogic::programKind)
        return;

    auto menu = buildSubcategoryMenu (logic.category);
    // A category without subcategories shows no menu.
    if (menu.getNumItems() == 0)
        return;
    showPopupMenuAtMouse (menu, [dialog = juce::Component::SafePointer<WriteSnd> (this)] (int result)
    {
        if (dialog == nullptr)
            return;
        dialog->logic.chooseSubcategory (categoryMenuChoice (result));
        dialog->lcd->setSubcategory (dialog->logic.subcategory);
    });
}

void WriteSnd::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Changes to the edited program or multi only have their change codes cleared under the lock;
    // the dialog shows nothing of them.
    if (source == state.model.editedMulti.get())
    {
        const juce::ScopedLock sl (state.lock);
        state.model.editedMulti->changeCodes.clear();
    }
    else if (source == state.model.getEditedProgram (logic.getChannel()))
    {
        const juce::ScopedLock sl (state.lock);
        state.model.getEditedProgram (logic.getChannel())->changeCodes.clear();
    }
    else if (source == grid.get())
    {
        // The list's events are taken in order, so the last destination choice wins: kind 7 for
        // 4100, then kind 14 for 4200, leaves 4200.
        for (auto event : grid->pendingEvents)
            logic.listEvent (event);
        grid->pendingEvents.clear();
        lcd->setNumber (logic.destination);
    }
    else if (source == lcd.get())
    {
        // One display click code opens the rename box and another the main category menu; all
        // other codes are ignored.
        if (lcd->clickCode == 502)
            openRenameBox();
        else if (lcd->clickCode == 503)
            showMainCategoryMenu();
    }
    else if (source == state.model.fifo.get())
    {
        // Every transfer end arrives here, but readBackEnded posts only while a read-back is under
        // way.
        if (state.model.fifo->getStateCode() == FIFO_Class::transferEnded)
            logic.readBackEnded();
    }
}

void WriteSnd::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xcc221e1f));
    // The textured panel keeps 50 pixels from each side and from the top, and is at most 690 high.
    state.feelAndLook.fillSkinRect (g, 50, 50, getWidth() - 100, juce::jmin (690, getHeight() - 60),
                                    state.feelAndLook.texturedPanelColour, true);
    state.feelAndLook.drawFrame (g, grid->getX(), grid->getY(), grid->getWidth(), grid->getHeight());
    drawLcdBezel (*lcd, g, lcd->getX(), lcd->getY(), 320, 150, lcd->getWidth(), lcd->getHeight());
    for (auto* b : buttons)
        b->drawShadow (g, 2, 0, 3.0f, 3.0f);

    g.setColour (juce::Colour (0xffaaaaaa));
    g.setFont (juce::Font (13.0f, juce::Font::bold));
    // The caption sits 25 pixels above the list's frame.
    g.drawText ("Destination:", grid->getX() + 4, grid->getY() - 25, 100, 20, juce::Justification::topLeft, false);
}
