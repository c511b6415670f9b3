/*
 * Tests how the main component turns setup-selector and program-selector events into host changes,
 * editor parameter events, and loads of the edited multi or of a channel's program. The fixture
 * fills the multi store with two known multis and makes sure ID 5 is absent. It then reads the
 * processor's queues directly under the state lock. Because no messages are pumped, the editor's
 * event pump never drains those queues before the checks. Each check packs a kind and a value with
 * ControlEvent::pack and compares the queues and the edited multi's bytes.
 */
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "shell/MainComp.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "support/TestSupport.h"
#include "widgets/ControlEvent.h"

namespace
{
using Pairs = std::vector<std::pair<int, int>>;

/** A multi of n bytes with a 20-byte name; the rest is filled with the mark. */
juce::MemoryBlock makeMulti (int n, const juce::String& name, char mark)
{
    // Every byte starts as the mark, and then the first 20 are replaced by the name. The differing
    // sizes and marks make each multi's bytes unique, so comparing whole blocks shows which one
    // was loaded.
    juce::MemoryBlock multi ((size_t) n);
    multi.fillWith ((juce::uint8) mark);
    // Only 20 bytes are copied, so a longer name would be cut.
    multi.copyFrom (name.paddedRight (' ', 20).toRawUTF8(), 0, 20);
    return multi;
}

/** The editor of a processor whose multi store holds known multis 7 and 300 and
    nothing at ID 5. The queues are read before any message is pumped, so the editor's
    event pump leaves them alone. */
struct Selection : ::testing::Test
{
    void SetUp() override
    {
        const juce::ScopedLock sl (state.lock);
        auto& store = state.model.setupBank->store;
        store.replaceObject (7, multi7);
        store.replaceObject (300, multi300);
        // Removed explicitly, so the case with an ID the store lacks does not depend on the
        // store's initial contents.
        store.removeObject (5);
        ASSERT_FALSE (store.hasObject (5));
        state.model.editedMulti->loadFromData (initial);
    }

    // All three queues are cleared together, so each check sees only the output of the next event.
    void clearQueues()
    {
        const juce::ScopedLock sl (state.lock);
        state.parameterEvents.clear();
        state.hostChangePositions.clear();
        state.hostChangeValues.clear();
    }

    Pairs hostPairs()
    {
        Pairs pairs;
        const juce::ScopedLock sl (state.lock);
        // Positions and values are parallel arrays; the same index pairs them.
        for (int i = 0; i < state.hostChangePositions.size(); ++i)
            pairs.push_back ({ state.hostChangePositions[i], state.hostChangeValues[i] });
        return pairs;
    }

    Pairs parameterEvents()
    {
        Pairs events;
        const juce::ScopedLock sl (state.lock);
        for (auto e : state.parameterEvents)
            if (ControlEvent::kind (e) == 1)
                events.push_back ({ ControlEvent::parameter (e), ControlEvent::value (e) });
        return events;
    }

    juce::MemoryBlock editedMultiBytes()
    {
        const juce::ScopedLock sl (state.lock);
        return state.model.editedMulti->data;
    }

    VoxletAudioProcessor processor;
    MidiCntrState& state = processor.cntrState;
    const juce::MemoryBlock initial = makeMulti (600, "Before", 0x11);
    const juce::MemoryBlock multi7 = makeMulti (640, "Seven", 0x22);
    const juce::MemoryBlock multi300 = makeMulti (700, "Three hundred", 0x33);
    VoxletAudioProcessorEditor editor { processor };
    MainComp& main = *editor.getContent();
};
} // namespace

TEST_F (Selection, SetupEventsTellHostOrEditorAndLoadTheChosenMulti)
{
    struct Case
    {
        const char* what;
        int kind, value;
        Pairs host, events;
        const juce::MemoryBlock* loaded; // nullptr: the edited multi stays as it was
    };
    // For the first row, 300 is 2 × 128 + 44, so the host receives bank 2 at 2312 and number 44 at
    // 2313.
    const Case cases[] = {
        { "a user's choice goes to the host as bank and number", 7, 300, { { 2312, 2 }, { 2313, 44 } }, {}, &multi300 },
        { "a choice made by the program only tells the editor", 14, 7, {}, { { 2304, 7 } }, &multi7 },
        { "ID 0 is told to the editor and loads nothing", 14, 0, {}, { { 2304, 0 } }, nullptr },
        { "a negative ID loads nothing", 14, -3, {}, { { 2304, -3 } }, nullptr },
        { "an ID the store does not hold keeps the edited multi", 14, 5, {}, { { 2304, 5 } }, nullptr },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        {
            const juce::ScopedLock sl (state.lock);
            // Each case starts from the initial multi, so a load by an earlier case cannot hide a
            // missing load.
            state.model.editedMulti->loadFromData (initial);
        }
        clearQueues();

        main.stpSelEvent (ControlEvent::pack (c.kind, 0, 0, 0, c.value));

        EXPECT_EQ (hostPairs(), c.host);
        EXPECT_EQ (parameterEvents(), c.events);
        // A null `loaded` means the bytes must still equal the initial multi.
        EXPECT_EQ (editedMultiBytes(), c.loaded != nullptr ? *c.loaded : initial);
    }
}

TEST_F (Selection, ProgramEventsLoadTheChannelAndTellHostOrEditor)
{
    clearQueues();
    // Kind 7 on channel 0 goes to the host: 300 splits into 2 at position 14 and 44 at position
    // 15.
    main.prgSelEvent (ControlEvent::pack (7, 0, 11, 0, 300));
    EXPECT_EQ (state.channelProgram[0], 300);
    EXPECT_EQ (hostPairs(), (Pairs { { 14, 2 }, { 15, 44 } }));
    EXPECT_EQ (parameterEvents(), Pairs {});

    clearQueues();
    main.prgSelEvent (ControlEvent::pack (14, 0, 11, 2, 5));
    EXPECT_EQ (state.channelProgram[2], 5);
    EXPECT_EQ (hostPairs(), Pairs {});
    // Kind 14 on channel 2 reaches the editor at 2 × 16 + 11 = 43.
    EXPECT_EQ (parameterEvents(), (Pairs { { 2 * 16 + 11, 5 } }));

    // Program 0 is no program: the channel keeps its own, the editor is told all the same.
    clearQueues();
    main.prgSelEvent (ControlEvent::pack (14, 0, 11, 3, 0));
    // The channel keeps the program it already had, which is 1 here.
    EXPECT_EQ (state.channelProgram[3], 1);
    EXPECT_EQ (parameterEvents(), (Pairs { { 3 * 16 + 11, 0 } }));
}
