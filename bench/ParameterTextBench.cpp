// getParameterText over every position of the VST3 module, as a host with a generic
// editor asks for it: once with the values of start-up, once with every position in
// the middle of its range (program, multi and FX chain names read from the banks).
#include <benchmark/benchmark.h>

#include "core/VoxletAudioProcessor.h"

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
VoxletAudioProcessor& textProcessor()
{
    static juce::ScopedJuceInitialiser_GUI juce;
    static VoxletAudioProcessor processor;
    return processor;
}

void runAllTexts (benchmark::State& state, VoxletAudioProcessor& p)
{
    const auto n = p.getNumParameters();
    for (auto _ : state)
        for (int i = 0; i < n; ++i)
            benchmark::DoNotOptimize (p.getParameterText (i));
    state.SetItemsProcessed (state.iterations() * n);
}

void parameterTextStartUpValues (benchmark::State& state)
{
    auto& p = textProcessor();
    runAllTexts (state, p);
}

void parameterTextMidRangeValues (benchmark::State& state)
{
    auto& p = textProcessor();
    auto& table = p.getState().parameterTable;

    juce::Array<int> saved;
    for (int i = 0; i < table.size(); ++i)
    {
        saved.add (table.getValue (i));
        table.setValue (i, table.minimum[i] + (table.maximum[i] - table.minimum[i]) / 2);
    }

    runAllTexts (state, p);

    for (int i = 0; i < table.size(); ++i)
        table.setValue (i, saved[i]);
}
} // namespace

BENCHMARK (parameterTextStartUpValues);
BENCHMARK (parameterTextMidRangeValues);

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
