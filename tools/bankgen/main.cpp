// Factory bank generator: writes the program, multi and FX chain bank images that are
// built into the plug-in. The content is invented and fully determined by this source;
// two runs give identical bytes. Usage: voxlet_bankgen <output folder>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "FxChainBank.h"
#include "MultiBank.h"
#include "ProgramBank.h"

using namespace bankgen;

namespace
{
struct Expected
{
    const char* file;
    const BankTags& tags;
    size_t imageSize;
    size_t objectCount;
    size_t largestObject;
};

size_t countOccurrences (const Bytes& image, const char* text)
{
    const auto length = std::strlen (text);
    size_t count = 0;
    for (auto it = image.begin();; ++it)
    {
        it = std::search (it, image.end(), text, text + length);
        if (it == image.end())
            return count;
        ++count;
    }
}

void check (bool condition, const std::string& what)
{
    if (! condition)
        throw std::runtime_error (what);
}

/** Checks the image against the sizes and counts the plug-in relies on, and that no
    object holds a byte sequence that reads as one of the bank's tags. */
void verify (const Expected& expected, const std::map<int, Bytes>& objects, const Bytes& image)
{
    const std::string name = expected.file;
    check (objects.size() == expected.objectCount, name + ": object count");
    size_t largest = 0;
    for (const auto& [id, bytes] : objects)
    {
        check (id >= 1 && id < recordCount, name + ": object ID");
        check (bytes.size() > 24, name + ": object too short");
        largest = std::max (largest, bytes.size());
    }
    check (largest == expected.largestObject, name + ": largest object " + std::to_string (largest));
    check (image.size() == expected.imageSize, name + ": image size " + std::to_string (image.size()));

    for (const char* tag : { expected.tags.start, expected.tags.second, expected.tags.firstClose, expected.tags.secondClose })
        check (countOccurrences (image, tag) == (size_t) recordCount, name + ": record tag " + tag);
    for (const char* tag : { expected.tags.bank, expected.tags.bankClose })
        check (countOccurrences (image, tag) == 1, name + ": bank tag " + tag);
}

void write (const std::string& folder, const Expected& expected, const std::map<int, Bytes>& objects)
{
    const auto image = buildImage (expected.tags, objects);
    verify (expected, objects, image);

    const auto path = folder + "/" + expected.file;
    std::ofstream out (path, std::ios::binary | std::ios::trunc);
    out.write (reinterpret_cast<const char*> (image.data()), (std::streamsize) image.size());
    check (out.good(), "cannot write " + path);
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: voxlet_bankgen <output folder>\n");
        return 2;
    }

    try
    {
        const std::string folder = argv[1];
        const auto chains = buildFxChainBank();
        write (folder, { "factory_fxchains.bin", fxChainTags, 2375936, 2869, 1271 }, chains.objects);
        write (folder, { "factory_programs.bin", programTags, 4141563, 1010, 11950 }, buildProgramBank (chains));
        write (folder, { "factory_multis.bin", multiTags, 6271696, 247, 30765 }, buildMultiBank (factoryProgramIds()));
    }
    catch (const std::exception& e)
    {
        std::fprintf (stderr, "voxlet_bankgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
