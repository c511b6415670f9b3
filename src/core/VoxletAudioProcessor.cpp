#include "core/VoxletAudioProcessor.h"

#include "core/BankChunk.h"
#include "core/ProgramChunk.h"
#include "storage/FileMan.h"

// The host sees the parameter table through JUCE's index-based parameter calls.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
ModuleKind moduleForWrapper (juce::AudioProcessor::WrapperType type)
{
    return type == juce::AudioProcessor::wrapperType_VST ? ModuleKind::vst2 : ModuleKind::vst3;
}
} // namespace

VoxletAudioProcessor::VoxletAudioProcessor (EditorFactory factory)
    : cntrState (moduleForWrapper (wrapperType)), editorFactory (std::move (factory))
{
    setDefaultPosition (positionInfo);

    cntrState.handlerComp->addChangeListener (this);
    clockBuffer.ensureSize (2048);
    instrumentScratch.ensureSize (256);

    editorWidth = 1028;
    editorHeight = 730;
    setDefaultPosition (positionInfo);

    if (getLatencySamples() != 0)
        setLatencySamples (0);

    gestureOpen.insertMultiple (0, 0, cntrState.parameterTable.size() + 1);

    loadPresetBank();
}

VoxletAudioProcessor::~VoxletAudioProcessor()
{
    for (auto position : openGestures)
        endParameterChangeGesture (position);

    savePresetFiles();

    if (cntrState.handlerComp != nullptr)
        cntrState.handlerComp->removeChangeListener (this);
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

void VoxletAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    BankChunk::write (cntrState.plugBank, destData);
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
}

void VoxletAudioProcessor::setCurrentProgramStateInformation (const void* data, int sizeInBytes)
{
    juce::MemoryBlock slot;

    if (! ProgramChunk::read (data, sizeInBytes, slot))
        return;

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

    const auto data = readFileToBlock (file);
    setStateInformation (data.getData(), (int) juce::jmin (data.getSize(), (size_t) std::numeric_limits<int>::max()));
}

void VoxletAudioProcessor::savePresetFiles()
{
    juce::MemoryBlock program;
    getCurrentProgramStateInformation (program);
    writeBlockToFile (program, getPresetFile());

    juce::MemoryBlock bank;
    getStateInformation (bank);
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

void VoxletAudioProcessor::setParameter (int index, float newValue)
{
    if (! cntrState.parameterTable.contains (index) || std::isnan (newValue))
        return;

    sendHostParameterChange (index, cntrState.parameterTable.denormalise (index, newValue));
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
