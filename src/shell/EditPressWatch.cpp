#include "shell/EditPressWatch.h"

#include "core/VoxletAudioProcessor.h"

EditPressWatch::EditPressWatch (juce::Component& h, VoxletAudioProcessor& p)
    : host (h), processor (p)
{
    host.addMouseListener (this, true);
    processor.setEditPressQuery ([this] { return isPressHeld(); });
}

EditPressWatch::~EditPressWatch()
{
    processor.setEditPressQuery ({});
    host.removeMouseListener (this);
    // A press cut short by the editor closing: its gestures end now.
    if (pressed)
        processor.editPressReleased();
}

bool EditPressWatch::isPressHeld() const
{
    if (pressed)
        return true;

    // The control's own mouseDown comes before ours: a press of a source over the host.
    for (auto& source : juce::Desktop::getInstance().getMouseSources())
        if (source.isDragging())
            if (auto* under = source.getComponentUnderMouse(); under == &host || host.isParentOf (under))
                return true;
    return false;
}

void EditPressWatch::mouseDown (const juce::MouseEvent&)
{
    pressed = true;
}

void EditPressWatch::mouseUp (const juce::MouseEvent&)
{
    pressed = false;
    processor.editPressReleased();
}
