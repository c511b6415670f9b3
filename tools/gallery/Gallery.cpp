// Renders every widget style of the skin and the whole editor to PNG files.
//
// usage: gallery <output folder>
//
// Exits with 1 when a picture could not be written, is not its component's size or
// shows a single colour.
// The processor it builds keeps its settings in a temporary folder, never the user's.

#include <juce_gui_basics/juce_gui_basics.h>

#include "core/VoxletAudioProcessor.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "shell/AboutPanel.h"
#include "shell/AppBar.h"
#include "shell/MainComp.h"
#include "snapshot/EditorSnapshot.h"
#include "widgets/AppFoot.h"
#include "widgets/AppSetBarBut.h"
#include "widgets/EditorLookAndFeel.h"
#include "widgets/FeelAndLook.h"
#include "widgets/StsBut.h"
#include "widgets/StsGrid.h"
#include "model/FactoryBanks.h"
#include "model/ObjectStore.h"
#include "model/ObjectType.h"
#include "widgets/StsResor.h"
#include "widgets/WinMovCan.h"
#include "widgets/WoodSide.h"

namespace
{
/** A sheet that paints a background and a caption for each row of samples. */
class Sheet : public juce::Component
{
public:
    Sheet (int w, int h, std::function<void (juce::Graphics&)> p = {}) : paintFn (std::move (p))
    {
        setSize (w, h);
        setOpaque (true);
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colour (0xff10181e));
        g.setColour (juce::Colour (0xff8a96a3));
        g.setFont (juce::Font ("Arial", 12.0f, juce::Font::bold));
        for (const auto& c : captions)
            g.drawText (c.second, c.first, juce::Justification::centredLeft, false);
        if (paintFn)
            paintFn (g);
    }

    void paintOverChildren (juce::Graphics& g) override
    {
        if (overPaintFn)
            overPaintFn (g);
    }

    void caption (int x, int y, const juce::String& text) { captions.push_back ({ { x, y, 400, 16 }, text }); }

    template <typename T>
    T* own (T* c)
    {
        owned.add (c);
        addAndMakeVisible (c);
        return c;
    }

    std::function<void (juce::Graphics&)> overPaintFn;
    std::function<void (juce::Graphics&)> paintFn;

private:
    std::vector<std::pair<juce::Rectangle<int>, juce::String>> captions;
    juce::OwnedArray<juce::Component> owned;
};

/** Whether an image shows more than one colour. */
bool hasContent (const juce::Image& image)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    const auto first = data.getPixelColour (0, 0);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (data.getPixelColour (x, y) != first)
                return true;
    return false;
}

/** Renders and writes one picture; fails when it is not the component's size or shows
    a single colour. */
bool save (juce::Component& c, const juce::File& dir, const juce::String& name)
{
    const auto file = dir.getChildFile (name + ".png");
    const auto image = EditorSnapshot::renderComponent (c);
    const auto ok = image.getBounds() == c.getLocalBounds() && hasContent (image) && EditorSnapshot::writePng (image, file);
    std::printf ("%s %s (%d x %d)\n", ok ? "wrote" : "FAILED", file.getFullPathName().toRawUTF8(), image.getWidth(), image.getHeight());
    return ok;
}

bool renderButtons (const juce::File& dir)
{
    Sheet sheet (760, 420);
    struct Row
    {
        int style;
        const char* title;
        int height;
    };
    const Row rows[] = {
        { 6, "Style 6: key face with LED", 30 },
        { 6, "Style 6, 40 high: caption above", 40 },
        { 11, "Style 11: application bar", 33 },
        { 12, "Style 12 (and 7)", 24 },
        { 23, "Style 23: glowing bar", 30 },
        { 24, "Style 24: dark key", 24 },
        { 25, "Style 25: light key", 24 },
        { 140, "Style 140: text button", 24 },
    };

    int y = 10;
    std::vector<StsBut*> shadowed;
    for (const auto& row : rows)
    {
        sheet.caption (10, y, row.title);
        const juce::StringArray captions { "OFF", "LIT", "PRESSED", "LIT + PRESSED", "VARIANT" };
        for (int i = 0; i < 4 + (row.style == 23 ? 1 : 0); ++i)
        {
            auto* b = sheet.own (new StsBut (captions[i], i, row.style, false, 12.0f, 20));
            b->setButtonBounds (210 + i * 108, y - (row.height - 16) / 2, 100, row.height);
            b->lit = (i == 1 || i == 3 || i == 4);
            b->litVariant = i == 4 ? 2 : (i == 3 ? 1 : 0);
            if (i >= 2 && i < 4)
                b->press();
            if (row.style == 24 || row.style == 25)
                shadowed.push_back (b);
        }
        y += juce::jmax (row.height, 24) + 24;
    }

    // The key styles' shadows are the parent's to draw, under the buttons.
    sheet.paintFn = [shadowed] (juce::Graphics& g) {
        for (auto* b : shadowed)
            b->drawShadow (g, 2, 0, 2.0f, 3.0f);
    };
    return save (sheet, dir, "widgets-buttons");
}

bool renderSkin (const juce::File& dir, MidiCntrState& state)
{
    auto& skin = state.feelAndLook;
    Sheet sheet (900, 560, [&skin] (juce::Graphics& g) {
        const struct
        {
            SkinColour colour;
            const char* name;
        } fills[] = {
            { SkinColours::blueGreyTexture, "texture 202328" },
            { SkinColours::nearBlackTexture, "texture 191a1e" },
            { SkinColours::slateTexture, "texture 424450" },
            { 0xff2a2a2a, "panel (bevel)" },
            { 0xff191919, "bar (bevel)" },
        };
        for (int i = 0; i < 5; ++i)
        {
            const auto x = 20 + i * 175;
            skin.fillSkinRect (g, x, 40, 155, 110, fills[i].colour, true);
            skin.drawFrame (g, x, 40, 155, 110);
            g.setColour (juce::Colours::white);
            g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
            g.drawText (fills[i].name, x, 152, 155, 16, juce::Justification::centred, false);
        }
        skin.drawTitledPanel (g, 20, 200, 260, "TITLED PANEL");
        skin.fillSkinRect (g, 320, 200, 540, 210, skin.texturedPanelColour, true);
        skin.drawFrame (g, 320, 200, 540, 210);
        FeelAndLook::drawBackdrop (g, 590, 305, 280, 150, 260, 130);
    });
    sheet.caption (20, 10, "fillSkinRect with every skin colour, drawFrame, drawTitledPanel, drawBackdrop");
    auto ok = save (sheet, dir, "skin-panels");

    Sheet mixer (FeelAndLook::mixerWidth, FeelAndLook::mixerHeight, [&skin] (juce::Graphics& g) { skin.drawMixerBackground (g); });
    ok = save (mixer, dir, "skin-mixer-background") && ok;
    return ok;
}

bool renderResor (const juce::File& dir, MidiCntrState& state)
{
    auto& art = state.stsResor;
    Sheet sheet (900, 420, [&art] (juce::Graphics& g) {
        for (int i = 0; i < 11; ++i)
            art.drawKnob (g, 20 + i * 78, 60, i * 13 / 2, 1.0f);
        for (int v = 0; v < 3; ++v)
            art.drawFaderCap (g, 40 + v * 80, 160, false, 1.5f, v);
        g.setColour (juce::Colours::black);
        for (int i = 0; i < 14; ++i)
            g.drawImageAt (i % 5 == 2 ? art.whiteKeyDown : art.whiteKeyUp, 320 + i * 25, 250);
        for (int i : { 0, 1, 3, 4, 5, 7, 8, 10, 11, 12 })
            g.drawImageAt (i == 4 ? art.blackKeyDown : art.blackKeyUp, 320 + i * 25 + 17, 250);
        g.drawImageAt (art.channelStripBackground, 20, 300);
        for (int i = 0; i < 8; ++i)
            g.drawImage (art.miniKnobStrip, 20 + i * 30, 390, 25, 25, 25 * (i * 9), 0, 25, 25);
    });
    sheet.caption (20, 10, "drawKnob frames 0 .. 65");
    sheet.caption (20, 200, "drawFaderCap at scale 1.5: black, silver, wood");
    sheet.caption (320, 230, "piano keys");
    return save (sheet, dir, "widgets-resor");
}

bool renderChrome (const juce::File& dir, MidiCntrState& state)
{
    Sheet sheet (700, 300);
    sheet.caption (20, 10, "WinMovCan (three buttons, hover on close) and single close");
    auto* bar = sheet.own (new WinMovCan (true, true, 0, false));
    bar->setTopLeftPosition (20, 34);
    bar->hoverAt (45);
    auto* single = sheet.own (new WinMovCan (false, false, 0, false));
    single->setTopLeftPosition (100, 34);

    sheet.caption (20, 70, "AppSetBarBut");
    sheet.own (new AppSetBarBut (nullptr))->setTopLeftPosition (20, 90);

    sheet.caption (200, 70, "WoodSide");
    sheet.own (new WoodSide (0))->setBounds (200, 90, 16, 200);
    sheet.own (new WoodSide (1))->setBounds (230, 90, 22, 200);

    sheet.caption (300, 70, "AppFoot");
    auto* foot = sheet.own (new AppFoot (&state));
    foot->setBounds (300, 90, 380, 20);
    foot->setStatusText ("ZQ 6: ON-LINE");
    auto* off = sheet.own (new AppFoot (&state));
    off->setBounds (300, 120, 380, 20);
    off->setStatusText ("OFF-LINE");

    sheet.caption (300, 160, "AppBar");
    auto* appBar = sheet.own (new AppBar (&state));
    appBar->setBounds (300, 180, 700, 64);
    appBar->setLit (appBar->programIndex, true);
    return save (sheet, dir, "widgets-chrome");
}

bool renderEditor (const juce::File& dir)
{
    // The processor's tables are large: it lives on the heap, built by the plug-in
    // entry as in a host, which gives it its editor window.
    std::unique_ptr<VoxletAudioProcessor> owner (static_cast<VoxletAudioProcessor*> (createPluginFilter()));
    auto& processor = *owner;
    bool ok = true;
    {
        // The first window of an instance opens with the About panel.
        auto editor = EditorSnapshot::createEditorAtSize (processor, 1028, 730);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        ok = save (*editor, dir, "editor-first-opening") && ok;
    }

    auto editor = EditorSnapshot::createEditorAtSize (processor, 1028, 730);
    processor.cntrState.deviceName = "ZQ 6";
    processor.cntrState.postStateCode (MidiCntrState::makeStateCode (MidiCntrState::deviceOnLine, 0, 0, 0));
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    ok = save (*editor, dir, "editor") && ok;

    editor->setSize (452, 150);
    ok = save (*editor, dir, "editor-smallest") && ok;
    editor->setSize (1233, 1092);
    ok = save (*editor, dir, "editor-largest") && ok;

    AboutPanel about (&processor.cntrState, 0);
    about.setBounds (0, 0, 1028, 730);
    ok = save (about, dir, "about-panel") && ok;
    editor.reset();
    return ok;
}

bool renderGrids (const juce::File& dir)
{
    // The factory banks, as the lists show them in the selectors and the browser.
    ObjectStore programs, chains;
    for (auto [store, type] : { std::pair<ObjectStore*, int> { &programs, ObjectType::programs },
                                std::pair<ObjectStore*, int> { &chains, ObjectType::fxChains } })
    {
        const auto image = FactoryBanks::getImage (type);
        store->parseBank (type, image.data, image.size, image.parseCount);
    }

    Sheet sheet (1230, 560);
    auto addList = [&sheet] (ObjectStore& store, bool icons, int x, const juce::String& caption, int mode, int argument)
    {
        auto* grid = sheet.own (new StsGrid (&store, icons));
        juce::Array<int> widths;
        widths.addArray (icons ? juce::Array<int> { 40, 232, 0, 0 } : juce::Array<int> { 50, 180, 0, 0 });
        grid->setColumnWidths (widths);
        grid->setRowHeight (icons ? 58 : 34);
        grid->setDefaultColours();
        if (icons)
            grid->listWidth = 290;
        grid->setBounds (x, 40, icons ? 320 : 274, icons ? 8 * 58 : 476);
        grid->setListMode (mode, argument);
        sheet.caption (x, 14, caption);
        return grid;
    };

    addList (programs, false, 10, "programs, top", 4, 0)->selectRow (2);
    auto* scrolled = addList (programs, false, 300, "programs, scrolled", 4, 0);
    scrolled->selectObject (scrolled->getRowId (400), false);
    scrolled->scrollTo (394);
    auto* chainList = addList (chains, false, 590, "FX chains, last rows", 4, 0);
    chainList->scrollTo (chainList->getMaxTop());
    addList (programs, true, 890, "browser: organs", 2, 4)->selectRow (1);
    return save (sheet, dir, "object-lists");
}
} // namespace

int main (int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf (stderr, "usage: gallery <output folder>\n");
        return 2;
    }

    const auto outDir = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    outDir.createDirectory();

    const auto settings = juce::File::getSpecialLocation (juce::File::tempDirectory)
                              .getNonexistentChildFile ("voxlet-gallery-", {}, false);
    settings.getChildFile ("AppData").createDirectory();
    setenv ("VOXLET_APPDATA_DIR", settings.getChildFile ("AppData").getFullPathName().toRawUTF8(), 1);

    bool ok = true;
    {
        const juce::ScopedJuceInitialiser_GUI juce;
        {
            const EditorLookAndFeel::ScopedDefault lookAndFeel;
            auto state = std::make_unique<MidiCntrState>();
            ok = renderButtons (outDir) && ok;
            ok = renderSkin (outDir, *state) && ok;
            ok = renderResor (outDir, *state) && ok;
            ok = renderChrome (outDir, *state) && ok;
            ok = renderEditor (outDir) && ok;
            ok = renderGrids (outDir) && ok;
            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        }
        juce::DeletedAtShutdown::deleteAll();
    }

    settings.deleteRecursively();
    return ok ? 0 : 1;
}
