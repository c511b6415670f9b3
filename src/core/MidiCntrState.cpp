/*
 * Runs the engine state's start-up and shut-down and holds the queues by which work crosses
 * threads: StateCodes, notices and ParameterEvents for the editor's listeners, (position, value)
 * pairs and a change message for the host, host changes run inline or on a queue thread, and
 * timestamped host-bound MIDI. Each queue changes under the re-entrant lock. WholeChange scopes
 * are counted per thread, so only the outermost opening one brackets its host changes with
 * markers.
 */
#include "core/MidiCntrState.h"

#include "model/ParameterNames.h"
#include "model/UserBankFiles.h"
#include "platform/PlatformClock.h"
#include "widgets/ControlEvent.h"

namespace
{
// Room reserved for the host-bound MIDI buffer and its trimming copy, and how long a queued host
// message stays.
constexpr int hostMidiReserveBytes = 64 * 1024;
constexpr uint32_t hostMidiKeepMs = 500;

/** Keeps a queue that nobody drains from growing without bound: drops the oldest quarter. */
template <typename T>
void dropOldestWhenFull (juce::Array<T>& queue, int limit)
{
    // With limit 4096 a full queue loses its 1024 oldest entries, leaving 3072 before the add.
    if (queue.size() >= limit)
        queue.removeRange (0, limit / 4);
}

/** What the player is told when a user bank file could not be read. */
juce::String rejectedBankNotice (const juce::File& file, const juce::File& keptAs)
{
    if (keptAs == juce::File())
        return file.getFileName() + " unreadable: it could not be kept aside";

    return file.getFileName() + " unreadable: kept as " + keptAs.getFileName();
}
} // namespace

MidiCntrState::MidiCntrState (ModuleKind module)
    : handlerComp (std::make_unique<HandlerComp>()),
      parameterTable (module)
{
    // Room reserved ahead so that posting from the audio thread does not allocate.
    stateCodes.ensureStorageAllocated (maxQueuedWithoutListener);
    parameterEvents.ensureStorageAllocated (maxQueuedWithoutListener);
    hostChangePositions.ensureStorageAllocated (1024);
    hostChangeValues.ensureStorageAllocated (1024);
    hostMidiOut.ensureSize (hostMidiReserveBytes);
    hostMidiScratch.ensureSize (hostMidiReserveBytes);

    // The host asks for value texts from its own threads; object names are read under the lock.
    model.setStoreLock (&lock);

    // init runs before the host change queue exists, so host changes made during start-up take the
    // inline branch of sendHostChange.
    init();

    hostChangeQueue = std::make_unique<HostChangeQueue> ([this] (const HostChange* changes, int count)
                                                         { handleHostChanges (changes, count); });
    hostChangeQueue->start();
}

MidiCntrState::~MidiCntrState()
{
    // Changes the host made before still go out while the ports stand.
    hostChangeQueue->stop();

    loadSaveSettings (1);
    saveUserBanks();

    // An input callback reads the port controller: the inputs are closed first, which
    // waits for a callback in progress, and only then is the controller released.
    if (ports != nullptr)
        ports->closeInputs();
    ports.reset();
    handlerComp.reset();
    spoolMem[0].reset();
    spoolMem[1].reset();
}

void MidiCntrState::init()
{
    for (int ch = 0; ch < 16; ++ch)
    {
        // Each of the sixteen channels gets its entries here, and loadChannelProgram below then
        // sets each channel's program.
        channelProgram.add (-1);
        instrumentBank.add (0);
        instrumentProgram.add (0);
        lastInstrumentProgram.add (0);
    }

    loadSaveSettings (0);

    // The settings file is read first, the start-up entries are appended after what it holds, and
    // a MIDI channel setting outside 1..16 becomes 1.
    for (int i = 0; i < SettingsList::appendedAtStartUp; ++i)
        settings.add ("0");

    if (const auto channel = settings.getNumber (SettingsList::midiChannel); channel < 1 || channel > 16)
        settings.setEntry (SettingsList::midiChannel, "1");

    currentChannel = 1;

    spoolMem[0] = std::make_unique<Spool_Mem>();
    spoolMem[1] = std::make_unique<Spool_Mem>();

    // For each listed bank type, a file that loadObjectBank rejects yields where it was kept
    // aside, and the player gets a notice.
    for (int type : { ObjectType::programs, ObjectType::multis, ObjectType::fxChains, ObjectType::fxChains })
        if (const auto keptAs = model.loadObjectBank (type))
            postNotice (rejectedBankNotice (getUserBankFile (type), *keptAs));

    {
        // Taken because host threads read object names under this lock.
        const juce::ScopedLock sl (lock);
        model.editedMulti->loadFromData (model.setupBank->store.extractObject (1));
    }

    // Every channel starts with program 1; nothing goes to the instrument.
    for (int ch = 0; ch < 16; ++ch)
        loadChannelProgram (1, ch);

    openSavedPorts();
}

//==============================================================================
void MidiCntrState::notifyStateListeners()
{
    // Runs backwards, so a listener that removes itself during its callback does not cause the
    // next one to be skipped. The callers hold the re-entrant lock, so a listener may post on the
    // same thread.
    for (int i = stateListeners.size(); --i >= 0;)
        stateListeners.getUnchecked (i)->stateChanged();
}

void MidiCntrState::postStateCode (int code)
{
    const juce::ScopedLock sl (lock);

    // The queue is capped only while no listener drains it.
    if (stateListeners.isEmpty())
        dropOldestWhenFull (stateCodes, maxQueuedWithoutListener);

    stateCodes.add (code);
    notifyStateListeners();
}

void MidiCntrState::postNotice (const juce::String& text)
{
    const juce::ScopedLock sl (lock);
    notices.add (text);
    notifyStateListeners();
}

void MidiCntrState::postParameterEvent (int position, int value)
{
    const juce::ScopedLock sl (lock);

    if (stateListeners.isEmpty())
        dropOldestWhenFull (parameterEvents, maxQueuedWithoutListener);

    parameterEvents.add (ControlEvent::parameterEvent (position, value));
    notifyStateListeners();
}

void MidiCntrState::queueHostParameterChange (int position, int value)
{
    {
        // The pair is stored under the lock, and the change message goes out after the lock is
        // released; once the destructor has reset handlerComp, no change message is sent.
        const juce::ScopedLock sl (lock);
        hostChangePositions.add (position);
        hostChangeValues.add (value);
    }

    if (handlerComp != nullptr)
        handlerComp->sendChangeMessage();
}

//==============================================================================
namespace
{
/** How many changes as a whole this thread is inside. */
thread_local int wholeChangeDepth = 0;
} // namespace

// Only the outermost opening scope marks, so a nested WholeChange on the same thread queues
// nothing. The begin marker is queued before the depth rises, and the end marker after it falls.
MidiCntrState::WholeChange::WholeChange (MidiCntrState& s, bool opens)
    : state (s), marked (opens && wholeChangeDepth == 0)
{
    if (marked)
        state.queueHostParameterChange (wholeChangeBegins, 0);
    ++wholeChangeDepth;
}

MidiCntrState::WholeChange::~WholeChange()
{
    --wholeChangeDepth;
    if (marked)
        state.queueHostParameterChange (wholeChangeEnds, 0);
}

bool MidiCntrState::isInsideWholeChange() noexcept
{
    return wholeChangeDepth > 0;
}

bool MidiCntrState::reportsEachValue() const noexcept
{
    // Inside a change as a whole, values are reported one by one only when the host will not
    // reread them all afterwards.
    return wholeChangeDepth == 0 || ! hostRereadsWholeChanges.load();
}

//==============================================================================
void MidiCntrState::sendHostChange (const HostChange& change)
{
    // Off the message thread the change is pushed, and the queue's thread carries changes out in
    // push order.
    if (juce::MessageManager::existsAndIsCurrentThread() || hostChangeQueue == nullptr)
        handleHostChanges (&change, 1);
    else
        hostChangeQueue->push (change);
}

void MidiCntrState::handleHostChanges (const HostChange* changes, int count)
{
    // The sends first, so that the instrument's messages never wait for the lock that
    // the posts take.
    for (int i = 0; i < count; ++i)
    {
        const auto& c = changes[i];
        // A negative position carries no parameter, and numBytes 0 carries no raw message.
        if (c.position >= 0)
            sendParameter (c.position, c.value, c.latencyMs, c.sampleRate, c.time);

        if (c.numBytes > 0 && ports != nullptr)
        {
            juce::MidiBuffer buffer;
            buffer.addEvent (c.bytes, c.numBytes, 0);
            ports->sendNow (buffer, c.time);
        }
    }

    for (int i = 0; i < count; ++i)
    {
        const auto& c = changes[i];
        if (c.postsStateCode)
            postStateCode (c.stateCode);
        if (c.position >= 0)
            postParameterEvent (c.position, c.value);
    }
}

bool MidiCntrState::waitForHostChanges (int timeoutMs) const
{
    return hostChangeQueue == nullptr || hostChangeQueue->waitUntilHandled (timeoutMs);
}

//==============================================================================
void MidiCntrState::queueHostMidi (const juce::MidiMessage& message)
{
    const juce::ScopedLock sl (lock);
    const auto now = PlatformClock::millisecondCounter();
    // The millisecond counter is stored in the event's sample position, and every add drops what
    // is older than 500 ms.
    hostMidiOut.addEvent (message, (int) now);
    trimHostMidi (now);
}

void MidiCntrState::trimHostMidi (uint32_t now)
{
    // Ages are taken in unsigned arithmetic so that the counter's wrap cannot keep
    // stale events for ever.
    bool anyStale = false;
    // A first pass only looks for a stale event, so when nothing is stale nothing is copied.
    for (const auto meta : hostMidiOut)
        if (now - (uint32_t) meta.samplePosition > hostMidiKeepMs)
        {
            anyStale = true;
            break;
        }

    if (! anyStale)
        return;

    hostMidiScratch.clear();
    // With now 5, a stamp of 0xFFFFFFF0 has an age of 21 and is kept across the wrap, while a
    // stamp 600 ms old is dropped. The kept events go into the reserved scratch buffer, which then
    // trades places with the queue.
    for (const auto meta : hostMidiOut)
        if (now - (uint32_t) meta.samplePosition <= hostMidiKeepMs)
            hostMidiScratch.addEvent (meta.data, meta.numBytes, meta.samplePosition);

    hostMidiOut.swapWith (hostMidiScratch);
}

namespace
{
int statusFor (int type, int channel) noexcept
{
    // Channels 1..16 go into the low nibble, so 0x90 on channel 10 gives 0x99. Channel 0 leaves
    // the bare type, the same as channel 1.
    return channel == 0 ? type : (type | (channel - 1));
}
} // namespace

void MidiCntrState::queueHostPolyPressure (int channel, int note, int value)
{
    // A note or value with bit 7 set is rejected rather than masked, as is a channel above 16.
    if (channel > 16 || (note & 0x80) != 0 || (value & 0x80) != 0)
        return;
    queueHostMidi (juce::MidiMessage (statusFor (0xA0, channel), note & 0xFF, value & 0xFF));
}

void MidiCntrState::queueHostChannelPressure (int channel, int value)
{
    if (channel > 16)
        return;
    // Here the value is masked to 7 bits instead of being rejected.
    queueHostMidi (juce::MidiMessage (statusFor (0xD0, channel), value & 0x7F));
}

void MidiCntrState::queueHostPitchBend (int channel, int value)
{
    if (channel > 16)
        return;
    // The 14-bit bend goes out low 7 bits first, so 8192 gives bytes 0 and 64.
    queueHostMidi (juce::MidiMessage (statusFor (0xE0, channel), value & 0x7F, (value >> 7) & 0x7F));
}

void MidiCntrState::queueHostNoteOff (int channel, int note)
{
    if (channel > 16 || (note & 0x80) != 0)
        return;
    queueHostMidi (juce::MidiMessage (statusFor (0x80, channel), note & 0xFF, 0));
}

void MidiCntrState::queueHostNoteOn (int channel, int note, int velocity)
{
    if (channel > 16 || (note & 0x80) != 0 || (velocity & 0x80) != 0)
        return;
    queueHostMidi (juce::MidiMessage (statusFor (0x90, channel), note & 0xFF, velocity & 0xFF));
}

void MidiCntrState::resetKeysAndHostQueue()
{
    const juce::ScopedLock sl (lock);
    hostMidiOut.clear();
}

//==============================================================================
void MidiCntrState::addStateListener (stateListener* listener)
{
    const juce::ScopedLock sl (lock);
    if (listener != nullptr && ! stateListeners.contains (listener))
        stateListeners.add (listener);
}

void MidiCntrState::removeStateListener (stateListener* listener)
{
    const juce::ScopedLock sl (lock);
    stateListeners.removeFirstMatchingValue (listener);
}

//==============================================================================
juce::String MidiCntrState::getParameterLabel (int p)
{
    if (p < 0 || p >= ParameterTable::columnSize)
        return {};

    const auto& table = parameterTable;
    // Kinds 15, 16 and 19 look up a fixed name by the number stored in the name column, and the
    // kinds not handled give an empty label.
    switch (table.kind[p])
    {
        case 15: return getZoneParameterName (table.name[p].getIntValue());
        case 16: return getEqCompParameterName (table.name[p].getIntValue());
        case 19: return getMultiParameterName (table.name[p].getIntValue());
        case 17:
        {
            juce::String assigned;
            {
                // The assigned name is copied under the lock because channel controller assignment
                // can rewrite it from any thread. An empty name gives "MIDI n", for example "MIDI
                // 74".
                const juce::ScopedLock sl (lock);
                assigned = table.name[p];
            }
            return assigned.isNotEmpty() ? assigned : "MIDI " + juce::String (table.number[p]);
        }
        default: return {};
    }
}

juce::String MidiCntrState::getHostParameterName (int p)
{
    if (p < 0 || p >= ParameterTable::columnSize)
        return {};

    const auto& table = parameterTable;
    // Channels are stored 0-based and shown 1-based: kind 24 on channel 0 gives "Pitch Wheel
    // Ch.1", and kind 26 with number 59 on channel 2 gives "AfterTch.3 Nt 60".
    const auto channelNumber = juce::String ((int) table.channel[p] + 1);

    switch (table.kind[p])
    {
        case 15:
        case 17: return getParameterLabel (p) + " Ch." + channelNumber;
        case 16:
        case 19: return getParameterLabel (p);
        case 24: return "Pitch Wheel Ch." + channelNumber;
        case 25: return "Channel " + channelNumber + " Pressure";
        case 26: return "AfterTch." + channelNumber + " Nt " + juce::String (table.number[p] + 1);
        default: return {};
    }
}
