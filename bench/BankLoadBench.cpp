// Start-up bank loading (the three factory images parsed into their stores) and object
// reads, next to one memcpy of the same bytes as the floor.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>
#include <sys/mman.h>

#include "model/FactoryBanks.h"
#include "model/RN3Class.h"

namespace
{
/** Bank loading reads the user bank files; the benchmark never reads the user's own. */
const bool settingsFolderIsTemporary = []
{
    if (juce::SystemStats::getEnvironmentVariable ("VOXLET_APPDATA_DIR", {}).isEmpty())
    {
        const auto dir = juce::File::getSpecialLocation (juce::File::tempDirectory)
                             .getNonexistentChildFile ("voxlet-bench-", {}, false)
                             .getChildFile ("AppData");
        dir.createDirectory();
        setenv ("VOXLET_APPDATA_DIR", dir.getFullPathName().toRawUTF8(), 1);
    }
    return true;
}();

constexpr int bankTypes[] = { ObjectType::programs, ObjectType::multis, ObjectType::fxChains };

size_t totalImageBytes()
{
    size_t total = 0;
    for (int type : bankTypes)
        total += FactoryBanks::getImage (type).size;
    return total;
}

void loadAllFactoryBanks (benchmark::State& state)
{
    for (auto _ : state)
    {
        RN3Class model;
        for (int type : bankTypes)
            model.loadObjectBank (type);
        benchmark::DoNotOptimize (model.programBank->store.getImageBytes());
    }
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) totalImageBytes());
}

void parseAllFactoryImages (benchmark::State& state)
{
    ObjectStore stores[3];
    for (auto _ : state)
        for (int i = 0; i < 3; ++i)
        {
            const auto image = FactoryBanks::getImage (bankTypes[i]);
            stores[i].parseBank (bankTypes[i], image.data, image.size, image.parseCount);
            benchmark::DoNotOptimize (stores[i].getImageBytes());
        }
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) totalImageBytes());
}

void memcpyAllFactoryImages (benchmark::State& state)
{
    std::vector<char> target (totalImageBytes());
    for (auto _ : state)
    {
        size_t at = 0;
        for (int type : bankTypes)
        {
            const auto image = FactoryBanks::getImage (type);
            std::memcpy (target.data() + at, image.data, image.size);
            at += image.size;
        }
        benchmark::DoNotOptimize (target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) totalImageBytes());
}

/** The same copy into memory that was never touched (fresh pages from the system), as a
    plug-in's first load meets it: the cost of faulting the pages in included. */
void memcpyIntoFreshPages (benchmark::State& state)
{
    const auto total = totalImageBytes();
    for (auto _ : state)
    {
        auto* target = static_cast<char*> (mmap (nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        size_t at = 0;
        for (int type : bankTypes)
        {
            const auto image = FactoryBanks::getImage (type);
            std::memcpy (target + at, image.data, image.size);
            at += image.size;
        }
        benchmark::DoNotOptimize (target);
        benchmark::ClobberMemory();
        munmap (target, total);
    }
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) total);
}

RN3Class& loadedModel()
{
    static RN3Class model;
    static const bool loaded = [] {
        for (int type : bankTypes)
            model.loadObjectBank (type);
        return true;
    }();
    juce::ignoreUnused (loaded);
    return model;
}

/** What a program list shows: every existing program's name, category and description. */
void readProgramListRows (benchmark::State& state)
{
    const auto& store = loadedModel().programBank->store;
    const auto ids = store.getIdList (ObjectStore::existingIds, 0);
    for (auto _ : state)
        for (int id : ids)
        {
            benchmark::DoNotOptimize (store.getName (id));
            benchmark::DoNotOptimize (store.getCategoryText (id));
            benchmark::DoNotOptimize (store.getProgramDescription (id));
        }
    state.SetItemsProcessed (state.iterations() * ids.size());
}

/** What a channel program load reads: the program's bytes, its table and map blocks. */
void readProgramForChannel (benchmark::State& state)
{
    const auto& bank = *loadedModel().programBank;
    const auto ids = bank.store.getIdList (ObjectStore::existingIds, 0);
    juce::MemoryBlock table, map;
    for (auto _ : state)
        for (int id : ids)
        {
            benchmark::DoNotOptimize (bank.store.extractObject (id));
            bank.getVptBlock (id, table);
            bank.getVptMapBlock (id, map);
        }
    state.SetItemsProcessed (state.iterations() * ids.size());
}

/** The walks over every FX chain: effect index and parameter list. */
void indexEveryFxChain (benchmark::State& state)
{
    auto& bank = *loadedModel().fxChainBank;
    const auto ids = bank.store.getIdList (ObjectStore::existingIds, 0);
    for (auto _ : state)
        for (int id : ids)
        {
            bank.indexChainEffects (id);
            benchmark::DoNotOptimize (bank.getChainParamListSize (id));
        }
    state.SetItemsProcessed (state.iterations() * ids.size());
}
} // namespace

BENCHMARK (loadAllFactoryBanks)->Unit (benchmark::kMillisecond);
BENCHMARK (parseAllFactoryImages)->Unit (benchmark::kMillisecond);
BENCHMARK (memcpyAllFactoryImages)->Unit (benchmark::kMillisecond);
BENCHMARK (memcpyIntoFreshPages)->Unit (benchmark::kMillisecond);
BENCHMARK (readProgramListRows)->Unit (benchmark::kMicrosecond);
BENCHMARK (readProgramForChannel)->Unit (benchmark::kMicrosecond);
BENCHMARK (indexEveryFxChain)->Unit (benchmark::kMicrosecond);
