#pragma once

#include <functional>
#include <juce_audio_processors/juce_audio_processors.h>

#include "core/HostGestures.h"
#include "core/LiveStateTrailer.h"
#include "core/MidiClockGenerator.h"
#include "core/MidiCntrState.h"
#include "core/Vst3ControllerLink.h"

/** The processor the host loads: an instrument that makes no sound, takes MIDI in and
    gives MIDI out, exposes the parameter table as host parameters and the arrangement
    bank as programs and state. One build serves both modules: the module kind is
    taken from the wrapper that creates it. */
class VoxletAudioProcessor : public juce::AudioProcessor,
                             public juce::ChangeListener,
                             public juce::ChangeBroadcaster
{
public:
    /** Builds the editor window of a processor. The core knows the window only as a
        juce::AudioProcessorEditor: the plug-in entry in the editor shell gives the
        factory, so that no core file needs the shell. */
    using EditorFactory = std::function<juce::AudioProcessorEditor* (VoxletAudioProcessor&)>;

    /** Without an editor factory the processor has no editor (tests, benchmarks). */
    explicit VoxletAudioProcessor (EditorFactory editorFactory = {});
    ~VoxletAudioProcessor() override;

    //==============================================================================
    const juce::String getName() const override { return "Talmaren Voxlet"; }
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return editorFactory != nullptr; }

    int getNumPrograms() override { return 64; }
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;
    /** Tells the host that slot names or contents changed, so that it shows the
        program list again. Message thread. */
    void reportProgramsChanged();

    void getStateInformation (juce::MemoryBlock& destData) override;
    void getCurrentProgramStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    void setCurrentProgramStateInformation (const void* data, int sizeInBytes) override;

    // The index-based parameter interface (message or host thread).
    int getNumParameters() override;
    const juce::String getParameterName (int index) override;
    float getParameter (int index) override;
    const juce::String getParameterText (int index) override;
    void setParameter (int index, float newValue) override;
    /** A position's start-up value, as the host resets it. */
    float getParameterDefaultValue (int index) override;

    /** One stereo input and one stereo output, nothing else. */
    bool isBusesLayoutSupported (const BusesLayout& layout) const override;

    const juce::String getInputChannelName (int channelIndex) const override { return juce::String (channelIndex + 1); }
    const juce::String getOutputChannelName (int channelIndex) const override { return juce::String (channelIndex + 1); }
    bool isInputChannelStereoPair (int) const override { return true; }
    bool isOutputChannelStereoPair (int) const override { return true; }

    // juce::ChangeListener: reports the queued host parameter changes (message thread).
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** The wrappers register as listeners; a VST3 edit controller among them reads every
        value again after a change as a whole instead of being told of each. */
    void addListener (juce::AudioProcessorListener* listener) override;
    void removeListener (juce::AudioProcessorListener* listener) override;

    //==============================================================================
    /** Sets the sample rate and its latency index (0 for 44100 and unknown rates). */
    void updateSampleRateIndex (int rate);

    /** What a host change of one position does: store, post and send. Host thread. */
    void sendHostParameterChange (int position, int value);

    /** A change made in the editor: reported to the host, stored and sent by its send
        mode. Message thread (or the host's thread for program and state loads). */
    void setParameterValue (int position, int value);

    /** Reports a raw value to the host through its set-and-notify call; within a change
        as a whole that the host reads again at once, only sets it. */
    void setParameterNotifyingHostRaw (int position, int value);

    /** After a slot was applied: reports the play mode and multi again and re-applies
        the 16 channel programs. */
    void resendArrangement();

    /** Shows the host's MIDI input in the editor (VST2: may pass it to the instrument)
        and fills the host's buffer with the instrument's queued events. Audio thread. */
    void exchangeHostMidi (juce::MidiBuffer& midi, int numSamples);

    /** Begins the host's change gesture of a position unless it is open; it ends with
        the edit (HostGestures), at the latest when the processor is destroyed. A change
        as a whole opens none. */
    void beginParameterGesture (int position);

    /** The editor tells through pressHeld whether one of its presses is held now: the
        gestures of the changes made under it stay open until editPressReleased. An empty
        function when the editor goes. Message thread. */
    void setEditPressQuery (std::function<bool()> pressHeld);
    /** The editor's press was let go: what it queued for the host is reported, then the
        gestures changed under it end. Message thread. */
    void editPressReleased();
    /** Ends the gestures whose positions rested (HostGestures::restMs); the rest timer
        calls it. Message thread. */
    void endRestedGestures();
    /** The positions whose change gesture is open now, in the order begun. Any thread. */
    juce::Array<int> getOpenGestures() const;

    /** While one lives, what is reported is one edit of the player's made at once (a
        choice from a list, carried out after its click): its gestures end with the
        scope, as a press's end with the press. Message thread. */
    class ScopedEdit
    {
    public:
        explicit ScopedEdit (VoxletAudioProcessor& p) : processor (p) { ++processor.openEdits; }
        ~ScopedEdit()
        {
            if (--processor.openEdits == 0)
                processor.editPressReleased();
        }

    private:
        VoxletAudioProcessor& processor;
        JUCE_DECLARE_NON_COPYABLE (ScopedEdit)
    };

    /** Queued after an arrangement resend of a restored live state: when the host
        change queue reaches it, the restored values that differ from the loaded
        programs go to the instrument. Its value is the restore's number. */
    static constexpr int restoredValuesMarker = -2;

    /** Sends the values of a restored live state that differ from what the loaded
        programs gave, when restore number generation is still the latest. Message thread. */
    void sendRestoredValues (int generation);

    ModuleKind getModule() const noexcept { return cntrState.parameterTable.getModule(); }
    MidiCntrState& getState() noexcept { return cntrState; }

    juce::AudioPlayHead::CurrentPositionInfo positionInfo;
    int editorWidth = 1028;
    int editorHeight = 730;
    MidiCntrState cntrState;
    MidiClockGenerator clockGenerator;
    juce::MidiBuffer clockBuffer;
    juce::CriticalSection processorLock;

private:
    /** One stereo input and one stereo output, both active. */
    static BusesProperties stereoBuses();

    /** Makes the processor the change hub's listener: at once with access to the message
        thread, else posted there, since a host's thread that creates an instance must
        not wait for it. Once a posted registration is in place, what was queued for the
        host meanwhile is reported. */
    void listenToChangeHub();

    /** Reads the preset bank file into the bank, else keeps the built-in bank. */
    void loadPresetBank();
    /** Writes the current arrangement and the bank to the preset files. */
    void savePresetFiles();

    /** Makes the live state of a state trailer current: its arrangement index, its
        arrangement (resent as a program change resends it) and then its values. */
    void restoreLiveState (const LiveStateTrailer& live);
    /** Sends one restored value by its send mode, without storing it. */
    void sendStoredValue (int position, int value);

    void runClockStep (int numSamples);
    void passHostEventToInstrument (const juce::MidiMessage& message, int samplePosition);

    juce::MidiBuffer instrumentScratch;
    EditorFactory editorFactory;

    /** Looks for rested gestures while any is open. */
    struct RestTimer : juce::Timer
    {
        explicit RestTimer (VoxletAudioProcessor& p) : owner (p) {}
        void timerCallback() override { owner.endRestedGestures(); }
        VoxletAudioProcessor& owner;
    };
    /** Whether the editor holds a press now (false off the message thread). */
    bool isEditPressHeld() const;

    juce::CriticalSection gestureLock;
    /** The host's open change gestures, under gestureLock. */
    HostGestures gestures;
    std::function<bool()> editPressHeld;
    int openEdits = 0;
    RestTimer restTimer { *this };

    Vst3ControllerLink controllerLink;
    /** Changes as a whole opened and not yet closed in the host change queue, as its
        entries are applied. Message thread. */
    int queuedWholeChanges = 0;

    /** Each position's value when construction ended: the host's default. */
    juce::Array<int> startupValues;

    // The restored values still to be sent, under cntrState.lock.
    int restoreGeneration = 0;
    juce::Array<int> restoredPositions, restoredValues;
    /** While a restore is fresh, a host's program call for the restored arrangement
        index is part of the restore and does not apply the stored arrangement. */
    int restoredArrangement = -1;
    juce::uint32 restoredAtMs = 0;

    static void setDefaultPosition (juce::AudioPlayHead::CurrentPositionInfo& info);

    // A posted registration finds the processor through it, cleared when it goes.
    JUCE_DECLARE_WEAK_REFERENCEABLE (VoxletAudioProcessor)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VoxletAudioProcessor)
};
