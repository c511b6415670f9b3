// One frame of an object list: the selector list (14 plain rows over the program bank)
// and the program browser (8 picture rows with category icons and descriptions),
// painted by the software renderer into an image of the list's size.
#include <benchmark/benchmark.h>

#include "model/FactoryBanks.h"
#include "model/ObjectStore.h"
#include "model/ObjectType.h"
#include "widgets/StsGrid.h"

namespace
{
ObjectStore& programStore()
{
    static juce::ScopedJuceInitialiser_GUI juce;
    static ObjectStore store;
    if (! store.hasAnyRecord())
    {
        const auto image = FactoryBanks::getImage (ObjectType::programs);
        store.parseBank (ObjectType::programs, image.data, image.size, image.parseCount);
    }
    return store;
}

void paintList (benchmark::State& state, bool icons)
{
    StsGrid grid (&programStore(), icons);
    juce::Array<int> widths;
    widths.addArray (icons ? juce::Array<int> { 40, 232, 0, 0 } : juce::Array<int> { 50, 180, 0, 0 });
    grid.setColumnWidths (widths);
    grid.setRowHeight (icons ? 58 : 34);
    grid.setDefaultColours();
    if (icons)
        grid.listWidth = 290;
    grid.setBounds (0, 0, icons ? 320 : 274, icons ? 8 * 58 : 476);
    grid.setListMode (4, 0);
    grid.selectObject (grid.getRowId (300), false);

    juce::Image frame (juce::Image::ARGB, grid.getWidth(), grid.getHeight(), true);
    for (auto _ : state)
    {
        juce::Graphics g (frame);
        grid.paintEntireComponent (g, true);
    }
}

void objectListPlainFrame (benchmark::State& state) { paintList (state, false); }
void objectListIconFrame (benchmark::State& state) { paintList (state, true); }
} // namespace

BENCHMARK (objectListPlainFrame)->Unit (benchmark::kMillisecond);
BENCHMARK (objectListIconFrame)->Unit (benchmark::kMillisecond);
