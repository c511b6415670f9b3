#include "pages/library/Lib_Manager_Win.h"

#include "pages/library/Lib_Manager_Comp.h"

Lib_Manager_Win::Lib_Manager_Win (VoxletAudioProcessor* processor, bool onDesktop)
    : juce::DocumentWindow ({}, juce::Colour (0xff000000u), 0, onDesktop)
{
    setUsingNativeTitleBar (false);
    setTitleBarHeight (0);
    content = new Lib_Manager_Comp (processor);
    setContentOwned (content, true);
    content->window = this;
}

void Lib_Manager_Win::focusGained (FocusChangeType)
{
    if (content != nullptr)
        content->focusKeyPlayer();
}

Lib_Manager_Win::~Lib_Manager_Win()
{
    // Deleting the focused key player hands the focus to this window; with the content
    // being torn down, nothing may route it back there.
    content = nullptr;
    clearContentComponent();
}
