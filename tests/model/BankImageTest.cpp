/*
 * Tests BankImage, the shared parse of a bank's bytes. Factory parses are handed out from a cache
 * per type only while something holds them, and read in place from FactoryBanks data. Byte images
 * with equal contents and ID counts give the same parse. ObjectStores that share one image keep
 * using it until a real change, when the changing store alone takes its own copy.
 */
#include <gtest/gtest.h>

#include "model/BankImage.h"
#include "model/FactoryBanks.h"
#include "model/ObjectStore.h"
#include "BankImageFixture.h"

namespace
{
constexpr int fx = ObjectType::fxChains;

// An FX-chain bank with records for IDs 1 to 6, holding a 100-byte object under the given name at
// ID 1 and a 60-byte one at ID 3.
juce::MemoryBlock smallBank (const char* name)
{
    return makeBankImage (fx, { { 1, makeObject (100, name) }, { 3, makeObject (60, "Third") } }, 6);
}
} // namespace

TEST (BankImage, FactoryParseIsReadInPlaceAndKeptWhileHeld)
{
    std::weak_ptr<const BankImage> gone;
    {
        const auto first = BankImage::factory (ObjectType::programs);
        const auto second = BankImage::factory (ObjectType::programs);
        ASSERT_NE (first, nullptr);
        EXPECT_EQ (first, second);
        // The parse points into the factory data itself rather than a copy.
        EXPECT_EQ ((const void*) first->getBytes(), (const void*) FactoryBanks::getImage (ObjectType::programs).data);
        EXPECT_EQ (first->getCount(), 8191);
        EXPECT_NE (BankImage::factory (ObjectType::multis), first);
        gone = first;
    }
    // The weak_ptr expires once both shared pointers go, so the cache does not keep a parse alive.
    EXPECT_TRUE (gone.expired()) << "nothing keeps a parse that no store holds";
    // Songs have no factory image, so no parse is returned.
    EXPECT_EQ (BankImage::factory (ObjectType::songs), nullptr);
}

TEST (BankImage, BytesReadFromAFileShareAnEqualParse)
{
    // The factory image read back from a file is the factory parse.
    const auto factory = FactoryBanks::getImage (fx);
    // Parsing the factory bytes with the factory's own parse count yields the cached factory
    // parse; any other count yields a separate one.
    const auto asFactory = BankImage::fromBytes (fx, juce::MemoryBlock (factory.data, factory.size), factory.parseCount);
    EXPECT_EQ (asFactory, BankImage::factory (fx));
    EXPECT_NE (BankImage::fromBytes (fx, juce::MemoryBlock (factory.data, factory.size), 100), asFactory)
        << "parsed for another ID count";

    const auto a = BankImage::fromBytes (fx, smallBank ("Mine"), 5);
    const auto b = BankImage::fromBytes (fx, smallBank ("Mine"), 5);
    const auto c = BankImage::fromBytes (fx, smallBank ("Other"), 5);
    EXPECT_EQ (a, b);
    EXPECT_NE (a, c);
    EXPECT_EQ (a->getOffsets()[1], 10 + 24);
    EXPECT_TRUE (a->hasAnyRecord());
    // A bank holding only its opening and closing tags reports no records.
    EXPECT_FALSE (BankImage::fromBytes (fx, juce::MemoryBlock ("FX***Bank><FX***Bank", 20), 5)->hasAnyRecord());
}

TEST (BankImage, AStoreCopiesASharedImageWhenItFirstChangesIt)
{
    const auto image = BankImage::fromBytes (fx, smallBank ("Shared"), 5);
    ObjectStore a, b;
    a.useImage (image);
    b.useImage (image);
    const auto original = b.getData();

    // Storing an object's own bytes or removing an empty one changes nothing.
    a.replaceObject (1, a.copyObject (1));
    a.removeObject (2);
    EXPECT_EQ (a.getSharedImage(), image.get());
    EXPECT_FALSE (a.isModified());

    // The first real change detaches a from the image; b still shares it, and the image bytes
    // match what b saw before.
    a.replaceObject (3, makeObject (80, "Changed"));
    EXPECT_EQ (a.getSharedImage(), nullptr);
    EXPECT_TRUE (a.isModified());
    // Names read back padded with spaces to 20 characters.
    EXPECT_EQ (a.getName (3), "Changed             ");
    EXPECT_EQ (a.getObjectSize (1), 100);

    EXPECT_EQ (b.getSharedImage(), image.get());
    EXPECT_EQ (b.getName (3), "Third               ");
    EXPECT_EQ (b.getData(), original);
    EXPECT_EQ (juce::MemoryBlock (image->getBytes(), image->getSize()), original);

    // markSaved clears the modified flag; b's own later removal then detaches b without touching
    // a's 80-byte object.
    a.markSaved();
    EXPECT_FALSE (a.isModified());
    b.removeObject (3);
    EXPECT_TRUE (b.isModified());
    EXPECT_EQ (b.getObjectSize (3), 0);
    EXPECT_EQ (a.getObjectSize (3), 80);
}
