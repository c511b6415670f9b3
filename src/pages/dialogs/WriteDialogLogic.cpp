/*
 * Holds the write dialog's data and sends its requests through the controller state. The
 * constructor reads the shown object's name and categories from the program or setup store under
 * the state lock. open picks the first free user ID as the destination and asks for the edit
 * buffer, and write sends the store or the channel write. startReadBack requests the stored
 * object, and readBackEnded posts the event that reports it. Events queue in pendingEvents and are
 * announced through onEventPosted.
 */
#include "pages/dialogs/WriteDialogLogic.h"

#include "core/MidiCntrState.h"
#include "model/ObjectNames.h"
#include "model/ObjectTransferMessages.h"
#include "model/ObjectType.h"
#include "widgets/ControlEvent.h"

namespace
{
ObjectStore& storeOf (MidiCntrState& state, int editKind)
{
    // Multis live in the setup bank's store; every other kind, programs included, uses the program
    // bank's store.
    return editKind == WriteDialogLogic::multiKind ? state.model.setupBank->store : state.model.programBank->store;
}

constexpr int lastUserId = 8191;
} // namespace

// The channel is clamped into 0..15, so 20 becomes 15 and -1 becomes 0.
WriteDialogLogic::WriteDialogLogic (MidiCntrState& s, int kind, int objectId, int ch)
    : state (s), editKind (kind), channel (juce::jlimit (0, 15, ch)), store (storeOf (s, kind))
{
    // For multis, objectId is ignored in favour of the model's current multi.
    const auto shown = editKind == multiKind ? state.model.currentMultiId : objectId;
    destination = shown;

    const juce::ScopedLock sl (state.lock);
    category = store.getCategory (shown);
    subcategory = store.getSubcategory (shown);
    name = store.getName (shown);
    categoryText = store.getCategoryText (shown);
}

juce::String WriteDialogLogic::cleanName (const juce::String& text)
{
    juce::String result;
    auto p = text.getCharPointer();
    // The loop stops at nameLength or at the end of the text, whichever comes first; a
    // 20-character name keeps its first 16.
    for (int i = 0; i < nameLength && ! p.isEmpty(); ++i)
    {
        const auto c = p.getAndAdvance();
        // The store message carries 7-bit characters from 20 up; the others go as blanks.
        result += (c >= 20 && c < 128) ? c : (juce::juce_wchar) ' ';
    }
    // A short name is filled with blanks, so "Pad" becomes "Pad" followed by 13 blanks.
    return result.paddedRight (' ', nameLength);
}

int WriteDialogLogic::findFreeUserId() const
{
    const juce::ScopedLock sl (state.lock);
    for (int id = ObjectType::firstUserId; id <= lastUserId; ++id)
        if (store.getObjectSize (id) < 21)
            return id;
    return ObjectType::firstUserId;
}

void WriteDialogLogic::open (int newMode)
{
    mode = newMode;
    // The destination set by the constructor is replaced by the first free user slot; a list
    // choice can change it again.
    destination = findFreeUserId();

    using namespace ObjectTransferMessages;
    if (editKind == programKind)
        state.sendSysExBody (buildEditRequest (0, editProgram, channel, 4, 0));
    else if (editKind == multiKind)
        state.sendSysExBody (buildEditRequest (0, editMulti, 0, 51, 0));
}

bool WriteDialogLogic::write()
{
    const auto cleaned = cleanName (name);
    // Only store mode leads to a read-back. Writing to a channel sends the program and returns
    // false, and any other mode and kind sends nothing.
    if (mode == storeMode && editKind == programKind)
    {
        state.sendStoreUnderId (ObjectTransferMessages::editProgram, destination, channel, cleaned);
        return true;
    }
    if (mode == storeMode && editKind == multiKind)
    {
        state.sendStoreUnderId (ObjectTransferMessages::editMulti, destination, 0, cleaned);
        return true;
    }
    if (mode == writeToChannelMode && editKind == programKind)
        state.sendProgramToChannel (destination, channel, cleaned);
    return false;
}

int WriteDialogLogic::startReadBack()
{
    const auto isProgram = editKind == programKind;
    // The flag is set before the request leaves, so an end reported for this request is counted by
    // readBackEnded.
    readingBack = true;
    state.requestObjectDump (isProgram ? ObjectTransferMessages::editProgram : ObjectTransferMessages::editMulti, destination);
    return isProgram ? ObjectType::programs : ObjectType::multis;
}

bool WriteDialogLogic::readBackEnded()
{
    // Only the read-back's own end counts: a NACK closes the read-back before its end is
    // heard, and the dialog then stays open rather than report a store that failed.
    if (! readingBack)
        return false;

    readingBack = false;
    postEvent (26, editKind, destination);
    return true;
}

void WriteDialogLogic::setName (const juce::String& text)
{
    name = cleanName (text);
}

void WriteDialogLogic::chooseCategory (int c)
{
    // Values below 1, such as a dismissed menu, are ignored, and multis have no categories here.
    if (c < 1 || editKind != programKind)
        return;

    category = c;
    categoryText = getProgramCategoryName (c);
    // A new main category clears the subcategory; only the category parameter is sent.
    subcategory = 0;
    state.sendCategoryParameter (channel, 0, c);
}

void WriteDialogLogic::chooseSubcategory (int s)
{
    if (s < 1 || editKind != programKind)
        return;

    subcategory = s;
    state.sendCategoryParameter (channel, 1, s);
}

void WriteDialogLogic::listEvent (int64_t event)
{
    const auto kind = ControlEvent::kind (event);
    const auto id = ControlEvent::value (event);
    // Only kinds 7 and 14 with a positive value move the destination; every other event is
    // ignored.
    if ((kind == 7 || kind == 14) && id > 0)
        destination = id;
}

void WriteDialogLogic::cancel()
{
    postEvent (13, 0, 0);
}

void WriteDialogLogic::postEvent (int kind, int sub, int value)
{
    // Only the kind, sub and value fields are set in the packed word; the other two go in as 0.
    pendingEvents.add (ControlEvent::pack (kind, 0, sub, 0, value));
    if (onEventPosted)
        onEventPosted();
}
