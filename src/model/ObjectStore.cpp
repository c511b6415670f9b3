/*
 * Keeps one bank of objects as a tagged byte image plus a table of each object's start offset, and
 * reads and rewrites single objects by ID. A bank is either parsed from bytes into data and
 * offsets, or shared as an already parsed BankImage. Before the first write, makeOwnCopy copies
 * the shared image, so the shared one is never changed. An object's size is the span between two
 * consecutive offsets less the tags in between, and an offset of 0 marks an ID whose tag was not
 * found.
 */
#include "model/ObjectStore.h"

#include <cstring>
#include <limits>

#include "model/ObjectBankBlob.h"
#include "model/ObjectNames.h"
#include "model/ObjectType.h"
#include "model/ProgramLayout.h"
#include "platform/StrictUtf8.h"

void ObjectStore::parseBank (int objectType, const juce::MemoryBlock& bankImage, int count)
{
    parseBank (objectType, bankImage.getData(), bankImage.getSize(), count);
}

void ObjectStore::parseBank (int objectType, const void* imageBytes, size_t imageSize, int count)
{
    image.reset();
    data.reset();
    setType (objectType, count);

    // Bytes that the image check rejects are not kept, and findObjects then gets an empty buffer.
    if (BankImage::keepsBytes (objectType, imageBytes, imageSize))
        data.replaceAll (imageBytes, imageSize);
    offsets = BankImage::findObjects (objectType, data.getData(), data.getSize(), count);
    modified = false;
}

void ObjectStore::useImage (std::shared_ptr<const BankImage> parsed)
{
    if (parsed == nullptr)
        return;

    data.reset();
    offsets.clear();
    setType (parsed->getType(), parsed->getCount());
    image = std::move (parsed);
    modified = false;
}

void ObjectStore::setType (int objectType, int count)
{
    const auto& info = ObjectType::getInfo (objectType);
    type = objectType;
    lastId = BankImage::limitCount (count) + 1;
    categoryOffset = info.categoryOffset;
    subcategoryOffset = info.subcategoryOffset;
    // The closing tags that writeRecord appends take 14 bytes ("<", nine tag characters, four
    // digits), or 24 with the second tag, and the next object's start tag takes as many. A span is
    // therefore the size plus 28 or 48: offsets 100 and 150 without a second tag give 50 - 28 =
    // 22.
    sizeAdjust = info.secondTag != nullptr ? -48 : -28;
    startOffset = info.secondTag != nullptr ? 24 : 14;
}

void ObjectStore::makeOwnCopy()
{
    if (image == nullptr)
        return;

    data.replaceAll (image->getBytes(), image->getSize());
    offsets = image->getOffsets();
    image.reset();
}

void ObjectStore::clear()
{
    image.reset();
    data.reset();
    offsets.clear();
    lastId = 0;
    modified = false;
}

//==============================================================================
int ObjectStore::off (int id) const noexcept
{
    return table()[id]; // juce::Array gives 0 outside the table
}

int ObjectStore::rawSpan (int id) const noexcept
{
    // Only IDs inside the table have a start, which also keeps id + 1 from overflowing.
    const int start = off (id);
    // An ID with no start, or whose successor has no start, has no span; a successor start lying
    // before this one also counts as 0.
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
    // Objects under 21 bytes report -1, as if absent.
    return getObjectSize (id) < 21 ? -1 : off (id);
}

uint8_t ObjectStore::getByte (int id, int pos) const noexcept
{
    // Unlike getObjectByte, pos is not limited to the object's size: any record spanning at least
    // 50 bytes can be read on into the tags and the following records, up to the end of the bytes.
    if (pos < 0 || rawSpan (id) < 50)
        return 0;

    const auto at = (int64_t) off (id) + pos;
    return at < (int64_t) byteCount() ? (uint8_t) bytes()[at] : 0;
}

uint8_t ObjectStore::getObjectByte (int id, int pos) const noexcept
{
    if (pos < 0 || pos >= getObjectSize (id))
        return 0;

    const auto at = (size_t) off (id) + (size_t) pos;
    return at < byteCount() ? (uint8_t) bytes()[at] : 0;
}

//==============================================================================
juce::String ObjectStore::getName (int id) const
{
    const int start = off (id);
    // A name is read from the first 20 bytes only when the object has more than 24 bytes; bytes 0
    // and above 127 are dropped.
    if (getObjectSize (id) <= 24 || (size_t) start + 20 > byteCount())
        return {};

    uint8_t kept[20];
    size_t count = 0;
    for (int i = 0; i < 20; ++i)
    {
        const auto c = (uint8_t) bytes()[(size_t) start + (size_t) i];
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
    // The entry count is big-endian, so bytes 0 and 3 give 3; more than 100 entries returns "***".
    const int count = (byteAt (table + 2) << 8) | byteAt (table + 3);
    if (count > 100)
        return "***";

    int q = table + 4;
    for (int entry = 0; entry < count; ++entry)
    {
        if (q + 8 > size)
            return "-";

        // Each entry has an 8-byte head whose byte 7 is the length of its text, so a byte 7 of 12
        // makes a 20-byte entry; any entry running past the object returns "-".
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
    // extractObject needs more than 23 bytes, while copyObject takes any non-empty object.
    return size > 23 ? juce::MemoryBlock (bytes() + off (id), (size_t) size) : juce::MemoryBlock();
}

juce::MemoryBlock ObjectStore::copyObject (int id) const
{
    const int size = getObjectSize (id);
    return size > 0 ? juce::MemoryBlock (bytes() + off (id), (size_t) size) : juce::MemoryBlock();
}

juce::MemoryBlock ObjectStore::extractRange (int id, int start, int count) const
{
    // The range is measured from the object's start and may run past its end into the following
    // tags, limited only by the image size.
    if (start < 0 || count <= 0 || rawSpan (id) <= 19)
        return {};

    const auto first = (int64_t) off (id) + start;
    if (first + count > (int64_t) byteCount())
        return {};

    return juce::MemoryBlock (bytes() + first, (size_t) count);
}

//==============================================================================
void ObjectStore::removeObject (int id)
{
    if (getObjectSize (id) < 1)
        return;

    // An empty object writes only the closing tags, so the ID keeps its record but with a size of
    // 0.
    writeRecord (id, {});
}

void ObjectStore::insertObject (int id, const juce::MemoryBlock& object)
{
    // An object is stored only under an ID whose own tag and whose successor's tag were
    // both found; bytes stored anywhere else could never be read back.
    if (id < 0 || id >= table().size() || off (id) == 0 || off (id + 1) == 0)
        return;

    // Room for the bytes and the closing tags that follow them.
    const auto room = (size_t) std::numeric_limits<int>::max() - byteCount();
    // The 64 bytes of headroom cover the tags added around the object, so the image size and every
    // offset stay within int.
    if (object.getSize() + 64 >= room || object.getSize() > BankImage::maxSize())
        return;

    // The object's own bytes again: nothing changes, so nothing is copied or saved.
    const auto size = getObjectSize (id);
    // Two empty objects also count as equal, so writing an empty block where the object is already
    // empty does nothing.
    if ((size_t) size == object.getSize() && (size == 0 || std::memcmp (bytes() + off (id), object.getData(), (size_t) size) == 0))
        return;

    writeRecord (id, object);
}

void ObjectStore::writeRecord (int id, const juce::MemoryBlock& object)
{
    // Everything from the object's first byte up to the next record's start tag becomes
    // the object and its closing tags, and the tag in front of the object is written
    // again. In a whole image those bytes are there already; in a damaged one the bytes
    // around the object could join its own into a start tag, and the image would read
    // back with other objects than the store holds.
    const auto& info = ObjectType::getInfo (type);
    const int start = off (id);
    // The replaced section runs from the object's first byte to the successor's start tag, which
    // begins startOffset bytes before the successor's offset.
    const int nextTag = off (id + 1) - startOffset;
    // start must leave room for the tag in front of it, because with a second tag the bytes from
    // start - 10 are overwritten.
    if (info.startTag == nullptr || start < startOffset || nextTag < start)
        return;

    constexpr auto tagText = (size_t) ObjectBankBlob::tagTextLength;
    char digits[ObjectBankBlob::idDigits];
    ObjectBankBlob::writeIdDigits (id, digits);

    juce::MemoryBlock record (object);
    if (info.secondTag != nullptr)
    {
        record.append ("<", 1);
        record.append (info.secondTag, tagText - 1);
    }
    record.append ("<", 1);
    record.append (info.startTag, tagText - 1);
    record.append (digits, sizeof (digits));

    makeOwnCopy();
    data.removeSection ((size_t) start, (size_t) (nextTag - start));
    data.insert (record.getData(), record.getSize(), (size_t) start);
    if (info.secondTag != nullptr)
        data.copyFrom (info.secondTag, start - (int) tagText, tagText);

    // Every later offset moves by the change in length: for example, a 30-byte section replaced by
    // a 50-byte record shifts them by 20.
    shiftOffsets (id + 1, (int) record.getSize() - (nextTag - start));
    modified = true;
}

void ObjectStore::replaceObject (int id, const juce::MemoryBlock& object)
{
    insertObject (id, object);
}

void ObjectStore::replaceObjectJoined (int id, const juce::MemoryBlock& tail, const juce::MemoryBlock& head)
{
    juce::MemoryBlock joined (head);
    joined.append (tail.getData(), tail.getSize());
    insertObject (id, joined);
}

void ObjectStore::shiftOffsets (int fromId, int delta)
{
    makeOwnCopy();
    // Offsets of 0 stay 0, so IDs whose tags were not found remain absent.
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
            // Argument 0 lists existing factory IDs from 0 up to just below firstUserId, 1 lists
            // existing user IDs, and 100 lists every user ID, filled or not; any other argument
            // gives an empty list.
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
    const auto& t = table();
    for (int i = 1; i < t.size(); ++i)
        if (t.getUnchecked (i) != 0)
            return true;
    return false;
}
