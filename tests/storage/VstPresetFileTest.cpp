/*
 * Tests reading and writing VST 2 bank and program files. PresetBankFiles exports and imports
 * through a processor, and VstPresetFile finds the plug-in chunk inside a file by searching for a
 * marker. A bank file puts a 160-byte header ahead of the full state from getStateInformation, and
 * a program file puts a 60-byte header ahead of one slot's state. Import must accept files written
 * by a host and must change nothing when it refuses a file.
 */
#include <gtest/gtest.h>

#include "core/BankChunk.h"
#include "core/VoxletAudioProcessor.h"
#include "pages/library/PresetBankFiles.h"
#include "storage/FileMan.h"
#include "storage/VstPresetFile.h"
#include "support/TestSupport.h"

namespace
{
// Reads four bytes as an unsigned big-endian value, the byte order the header fields use.
uint32_t readBigEndian (const juce::MemoryBlock& b, int offset)
{
    const auto* d = static_cast<const uint8_t*> (b.getData()) + offset;
    return ((uint32_t) d[0] << 24) | ((uint32_t) d[1] << 16) | ((uint32_t) d[2] << 8) | d[3];
}

juce::String textAt (const juce::MemoryBlock& b, int offset, int length)
{
    return juce::String (static_cast<const char*> (b.getData()) + offset, (size_t) length);
}

/** A header as a VST 2 host writes it in front of a plug-in's chunk. */
juce::MemoryBlock hostFile (const char* kind, int count, const juce::MemoryBlock& chunk, const juce::String& name = {})
{
    // Writes the fields at fixed offsets: the chunk magic, the size counted after the first eight
    // bytes, the kind, a version, the plug-in ID, a plug-in version, the count, an optional name
    // at 28, and the chunk size in the header's last four bytes. For a 330-byte program chunk, the
    // size field is 60 − 8 + 330 = 382.
    const int headerSize = juce::String (kind) == "FBCh" ? 160 : 60;
    juce::MemoryBlock file ((size_t) headerSize, true);
    auto put = [&file] (int offset, uint32_t v)
    {
        auto* d = static_cast<uint8_t*> (file.getData()) + offset;
        d[0] = (uint8_t) (v >> 24); d[1] = (uint8_t) (v >> 16); d[2] = (uint8_t) (v >> 8); d[3] = (uint8_t) v;
    };
    file.copyFrom ("CcnK", 0, 4);
    put (4, (uint32_t) (headerSize - 8 + (int) chunk.getSize()));
    file.copyFrom (kind, 8, 4);
    put (12, 2);
    file.copyFrom ("ZQ_6", 16, 4);
    put (20, 0x10000);
    put (24, (uint32_t) count);
    if (name.isNotEmpty())
        file.copyFrom (name.toRawUTF8(), 28, (size_t) name.length());
    put (headerSize - 4, (uint32_t) chunk.getSize());
    file.append (chunk.getData(), chunk.getSize());
    return file;
}

struct VstFiles : ::testing::Test
{
    juce::File fileNamed (const juce::String& name) { return folder.getFile().getChildFile (name); }

    juce::TemporaryFile folder;
    VoxletAudioProcessor processor;
    // processor is declared before files, so it already exists when files is built with a
    // reference to it, because members are constructed in declaration order.
    PresetBankFiles files { processor };

    // The temporary file's path is used as a folder, which is created here and removed with its
    // contents in TearDown.
    void SetUp() override { folder.getFile().createDirectory(); }
    void TearDown() override { folder.getFile().deleteRecursively(); }
};
} // namespace

TEST_F (VstFiles, ExportedBankHoldsTheWholeBankChunkAndImportsIntoAFreshInstance)
{
    processor.cntrState.plugBank.renameSlot (63, "Last slot of the bank");
    auto& bankBytes = processor.cntrState.plugBank.bank;
    // Renaming the last slot and changing the bank's final byte make the comparison after import
    // cover the far end of the bank.
    static_cast<uint8_t*> (bankBytes.getData())[bankBytes.getSize() - 1] = 0x5a;

    const auto file = fileNamed ("all.fxb");
    ASSERT_TRUE (files.exportBank (file));
    const auto bytes = readFileToBlock (file);

    // 19387 = 160 header bytes + 19227 chunk bytes. The size field at offset 4 counts everything
    // after the first eight bytes, which is 19379, and the chunk size sits in the header's last
    // four bytes, at offset 156.
    ASSERT_EQ (bytes.getSize(), 19387u);
    EXPECT_EQ (textAt (bytes, 0, 4), "CcnK");
    EXPECT_EQ (readBigEndian (bytes, 4), 19379u);
    EXPECT_EQ (textAt (bytes, 8, 4), "FBCh");
    EXPECT_EQ (textAt (bytes, 16, 4), "ZQ_6");
    EXPECT_EQ (readBigEndian (bytes, 24), 64u);
    EXPECT_EQ (readBigEndian (bytes, 156), 19227u);

    juce::MemoryBlock state;
    processor.getStateInformation (state);
    // The chunk after the header must be exactly the processor's full state.
    EXPECT_EQ (std::memcmp (static_cast<const char*> (bytes.getData()) + 160, state.getData(), 19227), 0);

    VoxletAudioProcessor fresh;
    PresetBankFiles freshFiles (fresh);
    ASSERT_TRUE (freshFiles.importBank (file));
    EXPECT_EQ (fresh.cntrState.plugBank.bank, processor.cntrState.plugBank.bank);
}

TEST_F (VstFiles, ExportedProgramRoundTripsOneArrangementWithItsName)
{
    auto& bank = processor.cntrState.plugBank;
    bank.renameSlot (5, "Round Trip");
    const auto file = fileNamed ("one.fxp");
    ASSERT_TRUE (files.exportProgram (file, 5));

    const auto bytes = readFileToBlock (file);
    // 390 = 60 header bytes + a 330-byte slot state, with the chunk size at offset 56 and the slot
    // name starting at 28.
    ASSERT_EQ (bytes.getSize(), 390u);
    EXPECT_EQ (textAt (bytes, 8, 4), "FPCh");
    EXPECT_EQ (textAt (bytes, 16, 4), "ZQ_6");
    EXPECT_EQ (juce::String (static_cast<const char*> (bytes.getData()) + 28), "Round Trip");
    EXPECT_EQ (readBigEndian (bytes, 56), 330u);

    VoxletAudioProcessor other;
    PresetBankFiles otherFiles (other);
    // Importing into slot 9 of another processor must give the same slot bytes as slot 5 of the
    // source. The name is compared after trimEnd.
    ASSERT_TRUE (otherFiles.importProgram (file, 9));
    juce::MemoryBlock a, b;
    bank.getSlot (5, a);
    other.cntrState.plugBank.getSlot (9, b);
    EXPECT_EQ (a, b);
    EXPECT_EQ (other.cntrState.plugBank.getSlotName (9).trimEnd(), "Round Trip");
}

TEST_F (VstFiles, FilesSavedByAHostForThisPlugInImport)
{
    VoxletAudioProcessor source;
    for (int i = 0; i < 64; ++i)
        source.cntrState.plugBank.renameSlot (i, "Host slot " + juce::String (i));
    juce::MemoryBlock state, program;
    source.getStateInformation (state);

    const auto bankFile = fileNamed ("host.fxb");
    // The test wraps its own host header around the source's full state, so import has to find the
    // chunk behind a header it did not write.
    ASSERT_TRUE (writeBlockToFile (hostFile ("FBCh", 64, state), bankFile));
    ASSERT_TRUE (files.importBank (bankFile));
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ (processor.cntrState.plugBank.getSlotName (i).trimEnd(), "Host slot " + juce::String (i));

    source.cntrState.plugBank.renameSlot (source.cntrState.currentArrangement, "Current one");
    program.reset();
    source.getCurrentProgramStateInformation (program);
    const auto programFile = fileNamed ("host.fxp");
    // The current arrangement's state is wrapped in a program header, with its name at 28, and
    // imported into slot 12.
    ASSERT_TRUE (writeBlockToFile (hostFile ("FPCh", 2314, program, "Current one"), programFile));
    ASSERT_TRUE (files.importProgram (programFile, 12));
    EXPECT_EQ (processor.cntrState.plugBank.getSlotName (12).trimEnd(), "Current one");
}

TEST (VstPresetFileMarkers, TheChunkIsTakenOnlyWhenWhollyInsideTheFile)
{
    juce::MemoryBlock bankChunk;
    {
        VoxletAudioProcessor p;
        BankChunk::write (p.cntrState.plugBank, bankChunk);
    }
    // A 30-byte marker padded with zeros to 330 bytes, with 'A' as the first byte after it, so a
    // returned slot shows which copy it came from.
    juce::MemoryBlock programChunk ("ZQ6___PluginSettingsVersion100", 30);
    programChunk.setSize (330, true);
    static_cast<char*> (programChunk.getData())[30] = 'A';

    // Builds a file of prefix zero bytes followed by the first keep bytes of chunk.
    auto withPrefix = [] (int prefix, const juce::MemoryBlock& chunk, int keep)
    {
        juce::MemoryBlock b ((size_t) prefix, true);
        b.append (chunk.getData(), (size_t) keep);
        return b;
    };

    struct Case { const char* what; juce::MemoryBlock file; bool bank; size_t expected; };
    // The bank marker is found at offsets up to 199 but not at 200, and the program marker is
    // found at 60 but not at 300. A chunk that runs past the end of the file gives an empty
    // result. A found program slot is the 300 bytes after its 30-byte marker.
    const Case cases[] = {
        { "bank marker at the start", withPrefix (0, bankChunk, 19227), true, 19227 },
        { "bank marker at position 199", withPrefix (199, bankChunk, 19227), true, 19227 },
        { "bank marker past the searched positions", withPrefix (200, bankChunk, 19227), true, 0 },
        { "bank marker near the end, chunk cut", withPrefix (160, bankChunk, 19000), true, 0 },
        { "bank marker only half there", withPrefix (160, bankChunk, 10), true, 0 },
        { "no bank marker", juce::MemoryBlock (20000, true), true, 0 },
        { "program marker at 60", withPrefix (60, programChunk, 330), false, 300 },
        { "program marker near the end, slot cut", withPrefix (60, programChunk, 329), false, 0 },
        { "program marker past the searched positions", withPrefix (300, programChunk, 330), false, 0 },
        { "no program marker", juce::MemoryBlock (400, true), false, 0 },
        { "empty file", juce::MemoryBlock(), false, 0 },
    };

    for (const auto& c : cases)
    {
        const auto got = c.bank ? VstPresetFile::extractBankChunk (c.file) : VstPresetFile::extractProgramSlot (c.file);
        EXPECT_EQ (got.getSize(), c.expected) << c.what;
    }

    // A marker that occurs twice is taken at its first occurrence.
    auto twice = withPrefix (60, programChunk, 330);
    auto second = programChunk;
    static_cast<char*> (second.getData())[30] = 'B';
    twice.append (second.getData(), second.getSize());
    const auto slot = VstPresetFile::extractProgramSlot (twice);
    ASSERT_EQ (slot.getSize(), 300u);
    // The leading 'A' shows the first copy was taken and not the later one marked 'B'.
    EXPECT_EQ (static_cast<const char*> (slot.getData())[0], 'A');
}

TEST_F (VstFiles, ARefusedImportChangesNothing)
{
    const auto before = processor.cntrState.plugBank.bank;
    juce::MemoryBlock slotBefore;
    processor.cntrState.plugBank.getSlot (3, slotBefore);

    const auto bad = fileNamed ("bad.fxb");
    // "CcnK" and the bank marker are followed by zeros up to 5000 bytes, far short of a 19227-byte
    // bank chunk, so the marker is found but the chunk is cut.
    juce::MemoryBlock cut ("CcnK", 4);
    cut.append (VstPresetFile::bankMarker, 17);
    cut.setSize (5000, true);
    ASSERT_TRUE (writeBlockToFile (cut, bad));

    EXPECT_FALSE (files.importBank (bad));
    // Refusing the same file as a program, and refusing a missing bank file, must also leave the
    // bank byte for byte as it was.
    EXPECT_FALSE (files.importProgram (bad, 3));
    EXPECT_FALSE (files.importBank (fileNamed ("missing.fxb")));
    EXPECT_EQ (processor.cntrState.plugBank.bank, before);
}
