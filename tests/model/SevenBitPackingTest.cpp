/*
 * Checks a 7-bit packer against fixed vectors, against a seeded random round trip and against the
 * simulated instrument's own packer, then checks the clamping byte-range helpers and the multi
 * info text taken from stored and received objects. The vectors show the packed form as a bit
 * stream read from the low bits up, cut into 7-bit groups, with 0xF7 appended. For 61 62 63, the
 * first septet is 0x61. The next septet joins bit 7 of 0x61 with the low six bits of 0x62 to give
 * 0x44, and so on. bytes() builds input blocks and hex() turns output into spaced uppercase hex
 * for comparison.
 */
#include <gtest/gtest.h>

#include <random>

#include "model/ObjBankClass.h"
#include "model/SevenBitPacking.h"
#include "platform/SimulatedObjectBank.h"
#include "BankImageFixture.h"

using namespace SevenBitPacking;

namespace
{
juce::MemoryBlock bytes (std::initializer_list<int> values)
{
    juce::MemoryBlock b;
    for (auto v : values)
    {
        // The char cast wraps values above 127, so 0xFF is stored as the byte 0xFF.
        const auto c = (char) v;
        b.append (&c, 1);
    }
    return b;
}

juce::String hex (const juce::MemoryBlock& b)
{
    return juce::String::toHexString (b.getData(), (int) b.getSize()).toUpperCase();
}
} // namespace

TEST (SevenBitPacking, PackVectors)
{
    struct Case { juce::MemoryBlock in; const char* packed; };
    const Case cases[] = {
        { bytes ({}), "F7" },
        { bytes ({ 0x61, 0x62, 0x63 }), "61 44 0D 03 F7" },
        { bytes ({ 1, 2, 3, 4, 5, 6, 7 }), "01 04 0C 20 50 40 41 03 F7" },
        { bytes ({ 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF }), "7F 7F 7F 7F 7F 7F 7F 7F F7" },
        { bytes ({ 0x80 }), "00 01 F7" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (hex (packSysExData (c.in)), c.packed);

    // Eight zero bytes are 64 bits, which take nine septets; the 0xF7 end marker makes 11 bytes.
    EXPECT_EQ (packSysExData (juce::MemoryBlock (8, true)).getSize(), 11u);
}

TEST (SevenBitPacking, UnpackVectors)
{
    struct Case { juce::MemoryBlock septets; const char* unpacked; };
    // 0xF7 ends the data, and bits short of a whole byte give nothing. So 61 F7 holds only 7 bits
    // and yields no byte. Eight septets are 56 bits, exactly 7 bytes, and the trailing 0x55 adds
    // none.
    const Case cases[] = {
        { bytes ({ 0x61, 0x44, 0x0D, 0x03, 0xF7 }), "61 62 63" },
        { bytes ({ 0x61, 0x44, 0x0D, 0x03 }), "61 62 63" },
        { bytes ({ 0x61, 0xF7 }), "" },
        { bytes ({ 0xF7 }), "" },
        { bytes ({ 1, 4, 0x0C, 0x20, 0x50, 0x40, 0x41, 0x03, 0x55 }), "01 02 03 04 05 06 07" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (hex (unpackSysExData (c.septets)), c.unpacked);
}

TEST (SevenBitPacking, RandomRoundTripsAgreeWithTheInstrumentsPacking)
{
    std::mt19937 random (8);
    // Every length from 0 to 63 puts the end at each place in a 7-byte group several times; past
    // that, a stride of 97 reaches 5000 in few steps.
    for (int n = 0; n <= 5000; n += (n < 64 ? 1 : 97))
    {
        juce::MemoryBlock in ((size_t) n);
        for (int i = 0; i < n; ++i)
            in[(size_t) i] = (char) (random() & 0xFF);

        const auto packed = packSysExData (in);
        // The expected size is n bytes, plus one septet for each started group of 7, plus the
        // terminator: n = 8 gives 8 + 2 + 1 = 11.
        ASSERT_EQ ((int) packed.getSize(), n + (n + 6) / 7 + 1) << n;
        // Every byte but the last must fit in 7 bits.
        for (size_t i = 0; i + 1 < packed.getSize(); ++i)
            ASSERT_LT ((uint8_t) packed[i], 0x80) << n;
        ASSERT_EQ ((uint8_t) packed[packed.getSize() - 1], 0xF7);
        ASSERT_EQ (unpackSysExData (packed), in) << n;

        // The simulated instrument packs on its own; both sides must agree.
        const std::vector<juce::uint8> raw (static_cast<const juce::uint8*> (in.getData()),
                                            static_cast<const juce::uint8*> (in.getData()) + n);
        const auto theirs = SimulatedObjectBank::pack (raw);
        // The simulated packer writes no terminator, so its output is compared with the packed
        // block minus its last byte.
        ASSERT_EQ (juce::MemoryBlock (theirs.data(), theirs.size()), SevenBitPacking::copyRange (packed, 0, (int) packed.getSize() - 1)) << n;
    }
}

TEST (SevenBitPacking, CopyNameBytesStopsAtControlHighByteOrMaximum)
{
    // Copying stops before the first control byte (0x0A) or byte above 127 (0xE9), or at the
    // maximum count; a leading control byte gives an empty name.
    EXPECT_EQ (hex (copyNameBytes (bytes ({ 'A', 'b', 0x0A, 'c' }), 10)), "41 62");
    EXPECT_EQ (hex (copyNameBytes (bytes ({ 'A', 0xE9, 'c' }), 10)), "41");
    EXPECT_EQ (hex (copyNameBytes (bytes ({ 'A', 'B', 'C', 'D' }), 3)), "41 42 43");
    EXPECT_EQ (hex (copyNameBytes (bytes ({ 19, 'A' }), 10)), "");
}

TEST (SevenBitPacking, RangeCopiesClampToTheBlock)
{
    const auto b = bytes ({ 1, 2, 3, 4, 5 });
    // copyBlockRange takes a start and a count, copyTail drops the first n bytes, and copyRange
    // takes a start and an exclusive end. Each clamps to the block, so -4..99 gives all five bytes
    // and a reversed range gives none.
    EXPECT_EQ (hex (copyBlockRange (b, 1, 3)), "02 03 04");
    EXPECT_EQ (hex (copyBlockRange (b, 3, 10)), "04 05");
    EXPECT_EQ (hex (copyBlockRange ({}, 0, 4)), "");
    EXPECT_EQ (hex (copyTail (b, 5)), "");
    EXPECT_EQ (hex (copyTail (b, 2)), "03 04 05");
    EXPECT_EQ (hex (copyRange (b, 1, 3)), "02 03");
    EXPECT_EQ (hex (copyRange (b, -4, 99)), "01 02 03 04 05");
    EXPECT_EQ (hex (copyRange (b, 4, 2)), "");
}

TEST (ObjMultiInfoClass, InfoTextSkipsControlAndHighBytesAndShowsAtAsBlank)
{
    ObjMultiInfoClass info;
    // Parsing an FX chain bank with a 40-byte object 1 gives ID 1 a place that replaceObject can
    // fill.
    info.store.parseBank (ObjectType::fxChains, makeBankImage (ObjectType::fxChains, { { 1, makeObject (40) } }, 3), 2);
    info.store.replaceObject (1, bytes ({ 0x61, 0x62, 0x40, 0x64, 0x00, 0xC8 }));
    // 0x40 shows as a blank, while 0x00 and 0xC8 are left out, so 61 62 40 64 00 C8 reads "ab d".
    EXPECT_EQ (info.getInfoText (1), "ab d");
    EXPECT_EQ (info.getInfoText (2), "");
}

TEST (ObjMultiInfoClass, StoresTheTextOfAPart51Reply)
{
    ObjMultiInfoClass info;
    info.store.parseBank (ObjectType::fxChains, makeBankImage (ObjectType::fxChains, { { 1, makeObject (40) } }, 3), 2);

    auto reply = [] (int id, std::vector<juce::uint8> payload)
    {
        const auto m = SimulatedObjectBank::editReply (11, id, 32, 51, 0, payload);
        // The first byte of the simulated message is dropped before the rest goes to
        // storeReceivedObject.
        return juce::MemoryBlock (m.data() + 1, m.size() - 1);
    };

    std::vector<juce::uint8> payload (10, 0);
    // Byte 9 set to 1 marks the multi as carrying text. The text follows the ten head bytes and
    // ends at the 0x01 control byte, so "rest" is not taken.
    payload[9] = 1;
    for (auto c : juce::String ("Live Set\x01rest"))
        payload.push_back ((juce::uint8) c);
    info.storeReceivedObject (reply (1, payload));
    EXPECT_EQ (info.getInfoText (1), "Live Set");

    // Bytes 8 and 9 both 0: the multi carries no text.
    payload[9] = 0;
    info.storeReceivedObject (reply (1, payload));
    EXPECT_EQ (info.getInfoText (1), "");

    // An ID the store holds no place for changes nothing.
    payload[9] = 1;
    info.storeReceivedObject (reply (7, payload));
    EXPECT_EQ (info.store.getObjectSize (7), 0);
}
