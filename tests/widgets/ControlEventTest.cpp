/*
 * Checks that ControlEvent packs kind, parameter, sub, channel and value into one word, and that
 * each accessor reads its field back. Also checks that ListenerArray calls listeners newest first,
 * keeps one entry per listener and ignores null.
 */
#include <gtest/gtest.h>

#include "widgets/ControlEvent.h"
#include "widgets/ListenerInterfaces.h"

TEST (ControlEvent, PacksAndUnpacksEveryField)
{
    struct Case
    {
        int kind, parameter, sub, channel, value, expectedValue;
    };
    // A value of 65535 reads back as -1, so the value is stored in 16 bits and read as signed,
    // with -32768 and 32767 as its ends. The last case sets kind, parameter, sub and channel to
    // their largest values, 65535, 65535, 2047 and 15.
    const Case cases[] = {
        { 7, 164, 164, 2, 4100, 4100 },
        { 1, 2305, 0, 0, -1, -1 },
        { 1, 9, 0, 0, 65535, -1 },
        { 26, 0, 114, 15, -32768, -32768 },
        { 65535, 65535, 2047, 15, 32767, 32767 },
    };

    for (const auto& c : cases)
    {
        const auto word = ControlEvent::pack (c.kind, c.parameter, c.sub, c.channel, c.value);
        EXPECT_EQ (ControlEvent::kind (word), c.kind);
        EXPECT_EQ (ControlEvent::parameter (word), c.parameter);
        EXPECT_EQ (ControlEvent::sub (word), c.sub);
        EXPECT_EQ (ControlEvent::channel (word), c.channel);
        EXPECT_EQ (ControlEvent::value (word), c.expectedValue);
    }

    EXPECT_EQ ((uint64_t) ControlEvent::pack (1, 0, 0, 0, -1) & 0xFFFF, 0xFFFFu);
}

TEST (ControlEvent, ParameterEventIsKindOneWithThePosition)
{
    const auto word = ControlEvent::parameterEvent (2305, -1);
    // The layout this fixes: kind from bit 48, parameter from bit 32, and value in the low 16
    // bits, with -1 as 0xFFFF.
    EXPECT_EQ ((uint64_t) word, (1ull << 48) | (2305ull << 32) | 0xFFFFull);
    EXPECT_EQ (word, ControlEvent::pack (1, 2305, 0, 0, -1));
}

namespace
{
struct RecordingListener : winToolListener
{
    RecordingListener (std::vector<int>& log, int id) : calls (log), myId (id) {}
    void winToolClicked (int) override { calls.push_back (myId); }
    std::vector<int>& calls;
    int myId;
};
} // namespace

TEST (ListenerArray, CallsLastRegisteredFirstAndAddsOnce)
{
    std::vector<int> calls;
    RecordingListener first (calls, 1), second (calls, 2), third (calls, 3);
    ListenerArray<winToolListener> listeners;

    listeners.add (&first);
    listeners.add (&second);
    listeners.add (&third);
    // Adding second again leaves its place unchanged and the null is skipped, so the calls are 3,
    // 2, 1 rather than 2, 3, 1.
    listeners.add (&second);
    listeners.add (nullptr);

    listeners.callLastFirst ([] (winToolListener& l) { l.winToolClicked (122); });

    EXPECT_EQ (calls, (std::vector<int> { 3, 2, 1 }));
}
