#include "core/VoxletAudioProcessor.h"

#include "core/BankChunk.h"
#include "core/ProgramChunk.h"
#include "platform/MessageThreadAccess.h"
#include "storage/FileMan.h"

// The host sees the parameter table through JUCE's index-based parameter calls.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
ModuleKind moduleForWrapper (juce::AudioProcessor::WrapperType type)
{
    return type == juce::AudioProcessor::wrapperType_VST ? ModuleKind::vst2 : ModuleKind::vst3;
}

/** How long after a restore a host's program call for the restored index is still
    taken as part of the restore. */
constexpr juce::uint32 restoreProgramWindowMs = 1000;
} // namespace

juce::AudioProcessor::BusesProperties VoxletAudioProcessor::stereoBuses()
{
    return BusesProperties()
        .withInput ("Input", juce::AudioChannelSet::stereo(), true)
        .withOutput ("Output", juce::AudioChannelSet::stereo(), true);
}

VoxletAudioProcessor::VoxletAudioProcessor (EditorFactory factory)
    : juce::AudioProcessor (stereoBuses()),
      cntrState (moduleForWrapper (wrapperType)),
      editorFactory (std::move (factory)),
      gestures (cntrState.parameterTable.size() + 1)
{
    setDefaultPosition (positionInfo);

    clockBuffer.ensureSize (2048);
    instrumentScratch.ensureSize (256);

    editorWidth = 1028;
    editorHeight = 730;
    setDefaultPosition (positionInfo);

    if (getLatencySamples() != 0)
        setLatencySamples (0);

    for (int i = 0; i < cntrState.parameterTable.size(); ++i)
        startupValues.add (cntrState.parameterTable.getValue (i));

    loadPresetBank();

    // Last: a posted registration may run on the message thread at once.
    listenToChangeHub();
}

VoxletAudioProcessor::~VoxletAudioProcessor()
{
    // No change message, rest look or posted registration can reach the processor from
    // here on.
    runWithMessageThreadAccess ([this]
    {
        masterReference.clear();
        restTimer.stopTimer();
        if (cntrState.handlerComp != nullptr)
            cntrState.handlerComp->removeChangeListener (this);
    });

    std::vector<int> open;
    {
        const juce::ScopedLock sl (gestureLock);
        open = gestures.endAll();
    }
    for (auto position : open)
        endParameterChangeGesture (position);

    savePresetFiles();
}

void VoxletAudioProcessor::listenToChangeHub()
{
    if (hasMessageThreadAccess())
    {
        cntrState.handlerComp->addChangeListener (this);
        return;
    }

    // The hub sends no message while nobody listens: what a host's thread queued before
    // the registration arrived is reported with it.
    juce::MessageManager::callAsync ([processor = juce::WeakReference<VoxletAudioProcessor> (this)]
    {
        if (auto* p = processor.get())
        {
            p->cntrState.handlerComp->addChangeListener (p);
            p->changeListenerCallback (p->cntrState.handlerComp.get());
        }
    });
}

void VoxletAudioProcessor::setDefaultPosition (juce::AudioPlayHead::CurrentPositionInfo& info)
{
    info.resetToDefault();
    info.bpm = 120.0;
    info.timeSigNumerator = 4;
    info.timeSigDenominator = 4;
    info.frameRate = juce::AudioPlayHead::FrameRate().withBaseRate (24).withPullDown();
}

//==============================================================================
void VoxletAudioProcessor::updateSampleRateIndex (int rate)
{
    cntrState.sampleRate = (double) rate;

    switch (rate)
    {
        case 48000:  cntrState.sampleRateIndex = 1; break;
        case 88200:  cntrState.sampleRateIndex = 2; break;
        case 96000:  cntrState.sampleRateIndex = 3; break;
        case 176400: cntrState.sampleRateIndex = 4; break;
        case 192000: cntrState.sampleRateIndex = 5; break;
        default:     cntrState.sampleRateIndex = 0; break;
    }
}

void VoxletAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    updateSampleRateIndex ((int) sampleRate);
    cntrState.blockSize = samplesPerBlock;

    if (getLatencySamples() != 0)
        setLatencySamples (0);

    clockGenerator.enabled = cntrState.clockOutput;
    cntrState.resetKeysAndHostQueue();
}

void VoxletAudioProcessor::releaseResources()
{
    clockGenerator.enabled = cntrState.clockOutput;
    cntrState.resetKeysAndHostQueue();
}

juce::AudioProcessorEditor* VoxletAudioProcessor::createEditor()
{
    return editorFactory != nullptr ? editorFactory (*this) : nullptr;
}

//==============================================================================
int VoxletAudioProcessor::getCurrentProgram()
{
    return cntrState.currentArrangement;
}

void VoxletAudioProcessor::setCurrentProgram (int index)
{
    if (index < 0 || index >= getNumPrograms())
        return;

    // Hosts restore the program number before or after the state: the restored live
    // state is already this arrangement, with the player's changes on top.
    {
        const juce::ScopedLock sl (cntrState.lock);
        const bool partOfRestore = restoredArrangement == index
                                   && juce::Time::getMillisecondCounter() - restoredAtMs < restoreProgramWindowMs;
        restoredArrangement = -1;
        if (partOfRestore)
            return;
    }

    const MidiCntrState::WholeChange wholeChange (cntrState);
    cntrState.currentArrangement = index;

    juce::MemoryBlock slot;
    cntrState.plugBank.getSlot (index, slot);
    cntrState.plugBank.applySlot (slot, cntrState.parameterTable);
    resendArrangement();
}

const juce::String VoxletAudioProcessor::getProgramName (int index)
{
    return cntrState.plugBank.getSlotName (index);
}

void VoxletAudioProcessor::changeProgramName (int index, const juce::String& newName)
{
    if (index < 0 || index >= getNumPrograms())
        return;

    cntrState.plugBank.renameSlot (index, newName);
    cntrState.currentArrangement = index;
}

void VoxletAudioProcessor::reportProgramsChanged()
{
    updateHostDisplay (juce::AudioProcessorListener::ChangeDetails().withProgramChanged (true));
}

void VoxletAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    BankChunk::write (cntrState.plugBank, destData);

    auto& bank = cntrState.plugBank;
    const auto& table = cntrState.parameterTable;
    const auto current = cntrState.currentArrangement;

    LiveStateTrailer live;
    live.arrangement = current;
    bank.captureSlot (live.slot, table, bank.getSlotName (current), current);
    live.values.reserve ((size_t) table.size());
    for (int i = 0; i < table.size(); ++i)
        live.values.push_back (table.getValue (i));
    live.write (destData);
}

void VoxletAudioProcessor::getCurrentProgramStateInformation (juce::MemoryBlock& destData)
{
    auto& bank = cntrState.plugBank;
    const auto current = cntrState.currentArrangement;

    juce::MemoryBlock slot;
    bank.captureSlot (slot, cntrState.parameterTable, bank.getSlotName (current), current);
    ProgramChunk::write (slot, destData);
}

void VoxletAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    BankChunk::read (data, sizeInBytes, cntrState.plugBank);

    // Only a whole trailer right after a whole bank counts; anything else is an older
    // state, a bank file's chunk or damage, and the bank alone is taken as before.
    if (data == nullptr || sizeInBytes <= BankChunk::size)
        return;

    LiveStateTrailer live;
    if (LiveStateTrailer::read (static_cast<const char*> (data) + BankChunk::size, (size_t) (sizeInBytes - BankChunk::size),
                                cntrState.parameterTable.size(), live))
        restoreLiveState (live);
}

void VoxletAudioProcessor::restoreLiveState (const LiveStateTrailer& live)
{
    auto& table = cntrState.parameterTable;
    const auto count = juce::jmin (table.size(), (int) live.values.size());

    // The restored values go to the instrument from the queue: the change closes behind them.
    const MidiCntrState::WholeChange wholeChange (cntrState);
    cntrState.currentArrangement = live.arrangement;
    cntrState.plugBank.applySlot (live.slot, table);

    // Every channel loads its program again, so that the values compared below are
    // what the programs give, the same as the instrument gets from the resend.
    {
        const juce::ScopedLock sl (cntrState.lock);
        for (int ch = 0; ch < cntrState.channelProgram.size(); ++ch)
            cntrState.channelProgram.set (ch, 0);
    }
    resendArrangement();

    // A damaged project may carry any number: each is limited as an arrangement's is.
    auto saved = [&live, &table] (int position) { return table.limitStoredValue (position, live.values[(size_t) position]); };

    // FX chains first: rebuilding a channel's data names its controllers and sets them.
    for (int ch = 0; ch < 16; ++ch)
    {
        const int chains[3] = { ch * 16, ch * 16 + 3, ch * 16 + 6 };
        bool changed = false;
        for (auto p : chains)
            changed = changed || (p < count && saved (p) != table.getValue (p));

        if (! changed)
            continue;

        for (auto p : chains)
            if (p < count)
                table.setValue (p, saved (p));
        cntrState.rebuildChannelParameterData (ch, table.getValue (chains[0]), table.getValue (chains[1]),
                                               table.getValue (chains[2]));
    }

    juce::Array<int> positions, values;
    for (int p = 0; p < count; ++p)
    {
        const auto mode = table.sendMode[p];
        if (mode == 2 || (mode >= 12 && mode <= 14) || saved (p) == table.getValue (p))
            continue;

        table.setValue (p, saved (p));
        positions.add (p);
        values.add (saved (p));
    }

    int generation = 0;
    {
        const juce::ScopedLock sl (cntrState.lock);
        generation = ++restoreGeneration;
        restoredPositions.swapWith (positions);
        restoredValues.swapWith (values);
        restoredArrangement = live.arrangement;
        restoredAtMs = juce::Time::getMillisecondCounter();
    }

    // Behind the resend's queued program changes, so the instrument gets the values
    // after the programs that would otherwise reset them.
    cntrState.queueHostParameterChange (restoredValuesMarker, generation);
    cntrState.postStateCode (MidiCntrState::makeStateCode (MidiCntrState::refreshAll, 0, 0, 0));
}

void VoxletAudioProcessor::setCurrentProgramStateInformation (const void* data, int sizeInBytes)
{
    juce::MemoryBlock slot;

    if (! ProgramChunk::read (data, sizeInBytes, slot))
        return;

    const MidiCntrState::WholeChange wholeChange (cntrState);
    cntrState.plugBank.applySlot (slot, cntrState.parameterTable);
    resendArrangement();
}

void VoxletAudioProcessor::loadPresetBank()
{
    // The bank starts as the built-in one, so a short or unreadable file leaves the
    // built-in slots that it does not hold in full.
    cntrState.plugBank.setDefaultBank();

    const auto file = getPresetBankFile();
    if (file.getFullPathName().isEmpty() || ! file.existsAsFile())
        return;

    // The file holds the bank alone; nothing is applied or sent at load.
    const auto data = readFileToBlock (file);
    BankChunk::read (data.getData(), (int) juce::jmin (data.getSize(), (size_t) std::numeric_limits<int>::max()),
                     cntrState.plugBank);
}

void VoxletAudioProcessor::savePresetFiles()
{
    juce::MemoryBlock program;
    getCurrentProgramStateInformation (program);
    writeBlockToFile (program, getPresetFile());

    // The preset bank file keeps the bank chunk's format: no live state trailer.
    juce::MemoryBlock bank;
    BankChunk::write (cntrState.plugBank, bank);
    writeBlockToFile (bank, getPresetBankFile());
}

//==============================================================================
int VoxletAudioProcessor::getNumParameters()
{
    return cntrState.parameterTable.size();
}

const juce::String VoxletAudioProcessor::getParameterName (int index)
{
    if (! cntrState.parameterTable.contains (index))
        return {};

    return cntrState.getHostParameterName (index);
}

float VoxletAudioProcessor::getParameter (int index)
{
    if (! cntrState.parameterTable.contains (index))
        return 0.0f;

    return cntrState.parameterTable.getNormalised (index);
}

const juce::String VoxletAudioProcessor::getParameterText (int index)
{
    auto& table = cntrState.parameterTable;
    if (! table.contains (index))
        return {};

    auto value = table.getValue (index);

    // A channel's program number is shown as the whole program ID of bank and number.
    // Host values far outside the range must not overflow the sum.
    if (table.displayKind[index] == 2102)
        value = (int) juce::jlimit ((int64_t) std::numeric_limits<int>::min(), (int64_t) std::numeric_limits<int>::max(),
                                    (int64_t) value + 128 * (int64_t) table.getValue (index - 1));

    return cntrState.model.getValueText (table.displayKind[index], value);
}

float VoxletAudioProcessor::getParameterDefaultValue (int index)
{
    if (! cntrState.parameterTable.contains (index) || index >= startupValues.size())
        return 0.0f;

    return juce::jlimit (0.0f, 1.0f, cntrState.parameterTable.normalise (index, startupValues[index]));
}

bool VoxletAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    return layout.inputBuses.size() == 1 && layout.outputBuses.size() == 1
           && layout.getMainInputChannelSet() == juce::AudioChannelSet::stereo()
           && layout.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

void VoxletAudioProcessor::setParameter (int index, float newValue)
{
    if (! cntrState.parameterTable.contains (index) || std::isnan (newValue))
        return;

    sendHostParameterChange (index, cntrState.parameterTable.denormalise (index, newValue));
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
