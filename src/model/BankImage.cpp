#include "model/BankImage.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <vector>

#include "model/FactoryBanks.h"
#include "model/ObjectBankBlob.h"
#include "model/ObjectType.h"

namespace
{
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

/** The parses that stores hold now, so that a second instance finds the first one's. */
struct Registry
{
    std::mutex lock;
    std::vector<std::weak_ptr<const BankImage>> live;

    /** The live parse that matches, or nullptr. Called under the lock. */
    template <typename Matches>
    std::shared_ptr<const BankImage> find (Matches&& matches)
    {
        live.erase (std::remove_if (live.begin(), live.end(), [] (const auto& w) { return w.expired(); }), live.end());
        for (const auto& weak : live)
            if (auto image = weak.lock(); image != nullptr && matches (*image))
                return image;
        return nullptr;
    }
};

Registry& registry()
{
    static Registry r;
    return r;
}

bool holdsBytes (const BankImage& image, int type, int count, const void* bytes, size_t size) noexcept
{
    return image.getType() == type && image.getCount() == count && image.getSize() == size
           && (size == 0 || image.getBytes() == bytes || std::memcmp (image.getBytes(), bytes, size) == 0);
}
} // namespace

size_t BankImage::maxSize() noexcept
{
    return (size_t) std::numeric_limits<int>::max() / 2;
}

int BankImage::limitCount (int count) noexcept
{
    return juce::jlimit (0, maxParseCount, count);
}

bool BankImage::keepsBytes (int objectType, const void* data, size_t dataSize) noexcept
{
    return ObjectType::getInfo (objectType).startTag != nullptr && data != nullptr && dataSize > 0 && dataSize <= maxSize();
}

BankImage::BankImage (int objectType, int idCount, const void* data, size_t dataSize)
    : type (objectType), count (limitCount (idCount))
{
    if (keepsBytes (type, data, dataSize))
    {
        bytes = static_cast<const char*> (data);
        size = dataSize;
    }
    offsets = findObjects (type, bytes, size, count);
}

std::shared_ptr<const BankImage> BankImage::factory (int objectType)
{
    const auto image = FactoryBanks::getImage (objectType);
    if (image.data == nullptr)
        return nullptr;

    auto& r = registry();
    const std::lock_guard<std::mutex> sl (r.lock);
    if (auto found = r.find ([&] (const BankImage& b) { return b.getBytes() == (const char*) image.data && b.getType() == objectType; }))
        return found;

    // The module's own data lives as long as any instance: it is parsed where it lies.
    std::shared_ptr<const BankImage> made (new BankImage (objectType, image.parseCount, image.data, image.size));
    r.live.push_back (made);
    return made;
}

std::shared_ptr<const BankImage> BankImage::fromBytes (int objectType, juce::MemoryBlock&& block, int count)
{
    const auto factoryImage = FactoryBanks::getImage (objectType);
    if (factoryImage.data != nullptr && count == factoryImage.parseCount && block.getSize() == factoryImage.size
        && std::memcmp (block.getData(), factoryImage.data, factoryImage.size) == 0)
        return factory (objectType);

    auto& r = registry();
    {
        const std::lock_guard<std::mutex> sl (r.lock);
        if (auto found = r.find ([&] (const BankImage& b) { return holdsBytes (b, objectType, count, block.getData(), block.getSize()); }))
            return found;
    }

    // The block's heap data stays where it is when the block is moved.
    std::shared_ptr<BankImage> made (new BankImage (objectType, count, block.getData(), block.getSize()));
    if (made->bytes != nullptr)
        made->owned = std::move (block);

    // Only a parse that found records is worth finding again; the others are refused.
    if (made->hasAnyRecord())
    {
        const std::lock_guard<std::mutex> sl (r.lock);
        r.live.push_back (made);
    }
    return made;
}

bool BankImage::hasAnyRecord() const noexcept
{
    for (int i = 1; i < offsets.size(); ++i)
        if (offsets.getUnchecked (i) != 0)
            return true;
    return false;
}

juce::Array<int> BankImage::findObjects (int objectType, const void* data, size_t dataSize, int count)
{
    count = limitCount (count);
    juce::Array<int> offsets;
    offsets.insertMultiple (0, 0, count + 2);
    if (! keepsBytes (objectType, data, dataSize))
        return offsets;

    const auto& info = ObjectType::getInfo (objectType);
    const auto* bytes = static_cast<const char*> (data);
    const int lastId = count + 1;
    const int tagLength = ObjectBankBlob::tagTextLength + ObjectBankBlob::idDigits;
    const int startOffset = info.secondTag != nullptr ? 24 : 14;

    // One pass finds every start tag of the type with its ID; each ID then takes its
    // first tag at or after the position where the previous ID's object began. This
    // gives the same offsets as searching the image ID by ID, without rescanning the
    // image for IDs whose tag is missing.
    const auto* end = bytes + dataSize;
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

    int searchPosition = 0;
    for (int id = 1; id <= lastId; ++id)
    {
        const auto found = std::lower_bound (hits.begin(), hits.end(), Hit { id, searchPosition });
        if (found == hits.end() || found->id != id)
            continue;

        offsets.set (id, found->position + startOffset);
        searchPosition = found->position + startOffset;
    }
    return offsets;
}
