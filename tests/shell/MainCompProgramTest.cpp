#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "model/ObjProgramBankClass.h"
#include "pages/mixer/ChMixerComp.h"
#include "pages/mixer/Mixer_Channel.h"
#include "pages/program/PrgSelClass.h"
#include "pages/program/ProgPanel.h"
#include "shell/AppBar.h"
#include "shell/MainComp.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"
#include "widgets/ControlEvent.h"
#include "widgets/LCD_Comp.h"
#include "widgets/StsBut.h"
#include "widgets/StsCont.h"
#include "widgets/StsGrid.h"

namespace
{
using Messages = std::vector<juce::String>;

/** The editor of a processor connected to the simulated instrument, with program 300
    in the store. */
struct ProgramRoad : ::testing::Test
{
    void SetUp() override
    {
        juce::MemoryBlock program (200, true);
        program.copyFrom ("Three hundred       ", 0, 20);
        const juce::ScopedLock sl (state().lock);
        state().model.programBank->store.replaceObject (300, program);
    }

    MidiCntrState& state() { return processor->cntrState; }

    /** A mixer plate's way to the program selector of a channel (0-15) showing a program,
        with program changes reaching the host and the instrument. */
    PrgSelClass* openSelector (int channel, int program)
    {
        state().programChangeWithAutomation = true;
        main.runCommand (0, true, 11, channel, program);
        pumpMessages (150);
        return main.getProgramSelector();
    }

    Messages sentBy (const std::function<void()>& action, int settleMs)
    {
        zq6.clear();
        action();
        pumpMessages (settleMs);
        return zq6.messagesUpToMarker ([this] { state().sendNoteOn (16, 127, 127); });
    }

    static bool writePorts()
    {
        SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
        return true;
    }

    SimulatedZq6 zq6;
    bool portsWritten = writePorts();
    ScopedUserBankFiles factoryBanks; // program 4097 is the factory image's user program
    std::unique_ptr<VoxletAudioProcessor> processor = std::make_unique<VoxletAudioProcessor>();
    VoxletAudioProcessorEditor editor { *processor };
    MainComp& main = *editor.getContent();
};
} // namespace

TEST_F (ProgramRoad, ProgramButtonOpensTheCurrentChannelsSelector)
{
    state().currentChannel = 3;
    state().parameterTable.setValue (2 * 16 + 11, 0);
    main.handleAppBarCommand (AppBar::program);

    auto* selector = main.getProgramSelector();
    ASSERT_NE (selector, nullptr);
    EXPECT_TRUE (main.getPages().isShown (PageSwitcher::programSelector));
    EXPECT_EQ (selector->channel, 2);
    EXPECT_EQ (selector->getBounds(), juce::Rectangle<int> (16, 152, 996, 558));
    EXPECT_EQ (selector->browser->list->selectedId, 1);
    EXPECT_EQ (state().parameterTable.getValue (2305), 1);
    EXPECT_EQ (state().PlayMode, 1);

    pumpMessages (150);
    EXPECT_EQ (selector->program, 1);
    EXPECT_EQ (selector->lcd->line3, "Ch. 3");

    main.prgSelEvent (ControlEvent::pack (13, 0, 0, 2, 1));
    EXPECT_FALSE (main.getPages().isShown (PageSwitcher::programSelector));
}

TEST_F (ProgramRoad, ChoosingARowReachesHostAndInstrument)
{
    auto* selector = openSelector (4, 0);
    ASSERT_TRUE (main.getPages().isShown (PageSwitcher::programSelector));

    // The user picks the row of program 300: the host gets bank 2 and number 44 of
    // channel 5, and the instrument the channel's program message.
    const auto sent = sentBy ([&] { selector->browser->list->selectObject (300, true); }, 250);
    EXPECT_EQ (state().channelProgram[4], 300);
    EXPECT_EQ (sent, (Messages { "F0 07 46 08 00 20 04 02 2C F7" }));
    EXPECT_EQ (state().parameterTable.getValue (4 * 16 + 14), 2);
    EXPECT_EQ (state().parameterTable.getValue (4 * 16 + 15), 44);
    EXPECT_EQ (selector->program, 300) << "the page is shown again with the new program";
}

TEST_F (ProgramRoad, NamePlateSelectsTheChannelInProgramModeOnly)
{
    state().PlayMode = 1;
    auto sent = sentBy ([&] { main.selectChannelProgramPage (5); }, 20);
    EXPECT_NE (std::find (sent.begin(), sent.end(), "F0 07 46 08 00 40 05 F7"), sent.end());
    EXPECT_EQ (state().currentChannel, 6);
    EXPECT_EQ (main.getProgramSelector()->channel, 5);
    EXPECT_TRUE (main.getPages().isShown (PageSwitcher::programSelector));

    state().PlayMode = 2;
    sent = sentBy ([&] { main.selectChannelProgramPage (7); }, 20);
    for (const auto& m : sent)
        EXPECT_FALSE (m.startsWith ("F0 07 46 08 00 40")) << m;
    EXPECT_EQ (main.getProgramSelector()->channel, 7);
}

TEST_F (ProgramRoad, FxSlotEventsOfTheSelectorOnlyMoveTheMixerStrip)
{
    main.handleAppBarCommand (AppBar::program);
    ASSERT_TRUE (main.getPages().isShown (PageSwitcher::mixer));
    auto& aux1 = *main.getMixerPage()->getStrip (5)->getControl (3);
    const auto stored = state().parameterTable.getValue (5 * 16 + 3);

    // A row set by the program shows on the strip; nothing is stored or sent.
    const auto sent = sentBy ([&] { main.prgSelEvent (ControlEvent::pack (14, 3, 3, 5, 7)); }, 20);
    EXPECT_EQ (aux1.getValue(), 7);
    EXPECT_TRUE (sent.empty());
    EXPECT_EQ (state().parameterTable.getValue (5 * 16 + 3), stored);

    // A user's choice reaches the mixer without being applied.
    main.prgSelEvent (ControlEvent::pack (7, 3, 3, 5, 9));
    EXPECT_EQ (aux1.getValue(), 7);
    EXPECT_EQ (state().parameterTable.getValue (5 * 16 + 3), stored);
}

TEST_F (ProgramRoad, BrowserPlusAndMinusStepTheChannelsProgram)
{
    auto* selector = openSelector (4, 300);
    ASSERT_NE (selector, nullptr);
    auto& browser = *selector->browser;
    auto& plus = *browser.keypadButtons[12];
    auto& minus = *browser.keypadButtons[13];
    ASSERT_EQ (plus.getText(), "+");
    ASSERT_EQ (minus.getText(), "-");

    // "+" takes the next program of the list (every program there is), "-" the one before.
    const auto ids = state().model.programBank->store.getIdList (ObjectStore::existingIds, 0);
    const auto next = ids[ids.indexOf (300) + 1];
    ASSERT_GT (next, 300);
    EXPECT_EQ (sentBy ([&] { plus.sendClick(); }, 250),
               (Messages { SimulatedZq6::hex ({ 0xF0, 0x07, 0x46, 0x08, 0x00, 0x20, 0x04, (juce::uint8) (next / 128),
                                                (juce::uint8) (next % 128), 0xF7 }) }));
    EXPECT_EQ (state().channelProgram[4], next);

    // The channel's second program message within the coalescing goes out at once and,
    // as the latest, once more when its 100 ms pause ends.
    const auto repeatSent = [this] { return zq6.hexMessages().size() >= 2; };
    EXPECT_EQ (sentBy ([&] { minus.sendClick(); pumpMessagesUntil (repeatSent); }, 20),
               (Messages { "F0 07 46 08 00 20 04 02 2C F7", "F0 07 46 08 00 20 04 02 2C F7" }));
    EXPECT_EQ (state().channelProgram[4], 300);
    EXPECT_EQ (selector->browser->list->selectedId, 300);
}

TEST_F (ProgramRoad, AUserProgramFromTheUserBankReachesHostAndInstrument)
{
    // The factory image holds one user program, 4097 (bank 32, number 1).
    auto* selector = openSelector (2, 1);
    ASSERT_NE (selector, nullptr);
    auto& browser = *selector->browser;
    browser.bankButtons[1]->sendClick(); // USER
    ASSERT_TRUE (browser.list->rowIds.contains (4097));
    EXPECT_EQ (browser.list->rowIds[0], 4097) << "only user programs";

    const auto sent = sentBy ([&] { browser.list->selectObject (4097, true); }, 250);
    EXPECT_EQ (sent, (Messages { "F0 07 46 08 00 20 02 20 01 F7" }));
    EXPECT_EQ (state().channelProgram[2], 4097);
    EXPECT_EQ (state().parameterTable.getValue (2 * 16 + 11), 4097);
    EXPECT_EQ (selector->program, 4097);
}
