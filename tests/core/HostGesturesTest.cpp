/*
 * Checks how HostGestures opens and closes host gestures per table position, using scripted edits.
 * A change opens a gesture for its position, and a release ends what changed under a press. A rest
 * of 500 ms ends the rest, unless a press is still held. Each script is run as its own
 * parameterised case, checking after every step what began and ended and that ended positions are
 * closed. One further test checks that endAll closes everything in the order begun.
 */
#include <gtest/gtest.h>

#include "core/HostGestures.h"

namespace
{
/** One step of an edit: a change of a position at a time, under a press or not; the
    press let go; a look for rested gestures (with the press still held or not). Each
    step names the gestures that must begin or end with it. */
struct Step
{
    // For a look step, pressed means whether the press is still held.
    enum Kind { change, release, look } kind;
    uint32_t time = 0;
    int position = -1;
    bool pressed = false;
    std::vector<int> ends {};
    // Whether a change step must open a new gesture; a change that joins an open one leaves it
    // false.
    bool begins = false;
};

Step changeAt (uint32_t time, int position, bool pressed, bool begins) { return { Step::change, time, position, pressed, {}, begins }; }
Step letGo (std::vector<int> ends) { return { Step::release, 0, -1, false, std::move (ends) }; }
Step lookAt (uint32_t time, bool pressHeld, std::vector<int> ends) { return { Step::look, time, -1, pressHeld, std::move (ends) }; }

struct Script
{
    const char* what;
    std::vector<Step> steps;
};

// In the wrap script the counter runs from 0xFFFFFF00, so 0x10 is 272 ms later and 0x1F4 is 756 ms
// later, just past the 500 ms rest.
const Script scripts[] = {
    { "a drag ends on its release, however long the pointer rested",
      { changeAt (0, 10, true, true), changeAt (50, 10, true, false), lookAt (5000, true, {}), letGo ({ 10 }), lookAt (9000, false, {}) } },
    { "wheel notches are one gesture that ends after a rest",
      { changeAt (0, 10, false, true), changeAt (300, 10, false, false), lookAt (799, false, {}), lookAt (800, false, { 10 }),
        changeAt (900, 10, false, true) } },
    { "a release ends only what changed under the press",
      { changeAt (0, 7, false, true), changeAt (10, 10, true, true), letGo ({ 10 }), lookAt (500, false, { 7 }) } },
    { "a wheel change under a press joins the press",
      { changeAt (0, 7, false, true), changeAt (100, 7, true, false), lookAt (5000, true, {}), letGo ({ 7 }) } },
    { "a press that went without a release ends after the rest",
      { changeAt (0, 10, true, true), lookAt (499, false, {}), lookAt (500, false, { 10 }) } },
    { "gestures end in the order begun",
      { changeAt (0, 30, true, true), changeAt (1, 2, true, true), changeAt (2, 30, true, false), letGo ({ 30, 2 }) } },
    { "the millisecond counter wraps",
      { changeAt (0xFFFFFF00u, 4, false, true), lookAt (0x10u, false, {}), lookAt (0x1F4u, false, { 4 }) } },
    { "positions outside the table open nothing",
      { changeAt (0, -1, false, false), changeAt (0, 4395, true, false), letGo ({}), lookAt (9000, false, {}) } },
};

class HostGesturesScript : public ::testing::TestWithParam<Script>
{
};

TEST_P (HostGesturesScript, EachStepBeginsAndEndsItsGestures)
{
    // The table holds 4395 positions, so only 0 to 4394 may open a gesture.
    HostGestures gestures (4395);
    int index = 0;
    for (const auto& step : GetParam().steps)
    {
        SCOPED_TRACE ("step " + std::to_string (index++));
        switch (step.kind)
        {
            case Step::change:
                EXPECT_EQ (gestures.touch (step.position, step.time, step.pressed), step.begins);
                // Every valid position is open right after its change, whether it just began or
                // joined; out-of-range ones never are.
                EXPECT_EQ (gestures.isOpen (step.position), step.position >= 0 && step.position < 4395);
                break;
            case Step::release:
                EXPECT_EQ (gestures.release(), step.ends);
                break;
            case Step::look:
                EXPECT_EQ (gestures.rested (step.time, step.pressed), step.ends);
                break;
        }
        // Whatever a step ended must be closed again at once.
        for (auto p : step.ends)
            EXPECT_FALSE (gestures.isOpen (p));
    }
}

// Test parameter names may hold only letters, digits and underscores, so every other character in
// the description becomes an underscore.
std::string scriptName (const ::testing::TestParamInfo<Script>& info)
{
    auto name = std::string (info.param.what);
    for (auto& c : name)
        if (! std::isalnum ((unsigned char) c))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P (Edits, HostGesturesScript, ::testing::ValuesIn (scripts), scriptName);

TEST (HostGestures, EndAllEndsEveryOpenGestureInTheOrderBegun)
{
    HostGestures gestures (2315);
    gestures.touch (2305, 0, false);
    gestures.touch (10, 0, true);
    // The pressed change to 2305 joins its earlier gesture, so 2305 stays first in the begun
    // order.
    gestures.touch (2305, 1, true);
    EXPECT_EQ (gestures.getOpen(), (juce::Array<int> { 2305, 10 }));
    EXPECT_EQ (gestures.endAll(), (std::vector<int> { 2305, 10 }));
    EXPECT_FALSE (gestures.anyOpen());
    EXPECT_TRUE (gestures.endAll().empty());
}
} // namespace
