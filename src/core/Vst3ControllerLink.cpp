#include "core/Vst3ControllerLink.h"

#include <pluginterfaces/vst/ivsteditcontroller.h>

bool Vst3ControllerLink::attach (juce::AudioProcessorListener* newListener)
{
    auto* found = dynamic_cast<Steinberg::Vst::IEditController*> (newListener);
    if (found == nullptr)
        return false;

    listener = newListener;
    controller = found;
    return true;
}

void Vst3ControllerLink::detach (juce::AudioProcessorListener* oldListener)
{
    if (oldListener != nullptr && oldListener == listener)
    {
        listener = nullptr;
        controller = nullptr;
    }
}

void Vst3ControllerLink::refresh()
{
    // The wrapper's component state call copies every processor value into the
    // controller and restarts the host with kParamValuesChanged; it reads no stream,
    // the processor already holds the state.
    if (controller != nullptr)
        controller->setComponentState (nullptr);
}
