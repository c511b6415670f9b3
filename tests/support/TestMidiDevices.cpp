// Every test process starts with an empty in-process MIDI device system in place of
// the machine's devices, so that no test opens or even lists a real port. Tests that
// need the instrument install a SimulatedZq6 for their scope.
#include "platform/InProcessMidiSystem.h"

namespace
{
InProcessMidiSystem noDevices;

struct InstallNoDevices
{
    InstallNoDevices() { MidiDevices::install (&noDevices); }
} installNoDevices;
} // namespace
