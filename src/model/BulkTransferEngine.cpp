#include "model/BulkTransferEngine.h"

#include <cmath>

#include "model/ObjectTransferMessages.h"
#include "model/ObjectType.h"
#include "model/RN3Class.h"

namespace
{
using namespace ObjectTransferMessages;

struct RangeLimits
{
    int maxFrom, maxTo; // 0: no limit
};

RangeLimits limitsFor (int type) noexcept
{
    switch (type)
    {
        case ObjectType::programs:
        case ObjectType::multis: return { 8190, 8191 };
        case ObjectType::fxChains: return { 8191, 8192 };
        default: return { 0, 0 };
    }
}
} // namespace

BulkTransferEngine::BulkTransferEngine (RN3Class& m, Sender sender)
    : model (m), fifo (*m.fifo), sendBody (std::move (sender))
{
    fifo.addChangeListener (this);
}

BulkTransferEngine::~BulkTransferEngine()
{
    fifo.removeChangeListener (this);
}

//==============================================================================
void BulkTransferEngine::setUp (int newType, int newDirection, int newForm)
{
    stopped = false;
    form = newForm;
    if (form == readBackForm)
    {
        // The TransferState was filled by the request that asked for the object.
        fieldsVisible = false;
        from = to = 1;
        startVisible = false;
        cancelVisible = false;
        displayChanged();
        return;
    }

    type = newType;
    const auto& info = ObjectType::getInfo (type);
    from = info.firstProposedId;
    to = info.lastProposedId;

    direction = newDirection;
    if (direction == receive)
    {
        showProgress();
        typeLabelText = "Receive " + ObjectType::getName (type);
    }
    else if (direction == transmit)
    {
        typeLabelText = "Transmit " + ObjectType::getName (type);
    }

    fromText = juce::String (from);
    toText = juce::String (to);
    statusText = {};
    displayChanged();
}

void BulkTransferEngine::startPressed()
{
    if (direction == receive)
        startTransfer();
}

void BulkTransferEngine::stop()
{
    stopped = true;
    if (fifo.running)
    {
        fifo.running = false;
        fifo.total = 0;
        fifo.partBuffer.reset();
    }
}

int BulkTransferEngine::readFieldNumber (const juce::String& text)
{
    auto p = text.getCharPointer();
    while (*p == ' ' || *p == '\t')
        ++p;

    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = *p++ == '-';

    // Typed IDs are small; a longer run of digits stops growing instead of overflowing.
    int64_t value = 0;
    while (*p >= '0' && *p <= '9')
    {
        value = juce::jmin ((int64_t) 999999999, value * 10 + (*p - '0'));
        ++p;
    }
    return (int) (negative ? -value : value);
}

void BulkTransferEngine::startTransfer()
{
    progressBounds.setWidth (1);

    from = readFieldNumber (fromText);
    to = readFieldNumber (toText);

    const auto limits = limitsFor (type);
    if (limits.maxFrom != 0)
    {
        from = juce::jmin (from, limits.maxFrom);
        to = juce::jmin (to, limits.maxTo);
    }
    from = juce::jmax (1, from);
    to = juce::jmax (to, from);

    fromText = juce::String (from);
    toText = juce::String (to);
    fieldsEnabled = false;
    cancelBounds = { 690, 340, 90, 30 };
    startVisible = false;
    displayChanged();

    fifo.running = true;
    fifo.currentId = from;
    fifo.type = type;
    fifo.offset = 0;
    fifo.firstId = from;
    fifo.lastId = to;
    fifo.mode = TransferState::receiveRange;

    requestObject (type, from);
}

void BulkTransferEngine::requestObject (int objectType, int id)
{
    if (! fifo.running)
        return;

    if (id > fifo.lastId)
    {
        if (! queuedMultiIds.isEmpty())
        {
            requestNextMultiInfo();
        }
        else
        {
            fifo.endTransfer();
            finishTransfer();
        }
        return;
    }

    send (buildObjectRequest (objectType, id));
}

void BulkTransferEngine::requestPart (int offset, int length)
{
    fifo.offset = offset;
    const auto request = buildPartRequest (fifo.type, fifo.currentId, offset, length);
    showProgress();
    send (request);
}

//==============================================================================
void BulkTransferEngine::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != &fifo || stopped)
        return;

    // Copied under the lock (the MIDI input may replace the reply meanwhile) and marked
    // read, so a further callback before the next reply decodes nothing.
    const auto reply = fifo.takeWaitingReply();
    if (reply.getSize() > 0)
        handleReply (reply);
}

void BulkTransferEngine::handleReply (const juce::MemoryBlock& message)
{
    const auto* m = static_cast<const juce::uint8*> (message.getData());
    const auto length = message.getSize();
    if (length < 6)
        return;

    const int command = m[4];
    if (command == objectTransfer || command == objectTransferAlt)
    {
        handleObjectReply (message);
        return;
    }

    // Acknowledgements of the spool (never active) and requests change nothing.
    if (length < 12 || m[10] != modeData || length == 12)
        return;

    if (m[7] == storedObjectAddress && command == editMulti && m[8] == 51)
    {
        {
            const juce::ScopedLock sl (fifo.getLock());
            model.multiInfo.storeReceivedObject (message);
        }
        statusText = "Receiving ID#: " + juce::String ((m[5] & 0x7F) * 128 + (m[6] & 0x7F));
        displayChanged();
        requestNextMultiInfo();
    }
    // Other edit messages are dropped while a transfer has the input.
}

void BulkTransferEngine::handleObjectReply (const juce::MemoryBlock& message)
{
    const auto* m = static_cast<const juce::uint8*> (message.getData());
    switch (m[5])
    {
        case dataPart: handleObjectData (message); break;
        case nack: getNackText (m[5]); break; // the reply kind stands for the reason
        case objectInfo: handleObjectInfo (message); break;
        default: break; // acknowledgements: the spool is never active
    }
}

juce::String BulkTransferEngine::getNackText (int code)
{
    const auto text = ObjectTransferMessages::getNackText (code);
    if (code == 3 && fifo.running)
        dropCurrentObject();
    return text;
}

void BulkTransferEngine::dropCurrentObject()
{
    objectName = {};
    // Only a range receive empties the plug-in's copy: the read-back after a store
    // keeps the slot as it was, so a store that failed loses nothing the player had.
    auto* store = fifo.mode == TransferState::receiveRange ? storeFor (fifo.type) : nullptr;
    if (store != nullptr)
    {
        const juce::ScopedLock sl (fifo.getLock());
        store->removeObject (fifo.currentId);
    }
    showProgress();
    ++fifo.currentId;
    requestObject (fifo.type, fifo.currentId);
}

void BulkTransferEngine::handleObjectInfo (const juce::MemoryBlock& message)
{
    const auto info = readObjectInfo (message);
    if (! info)
        return;

    fifo.type = info->type;
    fifo.currentId = info->id;
    fifo.size = info->size;

    objectName = info->name;
    nameBlock.replaceAll (objectName.toRawUTF8(), (size_t) objectNameLength);
    fifo.partBuffer.reset();

    if (fifo.mode != TransferState::receiveRange && fifo.mode != TransferState::receiveOne)
        return;

    fifo.total = fifo.size;

    // An empty object has no parts to ask for: it ends its ID as a NACK does.
    if (fifo.total <= 0)
    {
        dropCurrentObject();
        return;
    }

    requestPart (0, juce::jmin (fifo.size, maxPartLength));
}

void BulkTransferEngine::handleObjectData (const juce::MemoryBlock& message)
{
    auto part = readDataPart (message);
    if (! part)
        return; // too short for its own fields

    fifo.type = part->type;
    fifo.currentId = part->id;
    fifo.offset = part->offset;
    fifo.size = part->length;

    const int total = fifo.total;
    if (total == 0)
        return; // no object under way

    juce::MemoryBlock object;
    if ((int64_t) part->data.getSize() < total)
    {
        // The object comes in parts: keep what was asked for, never more than the total.
        const auto taken = juce::jmin ((size_t) juce::jmax (0, fifo.size), part->data.getSize());
        if (taken == 0)
        {
            dropCurrentObject(); // a part that brings nothing would be asked for again and again
            return;
        }

        fifo.partBuffer.append (part->data.getData(), taken);
        if (fifo.partBuffer.getSize() > (size_t) total)
            fifo.partBuffer.setSize ((size_t) total);

        const int received = (int) fifo.partBuffer.getSize();
        if (received < total)
        {
            requestPart (received, juce::jmin (maxPartLength, total - received));
            return;
        }
        object = fifo.partBuffer;
    }
    else
    {
        object = std::move (part->data);
    }

    storeObject (fifo.type, fifo.currentId, object);

    if (fifo.mode == TransferState::receiveRange)
    {
        ++fifo.currentId;
        requestObject (fifo.type, fifo.currentId);
    }
    else if (fifo.mode == TransferState::receiveOne)
    {
        fifo.running = false;
        fifo.total = 0;
        fifo.setStateCodeAndNotify (FIFO_Class::transferEnded);
    }
}

ObjectStore* BulkTransferEngine::storeFor (int objectType) const
{
    switch (objectType)
    {
        case ObjectType::intonationTables:
        case ObjectType::songs:
        case ObjectType::keyMaps:
        case ObjectType::programs:
        case ObjectType::algorithms:
        case ObjectType::multis:
        case ObjectType::fxChains:
        case ObjectType::samples:
        case ObjectType::shiftPatterns:
        case ObjectType::velocityPatterns:
        case ObjectType::arpeggiator: return model.getStore (objectType);
        default: return nullptr;
    }
}

void BulkTransferEngine::storeObject (int objectType, int id, const juce::MemoryBlock& object)
{
    // An object that falls short of the announced length by more than a byte is not kept.
    if ((int64_t) fifo.size - (int64_t) object.getSize() > 1)
        return;

    if (objectType == ObjectType::algorithms)
        nameBlock.reset();

    if (auto* store = storeFor (objectType))
    {
        // The store itself refuses an ID it could not read back (no tag of its own or
        // of the next ID, as for the last ID of a bank).
        const juce::ScopedLock sl (fifo.getLock());
        store->replaceObjectJoined (id, object, nameBlock);
    }

    if (objectType == ObjectType::multis)
        queuedMultiIds.add (id);
}

void BulkTransferEngine::requestNextMultiInfo()
{
    if (queuedMultiIds.isEmpty())
    {
        fifo.endTransfer();
        finishTransfer();
        return;
    }

    const int n = queuedMultiIds.removeAndReturn (0);
    send (buildEditRequest (n, editMulti, n == 0 ? 0 : storedObjectAddress, 51, 0));
}

void BulkTransferEngine::finishTransfer()
{
    fifo.endTransfer();
    fifo.currentId = 0;

    // Last: the owner may delete the engine when it hears of the end.
    if (onFinished)
        onFinished();
}

void BulkTransferEngine::showProgress()
{
    auto width = (double) (fifo.currentId - from) * barWidth / (double) (to - from);
    if (width < 0)
        width = 1;
    progressBounds = { barX, barY, std::isfinite (width) ? (int) width : 0, 24 };

    if (objectName.isNotEmpty())
        statusText = "Receiving ID#: " + juce::String (fifo.currentId) + " " + objectName;
    else
        statusText = "Checking...  ID#: " + juce::String (fifo.currentId);

    displayChanged();
}

//==============================================================================
void BulkTransferEngine::send (const juce::MemoryBlock& body)
{
    if (sendBody)
        sendBody (body);
}

void BulkTransferEngine::displayChanged()
{
    if (onDisplayChanged)
        onDisplayChanged();
}
