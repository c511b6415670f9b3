/*
 * Tests the receive/transmit dialog RecTrn and its ReceiveDialogLogic. A type button opens or
 * reuses a ProgBar transfer window that fills the dialog, sets the shared transferRouting flag and
 * hides EXIT. CANCEL closes the window through a timer, which clears the flag and shows EXIT
 * again. EXIT sets result code 1111 and notifies change listeners. The fixture gives each test a
 * fresh MidiCntrState and a dialog at its shown size, and the tests pump the message loop so
 * timers and async notifications run.
 */
#include <gtest/gtest.h>

#include "model/ObjectType.h"
#include "pages/dialogs/ProgBar.h"
#include "pages/dialogs/RecTrn.h"
#include "pages/DialogTestSupport.h"

using namespace DialogTest;

namespace
{
struct ReceiveDialogFixture : ::testing::Test
{
    ReceiveDialogFixture() { dialog.setBounds (0, 64, 1028, 730); }

    MidiCntrState state;
    RecTrn dialog { state };
};

// Pumps messages for up to two seconds until the transfer window is gone. This lets the close
// timer fire without a fixed sleep, and the caller then checks the outcome itself.
void waitForClose (RecTrn& dialog)
{
    const auto end = juce::Time::getMillisecondCounter() + 2000;
    while (dialog.getTransferWindow() != nullptr && juce::Time::getMillisecondCounter() < end)
        pumpMessages (10);
}
} // namespace

TEST (ReceiveDialogLogic, ButtonsToActions)
{
    std::atomic<bool> routing { false };
    ReceiveDialogLogic logic (routing);

    // An ID that is not a type, here EXIT's 1111, yields 0 and opens nothing.
    EXPECT_EQ (logic.chooseType (1111), 0);
    EXPECT_FALSE (logic.cancelPressed()) << "no transfer window yet";

    EXPECT_EQ (logic.chooseType (155), 155);
    EXPECT_TRUE (routing);
    EXPECT_FALSE (logic.exitVisible);
    // cancelPressed only starts the close timer. Routing stays on until closeTimerFired runs.
    EXPECT_TRUE (logic.cancelPressed());
    EXPECT_TRUE (logic.cancelPressed()) << "a second CANCEL restarts the timer";
    logic.closeTimerFired();
    EXPECT_FALSE (routing);
    EXPECT_TRUE (logic.exitVisible);
    EXPECT_FALSE (logic.transferOpen);

    EXPECT_TRUE (logic.exitPressed());
    EXPECT_EQ (logic.resultCode, 1111);
}

TEST_F (ReceiveDialogFixture, EachTypeButtonSetsTheTransferWindowUpForItsRange)
{
    struct Case
    {
        int button;
        const char* from;
        const char* to;
    };
    const Case cases[] = { { 138, "4096", "8191" }, { 155, "4096", "8191" }, { 156, "4096", "8191" } };

    ProgBar* first = nullptr;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.button);
        dialog.getButton (c.button).sendClick();
        auto* bar = dialog.getTransferWindow();
        ASSERT_NE (bar, nullptr);
        if (first == nullptr)
            first = bar;
        EXPECT_EQ (bar, first) << "a second type re-uses the window";
        EXPECT_EQ (bar->getEngine().type, c.button);
        EXPECT_EQ (bar->getTypeLabel().getText(), "Receive " + ObjectType::getName (c.button));
        EXPECT_EQ (bar->getFromField().getText(), c.from);
        EXPECT_EQ (bar->getToField().getText(), c.to);
        EXPECT_EQ (bar->getBounds(), dialog.getLocalBounds());
        EXPECT_TRUE (state.transferRouting);
        EXPECT_FALSE (dialog.getButton (1111).isVisible());
    }
}

TEST_F (ReceiveDialogFixture, CancelClosesTheTransferOnce200msLater)
{
    dialog.getButton (138).sendClick();
    auto* bar = dialog.getTransferWindow();
    bar->getCancelButton().sendClick();
    // Two CANCEL clicks still give one close. After 50 ms the window is still open, because the
    // close waits about 200 ms.
    bar->getCancelButton().sendClick();
    pumpMessages (50);
    EXPECT_NE (dialog.getTransferWindow(), nullptr) << "still open within 200 ms";
    EXPECT_TRUE (state.transferRouting);

    waitForClose (dialog);
    EXPECT_EQ (dialog.getTransferWindow(), nullptr);
    EXPECT_FALSE (state.transferRouting);
    EXPECT_TRUE (dialog.getButton (1111).isVisible());
}

TEST_F (ReceiveDialogFixture, ExitAsksTheOwnerToClose)
{
    ChangeCounter owner;
    dialog.addChangeListener (&owner);
    dialog.getButton (1111).sendClick();
    pumpMessages (10);
    EXPECT_EQ (dialog.getResultCode(), 1111);
    EXPECT_EQ (owner.count, 1);
    dialog.removeChangeListener (&owner);
}

TEST_F (ReceiveDialogFixture, TransmitHandsItsDirectionToEveryType)
{
    // The dialog opened by TRANSMIT DATA sets its transfer window up to transmit
    // whichever type is chosen: the window's texts, and a START that leaves it set up.
    dialog.setDirection (2013);
    const std::pair<int, const char*> types[] = { { 138, "Transmit Programs" }, { 155, "Transmit Multi" }, { 156, "Transmit FX Chains" } };
    for (const auto& [type, text] : types)
    {
        SCOPED_TRACE (type);
        dialog.getButton (type).sendClick();
        auto* bar = dialog.getTransferWindow();
        ASSERT_NE (bar, nullptr);
        EXPECT_EQ (bar->getTypeLabel().getText(), text);
        // START in transmit mode leaves the window set up: START stays visible, and the From field
        // stays editable with its start value.
        bar->getStartButton().sendClick();
        EXPECT_TRUE (bar->getStartButton().isVisible());
        EXPECT_TRUE (bar->getFromField().isEnabled());
        EXPECT_EQ (bar->getFromField().getText(), "4096");
    }
}

TEST_F (ReceiveDialogFixture, DeletingTheDialogDuringATransferHandsTheInputBack)
{
    {
        // The inner scope destroys the dialog while its transfer runs. Its destruction must stop
        // the model's FIFO and clear transferRouting before the checks below.
        RecTrn other (state);
        other.setBounds (0, 64, 1028, 730);
        other.getButton (138).sendClick();
        other.getTransferWindow()->getStartButton().sendClick();
        EXPECT_TRUE (state.model.fifo->running);
    }
    EXPECT_FALSE (state.transferRouting);
    EXPECT_FALSE (state.model.fifo->running);
}
