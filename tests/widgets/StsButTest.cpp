/*
 * Exercises StsBut through its public calls. A press reaches each registered listener once, newest
 * first. One configuration clicks without changing its face, and style 7 is reported and drawn as
 * style 12. Every listed style draws something and survives a tiny size, and drawShadow paints
 * only for visible buttons of styles 24 and 25. render snapshots a button at scale 1, and
 * sameImages compares two snapshots pixel by pixel.
 */
#include <gtest/gtest.h>

#include "widgets/EditorLookAndFeel.h"
#include "widgets/StsBut.h"

namespace
{
struct Recorder : stsbutListener
{
    Recorder (std::vector<int>& l, int t) : log (l), tag (t) {}
    // Logs tag * 1000 + id, so listener 3 hearing id 42 logs 3042 and a single vector records both
    // who heard and in what order.
    void buttonClicked (StsBut*, int id) override { log.push_back (tag * 1000 + id); }
    std::vector<int>& log;
    int tag;
};

juce::Image render (StsBut& b)
{
    return b.createComponentSnapshot (b.getLocalBounds(), true, 1.0f);
}

bool sameImages (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return true;
}
} // namespace

TEST (StsBut, ListenersHearEachPressLastRegisteredFirstAndOnce)
{
    std::vector<int> log;
    Recorder first (log, 1), second (log, 2), third (log, 3);
    StsBut button ("OK", 42, 12, false, 12.0f, 20);
    button.addListener (&first);
    button.addListener (&second);
    button.addListener (&third);
    // Adding second again adds no entry and does not move it: it still hears second of three.
    button.addListener (&second);

    button.press();
    EXPECT_EQ (log, (std::vector<int> { 3042, 2042, 1042 }));
    EXPECT_EQ (button.getNumListeners(), 3);
    EXPECT_TRUE (button.isPressed());

    // The release sends nothing: the press was the click.
    button.release();
    EXPECT_EQ (log.size(), 3u);
    EXPECT_FALSE (button.isPressed());
}

TEST (StsBut, NoPressedLookKeepsTheFaceButStillClicks)
{
    std::vector<int> log;
    Recorder r (log, 1);
    const EditorLookAndFeel::ScopedDefault lf;
    StsBut button ("MIXER", 816, 11, true, 12.0f, 20);
    button.setButtonBounds (0, 0, 90, 33);
    button.addListener (&r);

    const auto before = render (button);
    // The press leaves isPressed false and the snapshot unchanged, yet the listener still receives
    // id 816.
    button.press();
    EXPECT_FALSE (button.isPressed());
    EXPECT_TRUE (sameImages (before, render (button)));
    EXPECT_EQ (log, (std::vector<int> { 1816 }));
}

TEST (StsBut, StyleSevenPaintsAsStyleTwelve)
{
    const EditorLookAndFeel::ScopedDefault lf;
    StsBut seven ("EXIT", 1, 7, false, 12.0f, 20), twelve ("EXIT", 1, 12, false, 12.0f, 20);
    for (auto* b : { &seven, &twelve })
    {
        b->setButtonBounds (0, 0, 70, 24);
        b->lit = true;
    }
    // A button built with style 7 already reports 12, and with both lit their snapshots must match
    // pixel for pixel.
    EXPECT_EQ (seven.getStyle(), 12);
    EXPECT_TRUE (sameImages (render (seven), render (twelve)));
}

TEST (StsBut, EveryStyleDrawsSomethingAtTinyAndNormalSizes)
{
    const EditorLookAndFeel::ScopedDefault lf;
    for (auto style : { 6, 11, 12, 23, 24, 25, 140 })
    {
        SCOPED_TRACE (style);
        StsBut b ("KEY", 1, style, false, 12.0f, 20);
        b.setButtonBounds (0, 0, 80, 30);
        const auto image = render (b);
        bool drawn = false;
        // Stops at the first pixel with nonzero alpha.
        for (int y = 0; y < image.getHeight() && ! drawn; ++y)
            for (int x = 0; x < image.getWidth() && ! drawn; ++x)
                drawn = image.getPixelAt (x, y).getAlpha() != 0;
        EXPECT_TRUE (drawn);

        b.setButtonBounds (0, 0, 2, 1);
        render (b); // must not fail on a button smaller than its face
    }
}

TEST (StsBut, ShadowOnlyForVisibleKeyStyles)
{
    for (auto [style, visible, expectShadow] : { std::tuple { 24, true, true }, { 25, true, true }, { 24, false, false }, { 6, true, false } })
    {
        StsBut b ("1", 1, style, false, 12.0f, 20);
        b.setButtonBounds (10, 10, 40, 20);
        b.setVisible (visible);
        juce::Image image (juce::Image::ARGB, 80, 60, true);
        {
            juce::Graphics g (image);
            b.drawShadow (g, 2, 0, 2.0f, 3.0f);
        }
        // Pixel (30, 20) lies inside the button's 40 x 20 bounds at (10, 10), so a shadow drawn
        // behind the button shows there.
        EXPECT_EQ (image.getPixelAt (30, 20).getAlpha() != 0, expectShadow) << "style " << style;
    }
}
