#include "GuiScenarioRunner.h"
#include "HostMeasure.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <dlfcn.h>
#include <map>
#include <iostream>
#include <mutex>
#include <thread>

using HostMeasure::pump;

namespace
{
Display* asDisplay (void* d) { return static_cast<Display*> (d); }

juce::File settingsFolderForRun()
{
    const auto appData = juce::SystemStats::getEnvironmentVariable ("VOXLET_APPDATA_DIR", {});
    const auto base = appData.isNotEmpty() ? juce::File (appData)
                                           : juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    return base.getParentDirectory().getChildFile ("Voxlet ZQ 6");
}

void writePortsFile (const juce::String& input, const juce::String& output)
{
    juce::MemoryOutputStream out;
    out << input;
    out.writeByte (0x0F);
    out << output;
    out.writeByte (0x10);
    out << "NONE";
    out.writeByte (0x11);
    settingsFolderForRun().createDirectory();
    settingsFolderForRun().getChildFile ("zq6ports.dat").replaceWithData (out.getData(), out.getDataSize());
}

/** The host's window, in a colour the editor never uses. */
struct HostWindow : public juce::Component
{
    HostWindow() { setOpaque (true); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xffff00ff)); }
};

/** Calls processBlock in real time, as a host's audio thread does. */
class AudioThread : public juce::Thread
{
public:
    explicit AudioThread (juce::AudioPluginInstance& p) : juce::Thread ("scenario audio"), plugin (p) {}

    void run() override
    {
        juce::AudioBuffer<float> buffer (juce::jmax (2, plugin.getTotalNumOutputChannels()), 512);
        juce::MidiBuffer midi;
        auto next = juce::Time::getMillisecondCounterHiRes();
        while (! threadShouldExit())
        {
            buffer.clear();
            midi.clear();
            plugin.processBlock (buffer, midi);
            next += 512.0 * 1000.0 / 48000.0;
            const auto wait = next - juce::Time::getMillisecondCounterHiRes();
            if (wait > 0.0)
                juce::Thread::sleep ((int) std::ceil (wait));
            else
                next = juce::Time::getMillisecondCounterHiRes();
        }
    }

private:
    juce::AudioPluginInstance& plugin;
};

/** Every parameter change the plug-in reports to its host, and its change gestures. */
class HostChanges : public juce::AudioProcessorListener
{
public:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        const std::lock_guard<std::mutex> guard (lock);
        changes.push_back ({ index, value });
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        const std::lock_guard<std::mutex> guard (lock);
        gestures.push_back ({ index, true });
    }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        const std::lock_guard<std::mutex> guard (lock);
        gestures.push_back ({ index, false });
    }

    std::vector<std::pair<int, float>> take()
    {
        const std::lock_guard<std::mutex> guard (lock);
        return changes;
    }
    /** Each parameter's gestures since the last clear: begun (true) and ended (false), in order. */
    std::vector<std::pair<int, bool>> takeGestures()
    {
        const std::lock_guard<std::mutex> guard (lock);
        return gestures;
    }
    void clear()
    {
        const std::lock_guard<std::mutex> guard (lock);
        changes.clear();
        gestures.clear();
    }

private:
    std::mutex lock;
    std::vector<std::pair<int, float>> changes;
    std::vector<std::pair<int, bool>> gestures;
};

/** The parameters whose gesture is open after these begins and ends; an end without its
    begin makes the index negative. */
std::map<int, int> openGestures (const std::vector<std::pair<int, bool>>& gestures)
{
    std::map<int, int> open;
    for (const auto& [index, begins] : gestures)
    {
        auto& depth = open[index];
        depth = begins ? depth + 1 : depth - 1;
        if (depth == 0)
            open.erase (index);
    }
    return open;
}

juce::StringArray byteTokens (const juce::String& text)
{
    juce::StringArray tokens;
    tokens.addTokens (text.toUpperCase(), " ", {});
    tokens.removeEmptyStrings();
    return tokens;
}

bool lineStartsWith (const juce::String& line, const juce::StringArray& bytes)
{
    const auto have = byteTokens (line);
    if (have.size() < bytes.size())
        return false;
    for (int i = 0; i < bytes.size(); ++i)
        if (bytes[i] != "XX" && bytes[i] != have[i])
            return false;
    return true;
}
} // namespace

struct GuiScenarioRunner::Session
{
    juce::String name;
    int lineNumber = 0;
    int failures = 0;

    std::unique_ptr<juce::AudioPluginInstance> instance;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::unique_ptr<HostWindow> window;
    std::unique_ptr<AudioThread> audio;
    HostChanges host;

    juce::File log;
    int logMark = 0;
    juce::Image markImage;

    void fail (const juce::String& what)
    {
        ++failures;
        std::cout << "  CHECK FAILED: " << name << ":" << lineNumber << ": " << what << std::endl;
    }

    juce::StringArray logLinesSinceMark() const
    {
        juce::StringArray lines;
        lines.addLines (log.loadFileAsString());
        lines.removeEmptyStrings();
        lines.removeRange (0, logMark);
        return lines;
    }

    juce::Point<int> screenPoint (int x, int y) const
    {
        return editor->getScreenPosition() + juce::Point<int> (x, y);
    }

    juce::AudioProcessorParameter* parameterNamed (const juce::String& parameterName) const
    {
        for (auto* p : instance->getParameters())
            if (p->getName (128) == parameterName)
                return p;
        return nullptr;
    }
};

GuiScenarioRunner::GuiScenarioRunner (juce::AudioPluginFormatManager& formats, const juce::PluginDescription& d,
                                      const juce::File& screenshotDir)
    : formatManager (formats), description (d), screenshots (screenshotDir)
{
    display = XOpenDisplay (nullptr);
}

GuiScenarioRunner::~GuiScenarioRunner()
{
    if (display != nullptr)
        XCloseDisplay (asDisplay (display));
}

int GuiScenarioRunner::runFolder (const juce::File& folder)
{
    auto files = folder.findChildFiles (juce::File::findFiles, false, "*.scenario");
    std::sort (files.begin(), files.end(), [] (const juce::File& a, const juce::File& b) { return a.getFileName() < b.getFileName(); });
    if (files.isEmpty())
    {
        std::cout << "  no scenarios in " << folder.getFullPathName() << std::endl;
        return 1;
    }

    int failures = 0;
    for (const auto& f : files)
        failures += runFile (f);
    return failures;
}

int GuiScenarioRunner::runFile (const juce::File& file)
{
    Session s;
    s.name = file.getFileName();

    if (display == nullptr)
    {
        s.fail ("no X display");
        return s.failures;
    }
    int xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
    if (! XTestQueryExtension (asDisplay (display), &xtestEvent, &xtestError, &major, &minor))
    {
        s.fail ("the X server has no XTest extension");
        return s.failures;
    }

    s.log = juce::File (juce::SystemStats::getEnvironmentVariable ("VOXLET_SIMULATOR_LOG", {}));
    if (! juce::File::isAbsolutePath (s.log.getFullPathName())
        || juce::SystemStats::getEnvironmentVariable ("VOXLET_SIMULATOR", {}).isEmpty())
    {
        s.fail ("VOXLET_SIMULATOR and an absolute VOXLET_SIMULATOR_LOG must be set");
        return s.failures;
    }

    juce::StringArray lines;
    lines.addLines (file.loadFileAsString());

    // Each scenario starts from empty settings and an empty log; the ports file names
    // the simulated instrument unless the scenario says "ports none".
    settingsFolderForRun().deleteRecursively();
    s.log.deleteFile();
    bool simulatorPorts = true;
    for (const auto& l : lines)
        if (l.trim() == "ports none")
            simulatorPorts = false;
    if (simulatorPorts)
        writePortsFile ("ZQ 6 Simulator", "ZQ 6 Simulator");

    if (openInstance (s))
    {
        // The simulated instrument lives as long as the module: what an earlier scenario
        // gave it is taken away.
        tellSimulator ("reset");

        for (int i = 0; i < lines.size(); ++i)
        {
            s.lineNumber = i + 1;
            const auto line = lines[i].upToFirstOccurrenceOf ("#", false, false).trim();
            if (line.isNotEmpty() && ! runLine (s, line))
                break;
        }
    }

    closeInstance (s);

    std::cout << "  Scenario " << s.name << ": " << (s.failures == 0 ? "OK" : "FAILED") << std::endl;
    return s.failures;
}

bool GuiScenarioRunner::openInstance (Session& s)
{
    juce::String error;
    s.instance = formatManager.createPluginInstance (description, 48000.0, 512, error);
    if (s.instance == nullptr)
    {
        s.fail ("cannot instantiate: " + error);
        return false;
    }

    s.instance->addListener (&s.host);
    s.instance->enableAllBuses();
    s.instance->prepareToPlay (48000.0, 512);
    s.audio = std::make_unique<AudioThread> (*s.instance);
    s.audio->startThread();

    s.editor.reset (s.instance->createEditorIfNeeded());
    if (s.editor == nullptr)
    {
        s.fail ("the module has no editor");
        return false;
    }

    s.window = std::make_unique<HostWindow>();
    s.window->addAndMakeVisible (s.editor.get());
    s.window->setSize (s.editor->getWidth(), s.editor->getHeight());
    s.window->addToDesktop (juce::ComponentPeer::windowAppearsOnTaskbar);
    s.window->setTopLeftPosition (0, 0);
    s.window->setVisible (true);
    pump (500);
    s.editor->setSize (1028, 730);
    s.window->setSize (s.editor->getWidth(), s.editor->getHeight());
    // The About panel that a first opening shows closes by itself after two seconds.
    pump (2600);
    return true;
}

void GuiScenarioRunner::closeInstance (Session& s)
{
    if (s.instance == nullptr)
        return;

    if (s.audio != nullptr)
        s.audio->stopThread (2000);
    s.audio.reset();
    s.instance->removeListener (&s.host);
    if (s.window != nullptr)
    {
        s.window->removeChildComponent (s.editor.get());
        s.editor.reset();
        s.window->removeFromDesktop();
        s.window.reset();
    }
    s.editor.reset();
    s.instance->releaseResources();
    s.instance.reset();
    pump (200);
}

bool GuiScenarioRunner::runLine (Session& s, const juce::String& line)
{
    auto* d = asDisplay (display);
    juce::StringArray args;
    args.addTokens (line, " \t", "\"");
    args.removeEmptyStrings();
    for (auto& a : args)
        a = a.unquoted();
    const auto command = args[0];
    const auto num = [&args] (int i) { return args[i].getIntValue(); };

    // After close-editor only what needs no editor goes on.
    static const juce::StringArray withoutEditor { "wait", "expect-focus", "expect-log", "expect-no-log", "expect-log-count",
                                                   "expect-file", "expect-no-file", "instrument", "reopen" };
    if (s.editor == nullptr && ! withoutEditor.contains (command))
    {
        s.fail ("no editor is open for: " + line);
        return false;
    }

    const auto moveTo = [&] (int x, int y)
    {
        const auto p = s.screenPoint (x, y);
        XTestFakeMotionEvent (d, -1, p.x, p.y, CurrentTime);
        XFlush (d);
        pump (40);
    };
    const auto button = [&] (unsigned int b, bool down)
    {
        XTestFakeButtonEvent (d, b, down ? True : False, CurrentTime);
        XFlush (d);
        pump (40);
    };

    // A key combination is keysym names joined by '+': "shift+z", "Return", "space".
    const auto keys = [&] (const juce::String& keyNames, bool press, bool release)
    {
        juce::StringArray names;
        names.addTokens (keyNames, "+", {});
        std::vector<KeyCode> codes;
        for (auto n : names)
        {
            if (n.equalsIgnoreCase ("shift")) n = "Shift_L";
            else if (n.equalsIgnoreCase ("ctrl")) n = "Control_L";
            else if (n.equalsIgnoreCase ("alt")) n = "Alt_L";
            const auto sym = XStringToKeysym (n.toRawUTF8());
            const KeyCode code = sym != NoSymbol ? XKeysymToKeycode (d, sym) : KeyCode (0);
            if (code == 0)
            {
                s.fail ("unknown key " + n);
                return false;
            }
            codes.push_back (code);
        }
        if (press)
            for (auto c : codes)
            {
                XTestFakeKeyEvent (d, c, True, CurrentTime);
                XFlush (d);
                pump (30);
            }
        if (release)
            for (auto it = codes.rbegin(); it != codes.rend(); ++it)
            {
                XTestFakeKeyEvent (d, *it, False, CurrentTime);
                XFlush (d);
                pump (30);
            }
        return true;
    };

    // The window as the X server shows it, in editor coordinates.
    const auto capture = [&]
    {
        const auto origin = s.screenPoint (0, 0);
        const int w = s.editor->getWidth(), h = s.editor->getHeight();
        juce::Image image (juce::Image::RGB, w, h, true);
        if (auto* x = XGetImage (d, DefaultRootWindow (d), origin.x, origin.y, (unsigned) w, (unsigned) h, AllPlanes, ZPixmap))
        {
            juce::Image::BitmapData out (image, juce::Image::BitmapData::writeOnly);
            for (int y = 0; y < h; ++y)
                for (int px = 0; px < w; ++px)
                {
                    const auto v = XGetPixel (x, px, y);
                    out.setPixelColour (px, y, juce::Colour ((juce::uint8) ((v >> 16) & 0xff), (juce::uint8) ((v >> 8) & 0xff), (juce::uint8) (v & 0xff)));
                }
            XDestroyImage (x);
        }
        return image;
    };
    // The pixels of the area that differ between two pictures: how many, and the
    // rectangle that holds them.
    struct Difference
    {
        int64_t pixels = 0;
        juce::Rectangle<int> where;
    };
    const auto differenceIn = [] (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> r)
    {
        r = r.getIntersection (a.getBounds()).getIntersection (b.getBounds());
        Difference found;
        for (int y = r.getY(); y < r.getBottom(); ++y)
            for (int x = r.getX(); x < r.getRight(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    found.where = found.pixels++ == 0 ? juce::Rectangle<int> (x, y, 1, 1) : found.where.getUnion ({ x, y, 1, 1 });
        return found;
    };
    // More than `percent` per cent of the area's pixels differ (0: any pixel).
    const auto regionDiffers = [&] (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> r, double percent = 0.0)
    {
        r = r.getIntersection (a.getBounds()).getIntersection (b.getBounds());
        const auto allowed = (int64_t) (percent / 100.0 * (double) r.getWidth() * (double) r.getHeight());
        return differenceIn (a, b, r).pixels > allowed;
    };

    // Keeps the mark's and the window's picture of a failed comparison beside the shots.
    const auto keepPictures = [&] (const juce::Image& now)
    {
        screenshots.createDirectory();
        const auto stem = s.name.upToLastOccurrenceOf (".", false, false) + "-line" + juce::String (s.lineNumber);
        for (const auto& [suffix, image] : { std::pair<const char*, juce::Image> { "-mark", s.markImage }, { "-now", now } })
        {
            const auto file = screenshots.getChildFile (stem + suffix + ".png");
            file.deleteFile();
            juce::FileOutputStream out (file);
            if (out.openedOk())
                juce::PNGImageFormat().writeImageToStream (image, out);
        }
    };

    // Waits for a condition while the message loop runs.
    const auto waitFor = [] (int ms, const std::function<bool()>& condition)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) ms;
        while (! condition())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;
            pump (20);
        }
        return true;
    };

    // The window's picture once it has stopped changing: two captures a little apart are
    // alike (a busy machine may still be drawing what the last action asked for). After
    // the limit, the last capture.
    const auto settledCapture = [&] (int ms)
    {
        auto last = capture();
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) ms;
        while (juce::Time::getMillisecondCounter() < end)
        {
            pump (100);
            auto now = capture();
            if (! regionDiffers (last, now, now.getBounds()))
                return now;
            last = now;
        }
        return last;
    };

    if (command == "wait" && args.size() == 2)
        pump (num (1));
    else if (command == "size" && args.size() == 3)
    {
        s.editor->setSize (num (1), num (2));
        s.window->setSize (s.editor->getWidth(), s.editor->getHeight());
        pump (800);
    }
    else if (command == "ports")
        ; // read before the instance was made
    else if ((command == "click" || command == "rclick") && args.size() == 3)
    {
        const unsigned b = command == "click" ? 1 : 3;
        moveTo (num (1), num (2));
        button (b, true);
        button (b, false);
        pump (150);
    }
    else if (command == "dclick" && args.size() == 3)
    {
        // A double click as a hand makes it: presses about 200 ms apart on the X server's
        // clock, well within the system's double-click interval (400 ms), the second a pixel
        // off the first. A thread of its own sends them, so an editor kept busy (a
        // sanitizer build on a loaded machine) handles them late but cannot spread them apart.
        const auto first = s.screenPoint (num (1), num (2));
        std::atomic<bool> sent { false }, opened { false };
        std::thread hand ([first, &sent, &opened]
        {
            if (auto* own = XOpenDisplay (nullptr))
            {
                opened = true;
                const auto step = [own] (int ms)
                {
                    XFlush (own);
                    std::this_thread::sleep_for (std::chrono::milliseconds (ms));
                };
                for (const auto p : { first, first + juce::Point<int> (1, 0) })
                {
                    XTestFakeMotionEvent (own, -1, p.x, p.y, CurrentTime);
                    step (20);
                    XTestFakeButtonEvent (own, 1, True, CurrentTime);
                    step (40);
                    XTestFakeButtonEvent (own, 1, False, CurrentTime);
                    step (p == first ? 120 : 0);
                }
                XSync (own, False);
                XCloseDisplay (own);
            }
            sent = true;
        });
        while (! sent)
            pump (10);
        hand.join();
        if (! opened)
            s.fail ("no X display for the double click");
        pump (150);
    }
    else if (command == "stall" && (args.size() == 2 || args.size() == 3))
    {
        // stall MS [AT]: the message thread, the editor's too, is kept busy for MS ms, as
        // a host's work or a loaded machine keeps it. With AT, a click where the pointer
        // rests is made AT ms into it, by a hand of its own: it waits in the queue.
        const auto at = args.size() == 3 ? num (2) : -1;
        std::atomic<bool> opened { at < 0 };
        std::thread hand ([at, &opened]
        {
            if (at < 0)
                return;
            if (auto* own = XOpenDisplay (nullptr))
            {
                opened = true;
                std::this_thread::sleep_for (std::chrono::milliseconds (at));
                XTestFakeButtonEvent (own, 1, True, CurrentTime);
                XFlush (own);
                std::this_thread::sleep_for (std::chrono::milliseconds (40));
                XTestFakeButtonEvent (own, 1, False, CurrentTime);
                XSync (own, False);
                XCloseDisplay (own);
            }
        });
        std::this_thread::sleep_for (std::chrono::milliseconds (num (1)));
        hand.join();
        if (! opened)
            s.fail ("no X display for the click");
        pump (150);
    }
    else if (command == "drag" && (args.size() == 5 || args.size() == 6))
    {
        const int steps = args.size() == 6 ? juce::jmax (1, num (5)) : 10;
        moveTo (num (1), num (2));
        button (1, true);
        for (int i = 1; i <= steps; ++i)
            moveTo (num (1) + (num (3) - num (1)) * i / steps, num (2) + (num (4) - num (2)) * i / steps);
        button (1, false);
        pump (150);
    }
    else if (command == "press" && args.size() == 3)
    {
        moveTo (num (1), num (2));
        button (1, true);
    }
    else if (command == "move" && args.size() == 3)
    {
        moveTo (num (1), num (2));
        pump (150);
    }
    else if (command == "release" && args.size() == 3)
    {
        moveTo (num (1), num (2));
        button (1, false);
        pump (150);
    }
    else if (command == "wheel" && args.size() == 4)
    {
        moveTo (num (1), num (2));
        const unsigned b = num (3) > 0 ? 4 : 5;
        for (int i = 0; i < std::abs (num (3)); ++i)
        {
            button (b, true);
            button (b, false);
        }
        pump (150);
    }
    else if ((command == "key" || command == "keydown" || command == "keyup") && args.size() == 2)
    {
        if (! keys (args[1], command != "keyup", command != "keydown"))
            return false;
        pump (100);
    }
    else if (command == "type" && args.size() >= 2)
    {
        const auto text = line.fromFirstOccurrenceOf ("type", false, false).trim().unquoted();
        for (auto c : text)
        {
            juce::String keyNames = c == ' ' ? juce::String ("space") : juce::String::charToString (juce::CharacterFunctions::toLowerCase (c));
            if (juce::CharacterFunctions::isUpperCase (c))
                keyNames = "shift+" + keyNames;
            if (! keys (keyNames, true, true))
                return false;
        }
        pump (100);
    }
    else if (command == "mark")
    {
        pump (100);
        juce::StringArray all;
        all.addLines (s.log.loadFileAsString());
        all.removeEmptyStrings();
        s.logMark = all.size();
        s.host.clear();
        s.markImage = settledCapture (2000);
    }
    else if (command == "expect-log" && args.size() >= 2)
    {
        // Consecutive log lines since the mark, each starting with its bytes ("xx" is any byte).
        juce::StringArray wanted;
        wanted.addTokens (line.fromFirstOccurrenceOf ("expect-log", false, false), "|", {});
        juce::Array<juce::StringArray> sequence;
        for (const auto& w : wanted)
            sequence.add (byteTokens (w));
        const auto found = waitFor (3000, [&]
        {
            const auto logLines = s.logLinesSinceMark();
            for (int start = 0; start + sequence.size() <= logLines.size(); ++start)
            {
                bool all = true;
                for (int k = 0; k < sequence.size() && all; ++k)
                    all = lineStartsWith (logLines[start + k], sequence.getReference (k));
                if (all)
                    return true;
            }
            return false;
        });
        if (! found)
        {
            const auto logLines = s.logLinesSinceMark();
            s.fail ("the instrument did not receive: " + wanted.joinIntoString (" | ").trim() + " (" + juce::String (logLines.size())
                    + " messages since the mark" + (logLines.isEmpty() ? juce::String() : ", last: " + logLines[logLines.size() - 1]) + ")");
        }
    }
    else if (command == "expect-no-log" && args.size() >= 2)
    {
        pump (500);
        const auto bytes = byteTokens (line.fromFirstOccurrenceOf ("expect-no-log", false, false));
        for (const auto& l : s.logLinesSinceMark())
            if (lineStartsWith (l, bytes))
            {
                s.fail ("the instrument received " + l);
                break;
            }
    }
    else if (command == "expect-log-count" && args.size() >= 3)
    {
        // expect-log-count N BYTES: exactly N messages since the mark start with the bytes.
        pump (500);
        const auto bytes = byteTokens (line.fromFirstOccurrenceOf (args[1], false, false));
        int count = 0;
        for (const auto& l : s.logLinesSinceMark())
            count += lineStartsWith (l, bytes) ? 1 : 0;
        if (count != num (1))
            s.fail ("expected " + args[1] + " messages starting with " + bytes.joinIntoString (" ") + ", got " + juce::String (count));
    }
    else if (command == "host-set" && args.size() == 3)
    {
        if (auto* p = s.parameterNamed (args[1]))
            p->setValue (args[2].getFloatValue());
        else
            s.fail ("no parameter named " + args[1]);
        pump (200);
    }
    else if (command == "expect-host" && (args.size() == 2 || args.size() == 3))
    {
        auto* p = s.parameterNamed (args[1]);
        if (p == nullptr)
            s.fail ("no parameter named " + args[1]);
        else if (! waitFor (2000, [&]
                 {
                     for (const auto& [index, value] : s.host.take())
                         if (index == p->getParameterIndex() && (args.size() == 2 || p->getText (value, 128) == args[2]))
                             return true;
                     return false;
                 }))
            s.fail ("the host was not told of " + args[1] + (args.size() == 3 ? " = " + args[2] : juce::String()));
    }
    else if (command == "expect-gesture-open" && args.size() == 2)
    {
        // The host counts the parameter as held by the player now.
        auto* p = s.parameterNamed (args[1]);
        if (p == nullptr)
            s.fail ("no parameter named " + args[1]);
        else if (openGestures (s.host.takeGestures()).count (p->getParameterIndex()) == 0)
            s.fail ("no change gesture of " + args[1] + " is open");
    }
    else if (command == "expect-gestures-ended")
    {
        // Gestures began since the mark, and every one has ended (an edit's end: its
        // release, or a short rest after the wheel, keys or the instrument).
        if (s.host.takeGestures().empty())
            s.fail ("no change gesture began since the mark");
        else if (! waitFor (2000, [&] { return openGestures (s.host.takeGestures()).empty(); }))
        {
            juce::StringArray open;
            for (const auto& [index, depth] : openGestures (s.host.takeGestures()))
                open.add (s.instance->getParameters()[index]->getName (64) + (depth < 0 ? " (ended, never begun)" : ""));
            s.fail ("change gestures still open: " + open.joinIntoString (", "));
        }
    }
    else if ((command == "expect-changed" || command == "expect-unchanged") && (args.size() == 5 || args.size() == 6))
    {
        // An optional sixth argument: the per cent of the area's pixels that may differ
        // and still count as unchanged (a repaint's anti-aliasing where clip edges fell).
        const juce::Rectangle<int> r (num (1), num (2), num (3), num (4));
        const auto percent = args.size() == 6 ? args[5].getDoubleValue() : 0.0;
        if (! s.markImage.isValid())
            s.fail ("no mark to compare with");
        else if (command == "expect-changed")
        {
            if (! waitFor (2000, [&] { return regionDiffers (s.markImage, capture(), r, percent); }))
                s.fail ("the window did not change in " + r.toString());
        }
        else
        {
            // A change must last: the area may still be drawn back on a busy machine.
            pump (300);
            if (! waitFor (3000, [&] { return ! regionDiffers (s.markImage, capture(), r, percent); }))
            {
                const auto now = capture();
                keepPictures (now);
                const auto difference = differenceIn (s.markImage, now, r);
                s.fail ("the window changed in " + r.toString() + ": " + juce::String (difference.pixels)
                        + " pixels differ, within " + difference.where.toString());
            }
        }
    }
    else if ((command == "expect-blank" || command == "expect-not-blank") && args.size() == 5)
    {
        // expect-blank: the area is one flat colour (nothing is drawn there); expect-not-blank:
        // something is.
        const juce::Rectangle<int> r (num (1), num (2), num (3), num (4));
        const auto isBlank = [&]
        {
            const auto image = capture();
            const auto area = r.getIntersection (image.getBounds());
            if (area.isEmpty())
                return true;
            const auto first = image.getPixelAt (area.getX(), area.getY());
            for (int y = area.getY(); y < area.getBottom(); ++y)
                for (int x = area.getX(); x < area.getRight(); ++x)
                    if (image.getPixelAt (x, y) != first)
                        return false;
            return true;
        };
        const bool wantBlank = command == "expect-blank";
        if (! waitFor (2000, [&] { return isBlank() == wantBlank; }))
            s.fail (r.toString() + (wantBlank ? " is not blank" : " is blank"));
    }
    else if (command == "editor" && args.size() >= 2)
    {
        // editor COMMAND: the open editor carries out a command that no control of it
        // reaches ("vpt CHANNEL" opens a channel's controller map page); the module takes
        // it through its test-host hook.
        if (! tellEditor (line.fromFirstOccurrenceOf ("editor", false, false).trim()))
            s.fail ("the editor did not take: " + line);
        pump (300);
    }
    else if (command == "shot" && args.size() == 2)
    {
        screenshots.createDirectory();
        const auto image = capture();
        juce::FileOutputStream out (screenshots.getChildFile (args[1] + ".png"));
        if (out.openedOk())
        {
            out.setPosition (0);
            out.truncate();
            juce::PNGImageFormat().writeImageToStream (image, out);
        }
    }
    else if ((command == "expect-file" || command == "expect-no-file") && args.size() == 3)
    {
        // expect-file NAME TEXT: a file of the settings folder holds the text (its
        // UTF-8 bytes, so binary files can be checked too); expect-no-file: it does not.
        const auto f = settingsFolderForRun().getChildFile (args[1]);
        const auto holdsText = [&]
        {
            juce::MemoryBlock data;
            if (! f.loadFileAsData (data))
                return false;
            const auto* text = args[2].toRawUTF8();
            const auto textSize = std::strlen (text);
            const auto* begin = static_cast<const char*> (data.getData());
            const auto* end = begin + data.getSize();
            return textSize > 0 && std::search (begin, end, text, text + textSize) != end;
        };
        if (command == "expect-file")
        {
            if (! waitFor (2000, holdsText))
                s.fail (args[1] + " does not hold \"" + args[2] + "\"");
        }
        else
        {
            pump (500);
            if (holdsText())
                s.fail (args[1] + " holds \"" + args[2] + "\"");
        }
    }
    else if (command == "close-editor" && args.size() == 1)
    {
        // close-editor: the host closes the plug-in's editor and keeps its own window and
        // the instance; only the checks that need no editor can follow.
        if (s.window != nullptr)
            s.window->removeChildComponent (s.editor.get());
        s.editor.reset();
        pump (300);
    }
    else if (command == "expect-focus" && args.size() == 2 && args[1] == "host")
    {
        // expect-focus host: the X server's keyboard focus is on the host's window or a
        // window inside it, not on the screen's root or a window of no one's.
        const auto host = s.window != nullptr ? (Window) (juce::pointer_sized_uint) s.window->getWindowHandle() : (Window) 0;
        const auto focusWindow = [d]
        {
            Window focus = 0;
            int revert = 0;
            XGetInputFocus (d, &focus, &revert);
            return focus;
        };
        const auto focusInHost = [&]
        {
            auto focus = focusWindow();
            for (int depth = 0; focus != None && focus != PointerRoot && depth < 64; ++depth)
            {
                if (focus == host)
                    return true;
                Window root = 0, parent = 0, *children = nullptr;
                unsigned int count = 0;
                if (! XQueryTree (d, focus, &root, &parent, &children, &count))
                    return false;
                if (children != nullptr)
                    XFree (children);
                if (parent == root || parent == None)
                    return false;
                focus = parent;
            }
            return false;
        };
        if (host == 0 || ! waitFor (2000, focusInHost))
        {
            const auto focus = focusWindow();
            s.fail ("the keyboard focus is not in the host's window (0x" + juce::String::toHexString ((juce::int64) host)
                    + ") but on 0x" + juce::String::toHexString ((juce::int64) focus)
                    + (focus == DefaultRootWindow (d) ? " (the screen's root)" : juce::String()));
        }
    }
    else if (command == "reopen" && args.size() == 1)
    {
        // reopen: the instance is closed (writing what it keeps at its end) and a new
        // one opens in a new window, on the same settings folder and instrument.
        closeInstance (s);
        s.host.clear();
        if (! openInstance (s))
            return false;
        pump (100);
        s.markImage = capture();
    }
    else if (command == "instrument" && args.size() >= 2)
    {
        // instrument COMMAND: prepares the simulated instrument ("objects TYPE FROM TO",
        // "nack TYPE ID"); the module takes it through its test-host hook.
        if (! tellSimulator (line.fromFirstOccurrenceOf ("instrument", false, false).trim()))
            s.fail ("the simulated instrument did not take: " + line);
    }
    else if (command == "file-answer" && args.size() == 2)
    {
        // file-answer NAME: the next file dialog of the plug-in is answered with that file
        // of the settings folder ("cancel" cancels it). Dialogs are modal, so X input
        // cannot answer them; the module's test-host hook takes the answer instead.
        const auto answer = args[1] == "cancel" ? juce::String() : settingsFolderForRun().getChildFile (args[1]).getFullPathName();
        if (! answerFileDialog (answer))
            s.fail ("the module has no file dialog hook");
    }
    else
    {
        s.fail ("cannot read: " + line);
        return false;
    }
    return true;
}

void* GuiScenarioRunner::findModuleHook (const char* name) const
{
    // The module is loaded already: its shared object is found, not loaded again.
    const juce::File moduleFile (description.fileOrIdentifier);
    auto objects = moduleFile.isDirectory() ? moduleFile.findChildFiles (juce::File::findFiles, true, "*.so")
                                            : juce::Array<juce::File> { moduleFile };
    for (const auto& object : objects)
    {
        if (auto* handle = dlopen (object.getFullPathName().toRawUTF8(), RTLD_LAZY | RTLD_NOLOAD))
        {
            auto* hook = dlsym (handle, name);
            // The host keeps the module loaded, so the address outlives this handle.
            dlclose (handle);
            if (hook != nullptr)
                return hook;
        }
    }
    return nullptr;
}

bool GuiScenarioRunner::answerFileDialog (const juce::String& path) const
{
    using Hook = void (*) (const char*);
    const auto hook = reinterpret_cast<Hook> (findModuleHook ("voxletTestHostAnswerFileDialog"));
    if (hook == nullptr)
        return false;
    hook (path.toRawUTF8());
    return true;
}

bool GuiScenarioRunner::tellEditor (const juce::String& command) const
{
    using Hook = int (*) (const char*);
    const auto hook = reinterpret_cast<Hook> (findModuleHook ("voxletTestHostEditor"));
    return hook != nullptr && hook (command.toRawUTF8()) != 0;
}

bool GuiScenarioRunner::tellSimulator (const juce::String& command) const
{
    using Hook = int (*) (const char*);
    const auto hook = reinterpret_cast<Hook> (findModuleHook ("voxletTestHostSimulator"));
    return hook != nullptr && hook (command.toRawUTF8()) != 0;
}
