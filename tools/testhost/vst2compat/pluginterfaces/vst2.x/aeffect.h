#pragma once
// Two structs that a host hands to a module are declared smaller by fst than hosts
// make them, and modules write the full size:
// - JUCE's VST2 hosting allocates a speaker arrangement with eight inline speakers,
//   while fst declares the array open-ended;
// - a host reserves 48 bytes after a pin's short label, and JUCE's VST2 wrapper writes
//   a terminated label of 9 bytes into its 8.
// These mappings give the test host's view of both structs that room, so loading a
// module does not overrun the host's heap or stack. The plug-in modules use the plain
// headers.
#ifndef FST2VST
 #define FST2VST 1
#endif
#define VstSpeakerArrangement VstSpeakerArrangementOpenEnded
#define VstPinProperties VstPinPropertiesWithoutRoom
#include <pluginterfaces/fst/fst.h>
#undef VstSpeakerArrangement
#undef VstPinProperties

typedef struct VstSpeakerArrangementWithRoom_
{
    int type;
    int numChannels;
    VstSpeakerProperties speakers[8];
} VstSpeakerArrangement;

typedef struct VstPinPropertiesWithRoom_
{
    char label[64];
    int flags;
    int arrangementType;
    char shortLabel[8];
    char reserved[48];
} VstPinProperties;
