// voxlet-testhost: loads plug-in modules through JUCE's VST3 and VST2 hosting, prints
// what a host sees and checks it. Exits non-zero when a module cannot be loaded or a
// check fails.
//
//   voxlet-testhost [options] <module> [<module> ...]
//     --process            also run processBlock with host MIDI and check the output
//     --devices            print the MIDI devices the plug-in would see
#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_extra/juce_gui_extra.h>

#include <iostream>

namespace
{
struct Options
{
    bool process = false;
    bool devices = false;
    juce::StringArray modules;
};

Options parseOptions (const juce::StringArray& args)
{
    Options options;
    for (const auto& a : args)
    {
        if (a == "--process")
            options.process = true;
        else if (a == "--devices")
            options.devices = true;
        else if (a.isNotEmpty())
            options.modules.add (a);
    }
    return options;
}

juce::String fourCharCode (int code)
{
    juce::String s;
    for (int shift = 24; shift >= 0; shift -= 8)
        s += (juce::juce_wchar) ((code >> shift) & 0xFF);
    return s;
}

class ModuleCheck
{
public:
    ModuleCheck (juce::AudioPluginFormatManager& formats, const juce::String& path)
        : formatManager (formats), modulePath (path) {}

    bool run (const Options& options)
    {
        auto instance = load();
        if (instance == nullptr)
            return false;

        printIdentity (*instance);
        checkParametersAndPrograms (*instance);
        checkStateRoundTrip (*instance);

        if (options.process)
            checkProcessing (*instance);

        std::cout << (failures == 0 ? "RESULT: OK" : "RESULT: FAILED (" + juce::String (failures) + " checks)")
                  << std::endl << std::endl;
        return failures == 0;
    }

private:
    std::unique_ptr<juce::AudioPluginInstance> load()
    {
        std::cout << "Module: " << modulePath << std::endl;

        for (auto* format : formatManager.getFormats())
        {
            if (! format->fileMightContainThisPluginType (modulePath))
                continue;

            juce::OwnedArray<juce::PluginDescription> found;
            format->findAllTypesForFile (found, modulePath);
            if (found.isEmpty())
                continue;

            description = *found.getFirst();
            juce::String error;
            auto instance = formatManager.createPluginInstance (description, 48000.0, 512, error);
            if (instance != nullptr)
                return instance;

            std::cout << "  cannot instantiate: " << error << std::endl;
        }

        std::cout << "  cannot load the module" << std::endl << "RESULT: FAILED" << std::endl;
        return nullptr;
    }

    void expect (bool condition, const juce::String& what)
    {
        if (! condition)
        {
            ++failures;
            std::cout << "  CHECK FAILED: " << what << std::endl;
        }
    }

    bool isVst2() const { return description.pluginFormatName == "VST"; }

    void printIdentity (juce::AudioPluginInstance& instance)
    {
        std::cout << "  Format: " << description.pluginFormatName << std::endl
                  << "  Name: " << description.name << std::endl
                  << "  Vendor: " << description.manufacturerName << std::endl
                  << "  Version: " << description.version << std::endl
                  << "  Category: " << description.category << std::endl
                  << "  Unique ID: " << fourCharCode (description.uniqueId) << std::endl
                  << "  Instrument: " << (description.isInstrument ? "yes" : "no") << std::endl
                  << "  MIDI in: " << (instance.acceptsMidi() ? "yes" : "no") << std::endl
                  << "  MIDI out: " << (instance.producesMidi() ? "yes" : "no") << std::endl;

        expect (description.name == "ZQ 6 Voxlet", "name");
        expect (description.manufacturerName == "Talmaren", "vendor");
        expect (description.version.startsWith ("1.0.0"), "version");
        expect (description.isInstrument, "is an instrument");
        expect (instance.acceptsMidi() && instance.producesMidi(), "MIDI in and out");
        if (isVst2())
            expect (fourCharCode (description.uniqueId) == "ZQ_6", "VST2 unique ID");
    }

    void checkParametersAndPrograms (juce::AudioPluginInstance& instance)
    {
        // The VST3 wrapper adds its own bypass and program-list parameters after ours.
        const auto& params = instance.getParameters();
        const int expected = isVst2() ? 2314 : 4394;
        int own = params.size();
        while (own > 0 && (params[own - 1]->getName (64) == "Bypass" || params[own - 1]->isMetaParameter()
                           || params[own - 1]->getName (64) == "Program"))
            --own;
        std::cout << "  Parameters: " << own;
        if (own != params.size())
            std::cout << " (and " << (params.size() - own) << " of the wrapper)";
        std::cout << std::endl;
        expect (own == expected, "parameter count " + juce::String (expected));

        for (int i : { 0, 10, 256 + 19, 2304, 2305 })
            if (i < params.size())
                std::cout << "    [" << i << "] " << params[i]->getName (64) << " = "
                          << params[i]->getCurrentValueAsText() << std::endl;

        std::cout << "  Programs: " << instance.getNumPrograms() << std::endl;
        expect (instance.getNumPrograms() == 64, "64 programs");
        for (int i = 0; i < instance.getNumPrograms(); ++i)
            std::cout << "    " << juce::String (i + 1).paddedLeft ('0', 2) << " \""
                      << instance.getProgramName (i) << "\"" << std::endl;
    }

    void checkStateRoundTrip (juce::AudioPluginInstance& instance)
    {
        juce::MemoryBlock bank, program;
        instance.getStateInformation (bank);
        instance.getCurrentProgramStateInformation (program);

        juce::String error;
        auto second = formatManager.createPluginInstance (description, 48000.0, 512, error);
        expect (second != nullptr, "second instance: " + error);
        if (second == nullptr)
            return;

        second->setStateInformation (bank.getData(), (int) bank.getSize());
        juce::MemoryBlock bankBack;
        second->getStateInformation (bankBack);
        std::cout << "  State: " << bank.getSize() << " bytes, round trip "
                  << (bankBack == bank ? "identical" : "DIFFERENT") << std::endl;
        expect (bankBack == bank, "bank state round trip");

        second->setCurrentProgramStateInformation (program.getData(), (int) program.getSize());
        juce::MemoryBlock programBack;
        second->getCurrentProgramStateInformation (programBack);
        std::cout << "  Program state: " << program.getSize() << " bytes, round trip "
                  << (programBack == program ? "identical" : "DIFFERENT") << std::endl;
        expect (programBack == program, "program state round trip");
    }

    void checkProcessing (juce::AudioPluginInstance& instance)
    {
        instance.enableAllBuses();
        instance.prepareToPlay (48000.0, 512);

        juce::AudioBuffer<float> buffer (juce::jmax (2, instance.getTotalNumOutputChannels()), 512);
        buffer.clear();
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
        midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, 64), 10);
        midi.addEvent (juce::MidiMessage::noteOff (1, 60), 100);

        for (int block = 0; block < 4; ++block)
            instance.processBlock (buffer, midi);

        std::cout << "  Process: 4 blocks of 512 samples, output peak " << buffer.getMagnitude (0, 512)
                  << ", host MIDI out " << midi.getNumEvents() << " events" << std::endl;
        expect (buffer.getMagnitude (0, 512) == 0.0f, "no sound of its own");
        instance.releaseResources();
    }

    juce::AudioPluginFormatManager& formatManager;
    juce::String modulePath;
    juce::PluginDescription description;
    int failures = 0;
};
} // namespace

class TestHostApplication : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "voxlet-testhost"; }
    const juce::String getApplicationVersion() override { return "1.0.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String&) override
    {
        const auto options = parseOptions (getCommandLineParameterArray());
        if (options.modules.isEmpty())
        {
            std::cout << "usage: voxlet-testhost [--process] [--devices] <module> [<module> ...]" << std::endl;
            setApplicationReturnValue (2);
            quit();
            return;
        }

        juce::AudioPluginFormatManager formats;
        formats.addDefaultFormats();

        bool allPassed = true;
        for (const auto& module : options.modules)
            allPassed = ModuleCheck (formats, module).run (options) && allPassed;

        setApplicationReturnValue (allPassed ? 0 : 1);
        quit();
    }

    void shutdown() override {}
};

START_JUCE_APPLICATION (TestHostApplication)
