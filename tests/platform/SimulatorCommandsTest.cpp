/*
 * Tests the text commands that reshape the simulated instrument's object bank. "objects type first
 * last" fills a range, "nack type id" makes one ID answer with a NACK, and "reset" empties the
 * bank. A malformed command returns false and changes nothing. The C hook voxletTestHostSimulator
 * passes a command to the live SimulatorMidiSystem and returns 1 on success, or 0 when the command
 * fails, the text is null or no simulator exists.
 */
#include <gtest/gtest.h>

#include "platform/InProcessMidiSystem.h"
#include "platform/SimulatorCommands.h"
#include "platform/SimulatorMidiSystem.h"

extern "C" int voxletTestHostSimulator (const char* command);

namespace
{
using Bytes = SimulatedObjectBank::Bytes;

// Type and ID are each split into their low 7 bits and the next 7 bits, because SysEx data bytes
// carry 7 bits. For example, ID 4097 = 32 × 128 + 1 becomes 0x01, 0x20.
Bytes objectRequest (int type, int id)
{
    return { 0xF0, 0x07, 0x46, 0x08, 0x00, 0x5A, 0x20, 0x00,
             (juce::uint8) (type & 0x7F), (juce::uint8) (type >> 7),
             (juce::uint8) (id & 0x7F), (juce::uint8) (id >> 7), 0xF7 };
}

bool holds (SimulatedObjectBank& bank, int type, int id)
{
    SimulatedObjectBank::Object o;
    return bank.getObject (type, id, o);
}
} // namespace

TEST (SimulatorCommands, ObjectsRangeAndNackChangeWhatTheInstrumentAnswers)
{
    SimulatedObjectBank bank;
    ASSERT_TRUE (SimulatorCommands::apply (bank, "objects 138 4096 4100"));
    ASSERT_TRUE (SimulatorCommands::apply (bank, "nack 138 4098"));
    // The range 4096-4100 holds five IDs, but the count is 4: the NACKed ID is not counted as
    // held.
    EXPECT_EQ (bank.getObjectCount (138), 4);

    // A held ID is answered with its information reply, the NACKed one with a NACK.
    const auto held = bank.answer (objectRequest (138, 4097));
    ASSERT_EQ (held.size(), 1u);
    // The reply to a held ID carries the size of that ID's generated data and its "Received" name.
    EXPECT_EQ (held[0], SimulatedObjectBank::objectInfoReply (138, 4097, (int) SimulatorCommands::objectData (4097).size(),
                                                              Bytes ({ 'R', 'e', 'c', 'e', 'i', 'v', 'e', 'd', ' ', '4', '0', '9', '7' })));
    const auto nacked = bank.answer (objectRequest (138, 4098));
    ASSERT_EQ (nacked.size(), 1u);
    EXPECT_EQ (nacked[0][6], 0x03) << "a NACK reply";

    EXPECT_NE (SimulatorCommands::objectData (4096), SimulatorCommands::objectData (4097));

    ASSERT_TRUE (SimulatorCommands::apply (bank, "reset"));
    EXPECT_EQ (bank.getObjectCount (138), 0);
}

TEST (SimulatorCommands, MalformedCommandsChangeNothing)
{
    SimulatedObjectBank bank;
    ASSERT_TRUE (SimulatorCommands::apply (bank, "objects 138 1 2"));

    // The refused commands include a missing argument, a reversed range, an ID of 16384 (one past
    // what two 7-bit bytes hold), a negative type, hex numbers, an extra argument, an unknown
    // word, a stray non-ASCII byte and a trailing newline.
    for (const char* command : { "", "objects", "objects 138 5", "objects 138 9 3", "objects 138 1 16384",
                                 "objects -1 1 2", "objects 138 0x10 0x20", "objects 138 1 2 3", "nack 138",
                                 "nack 138 99999999999", "clear", "reset now", "objects 138 1\xA0 2", "reset\n" })
    {
        EXPECT_FALSE (SimulatorCommands::apply (bank, command)) << command;
        EXPECT_EQ (bank.getObjectCount (138), 2) << command;
    }
    EXPECT_TRUE (holds (bank, 138, 1));
}

// The hook finds the simulator only while this scoped system exists. After its destruction the
// same kind of command returns 0.
TEST (SimulatorCommands, TheHookReachesTheLiveSimulatorOnly)
{
    {
        SimulatorMidiSystem system (std::make_unique<InProcessMidiSystem>());
        EXPECT_EQ (voxletTestHostSimulator ("objects 155 3 4"), 1);
        EXPECT_EQ (voxletTestHostSimulator ("objects 155"), 0);
        EXPECT_EQ (voxletTestHostSimulator (nullptr), 0);
        EXPECT_EQ (system.getInstrument().objects().getObjectCount (155), 2);
    }
    EXPECT_EQ (voxletTestHostSimulator ("reset"), 0) << "no simulator after its end";
}
