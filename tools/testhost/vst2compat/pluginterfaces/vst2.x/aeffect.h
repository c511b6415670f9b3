#pragma once
// The host side of JUCE's VST2 support allocates a speaker arrangement with eight
// inline speakers, while fst declares the array open-ended: this mapping gives the
// test host's view of the struct its eight entries, so loading a module with audio
// buses does not overrun the heap. The plug-in modules use the plain headers.
#ifndef FST2VST
 #define FST2VST 1
#endif
#define VstSpeakerArrangement VstSpeakerArrangementOpenEnded
#include <pluginterfaces/fst/fst.h>
#undef VstSpeakerArrangement

typedef struct VstSpeakerArrangementWithRoom_
{
    int type;
    int numChannels;
    VstSpeakerProperties speakers[8];
} VstSpeakerArrangement;
