// Benchmark main: the settings folder always lies in a temporary folder, so a run
// never touches the user's own files.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <juce_core/juce_core.h>

int main (int argc, char** argv)
{
    const auto dir = juce::File::getSpecialLocation (juce::File::tempDirectory)
                         .getNonexistentChildFile ("voxlet-bench-", {}, false);
    dir.getChildFile ("AppData").createDirectory();
    setenv ("VOXLET_APPDATA_DIR", dir.getChildFile ("AppData").getFullPathName().toRawUTF8(), 1);

    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    dir.deleteRecursively();
    return 0;
}
