#pragma once

/** The order in which the port scan tries the device pairs, without a timer or
    devices: every input position 1..inputs + 1 with every output position
    1..outputs + 1 (a position past a list opens nothing), one pair per tick, and one
    more tick per input that only moves to the next input. Message thread. */
class PortScanLogic
{
public:
    /** What the scan does to the ports and what it asks of the instrument. */
    class Ports
    {
    public:
        virtual ~Ports() = default;
        virtual void selectInput (int position) = 0;
        virtual void selectOutput (int position) = 0;
        virtual void sendIdentityRequest() = 0;
        /** Whether the instrument answered the last identity request. */
        virtual bool instrumentAnswered() = 0;
    };

    enum class Tick
    {
        tryNext,   // a step was made: wait for the next tick
        found,     // the instrument answered: stop with the pair that is open
        exhausted  // every pair was tried in vain
    };

    explicit PortScanLogic (Ports& scanPorts) : ports (scanPorts) {}

    /** Opens the first input and asks for the instrument. */
    void start (int numInputs, int numOutputs);
    /** One timer tick. */
    Tick tick();

    bool isRunning() const noexcept { return running; }
    bool isNotConnected() const noexcept { return notConnected; }
    int getInputPosition() const noexcept { return inputPosition; }
    int getOutputPosition() const noexcept { return outputPosition; }

private:
    Ports& ports;
    int inputCount = 0, outputCount = 0;
    int inputPosition = 0, outputPosition = 0;
    bool scanInputsNext = false, notConnected = false, running = false;
};
