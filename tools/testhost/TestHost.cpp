// voxlet-testhost: loads plug-in modules through JUCE's VST3 and VST2 hosting, prints
// what a host sees and checks it. Exits non-zero when a module cannot be loaded or a
// check fails.
//
//   voxlet-testhost [options] <module> [<module> ...]
//     --process            also run processBlock with host MIDI and check the output
//     --devices            print the MIDI devices the plug-in would see
//     --screenshot DIR     open each module's editor in a real window at 1028 x 730 and
//                          at the size limits, save screenshots read from the X server
//                          (needs a display, e.g. Xvfb, and ImageMagick's import) and
//                          check that the editor fills the window at each size
//     --gui-scenarios DIR  (with VOXLET_SIMULATOR and VOXLET_SIMULATOR_LOG set, and a display)
//                          play every DIR/*.scenario against the editor in a real window
//                          with real X input; only these run (screenshots go to --screenshot)
//     --simulator-run      (with VOXLET_SIMULATOR and VOXLET_SIMULATOR_LOG set) open the
//                          simulated instrument, automate a level and run the transport
//                          with clock output on, then check the instrument's log; given a
//                          VST3 and a VST2 module, also choose a host program on both and
//                          compare what each shows and sends (HostProgramCheck)
//     --footprint N        only measure: N instances created one after another and closed,
//                          in rounds; start and close times and private memory per instance;
//                          then the idle CPU of an editor open in a real window against a bare
//                          JUCE window's and of an instance without editor, 10 s each
//                          (FootprintRun; needs a display)
//     --short-lives        only this: instances that each end at another point of their
//                          first seconds, each the module's only one, so that the module's
//                          framework shuts down after each while the plug-in's own threads
//                          may still be at work (run it under the sanitizers)
//     --first-open         only measure the editor's opening right after an instance's
//                          start against its reopenings (FootprintRun; needs a display)
#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_extra/juce_gui_extra.h>

#include <iostream>
#include <optional>

#include "FootprintRun.h"
#include "GuiScenarioRunner.h"
#include "HostMeasure.h"
#include "HostProgramCheck.h"

namespace
{
/** How long each idle-CPU reading of --footprint lasts, in seconds. */
constexpr int footprintIdleSeconds = 10;

struct Options
{
    bool process = false;
    bool devices = false;
    bool simulatorRun = false;
    int footprintInstances = 0;
    bool firstOpen = false;
    bool shortLives = false;
    juce::String screenshotDir;
    juce::String scenarioDir;
    juce::StringArray modules;
};

Options parseOptions (const juce::StringArray& args)
{
    Options options;
    for (int i = 0; i < args.size(); ++i)
    {
        const auto& a = args[i];
        if (a == "--screenshot" && i + 1 < args.size())
        {
            options.screenshotDir = args[++i];
            continue;
        }
        if (a == "--footprint" && i + 1 < args.size())
        {
            options.footprintInstances = juce::jmax (2, args[++i].getIntValue());
            continue;
        }
        if (a == "--gui-scenarios" && i + 1 < args.size())
        {
            options.scenarioDir = args[++i];
            continue;
        }

        if (a == "--process")
            options.process = true;
        else if (a == "--devices")
            options.devices = true;
        else if (a == "--simulator-run")
            options.simulatorRun = true;
        else if (a == "--first-open")
            options.firstOpen = true;
        else if (a == "--short-lives")
            options.shortLives = true;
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

/** A transport the test drives: tempo 120, position advanced by the caller. */
class TestPlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (120.0);
        info.setTimeSignature (TimeSignature { 4, 4 });
        info.setPpqPosition (ppq);
        info.setTimeInSamples (samples);
        info.setIsPlaying (playing);
        return info;
    }

    void advance (int numSamples, double rate)
    {
        samples += numSamples;
        if (playing)
            ppq += numSamples * 120.0 / 60.0 / rate;
    }

    bool playing = false;
    double ppq = 0.0;
    int64_t samples = 0;
};

/** The plug-in's settings folder for the application-data folder of this run. */
juce::File settingsFolder()
{
    const auto appData = juce::SystemStats::getEnvironmentVariable ("VOXLET_APPDATA_DIR", {});
    const auto base = appData.isNotEmpty() ? juce::File (appData)
                                           : juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    return base.getParentDirectory().getChildFile ("Voxlet ZQ 6");
}

/** Names the simulated instrument as the saved input and output. */
void writeSimulatorPortsFile()
{
    const juce::String name ("ZQ 6 Simulator");
    juce::MemoryOutputStream out;
    out << name;
    out.writeByte (0x0F);
    out << name;
    out.writeByte (0x10);
    out << "NONE";
    out.writeByte (0x11);
    settingsFolder().createDirectory();
    settingsFolder().getChildFile ("zq6ports.dat").replaceWithData (out.getData(), out.getDataSize());
}

/** Turns the MIDI setup's clock output on in the settings file (entry 43). */
bool turnClockOutputOn()
{
    const auto file = settingsFolder().getChildFile ("talmipzq6.dat");
    auto text = file.loadFileAsString();
    juce::StringArray entries;
    for (int start = text.indexOf ("^|"); start >= 0;)
    {
        const auto end = text.indexOf (start + 2, "|^");
        if (end < 0)
            break;
        entries.add (text.substring (start + 2, end));
        start = text.indexOf (end + 2, "^|");
    }
    if (entries.size() <= 43)
        return false;

    entries.set (43, "1");
    juce::String out;
    for (const auto& e : entries)
        out << "^|" << e << "|^";
    return file.replaceWithText (out, false, false, nullptr);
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

        if (options.shortLives)
        {
            instance.reset();
            return runShortLives();
        }

        if (options.firstOpen)
        {
            instance.reset();
            return FootprintRun (formatManager, description).measureFirstOpen (5);
        }

        if (options.footprintInstances > 0)
        {
            instance.reset();
            return FootprintRun (formatManager, description).run (options.footprintInstances, 3, footprintIdleSeconds);
        }

        if (options.scenarioDir.isNotEmpty())
        {
            instance.reset();
            const auto cwd = juce::File::getCurrentWorkingDirectory();
            GuiScenarioRunner runner (formatManager, description,
                                      cwd.getChildFile (options.screenshotDir.isNotEmpty() ? options.screenshotDir : juce::String ("scenario-shots")));
            failures += runner.runFolder (cwd.getChildFile (options.scenarioDir));
            std::cout << (failures == 0 ? "RESULT: OK" : "RESULT: FAILED (" + juce::String (failures) + " checks)")
                      << std::endl << std::endl;
            return failures == 0;
        }

        printIdentity (*instance);
        checkParametersAndPrograms (*instance);
        checkBusesAndDefaults (*instance);
        checkStateRoundTrip (*instance);

        if (options.process)
            checkProcessing (*instance);

        if (options.screenshotDir.isNotEmpty())
            takeScreenshots (*instance, juce::File::getCurrentWorkingDirectory().getChildFile (options.screenshotDir));

        if (options.simulatorRun)
        {
            instance.reset();
            runWithSimulator();
        }

        std::cout << (failures == 0 ? "RESULT: OK" : "RESULT: FAILED (" + juce::String (failures) + " checks)")
                  << std::endl << std::endl;
        return failures == 0;
    }

    /** What the module's scan found, once run() has loaded it (also when no instance
        could be made). */
    std::optional<juce::PluginDescription> getDescription() const
    {
        return described ? std::optional<juce::PluginDescription> (description) : std::nullopt;
    }

private:
    bool runShortLives()
    {
        // Dense where the plug-in's skin thread works (its first second under the sanitizers).
        const int delaysMs[] = { 0, 1, 2, 4, 7, 10, 15, 20, 30, 45, 60, 80, 100, 130, 160, 200, 250, 320, 400, 500, 650, 800, 1000 };
        for (int delayMs : delaysMs)
        {
            juce::String error;
            auto instance = formatManager.createPluginInstance (description, 48000.0, 512, error);
            if (instance == nullptr)
            {
                std::cout << "  cannot instantiate: " << error << std::endl << "RESULT: FAILED" << std::endl;
                return false;
            }
            HostMeasure::pump (delayMs);
            instance.reset();
        }
        std::cout << "  " << std::size (delaysMs) << " instances ended 0 to 1000 ms after their start" << std::endl
                  << "RESULT: OK" << std::endl << std::endl;
        return true;
    }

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
            described = true;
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
        const int own = HostMeasure::ownParameterCount (instance);
        std::cout << "  Parameters: " << own;
        if (own != params.size())
            std::cout << " (and " << (params.size() - own) << " of the wrapper)";
        std::cout << std::endl;
        expect (own == expected, "parameter count " + juce::String (expected));

        for (int i : { 0, 10, 256 + 19, 2304, 2305 })
            if (i < params.size())
                std::cout << "    [" << i << "] " << params[i]->getName (64) << " = "
                          << params[i]->getCurrentValueAsText() << std::endl;

        // The VST3 host reads these from the module's program list (its unit info).
        std::cout << "  Programs: " << instance.getNumPrograms() << std::endl;
        expect (instance.getNumPrograms() == 64, "64 programs");
        expect (instance.getProgramName (1).trimEnd() == "Meat" && instance.getProgramName (63) == juce::String::repeatedString ("-", 24),
                "program names from the arrangement bank");
        for (int i = 0; i < instance.getNumPrograms(); ++i)
            std::cout << "    " << juce::String (i + 1).paddedLeft ('0', 2) << " \""
                      << instance.getProgramName (i) << "\"" << std::endl;
    }

    /** One active stereo input and output; defaults are the start-up values; no value
        outside 0..1 after any program. */
    void checkBusesAndDefaults (juce::AudioPluginInstance& instance)
    {
        std::cout << "  Audio: " << instance.getTotalNumInputChannels() << " in, " << instance.getTotalNumOutputChannels()
                  << " out, " << instance.getBusCount (true) << " input and " << instance.getBusCount (false) << " output buses" << std::endl;
        expect (instance.getTotalNumInputChannels() == 2 && instance.getTotalNumOutputChannels() == 2, "2 inputs and 2 outputs");
        if (! isVst2())
        {
            expect (instance.getBusCount (true) == 1 && instance.getBusCount (false) == 1, "one input and one output bus");
            for (bool input : { true, false })
                if (auto* bus = instance.getBus (input, 0))
                    expect (bus->isEnabledByDefault() && bus->getDefaultLayout() == juce::AudioChannelSet::stereo(),
                            juce::String (input ? "input" : "output") + " bus stereo and active by default");

            // A fresh instance holds its start-up values, which are the defaults.
            int differing = 0;
            for (auto* param : instance.getParameters())
                if (param->getName (64) != "Bypass" && param->getName (64) != "Program"
                    && std::abs (param->getDefaultValue() - param->getValue()) > 1.0e-6f)
                    ++differing;
            std::cout << "  Defaults: " << differing << " differ from the start-up values" << std::endl;
            expect (differing == 0, "defaults are the start-up values");
        }

        int outside = 0;
        for (int program = 0; program < instance.getNumPrograms(); ++program)
        {
            instance.setCurrentProgram (program);
            for (auto* param : instance.getParameters())
                if (param->getValue() < 0.0f || param->getValue() > 1.0f)
                    ++outside;
        }
        std::cout << "  Values outside 0..1 after the 64 programs: " << outside << std::endl;
        expect (outside == 0, "no value outside 0..1 after any program");
        instance.setCurrentProgram (0);
    }

    void checkStateRoundTrip (juce::AudioPluginInstance& instance)
    {
        // A live change that no arrangement holds: Level Ch.5 to +6 dB (position 74).
        auto* level = instance.getParameters()[74];
        level->setValueNotifyingHost ((6.0f + 96.0f) / 120.0f);
        {
            instance.prepareToPlay (48000.0, 512);
            juce::AudioBuffer<float> buffer (2, 512);
            juce::MidiBuffer midi;
            instance.processBlock (buffer, midi);
            instance.releaseResources();
        }

        juce::MemoryBlock bank, program;
        instance.getStateInformation (bank);
        instance.getCurrentProgramStateInformation (program);

        juce::String error;
        auto second = formatManager.createPluginInstance (description, 48000.0, 512, error);
        expect (second != nullptr, "second instance: " + error);
        if (second == nullptr)
            return;

        second->setStateInformation (bank.getData(), (int) bank.getSize());
        // A restore sends the instrument its differing values from the message thread
        // afterwards; a host saves long after that.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (300);
        juce::MemoryBlock bankBack;
        second->getStateInformation (bankBack);
        std::cout << "  State: " << bank.getSize() << " bytes, round trip "
                  << (bankBack == bank ? "identical" : "DIFFERENT") << std::endl;
        if (bankBack != bank)
        {
            const auto* a = static_cast<const juce::uint8*> (bank.getData());
            const auto* b = static_cast<const juce::uint8*> (bankBack.getData());
            for (size_t i = 0, shown = 0; i < juce::jmin (bank.getSize(), bankBack.getSize()) && shown < 8; ++i)
                if (a[i] != b[i])
                {
                    std::cout << "    byte " << i << ": " << (int) a[i] << " -> " << (int) b[i] << std::endl;
                    ++shown;
                }
        }
        expect (bankBack == bank, "bank state round trip");
        const auto levelBack = second->getParameters()[74]->getValue();
        std::cout << "  Live Level Ch.5 after the state: " << second->getParameters()[74]->getCurrentValueAsText() << std::endl;
        expect (std::abs (levelBack - level->getValue()) < 1.0e-6f, "the state brings back a live value");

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
        // The host's MIDI input is shown in the editor, never passed through.
        expect (midi.getNumEvents() == 0, "host MIDI input is not passed to the host's output");
        instance.releaseResources();
    }

    /** The host's window: painted in a colour that the editor never uses, so that any
        part of the window the editor leaves uncovered shows in a screenshot. */
    struct BackdropWindow : public juce::Component
    {
        static constexpr juce::uint32 backdrop = 0xffff00ff;
        BackdropWindow() { setOpaque (true); }
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (backdrop)); }
    };

    /** Empty when the editor covers the whole window: no backdrop shows, and the right
        edge holds the editor's right side panel, the twin of its left one, down to the
        resize corner (a view that kept a larger size would show its middle there).
        Otherwise where it does not. */
    static juce::String whereEditorLeavesWindow (const juce::Image& image)
    {
        constexpr int side = 16;
        const auto at = [] (int x, int y) { return " at " + juce::String (x) + ", " + juce::String (y); };

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y).getARGB() == BackdropWindow::backdrop)
                    return "the window shows" + at (x, y);

        // The two panels are scaled from one image; where they lie changes the
        // rounding of a channel by a step or two.
        const auto near = [] (juce::Colour a, juce::Colour b)
        {
            return std::abs (a.getRed() - b.getRed()) <= 4 && std::abs (a.getGreen() - b.getGreen()) <= 4
                   && std::abs (a.getBlue() - b.getBlue()) <= 4;
        };
        for (int y = 0; y < image.getHeight() - side; ++y)
            for (int x = 0; x < side; ++x)
                if (! near (image.getPixelAt (x, y), image.getPixelAt (image.getWidth() - side + x, y)))
                    return "no right side panel" + at (image.getWidth() - side + x, y);
        return {};
    }

    /** Opens the editor in a real window, resizes it there (a hosted view follows the
        host's size only once it is attached to the window), lets it paint, and reads the
        window back from the X server. */
    void takeScreenshots (juce::AudioPluginInstance& instance, const juce::File& dir)
    {
        dir.createDirectory();
        const std::pair<int, int> sizes[] = { { 1028, 730 }, { 452, 150 }, { 1233, 1092 } };

        for (const auto& [width, height] : sizes)
        {
            std::unique_ptr<juce::AudioProcessorEditor> editor (instance.createEditorIfNeeded());
            expect (editor != nullptr, "the module has an editor");
            if (editor == nullptr)
                return;

            BackdropWindow window;
            window.addAndMakeVisible (editor.get());
            window.setSize (editor->getWidth(), editor->getHeight());
            window.addToDesktop (juce::ComponentPeer::windowAppearsOnTaskbar);
            window.setTopLeftPosition (0, 0);
            window.setVisible (true);
            juce::MessageManager::getInstance()->runDispatchLoopUntil (500);

            editor->setSize (width, height);
            window.setSize (editor->getWidth(), editor->getHeight());
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1500);

            const auto file = dir.getChildFile (description.pluginFormatName + "-" + juce::String (width) + "x"
                                                + juce::String (height) + ".png");
            file.deleteFile();

            auto* peer = window.getPeer();
            const auto windowId = peer != nullptr ? juce::String ((juce::pointer_sized_uint) peer->getNativeHandle()) : juce::String();
            juce::ChildProcess import;
            const bool started = windowId.isNotEmpty()
                                 && import.start (juce::StringArray { "import", "-window", windowId, file.getFullPathName() });
            if (started)
                import.waitForProcessToFinish (20000);

            const auto image = juce::ImageFileFormat::loadFrom (file);
            bool varied = false;
            if (image.isValid())
            {
                const auto first = image.getPixelAt (0, 0);
                for (int y = 0; y < image.getHeight() && ! varied; y += 3)
                    for (int x = 0; x < image.getWidth() && ! varied; x += 3)
                        varied = image.getPixelAt (x, y) != first;
            }
            const auto gap = image.isValid() ? whereEditorLeavesWindow (image) : juce::String();

            std::cout << "  Screenshot " << width << " x " << height << ": image " << (image.isValid() ? juce::String (image.getWidth()) + " x " + juce::String (image.getHeight()) : juce::String ("MISSING"))
                      << (varied ? "" : ", SINGLE COLOUR") << (gap.isEmpty() ? "" : ", EDITOR DOES NOT FILL THE WINDOW: " + gap)
                      << " -> " << file.getFileName() << std::endl;
            expect (image.isValid() && image.getWidth() == width && image.getHeight() == height, "screenshot at the asked size");
            expect (varied, "screenshot is not a single colour");
            expect (gap.isEmpty(), "the editor fills the window at the asked size");

            window.removeChildComponent (editor.get());
            editor.reset();
            window.removeFromDesktop();
            juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
        }
    }

    void runWithSimulator()
    {
        const juce::File log (juce::SystemStats::getEnvironmentVariable ("VOXLET_SIMULATOR_LOG", {}));
        expect (log.getFullPathName().isNotEmpty() && juce::SystemStats::getEnvironmentVariable ("VOXLET_SIMULATOR", {}).isNotEmpty(),
                "VOXLET_SIMULATOR and VOXLET_SIMULATOR_LOG are set");
        if (failures > 0)
            return;

        // The first instance writes the settings file; the second finds the clock on.
        writeSimulatorPortsFile();
        {
            juce::String error;
            auto first = formatManager.createPluginInstance (description, 48000.0, 512, error);
            expect (first != nullptr, "instance for the settings file");
        }
        // Hosts may finish deleting an instance later; its settings save must not
        // overwrite the edit below.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (500);
        expect (turnClockOutputOn(), "clock output switched on in the settings file");
        log.deleteFile();

        juce::String error;
        auto instance = formatManager.createPluginInstance (description, 48000.0, 512, error);
        expect (instance != nullptr, "instance with the simulated instrument");
        if (instance == nullptr)
            return;

        TestPlayHead playHead;
        instance->setPlayHead (&playHead);
        instance->enableAllBuses();
        instance->prepareToPlay (48000.0, 512);
        juce::AudioBuffer<float> buffer (juce::jmax (2, instance->getTotalNumOutputChannels()), 512);
        juce::MidiBuffer midi;

        // Blocks come in real time, as from a host, so timed messages keep their order:
        // each block starts no earlier than the end of the one before it.
        const auto blockMs = 512.0 * 1000.0 / 48000.0;
        auto nextBlockMs = juce::Time::getMillisecondCounterHiRes();
        auto runBlocks = [&] (int count)
        {
            for (int i = 0; i < count; ++i)
            {
                const auto wait = nextBlockMs - juce::Time::getMillisecondCounterHiRes();
                if (wait > 0.0)
                    juce::Thread::sleep ((int) std::ceil (wait));
                nextBlockMs = juce::jmax (nextBlockMs, juce::Time::getMillisecondCounterHiRes()) + blockMs;

                buffer.clear();
                midi.clear();
                instance->processBlock (buffer, midi);
                playHead.advance (512, 48000.0);
            }
        };

        // Level Ch.5 to +6 dB: position 74, range -96..24.
        auto* level = instance->getParameters()[74];
        level->setValueNotifyingHost ((6.0f + 96.0f) / 120.0f);
        runBlocks (2);

        playHead.playing = true;
        runBlocks (40);
        playHead.playing = false;
        runBlocks (3);
        instance->releaseResources();

        juce::StringArray lines;
        auto lastStopIn = [] (const juce::StringArray& l)
        {
            for (int i = l.size(); --i >= 0;)
                if (l[i] == "FC")
                    return i;
            return -1;
        };
        for (int tries = 0; tries < 100; ++tries)
        {
            lines.clear();
            lines.addLines (log.loadFileAsString());
            lines.removeEmptyStrings();
            // The transport's stop is the last one: a first block may send a stop of its own.
            const auto lastStop = lastStopIn (lines);
            if (lastStop >= 0 && lastStop < lines.size() - 1)
                break;
            juce::Thread::sleep (20);
        }
        instance.reset();

        const juce::StringArray levelBlock { "B4 6E 01", "B4 6F 00", "B4 70 01", "B4 71 00", "B4 72 14", "B4 76 40", "B4 77 06" };
        const auto blockAt = lines.indexOf (levelBlock[0]);
        bool blockFound = blockAt >= 0;
        for (int i = 0; blockFound && i < levelBlock.size(); ++i)
            blockFound = lines[blockAt + i] == levelBlock[i];

        const auto stopAt = lastStopIn (lines);
        std::cout << "  Simulator log: " << lines.size() << " messages; level block "
                  << (blockFound ? "found" : "MISSING") << ", clock " << (lines.contains ("F8") ? "found" : "MISSING")
                  << ", stop " << (stopAt >= 0 ? "found" : "MISSING") << ", song position after it "
                  << (stopAt >= 0 && lines[stopAt + 1].startsWith ("F2") ? "found" : "MISSING") << std::endl;
        expect (blockFound, "the level change reached the instrument as its seven-controller block");
        expect (lines.contains ("F8"), "MIDI clock while the transport plays");
        expect (stopAt >= 0 && lines[stopAt + 1].startsWith ("F2"), "stop and song position when the transport stops");
        expect (! lines.contains ("FA"), "no start message");
    }

    juce::AudioPluginFormatManager& formatManager;
    juce::String modulePath;
    juce::PluginDescription description;
    bool described = false;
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
            std::cout << "usage: voxlet-testhost [--process] [--devices] [--screenshot DIR] [--gui-scenarios DIR] [--simulator-run] [--footprint N] [--first-open] [--short-lives] <module> [<module> ...]" << std::endl;
            setApplicationReturnValue (2);
            quit();
            return;
        }

        if (options.devices)
            printMidiDevices();

        juce::AudioPluginFormatManager formats;
        formats.addDefaultFormats();

        bool allPassed = true;
        std::optional<juce::PluginDescription> vst3, vst2;
        for (const auto& module : options.modules)
        {
            ModuleCheck check (formats, module);
            allPassed = check.run (options) && allPassed;
            if (auto found = check.getDescription())
                (found->pluginFormatName == "VST3" ? vst3 : vst2) = found;
        }

        if (options.simulatorRun)
        {
            const juce::File log (juce::SystemStats::getEnvironmentVariable ("VOXLET_SIMULATOR_LOG", {}));
            if (vst3 && vst2)
                allPassed = HostProgramCheck (formats, log).run (*vst3, *vst2) == 0 && allPassed;
        }

        setApplicationReturnValue (allPassed ? 0 : 1);
        quit();
    }

    void shutdown() override {}

private:
    /** The MIDI devices the plug-in lists: the machine's, plus the simulated instrument
        while VOXLET_SIMULATOR is set. */
    static void printMidiDevices()
    {
        auto print = [] (const char* what, juce::Array<juce::MidiDeviceInfo> devices)
        {
            juce::StringArray names;
            for (const auto& d : devices)
                names.add (d.name);
            if (juce::SystemStats::getEnvironmentVariable ("VOXLET_SIMULATOR", {}).isNotEmpty())
                names.add ("ZQ 6 Simulator");
            std::cout << what << ": " << (names.isEmpty() ? juce::String ("none") : names.joinIntoString (", ")) << std::endl;
        };

        print ("MIDI inputs", juce::MidiInput::getAvailableDevices());
        print ("MIDI outputs", juce::MidiOutput::getAvailableDevices());
    }
};

START_JUCE_APPLICATION (TestHostApplication)
