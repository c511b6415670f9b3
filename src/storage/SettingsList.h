#pragma once

#include <juce_core/juce_core.h>

/** The text entries of the settings file, by index. */
class SettingsList : public juce::StringArray
{
};
