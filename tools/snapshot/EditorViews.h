#pragma once

// Every page, dialog and window of the editor, each opened the way the editor opens it,
// for the gallery's pictures and the tests that look at every view at every size.

#include <functional>
#include <map>
#include <vector>

#include "core/MidiCntrState.h"
#include "core/VoxletAudioProcessor.h"
#include "model/ObjProgramBankClass.h"
#include "pages/dialogs/RecTrn.h"
#include "pages/dialogs/WriteSnd.h"
#include "pages/library/LibClass.h"
#include "pages/library/Lib_Manager_Comp.h"
#include "pages/library/Lib_Manager_Win.h"
#include "pages/library/Plugin_Bank.h"
#include "pages/program/PrgSelClass.h"
#include "shell/AppBar.h"
#include "shell/MainComp.h"
#include "widgets/StsBut.h"

namespace EditorViews
{
/** The three sizes the editor is looked at: its smallest, its first and its largest. */
struct Size
{
    int width, height;
    const char* name;
};

inline const std::vector<Size>& sizes()
{
    static const std::vector<Size> list { { 452, 150, "smallest" }, { 1028, 730, "default" }, { 1233, 1092, "largest" } };
    return list;
}

/** Runs the message loop for a while; never from inside a message callback. */
inline void settle (int milliseconds = 80)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

/** A factory program of the synthesis or the organ panel that assigns the most
    controllers, among the first programs of the bank, so its quick-edit panel is full. */
inline int programWithMostControllers (MidiCntrState& state, bool organ)
{
    // The factory bank is the same in every instance of a process: looked for once.
    static std::map<bool, int> found;
    if (const auto it = found.find (organ); it != found.end())
        return it->second;

    int best = 1, bestCount = -1;
    for (int id = 1; id <= 300; ++id)
    {
        const juce::ScopedLock sl (state.lock);
        auto& store = state.model.programBank->store;
        if (! store.hasObject (id) || (store.getByte (id, 157) == 'x') != organ)
            continue;
        state.loadChannelProgram (id, 15);
        int count = 0;
        for (int section = 1; section <= 4; ++section)
            count += state.controllerLists.getCount (section, 15);
        if (count > bestCount)
        {
            best = id;
            bestCount = count;
        }
    }
    const juce::ScopedLock sl (state.lock);
    state.loadChannelProgram (1, 15);
    found[organ] = best;
    return best;
}

/** One view. open brings the editor to it and returns the component to look at: the
    editor's content, or the library window's content, which lives in a window of its
    own. The views from the library's arrangements on are built but reached by no control
    of the running editor. */
struct View
{
    const char* name;
    std::function<juce::Component* (MainComp&, VoxletAudioProcessor&)> open;
};

namespace detail
{
inline juce::Component* programSelector (MainComp& main, VoxletAudioProcessor& processor, bool organ)
{
    main.selectChannelProgram (0, programWithMostControllers (processor.cntrState, organ), false);
    main.handleAppBarCommand (AppBar::program);
    settle();
    return &main;
}

inline juce::Component* library (MainComp& main, const std::function<void (Lib_Manager_Comp&)>& then)
{
    main.libraryWindowOnDesktop = false;
    main.showLibraryWindow (true);
    auto* content = main.getLibraryWindow()->content;
    content->bankPanel->list.press (30, 2 * content->bankPanel->list.rowHeight + 5, false);
    settle (20);
    if (then)
        then (*content);
    settle (20);
    return content;
}

inline juce::Component* selector (MainComp& main, int kind, int value)
{
    main.runCommand (0, true, kind, 0, value);
    settle();
    return &main;
}
} // namespace detail

/** Every view; the editor is expected without its first About panel. */
inline std::vector<View> all()
{
    using namespace detail;
    return {
        { "mixer", [] (MainComp& m, VoxletAudioProcessor&) { return &m; } },
        { "controls", [] (MainComp& m, VoxletAudioProcessor&) {
              m.handleAppBarCommand (AppBar::controlsPage);
              return &m; } },
        { "program-synth", [] (MainComp& m, VoxletAudioProcessor& p) { return programSelector (m, p, false); } },
        { "program-organ", [] (MainComp& m, VoxletAudioProcessor& p) { return programSelector (m, p, true); } },
        { "program-browser", [] (MainComp& m, VoxletAudioProcessor& p) {
              programSelector (m, p, false);
              m.getProgramSelector()->toggleBrowser();
              settle (20);
              return &m; } },
        { "keys-over-mixer", [] (MainComp& m, VoxletAudioProcessor&) {
              m.setKeyboardStripOpen (true);
              return &m; } },
        { "keys-over-program", [] (MainComp& m, VoxletAudioProcessor& p) {
              programSelector (m, p, false);
              m.setKeyboardStripOpen (true);
              return &m; } },
        { "midi-setup", [] (MainComp& m, VoxletAudioProcessor&) {
              m.handleAppBarCommand (AppBar::midi);
              settle (20);
              return &m; } },
        { "receive", [] (MainComp& m, VoxletAudioProcessor&) {
              m.showReceiveDialog();
              return &m; } },
        { "receive-programs", [] (MainComp& m, VoxletAudioProcessor&) {
              m.showReceiveDialog();
              m.getReceiveDialog()->getButton (138).sendClick();
              settle (20);
              return &m; } },
        { "about", [] (MainComp& m, VoxletAudioProcessor&) {
              m.runCommand (MainComp::aboutCommand, true, 0, 0, 0);
              return &m; } },
        { "library", [] (MainComp& m, VoxletAudioProcessor&) { return library (m, {}); } },
        { "library-notice", [] (MainComp& m, VoxletAudioProcessor&) {
              return library (m, [] (Lib_Manager_Comp& c) { c.bankPanel->showMessage ("This file is not a bank of this plug-in."); }); } },
        { "library-question", [] (MainComp& m, VoxletAudioProcessor&) {
              return library (m, [] (Lib_Manager_Comp& c) { c.bankPanel->askSetCurrent(); }); } },
        { "library-rename", [] (MainComp& m, VoxletAudioProcessor&) {
              return library (m, [] (Lib_Manager_Comp& c) { c.bankPanel->askRename(); }); } },
        { "library-arrangements", [] (MainComp& m, VoxletAudioProcessor&) {
              return library (m, [] (Lib_Manager_Comp& c) { c.tabButtons[2]->sendClick(); }); } },
        { "fx-chain-popup", [] (MainComp& m, VoxletAudioProcessor& p) {
              programSelector (m, p, false);
              auto* page = m.getProgramSelector();
              page->openFxChainPopup (true, 0, 0, p.cntrState.parameterTable.getValue (0));
              settle (20);
              return &m; } },
        { "fx-chain-selector", [] (MainComp& m, VoxletAudioProcessor& p) {
              return selector (m, 3, p.cntrState.parameterTable.getValue (3)); } },
        { "setup-selector", [] (MainComp& m, VoxletAudioProcessor&) { return selector (m, 114, 1); } },
        { "selector-velocity-patterns", [] (MainComp& m, VoxletAudioProcessor&) { return selector (m, 164, 1); } },
        { "selector-shift-patterns", [] (MainComp& m, VoxletAudioProcessor&) { return selector (m, 163, 1); } },
        { "selector-intonation-tables", [] (MainComp& m, VoxletAudioProcessor&) { return selector (m, 103, 1); } },
        { "selector-key-maps", [] (MainComp& m, VoxletAudioProcessor&) { return selector (m, 133, 1); } },
        { "selector-songs", [] (MainComp& m, VoxletAudioProcessor&) { return selector (m, 112, 1); } },
        { "selector-algorithms", [] (MainComp& m, VoxletAudioProcessor&) { return selector (m, 787, 1); } },
        { "vpt-page", [] (MainComp& m, VoxletAudioProcessor&) {
              m.showVptPage (true, 0);
              settle (20);
              return &m; } },
        { "write", [] (MainComp& m, VoxletAudioProcessor&) {
              m.showWriteDialog (true, 11, 0, 1, 20);
              settle (20);
              return &m; } },
        { "write-rename", [] (MainComp& m, VoxletAudioProcessor&) {
              m.showWriteDialog (true, 11, 0, 1, 20);
              m.getWriteDialog()->openRenameBox();
              settle (20);
              return &m; } },
    };
}
} // namespace EditorViews
