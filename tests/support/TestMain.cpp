// Test main: runs the tests on JUCE's message thread with a temporary settings
// folder, so that no test touches the user's own files.
#include <gtest/gtest.h>
#include <unistd.h>
#include <juce_events/juce_events.h>

#include "support/TestSupport.h"

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    const auto tempRoot = juce::File::getSpecialLocation (juce::File::tempDirectory)
                              .getNonexistentChildFile ("voxlet-test-" + juce::String (getpid()) + "-", {}, false);
    tempRoot.getChildFile ("AppData").createDirectory();
    setenv ("VOXLET_APPDATA_DIR", tempRoot.getChildFile ("AppData").getFullPathName().toRawUTF8(), 1);
    unsetenv ("VOXLET_SIMULATOR");

    int result = 0;
    {
        const juce::ScopedJuceInitialiser_GUI juce;
        result = RUN_ALL_TESTS();
        juce::DeletedAtShutdown::deleteAll();
    }

    tempRoot.deleteRecursively();
    return result;
}
