#pragma once

#include <juce_core/juce_core.h>

/** Name tables for the name numbers held by the parameter table's name column. */
juce::String getZoneParameterName (int n);
juce::String getEqCompParameterName (int n);
juce::String getMultiParameterName (int n);
