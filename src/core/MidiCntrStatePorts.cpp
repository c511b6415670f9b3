// The hardware-port part of the controller state: opening the saved ports by name,
// the MIDI setup's port choices and the ports file.
#include "core/MidiCntrState.h"

#include "storage/FileMan.h"
#include "storage/PortsFile.h"

namespace
{
const juce::String noPort ("NONE");

// Returns a 1-based position, with 0 for no match: indexOf gives -1 for an absent name, so a name
// at index 2 gives 3. Names shorter than three characters always give 0.
int positionOf (const juce::StringArray& names, const juce::String& name)
{
    if (name.length() < 3)
        return 0;

    return names.indexOf (name) + 1;
}

// An index at or past the end adds the name at the end, so with two names, index 5 stores it at
// index 2.
void setOrAppend (juce::StringArray& names, int index, const juce::String& name)
{
    if (index < names.size())
        names.set (index, name);
    else
        names.add (name);
}
} // namespace

void MidiCntrState::openMidiPort (bool input, int index)
{
    if (ports == nullptr)
        return;

    if (input)
        ports->openInputEntry (index, this);
    else
        ports->openOutputEntry (index);
}

int MidiCntrState::findInputPosition (const juce::String& name)
{
    return ports != nullptr ? positionOf (ports->getInputNames(), name) : 0;
}

int MidiCntrState::findOutputPosition (const juce::String& name)
{
    return ports != nullptr ? positionOf (ports->getOutputNames(), name) : 0;
}

juce::StringArray MidiCntrState::getMidiInputNames()
{
    return ports != nullptr ? ports->getInputNames() : juce::StringArray();
}

juce::StringArray MidiCntrState::getMidiOutputNames()
{
    return ports != nullptr ? ports->getOutputNames() : juce::StringArray();
}

// A new ports object is made on the shared lock, and the ports file is loaded first, because that
// step pads portNames so that entries 0 and 1 exist before they are read.
void MidiCntrState::openSavedPorts()
{
    ports = std::make_unique<MIDI_PORTS_Control> (lock);
    loadSavePortsFile (0);

    // A saved name that is not found gives 0, which leaves no input open; a found name at position
    // n opens entry n - 1.
    auto n = findInputPosition (portNames[0]);
    if (ports->inputIndex >= 0)
        ports->closeDevice (true, ports->inputIndex);
    if (n > 0)
    {
        ports->updateDeviceList (true);
        openMidiPort (true, n - 1);
    }

    n = findOutputPosition (portNames[1]);
    if (n > 0)
    {
        ports->updateDeviceList (false);
        openMidiPort (false, n - 1);
    }

    // The two VST2 routing flags are read only in the VST2 module, and elsewhere they keep their
    // current values.
    clockOutput = settings[43].getIntValue() == 1;
    programChangeWithAutomation = settings[47].getIntValue() == 1;

    if (parameterTable.getModule() == ModuleKind::vst2)
    {
        hostToInstrument = settings[8].getIntValue() == 1;
        instrumentToHost = settings[46].getIntValue() == 1;
    }

    applySyncSettings();
}

// n is a 1-based position in the input names, and 0 stores the no-port name; an n past the list
// leaves the stored name unchanged.
void MidiCntrState::selectMidiInput (int n)
{
    if (ports == nullptr)
        return;

    const auto names = ports->getInputNames();
    if (n == 0)
        setOrAppend (portNames, 0, noPort);
    else if (n >= 1 && n <= names.size())
        setOrAppend (portNames, 0, names[n - 1]);

    if (ports->inputIndex >= 0)
        ports->closeDevice (true, ports->inputIndex);

    if (n > 0)
    {
        ports->updateDeviceList (true);
        openMidiPort (true, n - 1);
    }
}

void MidiCntrState::selectMidiOutput (int n)
{
    if (ports == nullptr)
        return;

    const auto names = ports->getOutputNames();
    // The output name normally goes at index 1, but when portNames is empty, jmin gives 0 and the
    // name becomes the first entry.
    const auto nameIndex = juce::jmin (1, portNames.size());
    if (n == 0)
        setOrAppend (portNames, nameIndex, noPort);
    else if (n >= 1 && n <= names.size())
        setOrAppend (portNames, nameIndex, names[n - 1]);

    if (ports->outputIndex >= 0)
        ports->closeDevice (false, ports->outputIndex);

    if (n > 0)
    {
        ports->updateDeviceList (false);
        openMidiPort (false, n - 1);
    }
}

//==============================================================================
void MidiCntrState::loadSavePortsFile (int mode)
{
    // When fewer than three names exist, three are added, so one name grows to four.
    if (portNames.size() < 3)
        for (int i = 0; i < 3; ++i)
            portNames.add (noPort);

    const auto file = getPortsFile();
    // A missing ports file is created from the current names, whatever the mode.
    if (file.getFullPathName().isEmpty() || ! file.existsAsFile())
    {
        savePortsFile();
        return;
    }

    // With the file present, mode 0 loads and mode 1 saves, while any other mode does nothing.
    if (mode == 0)
        loadPortsFile();
    else if (mode == 1)
        savePortsFile();
}

void MidiCntrState::savePortsFile()
{
    const auto file = getPortsFile();
    if (file.getFullPathName().isNotEmpty())
        writeBlockToFile (PortsFile::encode (portNames), file);
}

void MidiCntrState::loadPortsFile()
{
    const auto bytes = readFileToBlock (getPortsFile());

    // A file shorter than three bytes is rewritten from the current names.
    if (bytes.getSize() < 3)
    {
        savePortsFile();
        return;
    }

    juce::String input, output;
    // When decoding fails, portNames is left as it was.
    if (! PortsFile::decode (bytes, input, output))
        return;

    setOrAppend (portNames, 0, input);
    setOrAppend (portNames, juce::jmin (1, portNames.size()), output);
}
