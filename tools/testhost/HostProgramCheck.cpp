/*
 * For each module, chooseProgram makes an instance, waits for the instrument's log to settle,
 * chooses the program, and keeps the log lines that follow together with the module's own
 * parameter values. It then makes one live change and carries it through the saved state into a
 * second instance. run calls chooseProgram for the VST2 module first, as the reference, and then
 * for the VST3 module. It compares their values over the common positions and their messages line
 * by line, and counts failures in the shared failures field.
 */
#include "HostProgramCheck.h"
#include "HostMeasure.h"

#include <iostream>

using HostMeasure::ownParameterCount;
using HostMeasure::pump;

namespace
{
constexpr int chosenProgram = 2;
// 4 * 16 + 10 = 74, the same position TestHost's own checks use for Level Ch.5.
constexpr int levelCh5 = 4 * 16 + 10;
// Normalised over the range -96..24 dB: (6 + 96) / 120 = 0.85.
constexpr float levelPlus6dB = (6.0f + 96.0f) / 120.0f;
/** The positions both modules have; the VST3 module's pressures and bends follow them. */
constexpr int commonPositions = 2314;

// Only the module's own parameters, so the VST3 wrapper's trailing Bypass and Program entries
// never enter a comparison.
juce::Array<float> valuesOf (juce::AudioPluginInstance& instance)
{
    juce::Array<float> values;
    const auto& params = instance.getParameters();
    for (int i = 0; i < ownParameterCount (instance); ++i)
        values.add (params[i]->getValue());
    return values;
}

/** Where two value lists differ, the first few by name, or empty. */
juce::String differences (juce::AudioPluginInstance& instance, const juce::Array<float>& a, const juce::Array<float>& b, int count)
{
    juce::StringArray listed;
    int differ = 0;
    for (int i = 0; i < count; ++i)
    {
        // An index past the end of either list counts as a difference.
        if (i < a.size() && i < b.size() && std::abs (a[i] - b[i]) <= 1.0e-6f)
            continue;
        // Every difference is counted, but only the first five are named in the text.
        if (++differ <= 5)
            listed.add (instance.getParameters()[i]->getName (64) + " " + juce::String (a[i], 6) + " / " + juce::String (b[i], 6));
    }
    return differ == 0 ? juce::String() : juce::String (differ) + " differ: " + listed.joinIntoString (", ");
}

int programMessagesFor (const juce::StringArray& sent, int channel)
{
    // The channel goes in as two upper-case hex digits, so channel 10 gives the prefix ending "20
    // 0A".
    const auto prefix = "F0 07 46 08 00 20 " + juce::String::toHexString (channel).paddedLeft ('0', 2).toUpperCase();
    int count = 0;
    for (const auto& line : sent)
        if (line.startsWith (prefix))
            ++count;
    return count;
}
} // namespace

HostProgramCheck::HostProgramCheck (juce::AudioPluginFormatManager& formats, const juce::File& instrumentLog)
    : formatManager (formats), log (instrumentLog)
{
}

void HostProgramCheck::expect (bool condition, const juce::String& what)
{
    if (! condition)
    {
        ++failures;
        std::cout << "  CHECK FAILED: " << what << std::endl;
    }
}

juce::StringArray HostProgramCheck::settledLog() const
{
    juce::StringArray lines;
    int still = 0;
    // Rereads the log every 100 ms for at most 100 tries, about 10 s. It stops once the line count
    // has stayed the same for three reads in a row; an empty log counts as unchanged from the
    // first read. Only the count is compared, not the content.
    for (int tries = 0; tries < 100 && still < 3; ++tries)
    {
        juce::StringArray now;
        now.addLines (log.loadFileAsString());
        now.removeEmptyStrings();
        still = now.size() == lines.size() ? still + 1 : 0;
        lines = now;
        juce::Thread::sleep (100);
    }
    return lines;
}

HostProgramCheck::Seen HostProgramCheck::chooseProgram (const juce::PluginDescription& module)
{
    Seen seen;
    std::cout << "Host program " << chosenProgram << ": " << module.pluginFormatName << " module" << std::endl;

    juce::String error;
    auto instance = formatManager.createPluginInstance (module, 48000.0, 512, error);
    expect (instance != nullptr, module.pluginFormatName + " instance: " + error);
    if (instance == nullptr)
        return seen;

    instance->enableAllBuses();
    instance->prepareToPlay (48000.0, 512);
    // The connection to the instrument opens with requests of its own.
    pump (500);
    // Lines already in the log came from opening the connection; only lines past this index are
    // kept as the program's messages.
    const auto before = settledLog().size();

    instance->setCurrentProgram (chosenProgram);
    // Program changes wait for a pause of 100 ms; the host learns of the values from the
    // plug-in's message thread.
    pump (800);
    const auto lines = settledLog();
    for (int i = before; i < lines.size(); ++i)
        seen.sent.add (lines[i]);
    seen.values = valuesOf (*instance);
    std::cout << "  " << seen.values.size() << " values read, " << seen.sent.size() << " messages to the instrument" << std::endl;

    // A live change after the program, through the host's state into a second instance.
    instance->getParameters()[levelCh5]->setValueNotifyingHost (levelPlus6dB);
    {
        juce::AudioBuffer<float> buffer (2, 512);
        buffer.clear();
        juce::MidiBuffer midi;
        // One silent block is processed after the change and before the state is read.
        instance->processBlock (buffer, midi);
    }
    pump (300);
    const auto live = valuesOf (*instance);
    juce::MemoryBlock state;
    instance->getStateInformation (state);
    instance->releaseResources();

    auto second = formatManager.createPluginInstance (module, 48000.0, 512, error);
    expect (second != nullptr, module.pluginFormatName + " second instance: " + error);
    if (second == nullptr)
        return seen;
    // The second instance is not prepared; the pump gives the restore time to finish on the
    // message thread.
    second->setStateInformation (state.getData(), (int) state.getSize());
    pump (800);
    const auto restored = valuesOf (*second);
    const auto differ = differences (*second, restored, live, live.size());
    std::cout << "  State after Level Ch.5 +6 dB: " << (differ.isEmpty() ? juce::String ("every value back") : differ) << std::endl;
    expect (std::abs (live[levelCh5] - levelPlus6dB) < 1.0e-6f, module.pluginFormatName + ": Level Ch.5 set to +6 dB");
    expect (restored.size() == live.size() && differ.isEmpty(), module.pluginFormatName + ": the saved state brings back the live values");

    // ok only means that both instances were made; failed checks are counted separately in
    // failures.
    seen.ok = true;
    return seen;
}

int HostProgramCheck::run (const juce::PluginDescription& vst3, const juce::PluginDescription& vst2)
{
    const auto reference = chooseProgram (vst2);
    const auto seen = chooseProgram (vst3);
    // Returns without the RESULT line when either module could not be instantiated.
    if (! reference.ok || ! seen.ok)
        return failures;

    juce::String error;
    // This third instance is used only for parameter names in the difference text.
    auto names = formatManager.createPluginInstance (vst2, 48000.0, 512, error);
    const auto differ = names != nullptr ? differences (*names, seen.values, reference.values, commonPositions) : juce::String ("no names");
    std::cout << "VST3 after the host's program " << chosenProgram << " against VST2: "
              << (differ.isEmpty() ? juce::String ("every value the same") : differ) << std::endl;
    expect (differ.isEmpty(), "the VST3 module reads what the VST2 module reads after the host's program");

    int doubled = 0;
    // A channel counts here when it got no program message or more than one.
    for (int ch = 0; ch < 16; ++ch)
        if (programMessagesFor (seen.sent, ch) != 1)
            ++doubled;
    std::cout << "  instrument: " << seen.sent.size() << " messages from the VST3 module, " << reference.sent.size()
              << " from the VST2 module; channels without exactly one program message: " << doubled << std::endl;
    // StringArray equality requires the same lines in the same order.
    expect (seen.sent == reference.sent, "the instrument receives the same messages from both modules");
    expect (doubled == 0, "each channel's program is sent once");

    std::cout << (failures == 0 ? "RESULT: OK" : "RESULT: FAILED (" + juce::String (failures) + " checks)") << std::endl
              << std::endl;
    return failures;
}
