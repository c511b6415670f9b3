/*
 * Recognises a bank image of an object type by its opening and closing bank tags, and writes the
 * four ID digits of a record tag.
 */
#include "model/ObjectBankBlob.h"

#include <cstring>

#include "model/ObjectType.h"

namespace ObjectBankBlob
{
const char* getBankTag (int objectType) noexcept
{
    switch (objectType)
    {
        case ObjectType::programs: return "Prog*Bank>";
        case ObjectType::multis: return "Set**Bank>";
        case ObjectType::fxChains: return "FX***Bank>";
        // Types without a bank image give null, which startsWithBankTag and hasBankTags treat as
        // no match.
        default: return nullptr;
    }
}

const char* getClosingBankTag (int objectType) noexcept
{
    switch (objectType)
    {
        case ObjectType::programs: return "<Prog*Bank";
        case ObjectType::multis: return "<Set**Bank";
        case ObjectType::fxChains: return "<FX***Bank";
        default: return nullptr;
    }
}

bool startsWithBankTag (int objectType, const void* image, size_t size) noexcept
{
    const auto* tag = getBankTag (objectType);
    return tag != nullptr && image != nullptr && size >= (size_t) tagTextLength
           && std::memcmp (image, tag, (size_t) tagTextLength) == 0;
}

bool hasBankTags (int objectType, const void* image, size_t size) noexcept
{
    const auto* closing = getClosingBankTag (objectType);
    // Twice the tag length is required, so the opening and closing tags cannot overlap in an image
    // that is too short.
    return startsWithBankTag (objectType, image, size) && size >= 2 * (size_t) tagTextLength
           && std::memcmp (static_cast<const char*> (image) + size - tagTextLength, closing, (size_t) tagTextLength) == 0;
}

void writeIdDigits (int id, char* destination) noexcept
{
    // IDs are clamped to four digits and written right to left with no terminator, so 42 becomes
    // 0042.
    id = juce::jlimit (0, 9999, id);
    for (int i = idDigits; --i >= 0;)
    {
        destination[i] = (char) ('0' + id % 10);
        id /= 10;
    }
}
} // namespace ObjectBankBlob
