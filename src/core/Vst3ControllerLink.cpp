#include "core/Vst3ControllerLink.h"

#include <pluginterfaces/vst/ivsteditcontroller.h>

bool Vst3ControllerLink::attach (juce::AudioProcessorListener* newListener)
{
    auto* found = dynamic_cast<Steinberg::Vst::IEditController*> (newListener);
    if (found == nullptr)
        return false;

    const juce::ScopedLock sl (lock);
    listener = newListener;
    controller = found;
    return true;
}

void Vst3ControllerLink::detach (juce::AudioProcessorListener* oldListener)
{
    const juce::ScopedLock sl (lock);
    if (oldListener != nullptr && oldListener == listener)
    {
        listener = nullptr;
        controller = nullptr;
    }
}

bool Vst3ControllerLink::isAttached() const
{
    const juce::ScopedLock sl (lock);
    return controller != nullptr;
}

void Vst3ControllerLink::refresh()
{
    const juce::ScopedLock sl (lock);

    // The wrapper's component state call copies every processor value into the
    // controller and restarts the host with kParamValuesChanged; it reads no stream,
    // the processor already holds the state.
    if (controller != nullptr)
        controller->setComponentState (nullptr);
}
