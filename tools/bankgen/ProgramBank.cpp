// The factory programs. A program is a name, the model tag, a common block of channel
// settings (category, layer count, level, pan, FX chain IDs and sends, engine type),
// its layers of 318 bytes, a virtual parameter table (performance parameters named
// after the controllers that play them, and a description), a map that assigns the
// parameters to controllers, and a tail. Parameter texts end with a zero byte that
// their length counts.

#include "ProgramBank.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace bankgen
{
namespace
{
constexpr int factoryProgramCount = 1009;
constexpr int userProgramId = 4097;
// totalBytes is the sum of all 1010 object sizes (1009 factory programs plus the user program),
// which fitTotal brings the plans to.
constexpr long totalBytes = 3748327;
// Program 250 becomes the 32-layer drum kit, padded to exactly largestProgramSize, the bank's
// largest object.
constexpr int largestProgramId = 250;
constexpr int largestProgramSize = 11950;
constexpr int usualTail = 740;
constexpr int chainCount = 2869;
// A map row with this controller byte is played by no physical controller.
constexpr int noController = 0x80;
// Performance parameters use their controller numbers as table IDs, all below 128, so this ID
// stays free for the description.
constexpr int descriptionId = 128;

// Rendered as four 16-bit fields (zero, id, value, text length) followed by the text and its zero
// byte.
struct TableEntry
{
    int id;
    int value; // 0xFFFF: no value
    std::string text;
};

// One 4-byte map row: section 1 holds performance parameters, 4, 2 and 3 the insert, aux 1 and aux
// 2 chain parameters, and 0 global rows.
struct MapEntry
{
    int section;
    int id;
    int value;
    int controller;
};

// Planning and fitTotal change only this plan; renderProgram then lays it out at exactly the
// offsets size() assumes.
struct ProgramPlan
{
    int id = 0;
    std::string name;
    int category = 0;
    int subcategory = 0;
    int layers = 1;
    bool organ = false;
    int level = 0;
    int pan = 0;
    int insertSwitches = 0;
    int insertChain = 1;
    int aux1Chain = 1;
    int aux2Chain = 1;
    int aux1Send = 0;
    int aux2Send = 0;
    std::vector<TableEntry> table;
    std::vector<MapEntry> map;
    int tail = usualTail;

    // Each layer takes 318 bytes after a 250-byte head, so three layers put the table at 250 + 954
    // = 1204; 32 layers use the fixed position 10425.
    int tablePosition() const { return layers == 32 ? 10425 : 250 + 318 * layers; }

    // Four header bytes, then per entry eight header bytes, the text and its zero byte: an entry
    // "Tone" takes 8 + 4 + 1 = 13 bytes.
    int tableSize() const
    {
        int size = 4;
        for (const auto& e : table)
            size += 8 + (int) e.text.size() + 1;
        return size;
    }

    // The 4 is the map header; the tail is left as random fill, and fitTotal adjusts it for the
    // last bytes.
    int size() const { return tablePosition() + tableSize() + 4 + 4 * (int) map.size() + tail; }
};

// The instrument's physical controllers, by the controller number that each sends.
const std::vector<int> controllers { 1, 2, 11, 12, 13, 16, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                                     64, 66, 67, 71, 72, 73, 78, 79, 80, 81, 82, 83, 85, 86, 87, 89, 90, 92, 94 };

const std::vector<std::string> parameterNames { "Reverb Amount", "Chorus Depth", "Tone", "Brightness", "Attack", "Release",
                                                "Hammer Noise", "Lid Position", "String Res", "Damper Res", "Tremolo Rate",
                                                "Tremolo Depth", "Filter Cutoff", "Resonance", "Detune", "Stereo Width",
                                                "Vibrato", "Drive", "Delay Mix", "Key Click", "Percussion", "Sustain",
                                                "Decay", "Env Amount", "LFO Rate", "LFO Depth", "Glide", "Octave Mix",
                                                "Layer Balance", "Velocity Curve", "Body", "Air", "Growl", "Breath",
                                                "Swell", "Rotor Speed", "Noise Level", "Sub Level" };

// A category's name words, the range its layer count is drawn from, and its subcategory count (0
// keeps subcategory at 0).
struct CategoryWords
{
    std::vector<std::string> adjectives;
    std::vector<std::string> nouns;
    int minLayers, maxLayers, subcategories;
};

// Indexed by category number, in the order of pickCategory's weights; category 4 is the organs and
// 10 the drums.
const std::vector<CategoryWords> categoryWords {
    { { "Init", "Blank", "Plain" }, { "Program", "Sound", "Patch" }, 1, 2, 0 },
    { { "Velvet", "Bright", "Warm", "Concert", "Studio", "Felt", "Hall", "Parlor", "Soft", "Dark", "Mellow" },
      { "Grand", "Upright", "Piano", "Baby Grand", "Salon Keys" }, 2, 12, 3 },
    { { "Tine", "Reed", "Suitcase", "Stage", "Glassy", "Soul", "Silky", "Barking" }, { "EP", "Keys", "Tines", "Bells" }, 2, 8, 3 },
    { { "Funky", "Pluck", "Court", "Baroque", "Music Box", "Toy" }, { "Clavi", "Harpsi", "Celesta", "Keys" }, 1, 6, 3 },
    { { "Tonewheel", "Gospel", "Combo", "Church", "Jazz", "Rock", "Smoky" }, { "Organ", "Drawbars", "Pipes", "Manual" }, 1, 4, 4 },
    { { "Silk", "Lush", "Ambient", "Slow", "Chamber", "Glass", "Wide" }, { "Strings", "Pad", "Ensemble", "Sweep", "Choir Pad" }, 2, 16, 0 },
    { { "Bold", "Soft", "Muted", "Big Band", "Solo", "Breathy" }, { "Brass", "Horns", "Flute", "Reeds", "Section" }, 2, 10, 0 },
    { { "Airy", "Dream", "Crystal", "Distant", "Hollow" }, { "Vox", "Voices", "Bells", "Mallets", "Atmos" }, 2, 10, 0 },
    { { "Saw", "Square", "Sync", "Mono", "Fat", "Retro", "Pulse" }, { "Lead", "Synth", "Poly", "Arp", "Brass Synth" }, 1, 12, 0 },
    { { "Nylon", "Steel", "Clean", "Finger", "Slap", "Fretless", "Picked" }, { "Guitar", "Bass", "Strum", "Pluck" }, 2, 10, 0 },
    { { "Tight", "Room", "Dry", "Electro", "Brush", "Stadium" }, { "Kit", "Drums", "Perc", "Hits" }, 8, 24, 0 },
};

const std::vector<std::string> descriptionStarts { "Warm", "Bright", "Soft", "Punchy", "Wide", "Intimate", "Classic", "Modern" };
const std::vector<std::string> descriptionUses { "for ballads", "for live sets", "that sits in a mix", "with a long tail",
                                                 "for comping", "with a soft attack", "for layering", "with expressive wheels" };

int pickCategory (Rng& rng)
{
    // The weights add up to 100, so any roll from 0 to 99 lands in one category: a roll of 20
    // passes category 0 (20 - 2 = 18) and category 1 (18 - 15 = 3), then returns 2.
    static const int weights[] = { 2, 15, 10, 6, 10, 15, 8, 7, 14, 8, 5 };
    int roll = rng.range (0, 99);
    for (int c = 0; c < 11; ++c)
    {
        if (roll < weights[c])
            return c;
        roll -= weights[c];
    }
    // Reached only for a roll outside 0 to 99.
    return 1;
}

std::string programName (Rng& rng, int category, int id)
{
    const auto& words = categoryWords[(size_t) category];
    const auto& adjective = rng.pick (words.adjectives);
    const auto& noun = rng.pick (words.nouns);
    auto name = adjective + " " + noun;
    const auto number = " " + std::to_string (id);
    // The ID is added only if the name stays within 20 characters: "Velvet Grand" becomes "Velvet
    // Grand 42", but "Tonewheel Drawbars" stays as it is, since adding " 42" would make 21.
    if (name.size() + number.size() <= 20)
        name += number;
    return name;
}

/** Map rows for up to count parameters of an FX chain, in the given section. */
void mapChainParameters (ProgramPlan& plan, const FxChainBank& chains, int chain, int section, int count, Rng& rng,
                         std::vector<int>& freeControllers)
{
    const auto found = chains.parameterIds.find (chain);
    if (found == chains.parameterIds.end())
        return;

    // Rows are capped both by count and by the length of the chain's parameter list.
    for (int i = 0; i < count && i < (int) found->second.size(); ++i)
    {
        int controller = noController;
        // Two rolls in three take a controller from the pool the performance parameters drew from,
        // so within a program no controller plays two of these rows.
        if (! freeControllers.empty() && rng.range (0, 2) != 0)
        {
            controller = freeControllers.back();
            freeControllers.pop_back();
        }
        plan.map.push_back ({ section, found->second[(size_t) i], rng.range (0, 127), controller });
    }
}

ProgramPlan planProgram (int id, const FxChainBank& chains)
{
    // Each program has its own seed, so its plan is independent of the others, but reordering the
    // rng calls below changes every later field.
    Rng rng (1000000 + (uint64_t) id);
    ProgramPlan plan;
    plan.id = id;
    plan.category = pickCategory (rng);
    const auto& words = categoryWords[(size_t) plan.category];
    plan.subcategory = words.subcategories > 0 ? rng.range (1, words.subcategories) : 0;
    plan.layers = rng.range (words.minLayers, words.maxLayers);
    // Organs are category 4, except subcategory 4; renderProgram marks them with an 'x' at byte
    // 157.
    plan.organ = plan.category == 4 && plan.subcategory != 4;
    plan.name = programName (rng, plan.category, id);
    plan.level = rng.range (-12, 6);
    plan.pan = rng.range (0, 3) == 0 ? rng.range (-30, 30) : 0;
    plan.insertSwitches = rng.range (0, 7);
    plan.insertChain = rng.range (1, chainCount);
    plan.aux1Chain = rng.range (1, chainCount);
    plan.aux2Chain = rng.range (1, chainCount);
    for (auto* send : { &plan.aux1Send, &plan.aux2Send })
    {
        // Each send byte packs the level into bits 0 to 6 and the output into bit 7: level 40 on
        // output 1 gives 0xA8.
        const int level = rng.range (0, 127);
        const int out = rng.range (0, 1);
        *send = level | (out << 7);
    }

    // Performance parameters, each named and played by one controller.
    auto freeControllers = controllers;
    // Fisher–Yates shuffle of the 37 controllers; later picks pop from the back, so they come out
    // in shuffled order and without repeats.
    for (size_t i = freeControllers.size(); i > 1; --i)
        std::swap (freeControllers[i - 1], freeControllers[(size_t) rng.range (0, (int) i - 1)]);

    // At most 12 parameters plus 7 chain rows draw from 37 controllers, so the pool cannot run
    // empty here.
    const int parameterCount = rng.range (3, 12);
    for (int i = 0; i < parameterCount; ++i)
    {
        const int controller = freeControllers.back();
        freeControllers.pop_back();
        // One parameter in five has no value; its map row then carries 0, because a map value is a
        // single byte.
        const int value = rng.range (0, 4) == 0 ? 0xFFFF : rng.range (0, 127);
        plan.table.push_back ({ controller, value, rng.pick (parameterNames) });
        plan.map.push_back ({ 1, controller, value > 127 ? 0 : value, controller });
    }

    // Nine programs in ten get a description made of a start word, a noun of the program's
    // category and a use.
    if (rng.range (0, 9) != 0)
    {
        const auto& start = rng.pick (descriptionStarts);
        const auto& noun = rng.pick (categoryWords[(size_t) plan.category].nouns);
        const auto& use = rng.pick (descriptionUses);
        plan.table.push_back ({ descriptionId, 0xFFFF, start + " " + noun + " " + use });
    }

    // Up to three insert, two aux 1 and two aux 2 chain parameters are mapped; they use sections
    // 4, 2 and 3.
    mapChainParameters (plan, chains, plan.insertChain, 4, rng.range (0, 3), rng, freeControllers);
    mapChainParameters (plan, chains, plan.aux1Chain, 2, rng.range (0, 2), rng, freeControllers);
    mapChainParameters (plan, chains, plan.aux2Chain, 3, rng.range (0, 2), rng, freeControllers);
    // Half the programs get a global row for ID 7 with value 100 and no controller.
    if (rng.range (0, 1) == 0)
        plan.map.push_back ({ 0, 7, 100, noController });

    return plan;
}

// Program 1: three layers, sixteen performance parameters and no description, and a
// map of 39 rows: the sixteen parameters, its chains' parameters (one on controller 0,
// one on a controller a parameter already plays) and global rows.
ProgramPlan planFirstProgram (const FxChainBank& chains)
{
    ProgramPlan plan;
    plan.id = 1;
    plan.name = "Voxlet Grand";
    plan.category = 1;
    plan.subcategory = 1;
    plan.layers = 3;
    plan.level = 0;
    plan.pan = 0;
    plan.insertSwitches = 1;
    plan.insertChain = 1;
    plan.aux1Chain = 2;
    plan.aux2Chain = 3;
    plan.aux1Send = 0x80 | 40;
    plan.aux2Send = 20;

    const int ids[] = { 1, 2, 11, 12, 13, 16, 19, 20, 22, 23, 24, 25, 64, 71, 72, 73 };
    for (int i = 0; i < 16; ++i)
    {
        // Entries 4, 9 and 14 (i % 5 == 4) have no value and map to 0; the others take 64 + i, so
        // ID 1 gets 64 and ID 73 gets 79.
        const int value = i % 5 == 4 ? 0xFFFF : 64 + i;
        plan.table.push_back ({ ids[i], value, parameterNames[(size_t) i] });
        plan.map.push_back ({ 1, ids[i], value > 127 ? 0 : value, ids[i] });
    }

    const auto parametersOf = [&chains] (int chain)
    {
        const auto found = chains.parameterIds.find (chain);
        // Falls back to a list holding only 100, so the rows below always have an ID, even for a
        // chain without parameters.
        return found != chains.parameterIds.end() && ! found->second.empty() ? found->second : std::vector<int> { 100 };
    };
    plan.map.push_back ({ 4, parametersOf (1)[0], 64, 26 });
    plan.map.push_back ({ 4, parametersOf (1)[0], 64, 0 });
    plan.map.push_back ({ 2, parametersOf (2)[0], 50, 27 });
    plan.map.push_back ({ 2, parametersOf (2).back(), 50, 71 });
    plan.map.push_back ({ 3, parametersOf (3)[0], 30, 28 });
    plan.map.push_back ({ 3, parametersOf (3).back(), 30, noController });

    const int globals[] = { 7, 10, 91, 93, 5, 65, 84, 68, 69, 70, 74, 75, 76, 77, 85, 86, 87 };
    for (int id : globals)
        plan.map.push_back ({ 0, id, 0, noController });

    return plan;
}

/** Moves layer counts, then the tails of a few programs, until the bank has its exact size. */
void fitTotal (std::vector<ProgramPlan>& plans)
{
    long total = 0;
    for (const auto& plan : plans)
        total += plan.size();
    // rest is the number of bytes still to add (positive) or remove (negative) across the whole
    // bank.
    long rest = totalBytes - total;

    // Programs 1, 250 and 4097 keep their sizes. Programs with exactly three layers are skipped,
    // and a program raised from two to three layers drops out from then on.
    auto eligible = [] (const ProgramPlan& plan)
    { return plan.id != 1 && plan.id != largestProgramId && plan.id != userProgramId && plan.layers != 3; };

    size_t stalled = 0;
    // With 1010 plans, a step of 11 visits every index before repeating, since 11 and 1010 share
    // no factor. The loop stops once less than one layer (318 bytes) is left either way.
    for (size_t i = 0; rest >= 318 || rest <= -318; i = (i + 11) % plans.size())
    {
        // stalled counts steps since the last change; a full round without one means no program
        // can move, and the code throws instead of looping forever.
        if (++stalled > plans.size())
            throw std::runtime_error ("program sizes cannot reach the bank size");

        auto& plan = plans[i];
        if (! eligible (plan))
            continue;

        // A layer is added only below 24 and removed only above 4.
        if (rest >= 318 && plan.layers < 24)
        {
            ++plan.layers;
            rest -= 318;
            stalled = 0;
        }
        else if (rest <= -318 && plan.layers > 4)
        {
            --plan.layers;
            rest += 318;
            stalled = 0;
        }
    }

    // The rest (under one layer) goes into the tails of eight programs.
    std::vector<ProgramPlan*> tails;
    // The candidates are indices 5, 42, 79 and so on; the first eight eligible ones share the
    // rest.
    for (size_t i = 5; i < plans.size() && tails.size() < 8; i += 37)
        if (eligible (plans[i]))
            tails.push_back (&plans[i]);
    if (tails.size() < 8)
        throw std::logic_error ("too few programs to take the rest");

    // Division truncates toward zero and the first program takes the remainder: a rest of -100
    // gives each program -12, plus -4 more to the first, making -100 in all.
    const long share = rest / 8;
    for (auto* plan : tails)
        plan->tail += (int) share;
    tails.front()->tail += (int) (rest - share * 8);
}

void putChain (Bytes& b, size_t pos, int chain)
{
    // Chain IDs up to 2869 need both bytes of the 16-bit field.
    put16 (b, pos, chain);
}

Bytes renderProgram (const ProgramPlan& plan)
{
    // A seed separate from planning; the random fill covers every byte set nowhere below, the tail
    // included.
    Rng rng (4000000 + (uint64_t) plan.id);
    Bytes b ((size_t) plan.size());
    fillParameterBytes (b, 0, b.size(), rng);

    const auto name = nameField (plan.name);
    std::copy (name.begin(), name.end(), b.begin());
    b[20] = 'R'; b[21] = 'N'; b[22] = '3';
    b[23] = 4; b[24] = 9;
    b[25] = 'R'; b[26] = 'N'; b[27] = '3';
    b[28] = 3; b[29] = 3;
    b[30] = (uint8_t) plan.category;
    b[31] = (uint8_t) plan.subcategory;
    b[60] = (uint8_t) plan.layers;
    // Clears the top three bits of byte 61 and keeps its random low five.
    b[61] = (uint8_t) (b[61] & 0x1F);
    // Level and pan are stored as signed bytes, so a level of -12 becomes 0xF4.
    b[80] = (uint8_t) (int8_t) plan.level;
    b[83] = (uint8_t) (int8_t) plan.pan;
    b[108] = (uint8_t) plan.insertSwitches;
    putChain (b, 109, plan.insertChain);
    b[111] = (uint8_t) plan.aux1Send;
    b[112] = (uint8_t) plan.aux2Send;
    putChain (b, 121, plan.aux1Chain);
    putChain (b, 133, plan.aux2Chain);
    b[157] = plan.organ ? (uint8_t) 'x' : 0;

    size_t p = (size_t) plan.tablePosition();
    put16 (b, p, 0x0102);
    put16 (b, p + 2, (int) plan.table.size());
    p += 4;
    for (const auto& e : plan.table)
    {
        put16 (b, p, 0);
        put16 (b, p + 2, e.id);
        put16 (b, p + 4, e.value);
        // The length counts the zero byte, so "Tone" is stored with length 5.
        put16 (b, p + 6, (int) e.text.size() + 1);
        std::copy (e.text.begin(), e.text.end(), b.begin() + (long) p + 8);
        b[p + 8 + e.text.size()] = 0;
        p += 8 + e.text.size() + 1;
    }

    // Map header: tag 3, then the row count; each row holds section, ID, value and controller, one
    // byte each.
    put16 (b, p, 3);
    put16 (b, p + 2, (int) plan.map.size());
    p += 4;
    for (const auto& m : plan.map)
    {
        b[p] = (uint8_t) m.section;
        b[p + 1] = (uint8_t) m.id;
        b[p + 2] = (uint8_t) m.value;
        b[p + 3] = (uint8_t) m.controller;
        p += 4;
    }

    // Confirms the layout matches size(), with exactly the tail left after the map.
    if (p + (size_t) plan.tail != b.size())
        throw std::logic_error ("program layout does not fill its size");
    return b;
}
} // namespace

std::vector<int> factoryProgramIds()
{
    // The channel programs of the five built-in arrangements, which the built-in
    // arrangement library holds as well: each must name a program of the bank.
    static const int named[5][16] = {
        { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 },
        { 148, 48, 1235, 1175, 130, 19, 108, 116, 145, 110, 253, 1513, 771, 1555, 33, 189 },
        { 30, 739, 1951, 175, 397, 610, 515, 1077, 128, 706, 4, 277, 101, 777, 988, 115 },
        { 3, 528, 756, 777, 835, 926, 1082, 1319, 1322, 1435, 1430, 1501, 1616, 1651, 1658, 606 },
        { 1, 10, 287, 1247, 1268, 1275, 1749, 412, 580, 623, 651, 1243, 1276, 1748, 1280, 606 },
    };

    // The set drops duplicate named IDs and sorts them. It is then filled from 1 upwards until it
    // holds 1009 IDs, so named IDs above the fill point still get programs.
    std::set<int> ids;
    for (const auto& arrangement : named)
        ids.insert (std::begin (arrangement), std::end (arrangement));
    for (int id = 1; (int) ids.size() < factoryProgramCount; ++id)
        ids.insert (id);
    return { ids.begin(), ids.end() };
}

std::map<int, Bytes> buildProgramBank (const FxChainBank& chains)
{
    std::vector<ProgramPlan> plans;
    for (int id : factoryProgramIds())
        plans.push_back (id == 1 ? planFirstProgram (chains) : planProgram (id, chains));
    // Appended last, which is where plans.back() finds it below.
    plans.push_back (planProgram (userProgramId, chains));

    // The two programs of 32 layers: a drum kit of exactly the largest size, and the
    // one program in the user range.
    auto& kit = *std::find_if (plans.begin(), plans.end(), [] (const ProgramPlan& p) { return p.id == largestProgramId; });
    // The kit keeps the table and map drawn for ID 250; only these fields change.
    kit.category = 10;
    kit.subcategory = 0;
    kit.organ = false;
    kit.name = "Studio Drum Kit";
    kit.layers = 32;
    // Zeroing the tail first makes size() count everything else, so the next line pads the kit to
    // exactly 11950 bytes; layers must already be 32, because they move the table.
    kit.tail = 0;
    kit.tail = largestProgramSize - kit.size();

    auto& user = plans.back();
    user.layers = 32;
    user.name = "Orchestra Stack";
    user.category = 5;
    user.subcategory = 0;
    user.organ = false;

    // Runs after the kit and user program are final, because their sizes count toward the total
    // even though fitTotal leaves them unchanged.
    fitTotal (plans);

    std::map<int, Bytes> programs;
    for (const auto& plan : plans)
        programs[plan.id] = renderProgram (plan);
    return programs;
}
} // namespace bankgen
