// The host's view of the parameter table: names, values, texts and sets over every
// position, as a host with a generic editor asks for them.
#include <benchmark/benchmark.h>

#include "core/VoxletAudioProcessor.h"

// The index-based parameter calls used below (getNumParameters, getParameterName, getParameter,
// setParameter) are marked deprecated in JUCE, so their warnings are silenced here until the
// matching end at the bottom of the file.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
// The JUCE initialiser is built first and the processor second, and both live for the whole run.
// All four benchmarks share this one processor, so its construction is never timed, and any values
// set in one benchmark carry over to the next.
VoxletAudioProcessor& sharedProcessor()
{
    static juce::ScopedJuceInitialiser_GUI juce;
    static VoxletAudioProcessor processor;
    return processor;
}

void parameterNames (benchmark::State& state)
{
    auto& p = sharedProcessor();
    // The parameter count is read once, outside the timed loop. Each iteration visits every
    // position from 0 to n - 1, which is why the items processed equal the iterations times n.
    const auto n = p.getNumParameters();
    for (auto _ : state)
        for (int i = 0; i < n; ++i)
            benchmark::DoNotOptimize (p.getParameterName (i));
    state.SetItemsProcessed (state.iterations() * n);
}

void parameterValues (benchmark::State& state)
{
    auto& p = sharedProcessor();
    const auto n = p.getNumParameters();
    for (auto _ : state)
        for (int i = 0; i < n; ++i)
            benchmark::DoNotOptimize (p.getParameter (i));
    state.SetItemsProcessed (state.iterations() * n);
}

void parameterTexts (benchmark::State& state)
{
    auto& p = sharedProcessor();
    const auto n = p.getNumParameters();
    for (auto _ : state)
        for (int i = 0; i < n; ++i)
            benchmark::DoNotOptimize (p.getParameterText (i));
    state.SetItemsProcessed (state.iterations() * n);
}

void parameterSets (benchmark::State& state)
{
    auto& p = sharedProcessor();
    const auto n = p.getNumParameters();
    for (auto _ : state)
        for (int i = 0; i < n; ++i)
            p.setParameter (i, p.getParameter (i));
    state.SetItemsProcessed (state.iterations() * n);
}
} // namespace

BENCHMARK (parameterNames);
BENCHMARK (parameterValues);
BENCHMARK (parameterTexts);
BENCHMARK (parameterSets);

JUCE_END_IGNORE_WARNINGS_GCC_LIKE


