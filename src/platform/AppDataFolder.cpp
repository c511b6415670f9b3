/*
 * Returns VOXLET_APPDATA_DIR when it holds an absolute path; otherwise returns the platform's user
 * application-data directory, so a relative value is ignored.
 */
#include "platform/AppDataFolder.h"

juce::File getApplicationDataFolder()
{
    const auto overridden = juce::SystemStats::getEnvironmentVariable ("VOXLET_APPDATA_DIR", {});

    if (overridden.isNotEmpty() && juce::File::isAbsolutePath (overridden))
        return juce::File (overridden);

    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
}
