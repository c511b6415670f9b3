#pragma once

#include <juce_graphics/juce_graphics.h>

#include "widgets/SkinColour.h"
#include "widgets/SkinImage.h"

/** The skin shared by every page: panel colours, the three textures, the frame and
    mixer-border images and the drawing routines that paint with them. Held by value
    in MidiCntrState for the plug-in's life; pages reach it through that. Never shown.
    An instance's start decodes nothing: each image is taken, decoded, by the first paint
    that needs it (SkinImage decodes it then, unless the process's background decoding
    already has). Drawing runs on the message thread. */
class FeelAndLook
{
public:
    FeelAndLook();
    ~FeelAndLook();

    /** Fills a rectangle with a SkinColour: the texture codes tile their texture at half
        size, other colours fill plainly. With bevel, a one-pixel dark bottom and right
        edge and a grey top and left edge. Nothing for an empty rectangle. */
    void fillSkinRect (juce::Graphics& g, int x, int y, int width, int height, SkinColour colour, bool bevel);

    /** The frame images around the panel (x, y, width, height), 6 pixels outside it. */
    void drawFrame (juce::Graphics& g, int x, int y, int width, int height);

    /** A titled panel of fixed height 210. */
    void drawTitledPanel (juce::Graphics& g, int x, int y, int width, const juce::String& title);

    /** The 984 x 682 background of the mixer page, at (0, 0). */
    void drawMixerBackground (juce::Graphics& g);

    /** The mixer page's background as one image: composed once per process from the
        mixer's border, band and overlay images and kept with the skin. Between its
        steps (each part's decoding, three steps of drawing) the composition asks
        shouldStop, when given, and gives up when it answers true: then it returns an
        invalid image and keeps nothing. Any thread. */
    static juce::Image getMixerBackground (const SkinImage::ShouldStop& shouldStop = {});

    /** An opaque black rectangle of width x height centred on an inner rectangle of
        innerWidth x innerHeight at (x, y). */
    static void drawBackdrop (juce::Graphics& g, int x, int y, int width, int height, int innerWidth, int innerHeight);

    // Panel colours that pages read.
    juce::uint32 pageColour = 0xff10181e;
    juce::uint32 panelColour = 0xff2a2a2a;
    juce::uint32 texturedPanelColour = 0xff202328;
    juce::uint32 titledPanelColour = 0xff141414;
    juce::uint32 barColour = 0xff191919;

    static constexpr int mixerWidth = 984;
    static constexpr int mixerHeight = 682;

private:
    const juce::Image& textureFor (SkinColour colour);
    void loadFrameImages();

    bool texturesLoaded = false;
    juce::Image textureBlueGrey, textureNearBlack, textureSlate;

    bool frameImagesLoaded = false;
    juce::Image frameCornerTopLeft, frameCornerTopRight, frameCornerBottomRight, frameCornerBottomLeft;
    juce::Image frameEdgeTop, frameEdgeBottom, frameEdgeLeft, frameEdgeRight;

    juce::Image mixerBackground;

    JUCE_DECLARE_NON_COPYABLE (FeelAndLook)
};
