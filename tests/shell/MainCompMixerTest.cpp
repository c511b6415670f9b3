#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "pages/mixer/ChMixerComp.h"
#include "pages/mixer/MixButt.h"
#include "pages/mixer/Mixer_Channel.h"
#include "pages/program/PrgSelClass.h"
#include "shell/AppBar.h"
#include "shell/MainComp.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "storage/FileMan.h"
#include "support/EditorOnZq6.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"
#include "widgets/ControlEvent.h"
#include "widgets/NameSlot.h"
#include "widgets/StsBut.h"
#include "widgets/StsCont.h"
#include "widgets/Vu_Meter.h"

namespace
{
/** An editor on a processor that talks to the simulated instrument. */
struct MixerInEditor : ::testing::Test, EditorOnZq6
{
    ChMixerComp& mixer() { return *main.getMixerPage(); }
    bool mixerShown() { return main.getPages().isShown (PageSwitcher::mixer); }

    /** Registers a stand-in for the program selector below the mixer strip. */
    void addProgramSelector()
    {
        main.addChildComponent (selector);
        main.getPages().addPage (PageSwitcher::programSelector, &selector, true);
    }

    juce::Component selector;
};

TEST_F (MixerInEditor, FirstScreenIsTheMixerAndFollowsTheSize)
{
    ASSERT_NE (main.getMixerPage(), nullptr);
    EXPECT_TRUE (mixerShown());
    EXPECT_TRUE (mixer().isVisible());
    EXPECT_EQ (state.currentPage, (int) PageSwitcher::mixer);

    struct Case { int w, h, areaX; };
    for (auto c : { Case { 1028, 730, 11 }, Case { 1233, 1092, 113 }, Case { 700, 500, 0 } })
    {
        main.setSize (c.w, c.h);
        EXPECT_EQ (mixer().getBounds(), juce::Rectangle<int> (16, 64, c.w - 32, c.h - 84)) << c.w;
        EXPECT_EQ (mixer().getAreaX(), c.areaX) << c.w;
        EXPECT_EQ (mixer().getStrip (15)->getX(), c.areaX + 61 * 15) << c.w;
    }
}

TEST_F (MixerInEditor, BarButtonsHaveTheirWidths)
{
    // The bar keeps PROGRAM, MULTI, MIDI, KEYS, MIXER, CONTROLS, ABOUT.
    auto& buttons = main.getAppBar()->buttons;
    ASSERT_EQ (buttons.size(), 7);
    EXPECT_EQ (buttons[4]->getBounds(), juce::Rectangle<int> (252, 12, 90, 33));
    EXPECT_EQ (buttons[5]->getBounds(), juce::Rectangle<int> (347, 12, 90, 33));
}

TEST_F (MixerInEditor, HeaderPlateClickOpensTheSelectorInThePlayModeThatTheBarShows)
{
    // A fresh editor is in program mode, as its lit PROGRAM says: the selector opens
    // under the mixer strip.
    EXPECT_TRUE (main.getAppBar()->buttons[main.getAppBar()->programIndex]->lit);
    EXPECT_EQ (state.PlayMode, 1);
    mixer().getHeader().getPlate (3)->release();
    pumpMessages (50);

    EXPECT_EQ (state.currentChannel, 4);
    EXPECT_TRUE (mixer().pendingEvents.isEmpty());
    EXPECT_TRUE (main.getPages().isShown (PageSwitcher::programSelector));
    EXPECT_TRUE (main.isMixerStrip());
    EXPECT_EQ (main.getProgramSelector()->getBounds(), juce::Rectangle<int> (16, 152, 996, 558));

    // Multi mode from the host: the editor goes back to the mixer, PROGRAM goes out, and
    // the selector takes the whole content area, with no empty band above it.
    processor.setParameter (2305, 1.0f);
    pumpMessagesUntil ([this] { return state.PlayMode == 2 && ! main.getAppBar()->buttons[main.getAppBar()->programIndex]->lit; });
    EXPECT_EQ (state.PlayMode, 2);
    EXPECT_FALSE (main.getAppBar()->buttons[main.getAppBar()->programIndex]->lit);
    EXPECT_TRUE (mixerShown());
    mixer().getHeader().getPlate (3)->release();
    pumpMessages (50);
    EXPECT_TRUE (main.getPages().isShown (PageSwitcher::programSelector));
    EXPECT_FALSE (mixerShown());
    EXPECT_EQ (main.getProgramSelector()->getBounds(), juce::Rectangle<int> (16, 64, 996, 646));

    main.handleAppBarCommand (AppBar::mixer);
    mixer().getStrip (9)->getControl (3)->wheelMoved (1.0f);
    pumpMessages (50);
    EXPECT_EQ (state.currentChannel, 10);
    EXPECT_TRUE (mixerShown());
}

TEST_F (MixerInEditor, ProgramModePlateClickSelectsTheChannelOnTheInstrumentAndOpensTheSelector)
{
    addProgramSelector();
    state.PlayMode = 1;
    pumpMessages (50); // the identity request, its answer and what follows it
    zq6.clear();

    mixer().getHeader().getPlate (6)->release();
    pumpMessages (50);

    const auto sent = zq6.messagesUpToMarker ([this] { state.sendNoteOn (16, 127, 127); });
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_TRUE (sent[0].startsWith ("F0 07 46 08 ")) << sent[0];
    EXPECT_TRUE (sent[0].endsWith (" 40 06 F7")) << sent[0];
    EXPECT_EQ (state.currentChannel, 7);
    EXPECT_TRUE (main.getPages().isShown (PageSwitcher::programSelector));
    EXPECT_TRUE (main.isMixerStrip());
    EXPECT_EQ (mixer().getBounds(), juce::Rectangle<int> (16, 64, 996, 88));
}

TEST_F (MixerInEditor, EveryPlateOfABatchIsCarriedOut)
{
    addProgramSelector();
    state.PlayMode = 1;
    pumpMessages (50);
    zq6.clear();

    // Two plates released before the editor's next update reach it as one batch: both
    // select their channel on the instrument, and the later one is current.
    mixer().getHeader().getPlate (2)->release();
    mixer().getHeader().getPlate (6)->release();
    pumpMessages (50);

    const auto sent = zq6.messagesUpToMarker ([this] { state.sendNoteOn (16, 127, 127); });
    EXPECT_EQ (sent, (std::vector<juce::String> { "F0 07 46 08 00 40 02 F7", "F0 07 46 08 00 40 06 F7" }));
    EXPECT_EQ (state.currentChannel, 7);
    EXPECT_TRUE (main.getPages().isShown (PageSwitcher::programSelector));
}

TEST_F (MixerInEditor, ProgramModeShowsTheStripAboveTheSelectorUntilItCloses)
{
    addProgramSelector();
    main.setPlayMode (1);

    EXPECT_TRUE (mixerShown());
    EXPECT_EQ (mixer().getBounds(), juce::Rectangle<int> (16, 64, 996, 88));
    EXPECT_EQ (selector.getBounds(), juce::Rectangle<int> (16, 152, 996, 558));

    main.setSize (1100, 800);
    EXPECT_EQ (mixer().getBounds(), juce::Rectangle<int> (16, 64, 1068, 88));

    // The selector closing brings the whole mixer back.
    main.prgSelEvent (ControlEvent::pack (13, 0, 0, 0, 0));
    EXPECT_FALSE (main.getPages().isShown (PageSwitcher::programSelector));
    EXPECT_TRUE (mixerShown());
    EXPECT_EQ (mixer().getBounds(), juce::Rectangle<int> (16, 64, 1068, 716));

    main.setPlayMode (1);
    main.handleAppBarCommand (AppBar::mixer);
    EXPECT_EQ (mixer().getBounds().getHeight(), 716);
}

TEST_F (MixerInEditor, HostLevelChangeAndNotesReachTheShownStrip)
{
    const auto position = 4 * 16 + 10;
    processor.setParameter (position, 0.25f);
    state.postStateCode (MidiCntrState::makeStateCode (0x90, 2, 60, 90));
    pumpMessages (50);

    const auto expected = state.parameterTable.getValue (position);
    EXPECT_EQ (expected, state.parameterTable.denormalise (position, 0.25f));
    EXPECT_EQ (mixer().getStrip (4)->getControl (10)->getValue(), expected);
    EXPECT_GT (mixer().getStrip (2)->getMeter().getLevel(), 0);

    // Hidden, the page takes no notes.
    main.closeAllPages();
    state.postStateCode (MidiCntrState::makeStateCode (0x90, 5, 60, 90));
    pumpMessages (50);
    EXPECT_EQ (mixer().getStrip (5)->getMeter().getLevel(), 0);
}
} // namespace
