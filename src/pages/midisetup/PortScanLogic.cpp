/*
 * Walks the pairs one per tick, with the outputs inside each input. With 1 input and 1 output,
 * start opens input 1; the ticks then open outputs 1 and 2, flag the next input, open input 2,
 * open outputs 1 and 2, and flag again, and the eighth tick returns exhausted.
 */
#include "pages/midisetup/PortScanLogic.h"

void PortScanLogic::start (int numInputs, int numOutputs)
{
    inputCount = numInputs < 0 ? 0 : numInputs;
    outputCount = numOutputs < 0 ? 0 : numOutputs;
    inputPosition = 1;
    outputPosition = 0;
    notConnected = false;
    running = true;
    ports.selectInput (1);
    scanInputsNext = false;
    ports.sendIdentityRequest();
}

PortScanLogic::Tick PortScanLogic::tick()
{
    if (! running)
        return Tick::exhausted;

    if (ports.instrumentAnswered())
    {
        running = false;
        return Tick::found;
    }

    const auto p = inputPosition, q = outputPosition;
    if (scanInputsNext)
    {
        inputPosition = p + 1;
        if (p < inputCount + 1)
        {
            ports.selectInput (p + 1);
            outputPosition = 0;
            scanInputsNext = false;
        }
        else
        {
            running = false;
            notConnected = true;
            // A reply to the last request still counts as found.
            return ports.instrumentAnswered() ? Tick::found : Tick::exhausted;
        }
    }
    else
    {
        outputPosition = q + 1;
        if (q < outputCount + 1)
            ports.selectOutput (q + 1);
        else
            scanInputsNext = true;
    }

    ports.sendIdentityRequest();
    notConnected = true;
    return Tick::tryNext;
}
