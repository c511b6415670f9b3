#include "model/ObjectStore.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "model/ObjectBankBlob.h"
#include "model/ObjectNames.h"
#include "model/ObjectType.h"
#include "model/ProgramLayout.h"
#include "platform/StrictUtf8.h"

namespace
{
// Offsets are ints: an image that could push them past that range is not parsed.
constexpr size_t maxImageSize = (size_t) std::numeric_limits<int>::max() / 2;
constexpr int maxParseCount = 9998; // ID count + 1 must still fit four digits

int readDigits (const char* p) noexcept
{
    int id = 0;
    for (int i = 0; i < ObjectBankBlob::idDigits; ++i)
    {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        id = id * 10 + (p[i] - '0');
    }
    return id;
}
} // namespace

void ObjectStore::parseBank (int objectType, const juce::MemoryBlock& image, int count)
{
    parseBank (objectType, image.getData(), image.getSize(), count);
}

void ObjectStore::parseBank (int objectType, const void* image, size_t imageSize, int count)
{
    offsets.clearQuick();
    data.reset();

    count = juce::jlimit (0, maxParseCount, count);
    lastId = count + 1;
    offsets.insertMultiple (0, 0, count + 2);

    const auto& info = ObjectType::getInfo (objectType);
    const bool bankType = info.secondTag != nullptr;
    type = objectType;
    categoryOffset = info.categoryOffset;
    subcategoryOffset = info.subcategoryOffset;
    sizeAdjust = bankType ? -48 : -28;
    startOffset = bankType ? 24 : 14;
    searchPosition = 0;
    searchEnd = 0;
    tagLength = ObjectBankBlob::tagTextLength + ObjectBankBlob::idDigits;
    tagPattern.reset();

    if (info.startTag == nullptr)
        return;

    tagPattern.replaceAll (info.startTag, (size_t) ObjectBankBlob::tagTextLength);
    tagPattern.append ("0000", (size_t) ObjectBankBlob::idDigits);

    if (image == nullptr || imageSize == 0 || imageSize > maxImageSize)
        return;

    data.replaceAll (image, imageSize);
    searchEnd = (int) imageSize;

    // One pass finds every start tag of the type with its ID; each ID then takes its
    // first tag at or after the position where the previous ID's object began. This
    // gives the same offsets as searching the image ID by ID, without rescanning the
    // image for IDs whose tag is missing.
    const auto* bytes = static_cast<const char*> (data.getData());
    const auto* end = bytes + searchEnd;
    const std::boyer_moore_horspool_searcher searcher (info.startTag, info.startTag + ObjectBankBlob::tagTextLength);

    struct Hit
    {
        int id, position;
        bool operator< (const Hit& other) const noexcept
        {
            return id != other.id ? id < other.id : position < other.position;
        }
    };
    std::vector<Hit> hits;
    hits.reserve ((size_t) lastId + 1);
    for (auto* p = bytes; p < end;)
    {
        const auto hit = std::search (p, end, searcher);
        if (hit == end || end - hit < tagLength)
            break;

        const int id = readDigits (hit + ObjectBankBlob::tagTextLength);
        if (id >= 1 && id <= lastId)
            hits.push_back ({ id, (int) (hit - bytes) });

        p = hit + 1;
    }
    std::sort (hits.begin(), hits.end());

    for (int id = 1; id <= lastId; ++id)
    {
        ObjectBankBlob::writeIdDigits (id, static_cast<char*> (tagPattern.getData()) + ObjectBankBlob::tagTextLength);
        const auto found = std::lower_bound (hits.begin(), hits.end(), Hit { id, searchPosition });
        if (found == hits.end() || found->id != id)
            continue;

        offsets.set (id, found->position + startOffset);
        searchPosition = found->position + startOffset;
    }
}

void ObjectStore::clear()
{
    data.reset();
    offsets.clear();
    tagPattern.reset();
    searchEnd = 0;
    searchPosition = 0;
    lastId = 0;
}

//==============================================================================
int ObjectStore::off (int id) const noexcept
{
    return offsets[id]; // juce::Array gives 0 outside the table
}

int ObjectStore::rawSpan (int id) const noexcept
{
    // Only IDs inside the table have a start, which also keeps id + 1 from overflowing.
    const int start = off (id);
    if (start == 0)
        return 0;
    const int next = off (id + 1);
    if (next == 0)
        return 0;
    return juce::jmax (0, next - start);
}

int ObjectStore::getObjectSize (int id) const noexcept
{
    const int span = rawSpan (id);
    return span == 0 ? 0 : juce::jmax (0, span + sizeAdjust);
}

int ObjectStore::getObjectOffset (int id) const noexcept
{
    return getObjectSize (id) < 21 ? -1 : off (id);
}

uint8_t ObjectStore::getByte (int id, int pos) const noexcept
{
    if (pos < 0 || rawSpan (id) < 50)
        return 0;

    const auto at = (int64_t) off (id) + pos;
    return at < (int64_t) data.getSize() ? (uint8_t) data[(size_t) at] : 0;
}

uint8_t ObjectStore::getObjectByte (int id, int pos) const noexcept
{
    if (pos < 0 || pos >= getObjectSize (id))
        return 0;

    const auto at = (size_t) off (id) + (size_t) pos;
    return at < data.getSize() ? (uint8_t) data[at] : 0;
}

//==============================================================================
juce::String ObjectStore::getName (int id) const
{
    const int start = off (id);
    if (getObjectSize (id) <= 24 || (size_t) start + 20 > data.getSize())
        return {};

    uint8_t kept[20];
    size_t count = 0;
    for (int i = 0; i < 20; ++i)
    {
        const auto c = (uint8_t) data[(size_t) start + (size_t) i];
        if (c >= 1 && c <= 127)
            kept[count++] = c;
    }
    return StrictUtf8::decode (kept, count);
}

juce::String ObjectStore::getCategoryText (int id) const
{
    if (getObjectSize (id) <= 23 || type != ObjectType::programs)
        return {};

    return getProgramCategoryName (getCategory (id));
}

juce::String ObjectStore::getProgramDescription (int id) const
{
    const int size = getObjectSize (id);
    auto byteAt = [this, id] (int pos) { return (int) getObjectByte (id, pos); };

    const int table = ProgramLayout::getVptPosition (byteAt (ProgramLayout::layerCountByte));
    const int count = (byteAt (table + 2) << 8) | byteAt (table + 3);
    if (count > 100)
        return "***";

    int q = table + 4;
    for (int entry = 0; entry < count; ++entry)
    {
        if (q + 8 > size)
            return "-";

        const int length = 8 + byteAt (q + 7);
        if (q + length > size)
            return "-";

        if (byteAt (q + 3) == ProgramLayout::descriptionId)
        {
            juce::MemoryBlock kept ((size_t) (length - 8));
            for (int i = q + 8; i < q + length; ++i)
            {
                const int c = byteAt (i);
                kept[(size_t) (i - q - 8)] = (char) ((c < 32 || c == 64 || c >= 128) ? ' ' : c);
            }
            return StrictUtf8::decode (kept.getData(), kept.getSize());
        }

        q += length;
    }
    return "-";
}

//==============================================================================
juce::MemoryBlock ObjectStore::extractObject (int id) const
{
    const int size = getObjectSize (id);
    return size > 23 ? juce::MemoryBlock (data.begin() + off (id), (size_t) size) : juce::MemoryBlock();
}

juce::MemoryBlock ObjectStore::copyObject (int id) const
{
    const int size = getObjectSize (id);
    return size > 0 ? juce::MemoryBlock (data.begin() + off (id), (size_t) size) : juce::MemoryBlock();
}

juce::MemoryBlock ObjectStore::extractRange (int id, int start, int count) const
{
    if (start < 0 || count <= 0 || rawSpan (id) <= 19)
        return {};

    const auto first = (int64_t) off (id) + start;
    if (first + count > (int64_t) data.getSize())
        return {};

    return juce::MemoryBlock (data.begin() + first, (size_t) count);
}

//==============================================================================
void ObjectStore::removeObject (int id)
{
    if (getObjectSize (id) < 1)
        return;

    writeRecord (id, {});
}

void ObjectStore::insertObject (int id, const juce::MemoryBlock& bytes)
{
    // An object is stored only under an ID whose own tag and whose successor's tag were
    // both found; bytes stored anywhere else could never be read back.
    if (id < 0 || id >= offsets.size() || off (id) == 0 || off (id + 1) == 0)
        return;

    // Room for the bytes and the closing tags that follow them.
    const auto room = (size_t) std::numeric_limits<int>::max() - data.getSize();
    if (bytes.getSize() + 64 >= room || bytes.getSize() > maxImageSize)
        return;

    writeRecord (id, bytes);
}

void ObjectStore::writeRecord (int id, const juce::MemoryBlock& bytes)
{
    // Everything from the object's first byte up to the next record's start tag becomes
    // the object and its closing tags, and the tag in front of the object is written
    // again. In a whole image those bytes are there already; in a damaged one the bytes
    // around the object could join its own into a start tag, and the image would read
    // back with other objects than the store holds.
    const auto& info = ObjectType::getInfo (type);
    const int start = off (id);
    const int nextTag = off (id + 1) - startOffset;
    if (info.startTag == nullptr || start < startOffset || nextTag < start)
        return;

    constexpr auto tagText = (size_t) ObjectBankBlob::tagTextLength;
    char digits[ObjectBankBlob::idDigits];
    ObjectBankBlob::writeIdDigits (id, digits);

    juce::MemoryBlock record (bytes);
    if (info.secondTag != nullptr)
    {
        record.append ("<", 1);
        record.append (info.secondTag, tagText - 1);
    }
    record.append ("<", 1);
    record.append (info.startTag, tagText - 1);
    record.append (digits, sizeof (digits));

    data.removeSection ((size_t) start, (size_t) (nextTag - start));
    data.insert (record.getData(), record.getSize(), (size_t) start);
    if (info.secondTag != nullptr)
        data.copyFrom (info.secondTag, start - (int) tagText, tagText);

    shiftOffsets (id + 1, (int) record.getSize() - (nextTag - start));
}

void ObjectStore::replaceObject (int id, const juce::MemoryBlock& bytes)
{
    insertObject (id, bytes);
}

void ObjectStore::replaceObjectJoined (int id, const juce::MemoryBlock& tail, const juce::MemoryBlock& head)
{
    juce::MemoryBlock joined (head);
    joined.append (tail.getData(), tail.getSize());
    insertObject (id, joined);
}

void ObjectStore::shiftOffsets (int fromId, int delta)
{
    for (int i = juce::jmax (0, fromId); i < offsets.size(); ++i)
        if (offsets.getReference (i) != 0)
            offsets.getReference (i) += delta;
}

//==============================================================================
juce::Array<int> ObjectStore::getIdList (int mode, int argument) const
{
    const int n = lastId;
    juce::Array<int> ids;

    auto addRange = [&] (int first, int last, bool onlyExisting)
    {
        for (int id = first; id <= last; ++id)
            if (! onlyExisting || hasObject (id))
                ids.add (id);
    };

    switch (mode)
    {
        case allIds: addRange (1, n, false); break;
        case factoryOrUserIds:
            if (argument == 0)
                addRange (0, juce::jmin (ObjectType::firstUserId - 1, n), true);
            else if (argument == 1)
                addRange (ObjectType::firstUserId, n, true);
            else if (argument == 100)
                addRange (ObjectType::firstUserId, n, false);
            break;
        case byCategory:
            for (int id = 0; id < n; ++id)
                if ((int) (int8_t) getCategory (id) == argument)
                    ids.add (id);
            break;
        case existingIds: addRange (1, n, true); break;
        default: break;
    }
    return ids;
}

bool ObjectStore::hasAnyRecord() const noexcept
{
    for (int i = 1; i < offsets.size(); ++i)
        if (offsets.getUnchecked (i) != 0)
            return true;
    return false;
}
