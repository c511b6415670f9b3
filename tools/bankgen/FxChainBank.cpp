// The factory FX chains. A chain is a name, a header whose last bytes 0 0 20 mark the
// list start S (26 + 4 x effect count), 348 bytes of settings, the effect count, the
// effect records (effect ID, 4 carried bytes, a word count and the words), and a closing
// parameter list in the layout of a program's parameter table.

#include "FxChainBank.h"

#include <stdexcept>

namespace bankgen
{
namespace
{
// Chain IDs run from 1 to chainCount, and the sizes of all chains together must come to
// totalBytes. The chain at largestChainId is built to exactly largestChainSize bytes.
constexpr int chainCount = 2869;
constexpr int totalBytes = 1982700;
constexpr int largestChainId = 1500;
constexpr int largestChainSize = 1271;
constexpr int firstParameterId = 100;

struct Effect
{
    int effectId;
    int words;
};

struct Parameter
{
    int id;
    int value;
    std::string text;
};

struct ChainPlan
{
    int id = 0;
    std::string name;
    std::vector<Effect> effects;
    std::vector<Parameter> parameters;

    // The list start S covers the 20-byte name, the header and the two zero bytes, with 4 more
    // header bytes per effect. One effect gives S = 30.
    int listStart() const { return 26 + 4 * (int) effects.size(); }

    int size() const
    {
        // After S come 350 bytes (the 20, 348 settings bytes and the effect count), then 4 bytes
        // of list marker and count. Chain 1 comes to 30 + 354 + (8 + 26) + (8 + 8) = 434.
        int size = listStart() + 350 + 4;
        for (const auto& e : effects)
            size += 8 + 2 * e.words;
        for (const auto& p : parameters)
            size += 8 + (int) p.text.size();
        return size;
    }
};

// Effect IDs that carry an effect code, grouped by the kind of chain they make.
const std::vector<int> reverbIds { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 50, 51, 52, 56, 100, 101, 102, 103, 104 };
const std::vector<int> delayIds { 105, 106, 150, 151, 152, 153, 154, 155, 156, 170, 171, 172, 173, 174, 190, 191, 192 };
const std::vector<int> modulationIds { 200, 201, 202, 203, 225, 226, 227, 250, 251, 253, 254, 255, 256, 257, 258, 259,
                                       270, 271, 272, 275, 276, 277, 278, 280, 281, 282 };
const std::vector<int> organIds { 290, 291, 292, 293, 294, 295, 296, 297, 298, 299 };
const std::vector<int> driveIds { 300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 316,
                                  317, 318, 319, 320, 321, 322, 323, 327 };
const std::vector<int> dynamicsIds { 330, 331, 332, 333, 334, 335, 336, 337, 340, 341, 342, 343, 344, 345, 347, 348 };
const std::vector<int> toneIds { 284, 285, 350, 351, 352, 353, 354, 360, 361, 362, 363, 364, 365, 366, 367, 368, 370, 371,
                                 372, 373, 374, 375 };
const std::vector<int> pitchIds { 380, 381, 382, 383, 384, 385, 386, 387, 388, 389, 390, 392, 393, 394, 395, 396 };
const std::vector<int> comboIds { 400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 420, 421, 422, 423, 425,
                                  426, 427, 428, 429, 430, 450, 451, 452, 453, 454, 455, 456, 457, 458, 459, 460, 461, 470,
                                  471, 472, 473, 475, 476, 477, 478, 479, 480, 498, 499, 500, 501, 502, 580, 600 };

const std::vector<std::string> adjectives { "Big", "Small", "Warm", "Bright", "Dark", "Wide", "Tight", "Vintage", "Clean",
                                            "Lush", "Deep", "Short", "Long", "Soft", "Hard", "Silver", "Dusty", "Glassy" };
const std::vector<std::string> reverbWords { "Hall", "Room", "Plate", "Chamber", "Cathedral", "Spring", "Ambience" };
const std::vector<std::string> delayWords { "Delay", "Echo Tap", "Ping Pong", "Slapback", "Repeat" };
const std::vector<std::string> modulationWords { "Chorus", "Flange", "Phase", "Trem", "AutoPan", "Ensemble" };
const std::vector<std::string> organWords { "Rotary", "Rotor Cab", "Spin", "Drum Cab" };
const std::vector<std::string> driveWords { "Drive", "Crunch", "Fuzz", "Amp", "Overdrive" };
const std::vector<std::string> dynamicsWords { "Comp", "Squeeze", "Limiter", "Gate" };
const std::vector<std::string> toneWords { "EQ", "Filter", "Wah", "Enhance", "Shine" };
const std::vector<std::string> pitchWords { "Pitch", "Shift", "Ring", "Detune" };
const std::vector<std::string> comboWords { "Combo", "Chain", "Multi", "Stack" };

const std::vector<std::string> parameterTexts { " Wet/Dry", " Time", " Depth", " Rate", " Feedback", " Tone", " Level",
                                                " Drive", " Decay", " PreDelay", " Mix", " Speed", " Width", " Gain",
                                                " Low Cut", " High Cut", " Attack", " Threshold", " Ratio", " Resonance" };

ChainPlan planChain (int id)
{
    Rng rng (2000000 + (uint64_t) id);
    ChainPlan plan;
    plan.id = id;

    // The two tables run in parallel: the group index chosen below picks both the first effect's
    // ID list and the noun of the name.
    const std::vector<const std::vector<int>*> groups { &reverbIds, &delayIds, &modulationIds, &organIds, &driveIds,
                                                        &dynamicsIds, &toneIds, &pitchIds, &comboIds };
    const std::vector<const std::vector<std::string>*> words { &reverbWords, &delayWords, &modulationWords, &organWords,
                                                               &driveWords, &dynamicsWords, &toneWords, &pitchWords,
                                                               &comboWords };
    const int group = rng.range (0, (int) groups.size() - 1);
    // Seven draws in ten give a short chain of 1 to 3 effects, and the rest give 4 to 8. The order
    // of rng calls fixes every later value, so reordering them changes every chain.
    const int effectCount = rng.range (1, 10) <= 7 ? rng.range (1, 3) : rng.range (4, 8);

    // Only the first effect keeps to the chain's group and gets 10 to 40 words. Later effects come
    // from any group and get 6 to 30 words.
    plan.effects.push_back ({ rng.pick (*groups[(size_t) group]), rng.range (10, 40) });
    for (int i = 1; i < effectCount; ++i)
        plan.effects.push_back ({ rng.pick (*groups[(size_t) rng.range (0, (int) groups.size() - 1)]), rng.range (6, 30) });

    // One chain in twenty gets no parameter list entries, and a value of 0xFFFF is drawn one time
    // in six.
    const int parameterCount = rng.range (1, 20) == 1 ? 0 : rng.range (1, 5);
    for (int i = 0; i < parameterCount; ++i)
    {
        const int value = rng.range (1, 6) == 1 ? 0xFFFF : rng.range (0, 127);
        plan.parameters.push_back ({ firstParameterId + i, value, rng.pick (parameterTexts) });
    }

    const auto& adjective = rng.pick (adjectives);
    const auto& noun = rng.pick (*words[(size_t) group]);
    // The name ends in the ID, for example Warm Hall 17. nameField later cuts or pads it to 20
    // characters.
    plan.name = adjective + " " + noun + " " + std::to_string (id);
    return plan;
}

// Chain 1: one reverb (effect 4) of 13 parameter words, and the single list entry
// " Wet/Dry", 434 bytes in all.
ChainPlan planFirstChain()
{
    ChainPlan plan;
    plan.id = 1;
    plan.name = "Warm Plate";
    plan.effects = { { 4, 13 } };
    plan.parameters = { { firstParameterId, 64, " Wet/Dry" } };
    return plan;
}

Bytes renderChain (const ChainPlan& plan)
{
    // The filler bytes come from their own seed, so drawing them never disturbs the values the
    // plan was built from.
    Rng rng (3000000 + (uint64_t) plan.id);
    Bytes b ((size_t) plan.size());
    const auto name = nameField (plan.name);
    std::copy (name.begin(), name.end(), b.begin());

    // Header: never 0 or 20, so the first "0 0 20" is the list start.
    const int s = plan.listStart();
    // Header bytes avoid 0 and 20, so the first 0 0 20 after the name is the list start. For one
    // effect they are bytes 20 to 27.
    for (int i = 20; i < s - 2; ++i)
    {
        uint8_t v;
        do
            v = rng.parameterByte();
        while (v == 0 || v == 20);
        b[(size_t) i] = v;
    }
    b[(size_t) s - 2] = 0;
    b[(size_t) s - 1] = 0;
    b[(size_t) s] = 20;

    fillParameterBytes (b, (size_t) s + 1, (size_t) s + 349, rng);
    b[(size_t) s + 349] = (uint8_t) plan.effects.size();

    size_t p = (size_t) s + 350;
    for (const auto& e : plan.effects)
    {
        put16 (b, p, e.effectId);
        fillParameterBytes (b, p + 2, p + 6, rng);
        put16 (b, p + 6, e.words);
        for (int w = 0; w < e.words; ++w)
            put16 (b, p + 8 + 2 * (size_t) w, rng.parameterByte());
        p += 8 + 2 * (size_t) e.words;
    }

    // A 0x0102 marker and the entry count come first. Each entry then has a zero word, the ID, the
    // value, the text length and the text.
    put16 (b, p, 0x0102);
    put16 (b, p + 2, (int) plan.parameters.size());
    p += 4;
    for (const auto& parameter : plan.parameters)
    {
        put16 (b, p, 0);
        put16 (b, p + 2, parameter.id);
        put16 (b, p + 4, parameter.value);
        put16 (b, p + 6, (int) parameter.text.size());
        std::copy (parameter.text.begin(), parameter.text.end(), b.begin() + (long) p + 8);
        p += 8 + parameter.text.size();
    }

    // size() and this writer must agree byte for byte. A chain that comes out short or long stops
    // generation with logic_error.
    if (p != b.size())
        throw std::logic_error ("FX chain layout does not fill its size");
    return b;
}

/** Grows or shrinks the last effect's word list (and, for an odd remainder, one
    parameter text) of the ordinary chains until the bank has its exact size. */
void fitTotal (std::vector<ChainPlan>& plans)
{
    long total = 0;
    for (const auto& plan : plans)
        total += plan.size();

    // rest is what the bank still lacks: positive means chains must grow, negative means they must
    // shrink. Each word changes a chain by 2 bytes.
    long rest = totalBytes - total;
    auto eligible = [] (const ChainPlan& plan) { return plan.id != 1 && plan.id != largestChainId; };

    size_t stalled = 0;
    // Stepping by 7 through 2869 plans visits every one before repeating, since 7 does not divide
    // 2869. The loop ends once rest is -1, 0 or 1.
    for (size_t i = 0; rest <= -2 || rest >= 2; i = (i + 7) % plans.size())
    {
        // stalled counts plans visited since the last change. After more than a full round with
        // none, the target cannot be reached and generation stops.
        if (++stalled > plans.size())
            throw std::runtime_error ("FX chain sizes cannot reach the bank size");

        auto& plan = plans[i];
        if (! eligible (plan))
            continue;

        auto& last = plan.effects.back();
        // A chain grows only while it stays below largestChainSize, and shrinks only while its
        // last effect keeps at least 4 words.
        if (rest >= 2 && plan.size() + 2 < largestChainSize)
        {
            ++last.words;
            rest -= 2;
            stalled = 0;
        }
        else if (rest <= -2 && last.words > 4)
        {
            --last.words;
            rest += 2;
            stalled = 0;
        }
    }

    // An odd rest of 1 or -1 is settled by adding or dropping one character of the first eligible
    // chain's last parameter text. For example, a shortfall of 5 becomes two added words and one
    // added s.
    for (auto& plan : plans)
    {
        if (rest == 0)
            break;
        if (! eligible (plan) || plan.parameters.empty())
            continue;

        auto& text = plan.parameters.back().text;
        if (rest > 0)
            text += "s";
        else
            text.pop_back();
        rest = 0;
    }
}

/** Makes the largest chain exactly its size by its last effect's words and, for an odd
    difference, its last parameter text. */
void fitLargest (ChainPlan& plan)
{
    // With these fixed effects and parameters the chain is 850 bytes. The difference of 421 is
    // odd, so Threshold becomes Thresholds and the last effect gains 210 words, 230 in all, giving
    // 1271.
    plan.effects = { { 450, 40 }, { 403, 30 }, { 330, 30 }, { 351, 20 }, { 253, 20 }, { 1, 20 } };
    plan.parameters = { { 100, 90, " Wet/Dry" }, { 101, 40, " Time" }, { 102, 64, " Feedback" },
                        { 103, 30, " Depth" }, { 104, 0xFFFF, " Threshold" } };
    plan.name = "Studio Master Rack";
    int difference = largestChainSize - plan.size();
    if (difference % 2 != 0)
    {
        plan.parameters.back().text += "s";
        --difference;
    }
    plan.effects.back().words += difference / 2;
}
} // namespace

FxChainBank buildFxChainBank()
{
    std::vector<ChainPlan> plans;
    plans.push_back (planFirstChain());
    for (int id = 2; id <= chainCount; ++id)
        plans.push_back (planChain (id));

    // Plans are stored in ID order from 1, so ID 1500 sits at index 1499. The largest chain is
    // fixed before fitTotal, so the total counts its final size.
    fitLargest (plans[(size_t) largestChainId - 1]);
    fitTotal (plans);

    FxChainBank bank;
    for (const auto& plan : plans)
    {
        // Alongside the rendered bytes, the bank keeps each chain's parameter list IDs in list
        // order.
        bank.objects[plan.id] = renderChain (plan);
        for (const auto& parameter : plan.parameters)
            bank.parameterIds[plan.id].push_back (parameter.id);
    }
    return bank;
}
} // namespace bankgen
