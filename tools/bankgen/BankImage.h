#pragma once

// Shared pieces of the factory bank generator: a seeded random source, byte helpers,
// and the writer of a tagged bank image.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bankgen
{
using Bytes = std::vector<uint8_t>;

/** Deterministic random source (splitmix64), seeded per bank and object so that each
    object's bytes depend on nothing but its own seed. */
class Rng
{
public:
    explicit Rng (uint64_t seed) : state (seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}

    uint64_t next()
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /** A number from lo to hi, both included. */
    int range (int lo, int hi) { return lo + (int) (next() % (uint64_t) (hi - lo + 1)); }

    /** A carried parameter byte: 0..127, never '<' or '>', so that no object byte
        sequence can look like a record tag. */
    uint8_t parameterByte()
    {
        for (;;)
        {
            const auto b = (uint8_t) (next() & 0x7F);
            if (b != '<' && b != '>')
                return b;
        }
    }

    template <typename T>
    const T& pick (const std::vector<T>& items) { return items[(size_t) range (0, (int) items.size() - 1)]; }

private:
    uint64_t state;
};

inline void put16 (Bytes& b, size_t pos, int value)
{
    b[pos] = (uint8_t) ((value >> 8) & 0xFF);
    b[pos + 1] = (uint8_t) (value & 0xFF);
}

inline void put32 (Bytes& b, size_t pos, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        b[pos + (size_t) i] = (uint8_t) (value >> (24 - 8 * i));
}

inline void append16 (Bytes& b, int value)
{
    b.push_back ((uint8_t) ((value >> 8) & 0xFF));
    b.push_back ((uint8_t) (value & 0xFF));
}

inline void appendText (Bytes& b, const std::string& text)
{
    b.insert (b.end(), text.begin(), text.end());
}

/** A name field: the text cut or blank-padded to 20 characters. */
inline std::string nameField (std::string text)
{
    text.resize (20, ' ');
    return text;
}

inline void fillParameterBytes (Bytes& b, size_t from, size_t to, Rng& rng)
{
    for (size_t i = from; i < to; ++i)
        b[i] = rng.parameterByte();
}

/** The record tags of one bank type. */
struct BankTags
{
    const char* bank;
    const char* bankClose;
    const char* start;
    const char* second;
    const char* firstClose;
    const char* secondClose;
};

const BankTags programTags { "Prog*Bank>", "<Prog*Bank", "Prog*Dat*>", "Prog_Dat*>", "<Prog_Dat*", "<Prog*Dat*" };
const BankTags multiTags { "Set**Bank>", "<Set**Bank", "Set**Dat*>", "Set*-Dat*>", "<Set*-Dat*", "<Set**Dat*" };
const BankTags fxChainTags { "FX***Bank>", "<FX***Bank", "FX***Data>", "FX*-*Data>", "<FX*-*Data", "<FX***Data" };

constexpr int recordCount = 8192;

/** The whole image: bank tag, the records of IDs 1 to 8192 (empty where no object is
    given), closing bank tag. */
Bytes buildImage (const BankTags& tags, const std::map<int, Bytes>& objects);

/** The four ID digits of a record. */
std::string idDigits (int id);
} // namespace bankgen
