/*
 * Checks ObjectStore on bank images from makeBankImage, where each record sits between a start
 * tag, "FX***Data>" plus a four-digit ID, and its closing tags, and parseBank finds each ID's
 * offset and size. Tests read objects back as sizes, bytes, names and ID lists, change them with
 * replaceObject, replaceObjectJoined and removeObject, and parse the result again to show the tags
 * stay intact. Broken and foreign images show that a record without its start tag, or without the
 * start tag of the ID after it, holds no object.
 */
#include <gtest/gtest.h>

#include "model/ObjectStore.h"
#include "model/ProgramLayout.h"
#include "BankImageFixture.h"

namespace
{
constexpr int fx = ObjectType::fxChains;

/** FX chain records 1-6 (ID 6 only closes 5): 1 has 100 bytes, 2 is empty, 3 has 60,
    4 has 22, 5 has 30 bytes. */
ObjectStore makeStore()
{
    ObjectStore store;
    store.parseBank (fx, makeBankImage (fx, { { 1, makeObject (100, "First") }, { 3, makeObject (60, "Third") },
                                              { 4, makeObject (22) }, { 5, makeObject (30) } }, 6), 5);
    return store;
}

/** The bank image with one record's start tag broken. */
juce::MemoryBlock withBrokenTag (juce::MemoryBlock image, int id)
{
    // The 14-byte start tag, such as "FX***Data>0001" for ID 1.
    const auto text = juce::String ("FX***Data>") + juce::String (id).paddedLeft ('0', 4);
    auto* bytes = static_cast<char*> (image.getData());
    // Every occurrence is broken by changing its first byte to 'x'.
    for (size_t i = 0; i + 14 <= image.getSize(); ++i)
        if (std::memcmp (bytes + i, text.toRawUTF8(), 14) == 0)
            bytes[i] = 'x';
    return image;
}
} // namespace

TEST (ObjectStore, ParsedSizesAndOffsets)
{
    const auto store = makeStore();
    EXPECT_EQ (store.getObjectSize (1), 100);
    // Object 1 starts after the 10-byte "FX***Bank>" and its 24 bytes of tags, "FX***Data>0001"
    // and "FX*-*Data>".
    EXPECT_EQ (store.getObjectOffset (1), 10 + 24);
    EXPECT_EQ (store.getObjectSize (2), 0);
    // An empty ID has no offset and reports -1.
    EXPECT_EQ (store.getObjectOffset (2), -1);
    EXPECT_EQ (store.getObjectSize (3), 60);
    EXPECT_EQ (store.getObjectSize (5), 30);
    EXPECT_EQ (store.getObjectSize (6), 0) << "the last record only closes the one before";
    EXPECT_EQ (store.getObjectSize (0), 0);
    EXPECT_EQ (store.getObjectSize (-3), 0);
    EXPECT_EQ (store.getObjectSize (7), 0);
    // Names are 20 characters, padded with spaces.
    EXPECT_EQ (store.getName (1), "First               ");
    EXPECT_EQ (store.getLastId(), 6);
}

TEST (ObjectStore, MissingStartTagMeansNoObjectEvenWhenNextTagExists)
{
    const auto image = makeBankImage (fx, { { 1, makeObject (100, "First") }, { 2, makeObject (80, "Second") } }, 3);
    ObjectStore store;
    store.parseBank (fx, withBrokenTag (image, 1), 2);

    EXPECT_EQ (store.getObjectSize (1), 0);
    EXPECT_EQ (store.getByte (1, 0), 0) << "must not read from the image's start";
    EXPECT_TRUE (store.extractRange (1, 0, 10).isEmpty());
    EXPECT_EQ (store.getObjectSize (2), 80);
    EXPECT_EQ (store.getName (2), "Second              ");

    // Nothing can be stored under the missing ID, nor under the ID whose successor is missing.
    const auto before = store.getData();
    // ID 1 lost its start tag, so there is no record to replace.
    store.replaceObject (1, makeObject (40));
    EXPECT_EQ (store.getData(), before);

    // Here ID 3's start tag is broken, which leaves record 2 without an end.
    store.parseBank (fx, withBrokenTag (image, 3), 2);
    EXPECT_EQ (store.getObjectSize (2), 0);
    const auto before2 = store.getData();
    store.replaceObject (2, makeObject (40));
    EXPECT_EQ (store.getData(), before2);
}

TEST (ObjectStore, ByteReadsStayInsideTheData)
{
    const auto store = makeStore();
    EXPECT_EQ (store.getByte (1, 20), 20);
    // Negative offsets and those at either end of the int range read 0 instead of reaching other
    // bytes.
    EXPECT_EQ (store.getByte (1, -1), 0);
    EXPECT_EQ (store.getByte (1, std::numeric_limits<int>::min()), 0);
    EXPECT_EQ (store.getByte (1, std::numeric_limits<int>::max()), 0);
    EXPECT_EQ (store.getByte (2, 0), 0) << "an empty ID reads zeros";
    EXPECT_EQ (store.getObjectByte (1, 99), 99 % 100);
    EXPECT_EQ (store.getObjectByte (1, 100), 0) << "object reads end at the object";
    // A range with a negative start or length, or one far beyond the data, comes back empty, while
    // a range inside the object comes back whole.
    EXPECT_TRUE (store.extractRange (1, -1, 4).isEmpty());
    EXPECT_TRUE (store.extractRange (1, 0, -4).isEmpty());
    EXPECT_TRUE (store.extractRange (1, 0, 1 << 30).isEmpty());
    EXPECT_EQ (store.extractRange (1, 20, 4).getSize(), 4u);
}

TEST (ObjectStore, ShortObjectsExistWithoutNameOrExtract)
{
    const auto store = makeStore();
    EXPECT_TRUE (store.hasObject (4));
    EXPECT_EQ (store.getName (4), "") << "22 bytes: exists, but no name";
    // copyObject returns any stored object, but extractObject gives nothing for the 22-byte one
    // and all 30 bytes of object 5.
    EXPECT_TRUE (store.extractObject (4).isEmpty());
    EXPECT_EQ (store.copyObject (4).getSize(), 22u);
    EXPECT_EQ (store.extractObject (5).getSize(), 30u);
    EXPECT_TRUE (store.getIdList (ObjectStore::existingIds, 0).contains (4));
}

TEST (ObjectStore, NameSkipsBytesOutsideAscii)
{
    auto object = makeObject (40, "Caf Grand");
    // Byte 3, the space of the name, becomes 0xE9, which is outside ASCII; getName drops it
    // instead of replacing it, so the name has 19 characters: "CafGrand" and 11 spaces.
    object[3] = (char) 0xE9;
    ObjectStore store;
    store.parseBank (fx, makeBankImage (fx, { { 1, object } }, 2), 1);
    EXPECT_EQ (store.getName (1), "CafGrand" + juce::String::repeatedString (" ", 11));
}

TEST (ObjectStore, ReplaceAndRemoveKeepTheImageValid)
{
    auto store = makeStore();
    const int offset3 = store.getObjectOffset (3);

    // Growing object 1 by 50 bytes moves every later record by 50, as object 3's offset shows.
    store.replaceObject (1, makeObject (150, "Longer"));
    EXPECT_EQ (store.getObjectSize (1), 150);
    EXPECT_EQ (store.getName (1), "Longer              ");
    EXPECT_EQ (store.getObjectOffset (3), offset3 + 50);
    EXPECT_EQ (store.getObjectSize (2), 0) << "an empty ID stays empty";
    EXPECT_EQ (store.getObjectSize (3), 60);

    // Removing 3 empties its ID but keeps object 5.
    store.removeObject (3);
    EXPECT_EQ (store.getObjectSize (3), 0);
    EXPECT_EQ (store.getObjectSize (5), 30);

    // The joined object is 25 + 30 = 55 bytes, and its name comes from the head.
    store.replaceObjectJoined (2, makeObject (30, "Tail"), makeObject (25, "Head"));
    EXPECT_EQ (store.getObjectSize (2), 55);
    EXPECT_EQ (store.getName (2), "Head                ");

    // Parsing the data again finds the same objects: the tags were kept.
    ObjectStore reparsed;
    reparsed.parseBank (fx, store.getData(), 5);
    // IDs 0, 6 and 7 are included, so the empty reads must match too.
    for (int id = 0; id <= 7; ++id)
    {
        EXPECT_EQ (reparsed.getObjectSize (id), store.getObjectSize (id)) << id;
        EXPECT_EQ (reparsed.copyObject (id), store.copyObject (id)) << id;
    }
}

TEST (ObjectStore, ADamagedRecordIsWrittenWholeAndReadsBackAsStored)
{
    // Record 1 of these images lacks its proper closing tags: in the first, the bytes
    // that stand in their place would make a start tag of record 2 with an object that
    // ends in "FX"; in the second, record 2's tag follows the object at once, so the
    // record is shorter than its tags.
    const juce::String head ("FX***Bank>FX***Data>0001FX*-*Data>");
    // rest holds record 2 with its full closing tags, "<FX*-*Data<FX***Data0002", then record 3,
    // so record 2 parses in both cases; record 1 never gets its own closing tags.
    const juce::String rest ("FX***Data>0002FX*-*Data>Second object of the bank<FX*-*Data<FX***Data0002"
                             "FX***Data>0003FX*-*Data><FX*-*Data<FX***Data0003<FX***Bank");
    struct Case
    {
        const char* what;
        juce::String image;
    };
    const Case cases[] = {
        { "closing tags that read as a tag", head + "old***Data>0002------------" + rest },
        { "no closing tags", head + "old" + rest },
    };

    // An object ending in "FX" checks that writing the record keeps the object's last bytes apart
    // from the tags that follow.
    auto endsInFx = makeObject (40, "Stored");
    endsInFx.append ("FX", 2);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ObjectStore store;
        // parseBank also takes raw bytes and a length.
        store.parseBank (fx, c.image.toRawUTF8(), (size_t) c.image.length(), 2);
        const auto second = store.copyObject (2);

        // replaceObject writes record 1 whole with its own tags, so record 2 must read as before.
        store.replaceObject (1, endsInFx);
        EXPECT_EQ (store.copyObject (1), endsInFx);
        EXPECT_EQ (store.copyObject (2), second);

        ObjectStore reparsed;
        reparsed.parseBank (fx, store.getData(), 2);
        for (int id = 1; id <= 3; ++id)
            EXPECT_EQ (reparsed.copyObject (id), store.copyObject (id)) << id;

        // After removal, a fresh parse finds no object 1 and record 2 unchanged.
        store.removeObject (1);
        reparsed.parseBank (fx, store.getData(), 2);
        EXPECT_EQ (reparsed.getObjectSize (1), 0);
        EXPECT_EQ (reparsed.copyObject (2), second);
    }
}

TEST (ObjectStore, StoringOutsideTheParsedIdsChangesNothing)
{
    auto store = makeStore();
    const auto before = store.getData();
    for (int id : { 0, 6, 7, -1, 100000 })
    {
        // Each call is ignored: 0, -1 and 100000 lie outside the IDs, 6 only closes 5, and 7 lies
        // past the image.
        store.replaceObject (id, makeObject (40));
        store.removeObject (id);
    }
    // Removing an ID that is already empty also changes nothing.
    store.removeObject (2);
    EXPECT_EQ (store.getData(), before);

    ObjectStore empty;
    // A store that never parsed a bank has nothing to write into and lists no IDs.
    empty.replaceObject (1, makeObject (40));
    EXPECT_TRUE (empty.getData().isEmpty());
    EXPECT_TRUE (empty.getIdList (ObjectStore::allIds, 0).isEmpty());
}

TEST (ObjectStore, ForeignBytesHoldNoObject)
{
    ObjectStore store;
    const juce::String text ("hello");
    // "hello" holds no tag, so no ID has a record even with 8191 asked for.
    store.parseBank (ObjectType::programs, text.toRawUTF8(), 5, 8191);
    EXPECT_FALSE (store.hasAnyRecord());
    EXPECT_TRUE (store.getIdList (ObjectStore::existingIds, 0).isEmpty());

    // For this type the foreign bytes aren't kept at all.
    store.parseBank (ObjectType::fxPresets, text.toRawUTF8(), 5, 10);
    EXPECT_TRUE (store.getData().isEmpty());
}

TEST (ObjectStore, IdLists)
{
    std::map<int, juce::MemoryBlock> objects;
    // Byte 26 is what byCategory lists compare with; 0xF0 compares as -16.
    objects[2] = makeObject (60);
    objects[2][26] = 7;
    objects[3] = makeObject (60);
    objects[3][26] = (char) 0xF0;
    objects[4097] = makeObject (60);
    objects[4097][26] = 7;
    ObjectStore store;
    store.parseBank (fx, makeBankImage (fx, objects, 4100), 4099);

    struct Case
    {
        int mode, argument;
        std::vector<int> expected;
    };
    // Unknown modes, and factoryOrUserIds with argument 2, give empty lists; existingIds lists
    // only IDs that hold an object.
    const Case cases[] = {
        { ObjectStore::factoryOrUserIds, 0, { 2, 3 } },
        { ObjectStore::factoryOrUserIds, 1, { 4097 } },
        { ObjectStore::byCategory, 7, { 2, 4097 } },
        { ObjectStore::byCategory, -16, { 3 } },
        { ObjectStore::noIds, 0, {} },
        { 5, 0, {} },
        { -1, 0, {} },
        { ObjectStore::factoryOrUserIds, 2, {} },
        { ObjectStore::existingIds, 0, { 2, 3, 4097 } },
    };
    for (const auto& c : cases)
    {
        const auto ids = store.getIdList (c.mode, c.argument);
        EXPECT_EQ (std::vector<int> (ids.begin(), ids.end()), c.expected) << c.mode << "/" << c.argument;
    }

    // allIds lists every ID of the image up to 4100, present or not.
    EXPECT_EQ (store.getIdList (ObjectStore::allIds, 0).size(), 4100);
    EXPECT_EQ (store.getIdList (ObjectStore::factoryOrUserIds, 100).size(), 4100 - 4096 + 1);
    const auto zeroCategory = store.getIdList (ObjectStore::byCategory, 0);
    EXPECT_TRUE (zeroCategory.contains (1)) << "an absent ID reads category 0";
    EXPECT_FALSE (zeroCategory.contains (2));
}

TEST (ObjectStore, ProgramDescription)
{
    // A program of 32 layers keeps its table at 10425; entry 2 (ID 128) is the description.
    auto program = makeObject (10425 + 200, "Kit");
    program[60] = 32;
    const int t = 10425;
    const uint8_t table[] = { 1, 2, 0, 2,
                              0, 0, 0, 11, 0, 64, 0, 5, 'T', 'o', 'n', 'e', 0,
                              0, 0, 0, 128, 0xFF, 0xFF, 0, 9, 'B', 'i', 'g', '@', 'k', 'i', 't', 0x90, 0 };
    std::memcpy (program.begin() + t, table, sizeof (table));

    ObjectStore store;
    store.parseBank (ObjectType::programs, makeBankImage (ObjectType::programs, { { 1, program } }, 2), 1);
    EXPECT_EQ (store.getProgramDescription (1), "Big kit  ");

    store.parseBank (ObjectType::programs, makeBankImage (ObjectType::programs, { { 1, makeObject (30) } }, 2), 1);
    // A 30-byte program is too short for the table, and ID 2 holds no program; both give "-".
    EXPECT_EQ (store.getProgramDescription (1), "-");
    EXPECT_EQ (store.getProgramDescription (2), "-");

    // Raising table byte 3 from 2 to 101 makes the description read "***".
    program[t + 3] = 101;
    store.parseBank (ObjectType::programs, makeBankImage (ObjectType::programs, { { 1, program } }, 2), 1);
    EXPECT_EQ (store.getProgramDescription (1), "***");

    // A table that runs past the program gives "-", never bytes of the next record.
    program[t + 3] = 2;
    // Only 30 of the 34 table bytes remain inside the program.
    program.setSize ((size_t) t + 30);
    store.parseBank (ObjectType::programs, makeBankImage (ObjectType::programs, { { 1, program } }, 2), 1);
    EXPECT_EQ (store.getProgramDescription (1), "-");
}

TEST (ObjectStore, CategoryTextOnlyForPrograms)
{
    auto program = makeObject (60);
    // Byte 30 holds the program category; 4 gives ORGAN, as in the ObjectNames tables.
    program[30] = 4;
    ObjectStore store;
    store.parseBank (ObjectType::programs, makeBankImage (ObjectType::programs, { { 1, program } }, 2), 1);
    EXPECT_EQ (store.getCategoryText (1), "ORGAN");
    store.parseBank (fx, makeBankImage (fx, { { 1, program } }, 2), 1);
    // The same bytes stored as an FX chain give no category text.
    EXPECT_EQ (store.getCategoryText (1), "");
}

TEST (ObjectStore, RecordTagSearchIsOnePassOverForeignBytes)
{
    // Many missing IDs over a large image of foreign bytes: parsing stays linear, and a
    // late tag of a low ID is still found from where the search stands.
    juce::MemoryBlock image (4 * 1024 * 1024, true);
    const juce::String tag ("FX***Data>0007");
    std::memcpy (static_cast<char*> (image.getData()) + 1000000, tag.toRawUTF8(), 14);
    std::memcpy (static_cast<char*> (image.getData()) + 2000000, "FX***Data>0008", 14);
    ObjectStore store;
    store.parseBank (fx, image, 8192);
    EXPECT_EQ (store.getObjectSize (7), 1000000 - 48);
    // No start tag of ID 9 follows, so record 8 has no end and holds no object.
    EXPECT_EQ (store.getObjectSize (8), 0);
}
