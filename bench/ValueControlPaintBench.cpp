// One full repaint of a page of 50 value controls, laid out like the organ quick-edit
// panel: captioned knobs and faders, nine drawbars, nine switches, LEDs and plates.
#include <benchmark/benchmark.h>

#include "widgets/StsCont.h"
#include "widgets/StsResor.h"

namespace
{
// Fixed-size opaque page that owns its 50 controls in an OwnedArray, so they are deleted with the
// page; its own paint only fills the background the children are drawn over.
struct ControlPage : juce::Component
{
    explicit ControlPage (const StsResor& art)
    {
        setSize (984, 682);
        setOpaque (true);
        // Fully transparent 32 x 151 image with one opaque rectangle at (2, 108); the third-row
        // controls take it as their images[1].
        juce::Image handle (juce::Image::ARGB, 32, 151, true);
        handle.clear ({ 2, 108, 28, 40 }, juce::Colour (0xffeeeeea));
        for (int i = 0; i < 50; ++i)
        {
            auto* c = controls.add (new StsCont (&art));
            // Ten columns at a 95 px pitch and five rows at 134 px: control 23 is column 3, row 2,
            // so it sits at x 295, y 278.
            const auto col = i % 10, row = i / 10;
            const auto x = 10 + col * 95, y = 10 + row * 134;
            switch (row)
            {
                case 0: c->configure (i, "KNOB", x, y, 66, 80, 0, 127, 3); break;
                case 1: c->configure (i, "LEVEL", x, y, 50, 130, -96, 24, 4); break;
                case 2:
                    c->configure (i, "", x, y, 35, 130, 0, 127, 77);
                    c->images[1] = handle;
                    break;
                case 3: c->configure (i, "SWITCH", x, y, 80, 48, 0, 127, 13); break;
                // The bottom row alternates its last argument by column: 0 for even columns, 1 for
                // odd ones.
                default: c->configure (i, "PLATE", x, y, 90, 34, 0, 9, col % 2 == 0 ? 0 : 1); break;
            }
            // Values cycle below 100: control 23 gets 161 % 100 = 61, shown as the text "61".
            c->setValueAndText (i * 7 % 100, juce::String (i * 7 % 100));
            addAndMakeVisible (c);
        }
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff10181e)); }

    juce::OwnedArray<StsCont> controls;
};

void paintValueControlPage (benchmark::State& state)
{
    // The inner block destroys the page and art before this initialiser shuts JUCE down.
    const juce::ScopedJuceInitialiser_GUI juce;
    {
        const StsResor art;
        ControlPage page (art);
        // One frame the page's size, reused every iteration; only the Graphics context is made
        // anew.
        juce::Image frame (juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
        for (auto _ : state)
        {
            juce::Graphics g (frame);
            page.paintEntireComponent (g, true);
            benchmark::DoNotOptimize (frame.getPixelAt (10, 10));
        }
        // Counts controls painted, so each iteration adds 50 items.
        state.SetItemsProcessed (state.iterations() * page.controls.size());
    }
}
BENCHMARK (paintValueControlPage)->Unit (benchmark::kMillisecond);
} // namespace
