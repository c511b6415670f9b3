#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "core/StateNoteSender.h"
#include "pages/keys/KeyOverlay.h"
#include "pages/keys/PianoKey.h"
#include "pages/keys/PianoPadLogic.h"

class MidiCntrState;

/** The keyboard strip's piano: 127 keys (note 127 has none) under the mouse overlay,
    playing on the controller state's current channel and octave. The logic is
    PianoPadLogic; the pad lays out and shows the key components. Message thread. */
class PianoPad : public juce::Component
{
public:
    explicit PianoPad (MidiCntrState& state);
    ~PianoPad() override;

    /** x 180, the given y and height, width - 30; shows the keys that fit. */
    void place (int y, int width, int height);
    void setScale (float s);

    PianoPadLogic& getLogic() noexcept { return logic; }
    KeyOverlay& getOverlay() noexcept { return overlay; }
    PianoKey& getKey (int index) { return *keys[index]; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    StateNoteSender sender;
    PianoPadLogic logic;
    KeyOverlay overlay { logic };
    juce::OwnedArray<PianoKey> keys;
    int x = 180, y = 0, width = 0, height = 0;
    float scale = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PianoPad)
};
