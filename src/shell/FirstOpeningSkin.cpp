/*
 * Holds one fixed list of skin image names and returns it as a new vector on each call. The order
 * of the entries is the order in which they are wanted, so the names at the front are made first.
 */
#include "shell/FirstOpeningSkin.h"

std::vector<std::string> FirstOpeningSkin::names()
{
    // Each call builds the vector afresh, so a caller may reorder or trim its copy without
    // touching the list.
    return {
        "logo", "woodSide", "windowButtons",
        // The mixer's composed background.
        "mixerEdgeTop", "mixerEdgeBottom", "mixerEdgeLeft", "mixerEdgeRight",
        "mixerCornerTopLeft", "mixerCornerTopRight", "mixerCornerBottomLeft", "mixerCornerBottomRight",
        "mixerHeaderStrip", "mixerOverlay",
        "nameStrip", "namePlate", "categoryIconSheet", "meterStrip", "numberPlate",
        "stepPlate", "stepPlatePressed", "ledOff", "ledOn", "sliderCap", "sliderTrack", "sliderTick",
        "switchOff", "switchOn", "barFrame", "barGlowOff", "barGlowRed", "barGlowBlue", "barGlowCyan",
        "channelStripBackground", "miniKnobStrip",
        "skinTexture202328", "skinTexture191a1e", "skinTexture424450",
        "gridRow", "gridRowSelected", "gridThumb", "keyFaceDark", "keyFaceLight", "wheelStrip",
        "aboutPicture", "knobShadow", "knobStrip", "faderCapSheet",
    };
}
