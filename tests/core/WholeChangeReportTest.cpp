/*
 * For four changes that replace many values at once (a host program change, a restored state, a
 * library arrangement chunk and a master object from the instrument), checks that under VST3 a
 * listener that is also an IEditController is told nothing value by value. Instead, its
 * setComponentState is called once, after all values are in place. The MIDI reaching the simulated
 * ZQ 6 must match a run with a plain listener. A last test checks that single edits and instrument
 * controllers still reach such a controller as reports with gestures.
 */
#include <gtest/gtest.h>

#include <pluginterfaces/vst/ivsteditcontroller.h>

#include "core/VoxletAudioProcessor.h"
#include "storage/FileMan.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
using namespace Steinberg;
using Messages = std::vector<juce::String>;

// Normalised values in index order, through the deprecated accessor, so two moments can be
// compared whole.
std::vector<float> valuesOf (juce::AudioProcessor& p)
{
    std::vector<float> values;
    for (int i = 0; i < p.getNumParameters(); ++i)
        values.push_back (p.getParameter (i));
    return values;
}

/** Stands in for the VST3 wrapper's edit controller, which registers with the processor
    as a listener: it counts what the processor reports value by value and, when asked
    for the component state, takes every value the processor holds at that moment. */
struct FakeEditController : juce::AudioProcessorListener, Vst::IEditController
{
    explicit FakeEditController (juce::AudioProcessor& p) : processor (p) {}

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++reports; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++gestures; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override {}

    // Records the values at the moment of the call; kNotImplemented means only the timing matters
    // here.
    tresult PLUGIN_API setComponentState (IBStream*) override
    {
        refreshes.push_back (valuesOf (processor));
        return kNotImplemented;
    }

    // Offers no other interface.
    tresult PLUGIN_API queryInterface (const TUID, void** obj) override
    {
        *obj = nullptr;
        return kNoInterface;
    }
    // Fixed counts: the object lives on the stack and is never freed through release.
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }
    // The remaining members are inert stubs required by the interface.
    tresult PLUGIN_API initialize (FUnknown*) override { return kResultOk; }
    tresult PLUGIN_API terminate() override { return kResultOk; }
    tresult PLUGIN_API setState (IBStream*) override { return kResultOk; }
    tresult PLUGIN_API getState (IBStream*) override { return kResultOk; }
    int32 PLUGIN_API getParameterCount() override { return 0; }
    tresult PLUGIN_API getParameterInfo (int32, Vst::ParameterInfo&) override { return kResultFalse; }
    tresult PLUGIN_API getParamStringByValue (Vst::ParamID, Vst::ParamValue, Vst::String128) override { return kResultFalse; }
    tresult PLUGIN_API getParamValueByString (Vst::ParamID, Vst::TChar*, Vst::ParamValue&) override { return kResultFalse; }
    Vst::ParamValue PLUGIN_API normalizedParamToPlain (Vst::ParamID, Vst::ParamValue v) override { return v; }
    Vst::ParamValue PLUGIN_API plainParamToNormalized (Vst::ParamID, Vst::ParamValue v) override { return v; }
    Vst::ParamValue PLUGIN_API getParamNormalized (Vst::ParamID) override { return 0.0; }
    tresult PLUGIN_API setParamNormalized (Vst::ParamID, Vst::ParamValue) override { return kResultOk; }
    tresult PLUGIN_API setComponentHandler (Vst::IComponentHandler*) override { return kResultOk; }
    IPlugView* PLUGIN_API createView (FIDString) override { return nullptr; }

    juce::AudioProcessor& processor;
    int reports = 0, gestures = 0;
    std::vector<std::vector<float>> refreshes;
};

/** Reports nothing but counts, like a VST2 wrapper. */
struct PlainListener : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++reports; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++gestures; }
    int reports = 0, gestures = 0;
};

/** A change as a whole, made on a fresh processor. */
struct WholeChange
{
    const char* name;
    std::function<void (VoxletAudioProcessor&)> make;
};

// Lets gtest print a case by its name.
void PrintTo (const WholeChange& change, std::ostream* out)
{
    *out << change.name;
}

class WholeChangeReport : public ::testing::TestWithParam<WholeChange>
{
protected:
    // A fresh settings folder and a ports file naming ZQ 6 both ways, so each processor opens the
    // simulated instrument.
    void SetUp() override
    {
        getSettingsFolder().deleteRecursively();
        SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
    }

    void TearDown() override { getSettingsFolder().deleteRecursively(); }

    /** What the instrument received through the change, once everything queued went out. */
    Messages sentBy (VoxletAudioProcessor& p, const std::function<void (VoxletAudioProcessor&)>& change)
    {
        // Drains what building the processor queued, then clears, so only the change's messages
        // are collected.
        pumpMessages (50);
        zq6.clear();
        change (p);
        pumpMessages (300);
        // A note on channel 16 marks the end; what arrived before it is the change's output.
        return zq6.messagesUpToMarker ([&p] { p.getState().sendNoteOn (16, 127, 127); });
    }

    SimulatedZq6 zq6;
};

/** Made once, before any change is watched: the processors that make them send too. */
juce::MemoryBlock stateAfterPlaying()
{
    const ScopedModuleType type (juce::AudioProcessor::wrapperType_VST3);
    VoxletAudioProcessor p;
    p.setCurrentProgram (3);
    p.setParameterValue (1 * 16 + 11, 739);
    // Position 74 is set through the host's normalised path, with 6 as the plain value.
    p.setParameter (4 * 16 + 10, p.getState().parameterTable.normalise (4 * 16 + 10, 6));
    pumpMessages (50);
    juce::MemoryBlock block;
    p.getStateInformation (block);
    return block;
}

juce::MemoryBlock arrangementChunk (int slot)
{
    const ScopedModuleType type (juce::AudioProcessor::wrapperType_VST3);
    VoxletAudioProcessor p;
    p.setCurrentProgram (slot);
    juce::MemoryBlock block;
    // The program-state chunk of the chosen slot.
    p.getCurrentProgramStateInformation (block);
    return block;
}

/** The instrument's master object names other programs for channels 2 to 4. */
void receiveMaster (VoxletAudioProcessor& p)
{
    // Zero-filled apart from channels 1 to 3. Their program sits big-endian at bytes ch * 8 + 2
    // and + 3; for example, channel 1 gets 0x00, 0xC9 (201) at bytes 10 and 11.
    juce::MemoryBlock part (64, true);
    auto* bytes = static_cast<juce::uint8*> (part.getData());
    for (int ch = 1; ch < 4; ++ch)
    {
        bytes[ch * 8 + 2] = (juce::uint8) ((200 + ch) >> 8);
        bytes[ch * 8 + 3] = (juce::uint8) ((200 + ch) & 0xFF);
    }
    auto& state = p.getState();
    state.model.masterObject->setPart (4, part);
    // Setting the part alone is not enough; the sync carries the master's programs into the
    // channels.
    state.syncChannelProgramsFromMaster();
}

const juce::MemoryBlock& savedState()
{
    // Built once on first use. The test calls both makers before watching, so the processors they
    // create send their MIDI outside any watched span.
    static const auto state = stateAfterPlaying();
    return state;
}

const juce::MemoryBlock& libraryChunk()
{
    static const auto chunk = arrangementChunk (5);
    return chunk;
}

const WholeChange wholeChanges[] = {
    { "HostProgram", [] (VoxletAudioProcessor& p) { p.setCurrentProgram (2); } },
    { "RestoredState", [] (VoxletAudioProcessor& p) { p.setStateInformation (savedState().getData(), (int) savedState().getSize()); } },
    { "LibraryArrangement", [] (VoxletAudioProcessor& p)
      { p.setCurrentProgramStateInformation (libraryChunk().getData(), (int) libraryChunk().getSize()); } },
    { "MasterReceive", receiveMaster },
};
} // namespace

TEST_P (WholeChangeReport, Vst3HostRereadsEveryValueOnceAndIsToldNoneSingly)
{
    const auto& change = GetParam();
    savedState();
    libraryChunk();

    // The same change without a VST3 controller gives what the instrument must receive.
    Messages expectedSent;
    {
        // A reference run with a plain listener gives the MIDI the instrument must receive.
        const ScopedModuleType type (juce::AudioProcessor::wrapperType_VST3);
        VoxletAudioProcessor plain;
        PlainListener wrapper;
        plain.addListener (&wrapper);
        expectedSent = sentBy (plain, change.make);
        plain.removeListener (&wrapper);
        EXPECT_GT (wrapper.reports, 0) << "without a VST3 controller values are still reported singly";
        EXPECT_EQ (wrapper.gestures, 0) << "a change as a whole is no edit of the player's";
    }

    const ScopedModuleType type (juce::AudioProcessor::wrapperType_VST3);
    VoxletAudioProcessor p;
    FakeEditController controller (p);
    p.addListener (&controller);

    // The controller's presence must change only how the host is told, not what is sent.
    EXPECT_EQ (sentBy (p, change.make), expectedSent) << "nothing more or less reaches the instrument";
    EXPECT_EQ (controller.reports, 0);
    EXPECT_EQ (controller.gestures, 0);
    // Exactly one refresh: none would leave the host stale, and more would mean rereads part way
    // through.
    ASSERT_EQ (controller.refreshes.size(), 1u);
    // The snapshot taken inside setComponentState matches the final values, so it came after every
    // value was set.
    EXPECT_EQ (controller.refreshes.front(), valuesOf (p)) << "the controller reads the values once all are in place";

    p.removeListener (&controller);
}

std::string changeName (const ::testing::TestParamInfo<WholeChange>& change)
{
    return change.param.name;
}

INSTANTIATE_TEST_SUITE_P (Changes, WholeChangeReport, ::testing::ValuesIn (wholeChanges), changeName);

TEST_F (WholeChangeReport, OtherChangesKeepTheirRouteToAVst3Host)
{
    const ScopedModuleType type (juce::AudioProcessor::wrapperType_VST3);
    VoxletAudioProcessor p;
    FakeEditController controller (p);
    p.addListener (&controller);

    // The player's edit in the editor and a controller moved on the instrument.
    p.setParameterValue (4 * 16 + 10, 6);
    // Controller 7 with value 90 on channel 3, as if moved on the instrument.
    zq6.sendToPlugin (juce::MidiMessage::controllerEvent (3, 7, 90));
    pumpMessages (100);

    // One report and one gesture for each of the two edits, with no whole refresh.
    EXPECT_EQ (controller.reports, 2);
    EXPECT_EQ (controller.gestures, 2);
    EXPECT_TRUE (controller.refreshes.empty());

    // Once the controller is gone nothing is asked of it, and values are reported again.
    p.removeListener (&controller);
    PlainListener wrapper;
    p.addListener (&wrapper);
    // With only a plain listener attached, a whole change is reported value by value again, and
    // the removed controller is never called.
    p.setCurrentProgram (4);
    pumpMessages (100);
    EXPECT_TRUE (controller.refreshes.empty());
    EXPECT_GT (wrapper.reports, 0);
    p.removeListener (&wrapper);
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
