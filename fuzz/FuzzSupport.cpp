// Shared set-up of the fuzz targets: a temporary settings folder, so that a target
// never touches the user's own files.
#include <cstdlib>
#include <juce_core/juce_core.h>

namespace
{
struct FuzzEnvironment
{
    FuzzEnvironment()
    {
        const auto dir = juce::File::getSpecialLocation (juce::File::tempDirectory)
                             .getNonexistentChildFile ("voxlet-fuzz-", {}, false);
        // The settings folder lies beside the application-data folder, so the latter
        // is a child of the temporary folder to keep both inside it.
        dir.getChildFile ("AppData").createDirectory();
        setenv ("VOXLET_APPDATA_DIR", dir.getChildFile ("AppData").getFullPathName().toRawUTF8(), 1);
    }
};

const FuzzEnvironment environment;
} // namespace
