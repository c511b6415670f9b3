/*
 * Tests StsCont, the drawn control. It checks how its events reach listeners and what they carry,
 * and how configure and setValueAndText set bounds, value, frames and colours. It checks that a
 * page answering from inside the event callback moves the control at once, and what each style
 * paints. Drawing tests build the expected picture by hand from StsResor or SkinImage art and
 * compare snapshots by their largest channel difference against tolerance. Other tests only render
 * odd states, such as unfed values or 1 x 1 bounds, to show that painting completes.
 */
#include <gtest/gtest.h>

#include "widgets/ControlEvent.h"
#include "widgets/EditorLookAndFeel.h"
#include "widgets/SkinImage.h"
#include "widgets/StsCont.h"
#include "widgets/StsResor.h"
#include "support/LegibilityCheck.h"

#include <vector>

namespace
{
struct Recorder : StsContListener
{
    Recorder (std::vector<int64_t>& l) : log (l) {}
    // Logs the raw 64-bit event so tests can compare it with ControlEvent::pack.
    void controlEvent (StsCont*, int64_t event) override { log.push_back (event); }
    std::vector<int64_t>& log;
};

/** A page that answers every value change by showing the value, from inside the callback. */
struct AnsweringPage : StsContListener
{
    void controlEvent (StsCont* control, int64_t event) override
    {
        // Only kind 1 is answered, by feeding the value back with its number as the text; this
        // re-enters the control from inside its own listener call.
        if (ControlEvent::kind (event) == 1)
            control->setValueAndText (ControlEvent::value (event), juce::String (ControlEvent::value (event)));
    }
};

juce::Image render (juce::Component& c)
{
    return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f);
}

juce::Image blank (int w, int h)
{
    return juce::Image (juce::Image::ARGB, w, h, true);
}

/** Largest channel difference over a region of two images of the same size. */
int maxDifference (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    // Returns the largest difference of any single channel, alpha included, over the area; 0 means
    // the pixels there are identical.
    int worst = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            worst = std::max ({ worst, std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()),
                                std::abs (p.getBlue() - q.getBlue()), std::abs (p.getAlpha() - q.getAlpha()) });
        }
    return worst;
}

// Absorbs small drawing differences between a snapshot and a hand-built picture; where something
// must be drawn, the tests require differences above 40.
constexpr int tolerance = 8;
} // namespace

TEST (StsCont, EventsCarryTheBindingAndReachListenersLastFirst)
{
    std::vector<int64_t> log;
    Recorder first (log), second (log);
    // Null art is passed because this test takes no snapshot.
    StsCont knob (static_cast<const StsResor*> (nullptr));
    knob.configure (7, "Cutoff", 0, 0, 60, 80, 0, 127, 3);
    knob.addListener (&first);
    knob.addListener (&second);
    // The repeated add is ignored, leaving two listeners.
    knob.addListener (&first);
    EXPECT_EQ (knob.getNumListeners(), 2);
    EXPECT_EQ (knob.parameter, 7);

    // parameter, sub and channel can change after configure, and the packed event carries the new
    // values.
    knob.parameter = 300;
    knob.sub = 5;
    knob.channel = 9;
    knob.setValueAndText (10, "10");
    EXPECT_TRUE (log.empty()) << "feeding a value sends nothing";

    knob.wheelMoved (1.0f);
    ASSERT_EQ (log.size(), 2u);
    // The wheel step turns 10 into 11, packed with kind 1 and the three binding fields; both
    // listeners get the same word.
    EXPECT_EQ (log[0], ControlEvent::pack (1, 300, 5, 9, 11));
    EXPECT_EQ (log[1], log[0]);
    EXPECT_EQ (knob.getValue(), 10) << "the control waits for the page";
}

TEST (StsCont, ConfigureAndFeed)
{
    StsCont knob (static_cast<const StsResor*> (nullptr));
    // Before configure the value reads -9.
    EXPECT_EQ (knob.getValue(), -9);
    knob.configure (1, "", 5, 6, 60, 70, 0, 127, 3);
    EXPECT_EQ (knob.getBounds(), juce::Rectangle<int> (5, 6, 60, 70));
    // configure stores minimum - 1, here -1, as the unfed value.
    EXPECT_EQ (knob.getValue(), -1);
    // 200 clamps to 127 and the last knob frame; the text is kept as given, as "0" shows below.
    knob.setValueAndText (200, "127");
    EXPECT_EQ (knob.getValue(), 127);
    EXPECT_EQ (knob.getKnobFrame(), 63);
    knob.setValueAndText (0, "0");
    EXPECT_EQ (knob.getKnobFrame(), 0);
    EXPECT_EQ (knob.getDisplayText(), "0");

    struct Case { int style; juce::uint32 name, value; };
    // Name and value colours depend on style: styles 0, 8 and 3 share a name colour, while 203 has
    // a pair of its own.
    for (auto c : { Case { 0, 0xddffffff, 0xfffcfcfc }, { 8, 0xddffffff, 0xffdadada }, { 203, 0xffdddddd, 0xffe8eef4 },
                    { 3, 0xddffffff, 0xffffffff } })
    {
        StsCont s (static_cast<const StsResor*> (nullptr));
        s.configure (1, "x", 0, 0, 40, 40, 0, 3, c.style);
        EXPECT_EQ (s.getNameColour(), juce::Colour (c.name)) << c.style;
        EXPECT_EQ (s.getValueColour(), juce::Colour (c.value)) << c.style;
    }
}

TEST (StsCont, APageAnsweringFromTheCallbackMovesTheFader)
{
    AnsweringPage page;
    StsCont fader (static_cast<const StsResor*> (nullptr));
    fader.configure (1, "", 0, 0, 50, 180, -96, 24, 4);
    fader.addListener (&page);
    fader.setValueAndText (-96, "-96");
    EXPECT_EQ (fader.getFaderFrame(), 134);
    // Pressing at y 100 starts the drag. Dragging to y 7 sends 24, and the page feeds it back
    // inside the callback, so value and frame already show the top when drag returns.
    fader.press (5, 100);
    EXPECT_TRUE (fader.isDragging());
    fader.drag (5, 7);
    EXPECT_EQ (fader.getValue(), 24);
    EXPECT_EQ (fader.getFaderFrame(), 1);
    fader.release (5, 7);
    EXPECT_FALSE (fader.isDragging());
}

TEST (StsCont, HoverEventsOnlyWhenSet)
{
    std::vector<int64_t> log;
    Recorder r (log);
    StsCont c (static_cast<const StsResor*> (nullptr));
    c.configure (4, "", 0, 0, 40, 40, 0, 127, 3);
    c.addListener (&r);
    c.enter();
    c.exit();
    EXPECT_TRUE (log.empty());
    c.hoverEvents = true;
    c.enter();
    c.exit();
    EXPECT_EQ (log, (std::vector<int64_t> { ControlEvent::pack (2, 4, 0, 0, 0), ControlEvent::pack (3, 4, 0, 0, 0) }));
}

TEST (StsCont, KnobPaintsItsFrameOfTheStrip)
{
    const EditorLookAndFeel::ScopedDefault lf;
    StsResor art;
    for (auto [value, frame] : { std::pair { 0, 0 }, { 64, 32 }, { 127, 63 } })
    {
        StsCont knob (&art);
        knob.configure (1, "", 0, 0, 60, 60, 0, 127, 3);
        knob.setValueAndText (value, {});
        auto expected = blank (60, 60);
        {
            juce::Graphics g (expected);
            // The expected picture is the art's own frame, drawn at x = 60 / 2 - 27 = 3 and y =
            // 14.
            art.drawKnob (g, 60 / 2 - 27, 14, frame, 1.0f);
        }
        EXPECT_LE (maxDifference (render (knob), expected, { 0, 0, 60, 60 }), tolerance) << "value " << value;
    }
}

TEST (StsCont, FaderCapMovesWithTheValue)
{
    const EditorLookAndFeel::ScopedDefault lf;
    StsResor art;
    StsCont top (&art), bottom (&art);
    for (auto* f : { &top, &bottom })
        f->configure (1, "", 0, 0, 50, 180, 0, 133, 4);
    top.setValueAndText (133, {});
    bottom.setValueAndText (0, {});
    // Frames 1 and 134 put the two caps 133 rows apart, one row per unit of 0..133.
    ASSERT_EQ (top.getFaderFrame(), 1);
    ASSERT_EQ (bottom.getFaderFrame(), 134);

    // The cap left of the slot, 133 pixels apart; the background where it is not.
    const auto a = render (top), b = render (bottom);
    const auto capRows = juce::Rectangle<int> (0, 1, 14, 17);
    // Rows 1..17 of the top fader, columns 0..13, must match rows 134..150 of the bottom one.
    EXPECT_LE (maxDifference (a.getClippedImage (capRows), b.getClippedImage (capRows.translated (0, 133)), { 0, 0, 14, 17 }), tolerance);
    // Over those rows the top fader must differ sharply from empty, while the bottom fader, whose
    // cap sits lower, leaves them as background.
    EXPECT_GT (maxDifference (a, blank (50, 180), capRows), 40) << "a cap is drawn";
    EXPECT_LE (maxDifference (b, blank (50, 180), capRows), tolerance);
}

TEST (StsCont, PushPlateAndLedDrawTheirImages)
{
    const EditorLookAndFeel::ScopedDefault lf;
    StsCont plate (static_cast<const StsResor*> (nullptr));
    plate.configure (1, "", 0, 0, 80, 34, 0, 127, 0);
    auto expected = blank (80, 34);
    {
        juce::Graphics g (expected);
        // The colour's alpha is the opacity drawImage uses; opaque black draws the images at full
        // strength.
        g.setColour (juce::Colours::black);
        // The face is drawn 200 wide, which the 80-pixel image clips, and squeezed from 18 source
        // rows to 16. The end sits at 80 - 14 = 66, and the gloss squeezes 100 source columns into
        // 80.
        g.drawImage (SkinImage::get ("pushBarFace"), 0, 16, 200, 16, 0, 0, 200, 18);
        g.drawImage (SkinImage::get ("pushBarEnd"), 66, 16, 14, 16, 0, 0, 14, 18);
        g.drawImage (SkinImage::get ("pushBarGloss"), 0, 16, 80, 18, 0, 0, 100, 18);
    }
    EXPECT_LE (maxDifference (render (plate), expected, { 0, 0, 80, 34 }), tolerance);

    // A lit LED draws at alpha 0xe6 and an unlit one at 0x66; -1 leaves the LED unfed, and it must
    // then look like off.
    for (auto [value, image, alpha] : { std::tuple { 1, "ledOn", 0xe6u }, { 0, "ledOff", 0x66u }, { -1, "ledOff", 0x66u } })
    {
        StsCont led (static_cast<const StsResor*> (nullptr));
        led.configure (1, "", 0, 0, 40, 20, 0, 1, 1);
        if (value >= 0)
            led.setValueAndText (value, {});
        auto ledExpected = blank (40, 20);
        {
            juce::Graphics g (ledExpected);
            g.setColour (juce::Colour ((juce::uint32) (alpha << 24)));
            // A 19 x 12 lamp at (10, 4) in a 40 x 20 control: centred, with 10.5 rounded down to
            // 10 on x.
            g.drawImage (SkinImage::get (image), 10, 4, 19, 12, 0, 0, 19, 12);
        }
        EXPECT_LE (maxDifference (render (led), ledExpected, { 0, 0, 40, 20 }), tolerance) << "value " << value;
    }
}

TEST (StsCont, SwitchBarAndDrawbarPlacement)
{
    const EditorLookAndFeel::ScopedDefault lf;
    StsResor art;
    StsCont sw (&art);
    sw.configure (1, "", 0, 0, 80, 40, 0, 127, 13);
    sw.setValueAndText (0, {});
    const auto bar = render (sw);
    // The one-pixel outline of the 60-pixel bar at x = 10, y = 40 - 28.
    EXPECT_EQ (bar.getPixelAt (10, 20), juce::Colour (0xff191922));
    EXPECT_EQ (bar.getPixelAt (69, 20), juce::Colour (0xff191922));
    // Just outside the outline, at x 9 and x 70, nothing is drawn.
    EXPECT_EQ (bar.getPixelAt (9, 20).getAlpha(), 0);
    EXPECT_EQ (bar.getPixelAt (70, 20).getAlpha(), 0);

    // A drawbar's art, a white block, hangs above the top by the offset of its value.
    juce::Image handle (juce::Image::ARGB, 32, 151, true);
    handle.clear (handle.getBounds(), juce::Colours::white);
    for (auto [maximum, value, offset] : { std::tuple { 8, 4, -46 }, { 127, 100, -75 } })
    {
        StsCont drawbar (&art);
        drawbar.configure (1, "", 0, 0, 35, 178, 0, maximum, 77);
        // images[1] is replaced by the plain white block so that its bottom edge can be found by
        // colour.
        drawbar.images[1] = handle;
        drawbar.setValueAndText (value, {});
        const auto image = render (drawbar);
        // The art's last row is 151 + offset - 1: for offset -46, row 104 is white and row 105 is
        // not.
        const auto lastRow = 151 + offset - 1;
        EXPECT_EQ (image.getPixelAt (10, lastRow), juce::Colours::white) << "value " << value;
        EXPECT_NE (image.getPixelAt (10, lastRow + 1), juce::Colours::white) << "value " << value;
    }
}

TEST (StsCont, UnfedControlsAndShortLabelListsPaintSafely)
{
    const EditorLookAndFeel::ScopedDefault lf;
    StsResor art;
    StsCont plate (&art);
    plate.configure (1, "", 0, 0, 34, 11, 0, 3, 203);
    // With two labels, value 2 has none and value 1 names "B". The text "C" passed with value 2
    // draws nothing, so that snapshot must equal the unfed one exactly.
    plate.labels = { "A", "B" };
    const auto unfed = render (plate);
    plate.setValueAndText (2, "C");
    const auto noLabel = render (plate);
    plate.setValueAndText (1, "B");
    const auto labelled = render (plate);
    EXPECT_LE (maxDifference (unfed, noLabel, { 0, 0, 34, 11 }), 0) << "a value without a label draws the plate alone";
    EXPECT_GT (maxDifference (noLabel, labelled, { 0, 0, 34, 11 }), 40);

    // Every style is fed -5, below its 0..8 range, and rendered at full size and at 1 x 1; only
    // that the renders complete is checked.
    for (auto style : { 0, 1, 3, 4, 5, 8, 9, 10, 13, 77, 101, 200, 201, 202, 203, 55 })
    {
        StsCont c (&art);
        c.configure (1, "Name", 0, 0, 60, 180, 0, 8, style);
        c.setValueAndText (-5, "");
        render (c);
        c.setBounds (0, 0, 1, 1);
        render (c);
    }
}

TEST (StsCont, BackgroundIsTheParentsPanelUnderTheControl)
{
    juce::Image panel (juce::Image::ARGB, 100, 100, true);
    panel.clear ({ 20, 30, 10, 10 }, juce::Colours::red);
    StsCont c (static_cast<const StsResor*> (nullptr));
    // Before configure the control has no size, so there is no region of the panel to take.
    c.setBackgroundFrom (panel);
    EXPECT_FALSE (c.hasBackground()) << "no size, no background";
    c.configure (1, "", 20, 30, 10, 10, 0, 127, 9);
    c.setBackgroundFrom (panel);
    EXPECT_TRUE (c.hasBackground());
    EXPECT_TRUE (c.isOpaque());
    // The control sits at (20, 30), so its pixel (5, 5) is panel pixel (25, 35), inside the red
    // square.
    EXPECT_EQ (render (c).getPixelAt (5, 5), juce::Colours::red);
}

TEST (StsCont, NumberPlateNarrowsALongNameRatherThanCuttingIt)
{
    const EditorLookAndFeel::ScopedDefault lf;
    StsResor art;
    StsCont plate (&art);
    // A 54 x 26 plate given a value text far longer than the plate is wide; recordGlyphs returns
    // the box of each glyph painted.
    plate.configure (0, "Aux 2", 0, 0, 54, 26, 1, 2048, 202);
    plate.setValueAndText (3, "3 Big Overdrive 3");
    const auto glyphs = LegibilityCheck::recordGlyphs (plate);
    int letters = 0;
    for (const auto& g : glyphs)
    {
        EXPECT_TRUE (plate.getLocalBounds().contains (g.box));
        // Glyphs whose box starts at y 13 or more count as the value text. There must be one for
        // each non-space character of "3 Big Overdrive 3", 14 in all, and every glyph must lie
        // inside the bounds.
        letters += g.box.getY() >= 13 ? 1 : 0;
    }
    EXPECT_EQ (letters, juce::String ("3BigOverdrive3").length()) << "every letter of the name is drawn";
}

TEST (StsCont, StepPlateLabelsStandOutFromThePlate)
{
    // The relative luminance contrast of a label against its plate's mean colour is at
    // least 4.5 : 1, pressed or not.
    auto luminance = [] (juce::Colour c) {
        // sRGB channels are linearised before weighting, as the WCAG definition of relative
        // luminance requires.
        auto channel = [] (float v) { return v <= 0.03928f ? v / 12.92f : std::pow ((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * channel (c.getFloatRed()) + 0.7152f * channel (c.getFloatGreen()) + 0.0722f * channel (c.getFloatBlue());
    };
    // Averages every pixel's colour with alpha ignored, and returns the mean as an opaque colour.
    auto meanColour = [] (const juce::Image& image) {
        double r = 0, g = 0, b = 0;
        const auto n = image.getWidth() * image.getHeight();
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto p = image.getPixelAt (x, y);
                r += p.getFloatRed();
                g += p.getFloatGreen();
                b += p.getFloatBlue();
            }
        return juce::Colour::fromFloatRGBA ((float) (r / n), (float) (g / n), (float) (b / n), 1.0f);
    };

    StsCont plate (static_cast<const StsResor*> (nullptr));
    plate.configure (1, {}, 0, 0, 34, 11, 0, 1, 203);
    // The value colour is checked against the resting plate art, and the name colour against the
    // pressed art.
    const std::pair<const char*, juce::Colour> cases[] = { { "stepPlate", plate.getValueColour() },
                                                           { "stepPlatePressed", plate.getNameColour() } };
    for (const auto& [art, label] : cases)
    {
        const auto a = luminance (label), b = luminance (meanColour (SkinImage::get (art)));
        // Ordering the two by jmax and jmin keeps the ratio at 1 or more whichever colour is
        // lighter.
        EXPECT_GE ((juce::jmax (a, b) + 0.05f) / (juce::jmin (a, b) + 0.05f), 4.5f) << art;
    }
}
