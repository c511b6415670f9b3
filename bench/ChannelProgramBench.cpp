// A channel's program change (copy, channel block, virtual parameter data and controller
// names) and the one-time build of the FX category index over the factory chains.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <juce_events/juce_events.h>

#include "core/MidiCntrState.h"

namespace
{
/** The controller state reads and writes its settings files; never the user's own. */
void useTemporarySettingsFolder()
{
    if (juce::SystemStats::getEnvironmentVariable ("VOXLET_APPDATA_DIR", {}).isNotEmpty())
        return;

    const auto dir = juce::File::getSpecialLocation (juce::File::tempDirectory)
                         .getNonexistentChildFile ("voxlet-bench-", {}, false)
                         .getChildFile ("AppData");
    dir.createDirectory();
    setenv ("VOXLET_APPDATA_DIR", dir.getFullPathName().toRawUTF8(), 1);
}

MidiCntrState& sharedState()
{
    static const bool folderSet = (useTemporarySettingsFolder(), true);
    static juce::ScopedJuceInitialiser_GUI juce;
    static MidiCntrState state;
    juce::ignoreUnused (folderSet);
    return state;
}

void channelProgramChange (benchmark::State& bench)
{
    auto& state = sharedState();
    int program = 1;
    for (auto _ : bench)
    {
        program = program == 1 ? 2 : 1;
        state.loadChannelProgram (program, 0);
    }
}
BENCHMARK (channelProgramChange);

void fxCategoryIndexBuild (benchmark::State& bench)
{
    auto& state = sharedState();
    auto& chains = *state.model.fxChainBank;
    for (auto _ : bench)
    {
        chains.categoryIndex.built = false;
        chains.buildCategoryIndex();
        benchmark::DoNotOptimize (chains.categoryIndex.lists[0].size());
    }
}
BENCHMARK (fxCategoryIndexBuild)->Unit (benchmark::kMillisecond);

void fxCategoryLookUp (benchmark::State& bench)
{
    auto& chains = *sharedState().model.fxChainBank;
    for (auto _ : bench)
        benchmark::DoNotOptimize (chains.getChainsForCategory ("Reverb"));
}
BENCHMARK (fxCategoryLookUp);
} // namespace
