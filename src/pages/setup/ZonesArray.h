#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class ObjMultiClass;
class TlmCont;
class ZoneKeyClass;
class courtain;

/** The zone editor of the setup selector: up to five rows for the zones of the edited
    multi, each with its program, low key and high key fields and a key-range strip. The
    fields send their own parameter blocks (MIDI channel 1, address 5, zone, 0, 0, then
    14 program, 15 low key, 16 high key); the editor keeps low <= high and sends the key
    it moved along too. A row whose zone is not in use lies under a courtain. Message
    thread only. */
class ZonesArray : public juce::Component,
                   public juce::ChangeListener,
                   public juce::ChangeBroadcaster
{
public:
    static constexpr int rowCount = 5;
    static constexpr int rowPitch = 28;

    explicit ZonesArray (MidiCntrState* owner);
    ~ZonesArray() override;

    void showAllRows();
    /** Shows the zones of a multi. The caller holds MidiCntrState's lock. */
    void showSetup (ObjMultiClass* multi);

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics&) override {}
    void mouseDown (const juce::MouseEvent&) override {}
    void resized() override {}

    MidiCntrState* owner = nullptr;
    juce::Array<TlmCont*> programFields, lowFields, highFields, statusFields;
    juce::Array<courtain*> courtains;
    juce::Array<ZoneKeyClass*> keyStrips;
    int zoneCount = 1;
    bool locked = false;
    juce::Rectangle<int> homeBounds;

private:
    void buildRows();
    TlmCont* makeField (int row, int parameter, const juce::String& label, int minimum, int maximum, int displayKind,
                        int address114, int style, juce::Rectangle<int> bounds);
    /** A key field moved: the other one follows when the range would turn over, and the
        strip shows the range. */
    void keepRange (int row, bool lowMoved);

    juce::Font numberFont { "Arial", 11.0f, juce::Font::plain };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZonesArray)
};
