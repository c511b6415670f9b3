/*
 * Builds the library manager window's content and routes its buttons. Three rows of LibBut come
 * from the tables below, and each press reaches libButClicked, which switches tabs, closes the
 * window, or passes the command to the shown tab's panel. Only one panel exists at a time, because
 * showing a tab deletes the other tab's panel. The panels report back through libEvent and
 * pbmEvent, which show only the command buttons that apply to the list's rows and selection. A
 * DialogShield in front of everything limits presses to an open question, and the window pointer
 * set by the owner lets the title strip drag the window.
 */
#include "pages/library/Lib_Manager_Comp.h"

#include "pages/library/LibClass.h"
#include "pages/library/Plugin_Bank.h"
#include "core/StateNoteSender.h"
#include "core/VoxletAudioProcessor.h"
#include "frame/DialogShield.h"
#include "storage/LibraryFile.h"
#include "widgets/KeyPlayClass.h"
#include "widgets/WinMovCan.h"

namespace
{
// One button: its label, its LibCommand and its left edge; build() gives every button a y of 22
// and a size of 100 by 34.
struct ButtonDef
{
    const char* text;
    int command;
    int x;
};

// An x of -1000 puts the two tab buttons left of the component, out of sight; resized() replaces
// DONE's x.
constexpr ButtonDef tabDefs[] = { { "DONE", libOk, 0 }, { "PRESET BANK", libPresetBankTab, -1000 }, { "LIBRARY", libLibraryTab, -1000 } };
// Each table's order is the order of the wanted flags in libEvent and pbmEvent, not the order on
// screen (CLEAR ALL, at x 20, comes last), so reordering a row needs the same change there.
constexpr ButtonDef libraryDefs[] = {
    { "ADD CURRENT", libAddCurrent, 342 }, { "APPLY", libApply, 448 }, { "LOAD", libLoad, 126 }, { "SAVE", libSave, 232 },
    { "RENAME", libRename, 558 },          { "DELETE", libDelete, 664 }, { "CLEAR ALL", libClearAll, 20 },
};
// libApply, libRename, libLoad and libSave also appear in the library row; libButClicked tells the
// two rows apart by which row holds the button.
constexpr ButtonDef presetDefs[] = {
    { "SET CURRENT", libSetCurrent, 452 }, { "APPLY", libApply, 558 },       { "RENAME", libRename, 664 },
    { "LOAD BANK", libLoad, 20 },          { "SAVE BANK", libSave, 126 },    { "LOAD PRESET", libLoadPreset, 234 },
    { "SAVE PRESET", libSavePreset, 340 },
};
} // namespace

Lib_Manager_Comp::Lib_Manager_Comp (VoxletAudioProcessor* p) : processor (p)
{
    jassert (processor != nullptr);

    // While a question is open, only the question box and its children take a press;
    // otherwise the shield takes none.
    questionShield = std::make_unique<DialogShield> ([this] (juce::Point<int> point)
    {
        juce::Component* question = getOpenQuestion();
        if (question == nullptr)
            return false;
        auto* beneath = questionShield->findBeneath (point);
        // True keeps the press in the shield: either nothing is beneath the point, or what is
        // beneath is neither the question box nor inside it.
        return beneath == nullptr || (beneath != question && ! question->isParentOf (beneath));
    });
    addAndMakeVisible (*questionShield);
    questionShield->setAlwaysOnTop (true);

    const auto build = [this] (juce::OwnedArray<LibBut>& row, const auto& defs)
    {
        for (const auto& def : defs)
        {
            auto* button = row.add (new LibBut (def.text, def.command, 12.0f));
            addAndMakeVisible (button);
            button->addLibButListener (this);
            button->setBounds (def.x, 22, 100, 34);
        }
    };
    build (tabButtons, tabDefs);
    build (libraryButtons, libraryDefs);
    build (presetButtons, presetDefs);

    windowButtons = std::make_unique<WinMovCan> (false, false, 0, false);
    addAndMakeVisible (*windowButtons);
    windowButtons->addListener (this);

    setSize (500, 620);
    // Pressing the PRESET BANK tab opens the window on that tab. It comes after setSize because
    // showPresetBankTab lays out the new panel from this component's size.
    tabButtons[1]->sendClick();

    keyPlayer = std::make_unique<KeyPlayClass> (std::make_unique<StateNoteSender> (&processor->getState()));
    addAndMakeVisible (*keyPlayer);
    keyPlayer->backgroundColour = juce::Colour (0x000a0a0au);
    keyPlayer->textColour = juce::Colour (0xffffffffu);
    keyPlayer->setBounds (100, 4, 200, 20);
}

Lib_Manager_Comp::~Lib_Manager_Comp()
{
    // The shield goes first, because its hit test reads both panels through getOpenQuestion.
    questionShield.reset();
    // The panels go first: the library panel writes its file as it goes.
    libraryPanel.reset();
    bankPanel.reset();
    // Null while it is deleted, so a focus change that its deletion causes finds no key
    // player to give the focus to.
    keyPlayer.reset();
}

void Lib_Manager_Comp::focusKeyPlayer()
{
    // An open question keeps the focus for itself, so typing goes to its text and not to the key
    // player.
    if (auto* question = getOpenQuestion())
    {
        if (! question->hasKeyboardFocus (true))
            question->takeFocus();
        return;
    }
    // hasKeyboardFocus(true) also counts children, so a child that already holds the focus keeps
    // it.
    if (keyPlayer != nullptr && ! hasKeyboardFocus (true))
        keyPlayer->grabKeyboardFocus();
}

TextInputCont* Lib_Manager_Comp::getOpenQuestion() const
{
    // Each tab switch deletes the other panel, so at most one of the two boxes can exist.
    for (auto* box : { bankPanel != nullptr ? bankPanel->questionBox.get() : nullptr,
                       libraryPanel != nullptr ? libraryPanel->questionBox.get() : nullptr })
        if (box != nullptr && box->isVisible())
            return box;
    return nullptr;
}

void Lib_Manager_Comp::showPresetBankTab()
{
    // Only the shown tab's row of buttons is visible: both rows share one place.
    for (auto* b : libraryButtons)
        b->setVisible (false);
    libraryPanel.reset();

    // The title is set and repainted only when the panel is new; pressing the shown tab's button
    // again only lays it out.
    if (bankPanel == nullptr)
    {
        bankPanel = std::make_unique<Plugin_Bank> (*processor);
        bankPanel->addPbmListener (this);
        addAndMakeVisible (*bankPanel);
        tabTitle = "PRESET BANK";
        repaint();
    }
    // When this changes the new panel's size from its own 500 by 600, the panel's resized()
    // notifies pbmEvent, which shows the preset buttons that apply.
    resized();
}

void Lib_Manager_Comp::showLibraryTab()
{
    for (auto* b : presetButtons)
        b->setVisible (false);
    bankPanel.reset();

    if (libraryPanel == nullptr)
    {
        libraryPanel = std::make_unique<LibClass> (*processor, LibraryFile::getDefaultLibraryFile());
        libraryPanel->addLibListener (this);
        addAndMakeVisible (*libraryPanel);
        tabTitle = "LIBRARY";
        repaint();
    }
    resized();
}

void Lib_Manager_Comp::showButtons (juce::OwnedArray<LibBut>& row, const bool* wanted)
{
    // wanted must hold at least row.size() flags, in the order of that row's table.
    for (int i = 0; i < row.size(); ++i)
        if (row[i]->isVisible() != wanted[i])
            row[i]->setVisible (wanted[i]);
}

void Lib_Manager_Comp::libEvent (int)
{
    if (libraryPanel == nullptr)
        return;

    const auto& list = libraryPanel->fileList;
    const auto rows = list.rowCount > 0;
    const auto selection = list.hasSelection();
    // ADD CURRENT, APPLY, LOAD, SAVE, RENAME, DELETE, CLEAR ALL
    const bool wanted[] = { true, selection, true, rows, selection, selection, rows };
    showButtons (libraryButtons, wanted);
    // Whenever the list has rows, every event hides the preview.
    if (rows)
        libraryPanel->preview.showEntry ({}, true);
}

void Lib_Manager_Comp::pbmEvent (int)
{
    if (bankPanel == nullptr)
        return;

    const auto& list = bankPanel->list;
    const auto rows = list.rowCount > 0;
    const auto selection = list.hasSelection();
    // SET CURRENT, APPLY, RENAME, LOAD BANK, SAVE BANK, LOAD PRESET, SAVE PRESET
    const bool wanted[] = { selection, selection, selection, true, rows, selection, selection };
    // For example, with rows but no selection, only LOAD BANK and SAVE BANK stay visible.
    showButtons (presetButtons, wanted);
    // The bank panel notifies before it calls updatePreview, so this hiding is followed by the
    // preview of the selected slot, if there is one.
    if (rows)
        bankPanel->preview.showEntry ({}, true);
}

void Lib_Manager_Comp::libButClicked (LibBut* button, int command)
{
    // The row a button belongs to decides what its command means: libLoad is LOAD in the library
    // row and LOAD BANK in the preset row.
    if (tabButtons.contains (button))
    {
        if (command == libOk)
            close();
        else if (command == libPresetBankTab)
            showPresetBankTab();
        else if (command == libLibraryTab)
            showLibraryTab();
    }
    else if (libraryButtons.contains (button))
    {
        // A press that arrives after the library panel is gone does nothing.
        if (libraryPanel != nullptr)
            libraryPanel->runCommand (command);
    }
    else if (presetButtons.contains (button) && bankPanel != nullptr)
    {
        switch (command)
        {
            case libRename: bankPanel->askRename(); break;
            case libApply: bankPanel->applySelected(); break;
            case libSave: bankPanel->saveBank(); break;
            case libLoad: bankPanel->loadBank(); break;
            case libSetCurrent: bankPanel->askSetCurrent(); break;
            case libSavePreset: bankPanel->savePreset(); break;
            case libLoadPreset: bankPanel->loadPreset(); break;
            default: break;
        }
    }
}

void Lib_Manager_Comp::close()
{
    // resultCode is set before the change message, so the owner reads 1113 when it is told.
    resultCode = libWindowDone;
    sendChangeMessage();
}

void Lib_Manager_Comp::winToolClicked (int code)
{
    // Closing works even without a window. Minimising and full screen need the window's peer,
    // which exists only while the window is on the desktop.
    if (code == WinMovCan::closeWindow)
    {
        close();
    }
    else if (window != nullptr && code == WinMovCan::minimise)
    {
        if (auto* peer = window->getPeer())
            peer->setMinimised (true);
    }
    else if (window != nullptr && code == WinMovCan::fullScreen)
    {
        if (auto* peer = window->getPeer())
            peer->setFullScreen (! peer->isFullScreen());
    }
}

void Lib_Manager_Comp::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff373535u));
    g.setColour (juce::Colour (0xff0a0a0au));
    // The dark title strip runs from y 4 to 24, behind the key player and the title text.
    g.fillRect (0, 4, getWidth(), 20);
    g.setColour (juce::Colour (0xffede9e9u));
    g.setFont (15.0f);
    g.drawText (getTitleText(), 0, 4, getWidth(), 20, juce::Justification::centred, true);
}

void Lib_Manager_Comp::resized()
{
    const auto w = getWidth(), h = getHeight();
    windowButtons->setBounds (w - 32, 6, 18, 22);

    if (bankPanel != nullptr)
        bankPanel->setBounds (0, 50, w, h - 92);
    if (libraryPanel != nullptr)
        libraryPanel->setBounds (0, 50, w, h - 92);

    auto* done = tabButtons[0];
    // DONE spans h - 70 to h - 36, so it overlaps the panel's bottom 28 pixels (550 to 584 for h
    // 620).
    done->setBounds (w - 130, h - 70, 100, 34);
    done->repaint();
    // Clearing the flag and setting it again re-applies it, which brings DONE in front of a panel
    // added after it.
    done->setAlwaysOnTop (false);
    done->setAlwaysOnTop (true);

    if (questionShield != nullptr)
    {
        questionShield->setBounds (getLocalBounds());
        // The shield is brought forward last, so it stays in front of DONE.
        questionShield->toFront (false);
    }
}

void Lib_Manager_Comp::mouseMove (const juce::MouseEvent& e)
{
    setMouseCursor (e.y < 20 ? juce::MouseCursor::DraggingHandCursor : juce::MouseCursor::NormalCursor);
}

void Lib_Manager_Comp::mouseDown (const juce::MouseEvent& e)
{
    // Only a press in the top 20 pixels starts a window drag.
    dragging = e.y < 20;
    pressX = e.x;
    pressY = e.y;
}

void Lib_Manager_Comp::mouseDrag (const juce::MouseEvent& e)
{
    if (dragging && window != nullptr)
        window->setBounds (window->getX() + e.x - pressX, window->getY() + e.y - pressY, window->getWidth(), window->getHeight());
}
