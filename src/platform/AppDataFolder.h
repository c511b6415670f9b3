#pragma once

#include <juce_core/juce_core.h>

/** The user's application-data folder, as the shell would report it, without creating it.
    The environment variable VOXLET_APPDATA_DIR replaces it, so that tests and checks
    never touch the user's own folders. Any thread. */
juce::File getApplicationDataFolder();
