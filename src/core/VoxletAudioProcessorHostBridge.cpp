// What passes between the host and the rest of the system through the processor:
// processBlock, the MIDI exchange, and the parameter paths in both directions.
#include "core/VoxletAudioProcessor.h"

#include <cmath>
#include <optional>

#include "core/HostMidiExchange.h"
#include "platform/PlatformClock.h"

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
/** The host's sample rate cut to a whole number, as timed sends are scheduled at. */
double sendRate (const MidiCntrState& state)
{
    // Truncates toward zero: 44100.7 gives 44100.0.
    return (double) (int) state.sampleRate;
}

int currentLatency (const MidiCntrState& state)
{
    return state.getCurrentLatency();
}

/** How often the open gestures are looked at for a rest. */
constexpr int restLookMs = 100;
} // namespace

// Each block follows a changed host rate, then sends the MIDI clock, then swaps MIDI with the host
// and clears the outputs that have no input. Last, it records the transport for the next block.
void VoxletAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto n = buffer.getNumSamples();

    // A rate of 0 leaves the index alone, and so does the same whole rate: 96000.4 counts as
    // 96000.
    if (auto rate = (int) getSampleRate(); rate > 0 && rate != (int) cntrState.sampleRate)
        updateSampleRateIndex (rate);
    cntrState.blockSize = n;

    // The clock runs before the transport is read below, so it works from the previous block's
    // positionInfo. On the first block that is the default set in the constructor.
    runClockStep (n);
    exchangeHostMidi (midi, n);

    // No sound of its own: outputs without a matching input are cleared.
    for (auto ch = getTotalNumInputChannels(); ch < getTotalNumOutputChannels(); ++ch)
        buffer.clear (ch, 0, n);

    // The clock of the next block works from the transport as reported now.
    bool havePosition = false;
    // Fields the host leaves out fall back to fixed values. The time signature and loop points
    // keep resetToDefault's values when absent.
    if (auto* head = getPlayHead())
    {
        if (const auto position = head->getPosition())
        {
            positionInfo.resetToDefault();
            positionInfo.bpm = position->getBpm().orFallback (120.0);
            if (const auto sig = position->getTimeSignature())
            {
                positionInfo.timeSigNumerator = sig->numerator;
                positionInfo.timeSigDenominator = sig->denominator;
            }
            positionInfo.timeInSamples = position->getTimeInSamples().orFallback (0);
            positionInfo.timeInSeconds = position->getTimeInSeconds().orFallback (0.0);
            positionInfo.editOriginTime = position->getEditOriginTime().orFallback (0.0);
            positionInfo.ppqPosition = position->getPpqPosition().orFallback (0.0);
            positionInfo.ppqPositionOfLastBarStart = position->getPpqPositionOfLastBarStart().orFallback (0.0);
            positionInfo.frameRate = position->getFrameRate().orFallback (juce::AudioPlayHead::FrameRate());
            positionInfo.isPlaying = position->getIsPlaying();
            positionInfo.isRecording = position->getIsRecording();
            positionInfo.isLooping = position->getIsLooping();
            if (const auto loop = position->getLoopPoints())
            {
                positionInfo.ppqLoopStart = loop->ppqStart;
                positionInfo.ppqLoopEnd = loop->ppqEnd;
            }
            havePosition = true;
        }
    }

    // With no play head or no position, the clock works from 120 bpm, 4/4 and 24 fps pulled down.
    if (! havePosition)
        setDefaultPosition (positionInfo);
}

// Takes processorLock, the same lock exchangeHostMidi takes. While the output port is closed or
// missing, generate is not called at all.
void VoxletAudioProcessor::runClockStep (int numSamples)
{
    const juce::ScopedLock sl (processorLock);
    auto* ports = cntrState.ports.get();

    if (ports == nullptr || ! ports->outputOpen.load())
        return;

    clockGenerator.generate (positionInfo, &clockBuffer, numSamples, cntrState.sampleRate);

    if (! clockBuffer.isEmpty())
    {
        // enabled is refreshed from clockOutput only when clock events came out. The buffer is
        // cleared whether or not it was sent, so nothing carries into the next block.
        clockGenerator.enabled = cntrState.clockOutput;
        if (clockGenerator.enabled)
            ports->sendWithLatency (clockBuffer, currentLatency (cntrState), sendRate (cntrState));
        clockBuffer.clear();
    }
}

// Every host event is translated for the state. Under VST2 with hostToInstrument set, the event
// also goes straight to the instrument port. The host's buffer is then refilled with the events
// queued in hostMidiOut.
void VoxletAudioProcessor::exchangeHostMidi (juce::MidiBuffer& midi, int numSamples)
{
    const juce::ScopedLock sl (processorLock);
    const bool passToInstrument = getModule() == ModuleKind::vst2 && cntrState.hostToInstrument;

    for (const auto meta : midi)
    {
        const auto message = meta.getMessage();

        if (passToInstrument)
        {
            // Only bank select and modulation among the controllers reach the instrument.
            const bool otherController = message.isController() && message.getControllerNumber() != 0
                                         && message.getControllerNumber() != 1 && message.getControllerNumber() != 32;
            if (! otherController)
                passHostEventToInstrument (message, meta.samplePosition);
        }

        HostMidiExchange::translateHostMidiEvent (cntrState, message);
    }

    // The host's input events are removed before the buffer carries output, so none of them is
    // echoed back.
    midi.clear();

    // hostMidiOut is read and emptied under cntrState.lock, so events queued after this point land
    // in the next block.
    const juce::ScopedLock stateLock (cntrState.lock);
    HostMidiExchange::spreadQueuedEvents (cntrState.hostMidiOut, midi, numSamples);
    cntrState.hostMidiOut.clear();
}

// Each event is sent on its own through a reused scratch buffer.
void VoxletAudioProcessor::passHostEventToInstrument (const juce::MidiMessage& message, int samplePosition)
{
    auto* ports = cntrState.ports.get();
    if (ports == nullptr || ! ports->outputOpen.load())
        return;

    instrumentScratch.clear();
    // A negative sample position is moved to 0.
    instrumentScratch.addEvent (message, juce::jmax (0, samplePosition));
    ports->sendWithLatency (instrumentScratch, currentLatency (cntrState), sendRate (cntrState));
}

//==============================================================================
void VoxletAudioProcessor::sendHostParameterChange (int position, int raw)
{
    auto& table = cntrState.parameterTable;
    if (! table.contains (position))
        return;

    // The send mode picks what follows the store. The channel is the 0-based MIDI channel, masked
    // to 4 bits in the status bytes below.
    const auto mode = table.sendMode[position];
    const auto ch = (int) table.channel[position];

    // The value is stored here; what follows it (sends and posts) is described in a
    // HostChange, carried out at once on the message thread and by the host change
    // thread when the host sets it from the audio thread.
    HostChange change;
    change.time = MidiSendTime::now();
    change.latencyMs = currentLatency (cntrState);
    change.sampleRate = cntrState.sampleRate;

    // Mode 21 skips the equality check, so setting the same number again still sends the program,
    // but only while programChangeWithAutomation is set. It becomes a change of position ch*16+11
    // with the bank from ch*16+14: number 5 with bank 2 gives 261.
    if (mode == 21)
    {
        if (! cntrState.programChangeWithAutomation)
            return;

        table.setValue (position, raw);
        change.position = ch * 16 + 11;
        change.value = raw + 128 * table.getValue (ch * 16 + 14);
        cntrState.sendHostChange (change);
        return;
    }

    // For every other mode, an unchanged value is dropped here before it is stored.
    if (raw == table.getValue (position))
        return;

    table.setValue (position, raw);

    switch (mode)
    {
        // These modes only store the value; nothing is sent or posted.
        case 2: case 3: case 12: case 13: case 14: case 20:
            return;

        case 22:
        case 23:
            // Mode 22 gives the high half and mode 23 the low half, each combined with the other
            // stored half. High 1 with 2313 holding 5 gives 133.
            change.position = ParameterTable::multiNumber;
            change.value = mode == 22 ? raw * 128 + table.getValue (2313) : 128 * table.getValue (2312) + raw;
            break;

        case 24:
            change.postsStateCode = true;
            // The state code packs 0xE0, then the channel, then the low 16 bits of the value. The
            // MIDI bytes split raw into 7-bit halves: 8192 gives 0x00 and 0x40.
            change.stateCode = (int) ((0xE0u << 24) | ((uint32_t) ch << 16) | (uint32_t) (raw & 0xFFFF));
            change.numBytes = 3;
            change.bytes[0] = (unsigned char) (0xE0 | (ch & 0x0F));
            change.bytes[1] = (unsigned char) (raw & 0x7F);
            change.bytes[2] = (unsigned char) ((raw >> 7) & 0x7F);
            break;

        case 25:
            // Channel pressure: two bytes, and only the value's low 7 bits are kept.
            change.numBytes = 2;
            change.bytes[0] = (unsigned char) (0xD0 | (ch & 0x0F));
            change.bytes[1] = (unsigned char) (raw & 0x7F);
            break;

        case 26:
            // Polyphonic key pressure on the key held in number[position].
            change.numBytes = 3;
            change.bytes[0] = (unsigned char) (0xA0 | (ch & 0x0F));
            change.bytes[1] = (unsigned char) (table.number[position] & 0x7F);
            change.bytes[2] = (unsigned char) (raw & 0x7F);
            break;

        default:
            change.position = position;
            change.value = raw;
            break;
    }

    cntrState.sendHostChange (change);
}

void VoxletAudioProcessor::setParameterValue (int position, int raw)
{
    auto& table = cntrState.parameterTable;
    // The bound here is columnSize. setParameterNotifyingHostRaw checks the host's count on its
    // own, so a position inside columnSize but outside that count is stored without being
    // reported.
    if (position < 0 || position >= ParameterTable::columnSize)
        return;

    const auto mode = table.sendMode[position];

    // Mode 2 applies a channel program and returns without storing here.
    if (mode == 2)
    {
        cntrState.applyChannelProgram (position, raw, true, false);
        return;
    }

    // Modes 12 to 14 rebuild the chain, then go on to report and store below.
    if (mode == 12 || mode == 13 || mode == 14)
        cntrState.rebuildWithChain (position, raw);

    if (mode == 3)
    {
        // Stored first, so the echo through setParameter finds the value unchanged and returns
        // before sending.
        table.setValue (position, raw);
        setParameterNotifyingHostRaw (position, raw);
        return;
    }

    // Reporting before storing lets sendHostParameterChange, reached through setParameter, see the
    // new value as a change and send it. Storing first would make its equality check drop the
    // send.
    setParameterNotifyingHostRaw (position, raw);
    table.setValue (position, raw);
}

void VoxletAudioProcessor::setParameterNotifyingHostRaw (int position, int raw)
{
    if (position < 0 || position >= getNumParameters())
        return;

    // The set step takes the value as it is; the host is only ever told 0..1.
    const auto x = cntrState.parameterTable.normalise (position, raw);
    // In this case no gesture is begun and no listener is told; setParameter alone stores and
    // sends.
    if (! cntrState.reportsEachValue())
    {
        setParameter (position, x);
        return;
    }

    beginParameterGesture (position);
    setParameter (position, x);
    sendParamChangeMessageToListeners (position, juce::jlimit (0.0f, 1.0f, x));
}

void VoxletAudioProcessor::beginParameterGesture (int position)
{
    // A change made as a whole is no edit of the player's: the host takes it as it comes
    // (or reads it again at its end) without a gesture.
    if (MidiCntrState::isInsideWholeChange())
        return;
    if (position < 0 || position >= getNumParameters())
        return;

    // The press is asked for before gestureLock is taken, so the editor's query runs outside it.
    const auto pressHeld = isEditPressHeld();
    bool begins = false;
    {
        const juce::ScopedLock sl (gestureLock);
        // touch records the position and time. Its result decides whether a new host gesture
        // begins.
        begins = gestures.touch (position, PlatformClock::millisecondCounter(), pressHeld);
    }

    // The host's begin call is made after gestureLock is released.
    if (begins)
        beginParameterChangeGesture (position);
    // Started on the first touch. endRestedGestures stops it once nothing is open.
    if (! restTimer.isTimerRunning())
        restTimer.startTimer (restLookMs);
}

void VoxletAudioProcessor::setEditPressQuery (std::function<bool()> pressHeld)
{
    const juce::ScopedLock sl (gestureLock);
    editPressHeld = std::move (pressHeld);
}

bool VoxletAudioProcessor::isEditPressHeld() const
{
    // Off the message thread a press is never taken as held.
    if (! juce::MessageManager::existsAndIsCurrentThread())
        return false;
    // A live ScopedEdit, or the dispatch inside editPressReleased, counts as a held press.
    if (openEdits > 0)
        return true;
    std::function<bool()> query;
    {
        const juce::ScopedLock sl (gestureLock);
        // The query is copied under the lock and called outside it, so setEditPressQuery may
        // replace it at the same time.
        query = editPressHeld;
    }
    return query != nullptr && query();
}

void VoxletAudioProcessor::editPressReleased()
{
    // What the press queued for the host (a wheel's last values, the pitch wheel's spring
    // back on the release) is reported as part of the press, inside its gestures, before
    // they end.
    if (cntrState.handlerComp != nullptr)
    {
        // Raising openEdits makes the changes reported during this dispatch count as made under
        // the press, so they are touched as held and end in the release below.
        ++openEdits;
        cntrState.handlerComp->dispatchPendingMessages();
        --openEdits;
    }

    std::vector<int> ended;
    {
        const juce::ScopedLock sl (gestureLock);
        // release returns the positions to end. The host's end calls follow once the lock is
        // dropped.
        ended = gestures.release();
    }
    for (auto position : ended)
        endParameterChangeGesture (position);
}

juce::Array<int> VoxletAudioProcessor::getOpenGestures() const
{
    const juce::ScopedLock sl (gestureLock);
    return gestures.getOpen();
}

void VoxletAudioProcessor::endRestedGestures()
{
    const auto pressHeld = isEditPressHeld();
    std::vector<int> ended;
    {
        const juce::ScopedLock sl (gestureLock);
        ended = gestures.rested (PlatformClock::millisecondCounter(), pressHeld);
        // The next beginParameterGesture starts the timer again.
        if (! gestures.anyOpen())
            restTimer.stopTimer();
    }
    for (auto position : ended)
        endParameterChangeGesture (position);
}

void VoxletAudioProcessor::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != cntrState.handlerComp.get())
        return;

    juce::Array<int> positions, values;
    {
        const juce::ScopedLock sl (cntrState.lock);
        // The whole queue is taken by swapping under the lock. Producers keep appending to fresh
        // arrays, reserved for 1024 entries, while this loop runs unlocked.
        positions.swapWith (cntrState.hostChangePositions);
        values.swapWith (cntrState.hostChangeValues);
        cntrState.hostChangePositions.ensureStorageAllocated (1024);
        cntrState.hostChangeValues.ensureStorageAllocated (1024);
    }

    // Entries are applied in queue order. Begin and end markers count nesting, so only the
    // outermost end refreshes the controller. An end with no open begin is ignored.
    for (int i = 0; i < juce::jmin (positions.size(), values.size()); ++i)
    {
        if (positions[i] == MidiCntrState::wholeChangeBegins)
        {
            ++queuedWholeChanges;
            continue;
        }

        if (positions[i] == MidiCntrState::wholeChangeEnds)
        {
            // Every value of the change is in place: the host reads them all at once.
            if (queuedWholeChanges > 0 && --queuedWholeChanges == 0)
                controllerLink.refresh();
            continue;
        }

        std::optional<MidiCntrState::WholeChange> partOfWholeChange;
        // While a queued change as a whole is open, each entry is applied inside its own
        // WholeChange scope.
        if (queuedWholeChanges > 0)
            partOfWholeChange.emplace (cntrState, false);

        // The marker's value is the restore number it was queued with.
        if (positions[i] == restoredValuesMarker)
            sendRestoredValues (values[i]);
        else
            setParameterNotifyingHostRaw (positions[i], values[i]);
    }
}

void VoxletAudioProcessor::addListener (juce::AudioProcessorListener* listener)
{
    juce::AudioProcessor::addListener (listener);
    // The state learns that the host rereads whole changes only when attach accepts this listener.
    if (controllerLink.attach (listener))
        cntrState.hostRereadsWholeChanges = true;
}

void VoxletAudioProcessor::removeListener (juce::AudioProcessorListener* listener)
{
    controllerLink.detach (listener);
    // Recomputed after detaching, so the flag stays true only while the link is still attached.
    cntrState.hostRereadsWholeChanges = controllerLink.isAttached();
    juce::AudioProcessor::removeListener (listener);
}

void VoxletAudioProcessor::sendRestoredValues (int generation)
{
    juce::Array<int> positions, values;
    {
        const juce::ScopedLock sl (cntrState.lock);
        // A later restore raises restoreGeneration, so the marker of an earlier one sends nothing.
        // The lists are swapped out, so each restore is sent at most once.
        if (generation != restoreGeneration)
            return;
        positions.swapWith (restoredPositions);
        values.swapWith (restoredValues);
    }

    const auto& table = cntrState.parameterTable;
    auto isProgramHalf = [&table] (int p) { return table.sendMode[p] == 20 || table.sendMode[p] == 21; };

    // A channel's bank and number halves were reported again by the resend; the
    // restored ones go the way a host change goes (bank first), which stores them and
    // sends a number's program.
    for (int i = 0; i < positions.size(); ++i)
        if (isProgramHalf (positions[i]))
            setParameterNotifyingHostRaw (positions[i], values[i]);

    // Program changes still waiting for their pause go out now, before the values.
    if (auto* ports = cntrState.ports.get(); ports != nullptr && ports->isTimerRunning())
        ports->timerCallback();

    // The other values are sent from the table, where restoreLiveState already stored them.
    for (int i = 0; i < positions.size(); ++i)
        if (! isProgramHalf (positions[i]))
            sendStoredValue (positions[i], table.getValue (positions[i]));
}

void VoxletAudioProcessor::sendStoredValue (int position, int raw)
{
    const auto& table = cntrState.parameterTable;
    if (! table.contains (position))
        return;

    const auto ch = (int) table.channel[position];

    // Sends by send mode without storing or posting anything.
    switch (table.sendMode[position])
    {
        // Kept on the plug-in's side only.
        case 0: case 2: case 3: case 12: case 13: case 14: case 20: case 21:
            break;

        case 22:
        case 23:
        {
            // Either half resends the whole multi number from both stored halves: 1 and 5 give
            // 133.
            const auto multi = 128 * table.getValue (2312) + table.getValue (2313);
            cntrState.sendParameterWithLatency (ParameterTable::multiNumber, multi);
            break;
        }

        case 24:
            // The channel is 0-based here, and sendPitchBend is given it plus one.
            cntrState.sendPitchBend (ch + 1, raw, false);
            break;

        case 25:
        case 26:
            // Pressure goes out at once with sendNow, not on the latency path, and only while the
            // output is open.
            if (auto* ports = cntrState.ports.get(); ports != nullptr && ports->outputOpen.load())
            {
                juce::MidiBuffer message;
                if (table.sendMode[position] == 25)
                    message.addEvent (juce::MidiMessage (0xD0 | ch, raw & 0x7F), 0);
                else
                    message.addEvent (juce::MidiMessage (0xA0 | ch, table.number[position] & 0x7F, raw & 0x7F), 0);
                ports->sendNow (message);
            }
            break;

        default:
            cntrState.sendParameterWithLatency (position, raw);
            break;
    }
}

void VoxletAudioProcessor::resendArrangement()
{
    auto& table = cntrState.parameterTable;

    // A play mode of 0 is turned into 1 before anything is reported.
    if (table.getValue (ParameterTable::playMode) == 0)
        table.setValue (ParameterTable::playMode, 1);

    const auto playMode = table.getValue (ParameterTable::playMode);
    if (playMode == 1 || playMode == 2)
    {
        cntrState.PlayMode = playMode;
        // The gesture is begun here, before setParameterValue. Inside a change as a whole it opens
        // none.
        beginParameterGesture (ParameterTable::playMode);
        setParameterValue (ParameterTable::playMode, playMode);
    }

    // The multi number is resent only in play mode 2.
    if (playMode == 2)
        cntrState.setParameterFromInstrument (ParameterTable::multiNumber, table.getValue (ParameterTable::multiNumber), true, true);

    // Channel ch's program is at ch*16+11: channel 3 is at 59.
    for (int ch = 0; ch < 16; ++ch)
        cntrState.setParameterFromInstrument (ch * 16 + 11, table.getValue (ch * 16 + 11), true, true);

    cntrState.postStateCode (MidiCntrState::makeStateCode (MidiCntrState::refreshAll, 0, 0, 0));
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
