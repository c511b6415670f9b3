#pragma once

#include "core/VoxletAudioProcessor.h"
#include "shell/MainComp.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "storage/FileMan.h"
#include "support/SimulatedZq6.h"

/** The simulated instrument, a processor whose input and output are its port (the ports
    file written before the processor opens them) and the processor's editor. A base of
    test fixtures; members are made in the order written and go last first. */
struct EditorOnZq6
{
    static bool writePorts()
    {
        getPortsFile().deleteFile();
        SimulatedZq6::writePortsFile (SimulatedZq6::portName, SimulatedZq6::portName);
        return true;
    }

    SimulatedZq6 zq6;
    bool portsWritten = writePorts();
    VoxletAudioProcessor processor;
    MidiCntrState& state = processor.cntrState;
    VoxletAudioProcessorEditor editor { processor };
    MainComp& main = *editor.getContent();
};
