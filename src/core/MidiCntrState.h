#pragma once

#include <atomic>
#include <memory>
#include <juce_audio_devices/juce_audio_devices.h>

#include "core/ChannelControllerLists.h"
#include "core/HandlerComp.h"
#include "core/HostChangeQueue.h"
#include "core/LatencyTable.h"
#include "core/MIDI_PORTS_Control.h"
#include "core/ParameterTable.h"
#include "core/PlugBank.h"
#include "model/RN3Class.h"
#include "model/Spool_Mem.h"
#include "storage/SettingsList.h"
#include "widgets/FeelAndLook.h"
#include "widgets/ListenerInterfaces.h"
#include "widgets/ParameterBlockSender.h"
#include "widgets/StsResor.h"

/** The plug-in's engine state, held by value in the processor: the parameter table,
    the object model, the arrangement bank, the settings, the hardware ports and the
    queues by which work from one thread reaches another (StateCodes and
    ParameterEvents for the editor, HostParameterChanges for the host, and the
    host-bound MIDI queue). Its re-entrant lock guards every queue. */
class MidiCntrState : public juce::MidiInputCallback,
                      public MIDI_OUTListener,
                      public ParameterBlockSender
{
public:
    /** StateCodes that are not MIDI status types. */
    enum StateCodeKind
    {
        deviceOnLine = 3,
        deviceOffLine = 4,
        refreshAll = 11
    };

    /** Most entries a StateCode or ParameterEvent queue keeps while no editor drains it. */
    static constexpr int maxQueuedWithoutListener = 4096;

    /** Builds the members and runs the start-up steps. Creating thread. */
    explicit MidiCntrState (ModuleKind module = ModuleKind::vst3);
    ~MidiCntrState() override;

    //==============================================================================
    /** Queues a StateCode for the editor and tells the state listeners. Any thread. */
    void postStateCode (int code);
    /** Queues a text the player must read once (the editor's footer shows it) and tells
        the state listeners. Not for the audio thread: it allocates. */
    void postNotice (const juce::String& text);
    /** Queues a ParameterEvent for the editor and tells the state listeners. Any thread. */
    void postParameterEvent (int position, int value);
    /** Queues a (position, value) pair for the host and sends the change message. Any thread. */
    void queueHostParameterChange (int position, int value);

    //==============================================================================
    // Changes as a whole: an arrangement applied, a state restored, a master received.

    /** Host-change entries that open and close a change as a whole: what is queued
        between them is applied without being reported value by value, and at the close
        the host is told to read every value again. */
    static constexpr int wholeChangeBegins = -3;
    static constexpr int wholeChangeEnds = -4;

    /** While one lives on a thread, what that thread changes is part of one change as a
        whole, which opens no host change gesture. The outermost scope that opens the
        change puts its markers around what it queues for the host; when the host reads
        such changes again at once (hostRereadsWholeChanges), nothing of it is reported
        value by value. */
    class WholeChange
    {
    public:
        /** opens: a new change, which queues the markers; otherwise the applying of
            entries that a queued change holds. */
        explicit WholeChange (MidiCntrState& state, bool opens = true);
        ~WholeChange();

    private:
        MidiCntrState& state;
        const bool marked;

        JUCE_DECLARE_NON_COPYABLE (WholeChange)
    };

    /** Whether a value changed now on this thread is reported to the host on its own. */
    bool reportsEachValue() const noexcept;
    /** Whether this thread is inside a change as a whole now. */
    static bool isInsideWholeChange() noexcept;

    /** Set while the host reads every value again after a change as a whole (a VST3 host,
        through the wrapper's edit controller). */
    std::atomic<bool> hostRereadsWholeChanges { false };

    /** Queues a message for the host's MIDI output, stamped with the millisecond
        counter; events older than 500 ms are dropped. Any thread. */
    void queueHostMidi (const juce::MidiMessage& message);
    void queueHostPolyPressure (int channel, int note, int value);
    void queueHostChannelPressure (int channel, int value);
    void queueHostPitchBend (int channel, int value);
    void queueHostNoteOff (int channel, int note);
    void queueHostNoteOn (int channel, int note, int velocity);
    /** Empties the host-bound MIDI queue. */
    void resetKeysAndHostQueue();

    /** Registers a state listener once; removes the first equal entry. */
    void addStateListener (stateListener* listener);
    void removeStateListener (stateListener* listener);

    /** Mode 0 loads the settings file into the settings list, mode 1 saves the list;
        a missing file is written at once. Creating thread or message thread. */
    void loadSaveSettings (int mode);
    /** Replaces the settings list by its defaults. */
    void setDefaultSettings();
    /** Reads the latency block of the settings into latencyTable and latencyMode,
        initialising the block when its marker is missing. Called once when the saved
        ports open. */
    void applySyncSettings();
    /** Stores the latency of one table entry (0..5 by sample rate, 6 buffer range),
        clamped to 0..1000 ms, in the table and in its settings entry (11..16, 18).
        Message thread; the table may be read meanwhile on any thread. */
    void setLatency (int index, int ms);
    /** Stores the buffer-range choice (400..403) in settings entry 17, and as the
        latency mode while the mode flag is 1. Message thread. */
    void setBufferRange (int range);

    /** Writes the program, multi and FX chain stores and the multi-info store to their
        user bank files, each only when it changed since it was loaded or last written.
        Destroying thread, while the MIDI input may still be open. */
    void saveUserBanks();

    //==============================================================================
    // Channel programs. Any thread; they take the lock while they change a channel.

    /** Makes program the channel's (0..15) program and fills its channel block; sends nothing. */
    void loadChannelProgram (int program, int channel);
    /** Loads a channel's program (p = ch * 16 + 11), queueing its bank and number for
        the host and posting an event as asked. */
    void applyChannelProgram (int position, int program, bool queueForHost, bool postEvent);
    /** Sets one position on the plug-in's side by its send mode. */
    void setParameterFromInstrument (int position, int value, bool queueForHost, bool postEvent);
    /** Rebuilds a channel's virtual parameter data from its program and three FX chains,
        then names the channel's controller positions. */
    void rebuildChannelParameterData (int channel, int insertChain, int aux1Chain, int aux2Chain);
    /** Gives the controllers that the channel program's map assigns their parameter's
        name and initial value at the channel's controller positions (no host
        notification, nothing sent), and refills the channel's controller lists. */
    void assignChannelControllers (int channel);
    /** Rebuilds the data of the channel of an FX chain position (send modes 12-14) with
        chain in that slot and the channel's stored chains in the other two. */
    void rebuildWithChain (int position, int chain);
    /** After a master edit: loads every channel's program as the master object names it. */
    void syncChannelProgramsFromMaster();

    /** The editor's short label of a position (kinds 15, 16, 17, 19). */
    juce::String getParameterLabel (int position);
    /** The name the host shows for a position. */
    juce::String getHostParameterName (int position);

    static int makeStateCode (int code, int channel, int data1, int data2) noexcept
    {
        return (int) (((uint32_t) code << 24) | ((uint32_t) (channel & 0xFF) << 16)
                      | ((uint32_t) (data1 & 0xFF) << 8) | (uint32_t) (data2 & 0xFF));
    }

    // juce::MidiInputCallback (the hardware input thread)
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;
    void handlePartialSysexMessage (juce::MidiInput* source, const juce::uint8* data, int size, double time) override;

    /** Most bytes gathered for one system-exclusive message; far above the largest reply. */
    static constexpr int maxGatheredSysEx = 1 << 20;

    //==============================================================================
    // Hardware ports: message thread, or the thread that builds the processor.

    /** MIDI_OUTListener: opens entry index of the input or output list. */
    void openMidiPort (bool input, int index) override;
    void midiPortText (const juce::String&) override {}
    /** 1-based position of the first system device of that name; 0 for none or for a
        name shorter than 3 characters. */
    int findInputPosition (const juce::String& name);
    int findOutputPosition (const juce::String& name);
    /** Creates the port controller, reads the ports file and opens the saved ports by
        name, then takes the clock, automation and latency settings. */
    void openSavedPorts();
    /** The MIDI setup's choice: 0 "NONE", k the k-th system device. */
    void selectMidiInput (int n);
    void selectMidiOutput (int n);
    /** Mode 0 loads the ports file into portNames, mode 1 saves portNames; a missing
        file is written from the current names. */
    void loadSavePortsFile (int mode);
    void loadPortsFile();
    void savePortsFile();

    //==============================================================================
    // Sending to the instrument. Any thread unless noted; nothing goes out while no
    // output is open.

    /** Sends one parameter change as its send mode says; latencyMs above 0 delays the
        controller messages. The value array is not touched. */
    void sendParameter (int position, int value, int latencyMs, double rate);
    /** The same, scheduled from the time the change was made. */
    void sendParameter (int position, int value, int latencyMs, double rate, MidiSendTime time);
    /** sendParameter with the latency of the current sample rate. Host threads. */
    void sendParameterWithLatency (int position, int value);
    /** The latency in ms of the current sample rate: the latency table's entry while
        the latency mode is below 100, else 0. */
    int getCurrentLatency() const noexcept;

    /** Carries out what a host parameter change does after its value was stored. On
        the message thread at once; on any other thread (the audio thread above all)
        it is queued for the host change thread, so the caller neither allocates nor
        waits for the controller state's lock nor starts a timer. */
    void sendHostChange (const HostChange& change);
    /** Carries out changes in order: first every send, then every post. */
    void handleHostChanges (const HostChange* changes, int count);
    /** Waits until the host changes queued so far were carried out; false on time-out. */
    bool waitForHostChanges (int timeoutMs = 2000) const;
    /** The seven-controller block as 21 bytes: (channel, controller, value) seven times. */
    static juce::MemoryBlock buildParameterBlock (int channel, juce::uint8 a0, juce::uint8 a1, juce::uint8 a2,
                                                  juce::uint8 a3, juce::uint8 a4, int value);
    /** The block of a channel-block position (Insert Out, Aux levels, Pan, Level). */
    static juce::MemoryBlock buildPositionBlock (int position, int channel, int value);
    /** Applies the edit to the channel's program when applyCode is not 0, then sends
        the block. Message thread. */
    void sendParameterBlock (juce::uint8 applyCode, juce::uint8 a0, juce::uint8 channel, juce::uint8 a1,
                             juce::uint8 a2, juce::uint8 a3, juce::uint8 a4, int value) override;
    /** Applies an edit to the channel's edited program; returns the value to send. */
    int applyEditToChannelProgram (juce::uint8 code, juce::uint8 channel, juce::uint8 a0, juce::uint8 a1,
                                   juce::uint8 a2, juce::uint8 a3, juce::uint8 a4, int value);
    /** The block with address 1, 0, 0, 0, n. Message thread. */
    void sendCategoryParameter (int channel, int n, int value);
    /** Channel senders of the keyboards and wheels, channel 1..16. Message thread. */
    void sendNoteOn (int channel, int note, int velocity);
    void sendNoteOff (int channel, int note);
    void sendModWheel (int channel, int value);
    void sendPitchBend (int channel, int value, bool queueForHost);

    /** Sends an own message built as a body whose positions 0-3 are left for the
        header and whose last byte is 0xF7. */
    void sendSysExBody (const juce::MemoryBlock& body);

    // Object transfer and edit messages to the instrument: message thread, without the
    // lock held.

    /** Kind 2 (programs) or 11 (multis) with an ID above 0: sets the transfer state for
        that one object and sends its object request; anything else does nothing. */
    void requestObjectDump (int kind, int id);
    /** Stores a channel's program (command 2, value = channel) or the current multi
        (11, value 0) under an ID on the instrument, with the name's first 16 characters. */
    void sendStoreUnderId (int command, int id, int value, const juce::String& name);
    /** Writes program 0's virtual parameter table (empty when it has none) into a channel. */
    void sendVptToChannel (int channel);
    /** Writes a program's table, map and common part with its stored name into a
        channel; a missing program gives three empty writes. The name is not used. */
    void sendProgramToChannel (int id, int channel, const juce::String& name);
    /** Clears rightDevice, announces off line and sends the Identity Request. Message thread. */
    void sendIdentityRequest();
    /** Names the instrument from its identity reply (0xF0 at byte 0), sends the level
        message that follows every reply and announces on line. MIDI input thread. */
    void handleIdentityReply (juce::MemoryBlock message);

    /** The input and output names the hardware ports can choose from. */
    juce::StringArray getMidiInputNames();
    juce::StringArray getMidiOutputNames();

    //==============================================================================
    juce::Array<int> hostChangeValues;
    juce::Array<int> hostChangePositions;
    std::unique_ptr<HandlerComp> handlerComp;
    StsResor stsResor;
    std::unique_ptr<Spool_Mem> spoolMem[2];
    ParameterTable parameterTable;
    std::unique_ptr<MIDI_PORTS_Control> ports;
    juce::StringArray portNames;
    juce::Array<int> stateCodes;
    juce::Array<int64_t> parameterEvents;
    /** Texts for the player that the next editor takes and shows once. */
    juce::StringArray notices;
    double sampleRate = 44100.0;
    int blockSize = 0;
    juce::String deviceName;
    int latencyMode = 0;
    LatencyTable latencyTable;
    int sampleRateIndex = 0;
    bool aboutShown = false;
    int latencyModeFlag = 0;
    bool clockOutput = false;
    int currentChannel = 1;
    bool programChangeWithAutomation = false;
    std::atomic<bool> transferRouting { false };
    int currentArrangement = 0;
    /** The keyboard strip's octave: its key n plays note n + 12 x octaveShift. */
    int octaveShift = 3;
    int keyboardVelocity = 100;
    /** Whether the keyboard strip is shown; kept here so that it outlives the editor. */
    bool keyboardStripOpen = false;
    SettingsList settings;
    int currentPage = 0;
    int previousPage = 0;
    juce::Array<uint8_t> instrumentBank;
    juce::Array<uint8_t> instrumentProgram;
    juce::Array<int16_t> lastInstrumentProgram;
    ChannelControllerLists controllerLists;
    juce::Array<int> channelProgram;
    RN3Class model;
    int PlayMode = 0;
    PlugBank plugBank;
    FeelAndLook feelAndLook;
    std::atomic<bool> rightDevice { false };
    /** Set while a port scan tries the devices: identity answers refresh the MIDI setup's lists. */
    std::atomic<bool> scanRunning { false };
    juce::Array<uint8_t> sysexGather;
    juce::MidiBuffer hostMidiOut;
    juce::CriticalSection lock;
    juce::Array<stateListener*> stateListeners;

    /** VST2 module only: pass the host's MIDI input to the instrument (settings entry 8),
        and the instrument's messages to the host (entry 46). */
    bool hostToInstrument = false;
    bool instrumentToHost = false;

private:
    void init();
    // MIDI input thread.
    void handleNoteMessage (const juce::MidiMessage& message);
    void handleControllerMessage (const juce::MidiMessage& message);
    void handleProgramChange (const juce::MidiMessage& message);
    /** A whole system-exclusive message from the input, 0xF0 at byte 0. */
    void handleSysEx (juce::MemoryBlock message);
    /** One of the instrument's own messages without its 0xF0 (position 4: the command). */
    void dispatchOwnMessage (const juce::MemoryBlock& body);
    bool passesToHost (const juce::uint8* data, int size) const;
    void gatherTest();
    void flushGathered();
    void notifyStateListeners();
    void trimHostMidi (uint32_t now);

    juce::MidiBuffer hostMidiScratch;
    /** Host changes made off the message thread; started last, stopped first. */
    std::unique_ptr<HostChangeQueue> hostChangeQueue;

    JUCE_DECLARE_NON_COPYABLE (MidiCntrState)
};
