// The gallery's pictures of the dialogs: the receive dialog, the transfer window in the
// middle of a receive, the rename box and the write dialog.
#include "GallerySupport.h"

#include "core/MidiCntrState.h"
#include "pages/dialogs/ProgBar.h"
#include "pages/dialogs/RecTrn.h"
#include "pages/dialogs/RenameCnt.h"
#include "pages/dialogs/WriteSnd.h"
#include "platform/SimulatedObjectBank.h"

namespace
{
using Bytes = std::vector<juce::uint8>;

// The first byte of each simulated message is dropped before it reaches the engine. A 10-byte
// message hands 9 bytes to handleReply, so every message must hold at least one byte.
void reply (ProgBar& bar, const Bytes& message)
{
    bar.getEngine().handleReply (juce::MemoryBlock (message.data() + 1, message.size() - 1));
}

// The name's bytes without the terminating null.
Bytes nameOf (const char* name) { return Bytes (name, name + strlen (name)); }

bool renderDialogs (const juce::File& dir, MidiCntrState& state)
{
    using namespace GallerySupport;
    bool ok = true;

    {
        RecTrn dialog (state);
        dialog.setSize (1028, 666);
        ok = save (dialog, dir, "dialogs-receive") && ok;
    }

    {
        // Programs 4096-4100: 4096 received, 4097 answered with a NACK, 4098 under way.
        RecTrn dialog (state);
        dialog.setSize (1028, 666);
        // Opening the transfer window from button 138 and starting a range lets the replies below
        // be taken as its progress.
        dialog.getButton (138).sendClick();
        auto& bar = *dialog.getTransferWindow();
        bar.getFromField().setText ("4096", false);
        bar.getToField().setText ("4100", false);
        bar.getStartButton().sendClick();
        const Bytes data (300, 0x11);
        // Each object gets its info, then 300 bytes of data. The NACK for 4097 and the info for
        // 4098 leave the transfer visibly mid-way.
        reply (bar, SimulatedObjectBank::objectInfoReply (138, 4096, 300, nameOf ("Concert Grand")));
        reply (bar, SimulatedObjectBank::dataReply (138, 4096, 0, data, 300));
        reply (bar, SimulatedObjectBank::nackReply (138, 4097, 3));
        reply (bar, SimulatedObjectBank::objectInfoReply (138, 4098, 300, nameOf ("Warm Strings")));
        ok = save (dialog, dir, "dialogs-transfer") && ok;
        // The engine is stopped and routing cleared because the state is shared with the renders
        // that follow.
        bar.getEngine().stop();
        state.transferRouting = false;
    }

    {
        Sheet sheet (300, 110);
        sheet.caption (20, 10, "RenameCnt");
        sheet.own (new RenameCnt (20, 40, "Stage Grand"));
        ok = save (sheet, dir, "dialogs-rename") && ok;
    }

    {
        const int programId = [&state]
        {
            // The id list is read under the state's lock. When the list is empty, program 1 is
            // used.
            const juce::ScopedLock sl (state.lock);
            const auto ids = state.model.programBank->store.getIdList (4, 0);
            return ids.isEmpty() ? 1 : ids[0];
        }();
        WriteSnd dialog (state, 11, programId, 0);
        dialog.open (1028, 730, 20);
        ok = save (dialog, dir, "dialogs-write") && ok;
        // The rename box is opened on the same write dialog, which gives a second picture of it.
        dialog.openRenameBox();
        ok = save (dialog, dir, "dialogs-write-rename") && ok;
    }
    return ok;
}

const GallerySupport::Register reg { "dialogs", &renderDialogs };
} // namespace
