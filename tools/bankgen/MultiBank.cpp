// The factory multis. A multi is a 462-byte common part (name, model tag, settings, the
// zone count 5 at byte 67), five zones and a tail of about 5,000 bytes. A zone is a
// 36-byte header, a list of short records (53 bytes, 3 when empty), a list of long
// records (157 bytes, 4 when empty), eight slots sized by the number in them, a variable
// block of four sub-blocks whose lengths the block's headers give, 51 carried bytes and
// a closing entry list.

#include "MultiBank.h"

#include <stdexcept>

namespace bankgen
{
namespace
{
constexpr int multiCount = 247;
constexpr long totalBytes = 5878460;
constexpr int largestMultiId = 100;
constexpr int largestMultiSize = 30765;
constexpr int commonSize = 462;
constexpr int zoneCount = 5;

struct ZonePlan
{
    std::vector<bool> shortRecords; // true: a full record, false: an empty one
    std::vector<bool> longRecords;
    int slots[8] {};
    int subBlocks[4] {};
    int entries = 8;

    int size() const
    {
        int size = 181 + 4 * entries;
        for (bool full : shortRecords)
            size += full ? 53 : 3;
        for (bool full : longRecords)
            size += full ? 157 : 4;
        static const int slotSizes[] = { 10, 12, 21, 39 };
        for (int n : slots)
            size += slotSizes[n];
        for (int length : subBlocks)
            size += length;
        return size;
    }
};

/** A zone of exactly the given size: records, slots and entries are chosen first, the
    variable block's sub-blocks take the rest. */
ZonePlan planZone (int size, Rng& rng)
{
    ZonePlan zone;
    for (int i = 0; i < 16; ++i)
        zone.shortRecords.push_back (rng.range (0, 5) != 0);
    const int longCount = rng.range (2, 6);
    for (int i = 0; i < longCount; ++i)
        zone.longRecords.push_back (rng.range (0, 6) != 0);
    for (int& n : zone.slots)
        n = rng.range (0, 3);
    zone.entries = rng.range (4, 16);

    while (zone.size() > size && ! zone.longRecords.empty())
        zone.longRecords.pop_back();
    while (zone.size() > size && ! zone.shortRecords.empty())
        zone.shortRecords.pop_back();

    int rest = size - zone.size();
    if (rest < 0)
        throw std::logic_error ("zone too small for its records");

    for (int i = 0; i < 4; ++i)
    {
        const int length = i == 3 ? rest : std::min (rest, rng.range (0, rest / 2 + 1));
        if (length > 0xFFFF)
            throw std::logic_error ("sub-block too long");
        zone.subBlocks[i] = length;
        rest -= length;
    }
    return zone;
}

/** What a zone plays: a program of the bank over a key range. */
struct ZoneSound
{
    int program = 1;
    int lowKey = 0, highKey = 127;
};

/** A key or program byte is never '<' or '>', as no object byte is: a key moves up by
    one (which keeps a low key at or below its high key). */
int tagFree (int value)
{
    return value == '<' || value == '>' ? value + 1 : value;
}

ZoneSound planSound (int multiId, int zone, const std::vector<int>& programIds)
{
    Rng rng (7000000 + (uint64_t) multiId * 16 + (uint64_t) zone);
    ZoneSound sound;
    do
        sound.program = rng.pick (programIds);
    while (tagFree (sound.program & 0xFF) != (sound.program & 0xFF));

    sound.lowKey = tagFree (rng.range (0, 96));
    sound.highKey = tagFree (rng.range (sound.lowKey, 127));
    return sound;
}

void renderZone (const ZonePlan& zone, const ZoneSound& sound, Bytes& b, size_t z, Rng& rng)
{
    const size_t end = z + (size_t) zone.size();
    fillParameterBytes (b, z, end, rng);

    put32 (b, z + 36, 0x00000110);
    put32 (b, z + 40, (uint32_t) zone.shortRecords.size());
    size_t p = z + 43; // the byte before the next element
    for (bool full : zone.shortRecords)
    {
        b[p + 3] = full ? (uint8_t) rng.range (0, 15) : 0xFF;
        p += full ? 53 : 3;
    }

    put32 (b, p + 1, 0x00000120);
    put32 (b, p + 5, (uint32_t) zone.longRecords.size());
    p += 8;
    for (bool full : zone.longRecords)
    {
        b[p + 4] = full ? (uint8_t) rng.range (0, 127) : 0xFF;
        p += full ? 157 : 4;
    }

    static const int slotSizes[] = { 10, 12, 21, 39 };
    for (int n : zone.slots)
    {
        put32 (b, p + 3, (uint32_t) n);
        p += (size_t) slotSizes[n];
    }

    const size_t block = p + 4; // the variable block begins at block + 1
    put16 (b, block + 17, 12000);
    b[block + 42] = 0;
    size_t header = block + 46; // each sub-block: 6 header bytes (flag at +3, length at +5), then its bytes
    for (int length : zone.subBlocks)
    {
        b[header + 3] = length > 0 ? 1 : 0;
        put16 (b, header + 5, length);
        header += 6 + (size_t) length;
    }

    // The zone's keys, and its program 45 bytes past the variable block's last byte.
    b[z + 18] = (uint8_t) sound.lowKey;
    b[z + 19] = (uint8_t) sound.highKey;
    put16 (b, header + 45, sound.program);

    const size_t list = header + 52; // header is now the block's last byte
    put16 (b, list, zone.entries);
    b[list + 2] = 0;
    b[list + 3] = 0;
    if (list + 4 + 4 * (size_t) zone.entries != end)
        throw std::logic_error ("zone layout does not fill its size");
}

struct MultiPlan
{
    int id = 0;
    std::string name;
    std::vector<int> zoneSizes;
    int tail = 5000;

    long size() const
    {
        long size = commonSize + tail;
        for (int z : zoneSizes)
            size += z;
        return size;
    }
};

const std::vector<std::string> adjectives { "Split", "Layered", "Stage", "Studio", "Gig", "Trio", "Quartet", "Session",
                                            "Evening", "Night", "Sunday", "Festival", "Lounge", "Chapel", "Club" };
const std::vector<std::string> nouns { "Setup", "Stack", "Split", "Rig", "Show", "Combo", "Band", "Layers" };

/** Zone sizes that add up to the given total, the first zone the largest. */
std::vector<int> splitZones (long total, Rng& rng)
{
    std::vector<int> weights;
    int sum = 0;
    for (int i = 0; i < zoneCount; ++i)
    {
        weights.push_back (i == 0 ? rng.range (180, 260) : rng.range (90, 150));
        sum += weights.back();
    }

    std::vector<int> sizes;
    long assigned = 0;
    for (int i = 0; i < zoneCount; ++i)
    {
        const long size = i == zoneCount - 1 ? total - assigned : total * weights[(size_t) i] / sum;
        sizes.push_back ((int) size);
        assigned += size;
    }
    return sizes;
}

std::vector<MultiPlan> planMultis()
{
    std::vector<MultiPlan> plans;

    MultiPlan first;
    first.id = 1;
    first.name = "Grand And Strings";
    first.zoneSizes = { 4254, 2240, 2240, 2232, 1680 };
    first.tail = 5012;
    plans.push_back (first);

    for (int id = 2; id <= multiCount; ++id)
    {
        Rng rng (5000000 + (uint64_t) id);
        MultiPlan plan;
        plan.id = id;
        const auto& adjective = rng.pick (adjectives);
        const auto& noun = rng.pick (nouns);
        plan.name = adjective + " " + noun + " " + std::to_string (id);
        plan.tail = rng.range (4800, 5200);
        const long size = id == largestMultiId ? largestMultiSize : rng.range (17000, 30000);
        plan.zoneSizes = splitZones (size - commonSize - plan.tail, rng);
        plans.push_back (plan);
    }

    // The rest goes evenly into the last zone of the ordinary multis.
    long total = 0;
    for (const auto& plan : plans)
        total += plan.size();
    long rest = totalBytes - total;
    const long ordinary = multiCount - 2;
    const long share = rest / ordinary;
    long remainder = rest - share * ordinary;
    for (auto& plan : plans)
    {
        if (plan.id == 1 || plan.id == largestMultiId)
            continue;
        plan.zoneSizes.back() += (int) (share + (remainder > 0 ? 1 : remainder < 0 ? -1 : 0));
        remainder += remainder > 0 ? -1 : remainder < 0 ? 1 : 0;
        if (plan.size() >= largestMultiSize)
            throw std::runtime_error ("an ordinary multi outgrew the largest");
    }
    return plans;
}

Bytes renderMulti (const MultiPlan& plan, const std::vector<int>& programIds)
{
    Rng rng (6000000 + (uint64_t) plan.id);
    Bytes b ((size_t) plan.size());
    fillParameterBytes (b, 0, b.size(), rng);

    const auto name = nameField (plan.name);
    std::copy (name.begin(), name.end(), b.begin());
    b[20] = 'R'; b[21] = 'N'; b[22] = '3';
    b[67] = (uint8_t) plan.zoneSizes.size();

    size_t z = commonSize;
    for (size_t i = 0; i < plan.zoneSizes.size(); ++i)
    {
        const int size = plan.zoneSizes[i];
        renderZone (planZone (size, rng), planSound (plan.id, (int) i, programIds), b, z, rng);
        z += (size_t) size;
    }
    return b;
}
} // namespace

long walkZoneEnd (const Bytes& m, long z)
{
    auto byte = [&m] (long pos) -> long { return pos >= 0 && pos < (long) m.size() ? m[(size_t) pos] : 0; };
    auto u16 = [&] (long pos) { return (byte (pos) << 8) | byte (pos + 1); };
    auto u32 = [&] (long pos) { return (byte (pos) << 24) | (byte (pos + 1) << 16) | (byte (pos + 2) << 8) | byte (pos + 3); };
    auto optional = [&] (long flag, long length) { return byte (flag) >= 1 && byte (flag) <= 127 ? u16 (length) : 0; };

    long p = z + 43;
    for (long i = 0, n = u32 (z + 40); i < n; ++i)
        p += byte (p + 3) == 0xFF ? 3 : 53;
    const long a = p;
    p = a + 8;
    for (long i = 0, n = u32 (a + 5); i < n; ++i)
        p += byte (p + 4) == 0xFF ? 4 : 157;
    for (int slot = 0; slot < 8; ++slot)
    {
        static const long sizes[] = { 10, 12, 21, 39, 9 };
        const long n = u32 (p + 3);
        p += n <= 4 ? sizes[n] : 6;
    }
    const long b = p + 4;
    const long r = b + 52 + optional (b + 49, b + 51);
    const long s = r + 6 + optional (r + 3, r + 5);
    const long t = s + 6 + optional (s + 3, s + 5);
    const long e = t + 6 + optional (t + 3, t + 5);
    const long l = e + 52;
    return l + 4 * u16 (l) + 4;
}

std::map<int, Bytes> buildMultiBank (const std::vector<int>& programIds)
{
    std::map<int, Bytes> multis;
    for (const auto& plan : planMultis())
    {
        auto bytes = renderMulti (plan, programIds);

        long z = commonSize;
        for (int size : plan.zoneSizes)
        {
            if (walkZoneEnd (bytes, z) != z + size)
                throw std::logic_error ("a zone walk does not find the generated zone");
            z += size;
        }
        multis[plan.id] = std::move (bytes);
    }
    return multis;
}
} // namespace bankgen
