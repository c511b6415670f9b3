// voxlet_footprint: what the plug-in costs in a host process, beside references measured
// in the same run. The editor is opened in a real window (a display is needed: Xvfb),
// the first time before anything else of the skin is decoded, so that its first open is
// the first of the process.
//
//   voxlet_footprint [--idle-seconds S] [--rounds N] [--only editor|idle|start|first-load|first-start|first-open]
//
// first-load and first-start time only the first bank load, or the first instance, of
// a fresh process (run each in several processes and compare their medians);
// first-open prints the editor's first opening right after the first instance's start
// and the median reopening of the same process.
//
// Pin it to one core (taskset) and read the ratios, not the absolute times: the machine
// may be shared.
#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_extra/juce_gui_extra.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>
#include <sys/mman.h>
#include <X11/Xlib.h>

#include "core/VoxletAudioProcessor.h"
#include "model/FactoryBanks.h"
#include "model/RN3Class.h"
#include "widgets/SkinData.h"
#include "widgets/SkinImage.h"
#include "testhost/HostMeasure.h"

namespace
{
using HostMeasure::BareContent;
using HostMeasure::HostWindow;
using HostMeasure::idleCpuPercent;
using HostMeasure::median;
using HostMeasure::pump;

constexpr int bankTypes[] = { ObjectType::programs, ObjectType::multis, ObjectType::fxChains };

double nowMs()
{
    return juce::Time::highResolutionTicksToSeconds (juce::Time::getHighResolutionTicks()) * 1000.0;
}

/** Runs the message loop until every skin image the plug-in decodes in the background
    is decoded; the time it took. */
double waitForSkin()
{
    const auto start = nowMs();
    auto allDecoded = []
    {
        if (! SkinImage::isDecoded ("composed mixer background"))
            return false;
        for (int i = 0; i < SkinData::count(); ++i)
        {
            const juce::String name (SkinData::nameAt (i));
            if (! name.startsWith ("font") && ! name.containsChar ('.') && ! SkinImage::isDecoded (name.toRawUTF8()))
                return false;
        }
        return true;
    };
    while (! allDecoded() && nowMs() - start < 60000.0)
        pump (5);
    return nowMs() - start;
}

/** Time from asking the processor for its editor to the window painted on the screen. */
double openEditor (juce::AudioProcessor& processor, std::unique_ptr<juce::AudioProcessorEditor>& editor,
                   std::unique_ptr<HostWindow>& window)
{
    const auto start = nowMs();
    editor.reset (processor.createEditorIfNeeded());
    window = std::make_unique<HostWindow> (*editor);
    window->paintNow();
    return nowMs() - start;
}

void closeEditor (std::unique_ptr<juce::AudioProcessorEditor>& editor, std::unique_ptr<HostWindow>& window)
{
    window.reset();
    editor.reset();
}

size_t totalImageBytes()
{
    size_t total = 0;
    for (int type : bankTypes)
        total += FactoryBanks::getImage (type).size;
    return total;
}

double loadBanksOnce()
{
    const auto start = nowMs();
    {
        RN3Class model;
        for (int type : bankTypes)
            model.loadObjectBank (type);
    }
    return nowMs() - start;
}

/** One memcpy of the three factory images into memory never touched before. */
double copyImagesIntoFreshPages()
{
    const auto size = totalImageBytes();
    auto* target = static_cast<char*> (mmap (nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (target == MAP_FAILED)
        return 0.0;

    const auto start = nowMs();
    size_t at = 0;
    for (int type : bankTypes)
    {
        const auto image = FactoryBanks::getImage (type);
        std::memcpy (target + at, image.data, image.size);
        at += image.size;
    }
    const auto took = nowMs() - start;
    munmap (target, size);
    return took;
}

double startProcessor (std::unique_ptr<juce::AudioProcessor>& processor)
{
    const auto start = nowMs();
    processor.reset (createPluginFilter());
    return nowMs() - start;
}

void row (const char* what, double value, const char* unit, const juce::String& note = {})
{
    std::cout << "  " << juce::String (what).paddedRight (' ', 44) << juce::String (value, 2) << " " << unit
              << (note.isEmpty() ? "" : "   " + note) << std::endl;
}

juce::String ratio (double value, double reference)
{
    return reference > 0.0 ? "(" + juce::String (value / reference, 2) + "x)" : juce::String();
}

struct Run
{
    int idleSeconds = 10, rounds = 5;
    std::unique_ptr<juce::AudioProcessor> processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::unique_ptr<HostWindow> window;
    double firstStart = 0.0;

    void editorOpening()
    {
        std::cout << "Editor opening (the first of the process, then reopened):" << std::endl;
        // A host opens the window a while after it made the instance; by then the skin
        // that the instance's start set decoding in the background is decoded.
        const auto skinDecoded = waitForSkin();
        const auto firstOpen = openEditor (*processor, editor, window);
        pump (500);
        closeEditor (editor, window);

        const auto reopen = reopenMedian();
        // The image cache lets go of images nobody holds 5 s after their last use.
        pump (6500);
        const auto laterOpen = openEditor (*processor, editor, window);
        row ("skin decoded in the background after", skinDecoded, "ms");
        row ("first open", firstOpen, "ms", ratio (firstOpen, reopen));
        row ("reopen (median)", reopen, "ms");
        row ("open 6.5 s after the last close", laterOpen, "ms", ratio (laterOpen, reopen));
    }

    /** The first opening right after the instance's start, as a host that opens the
        window when the plug-in is inserted meets it (the skin is then still being
        decoded in the background), and the median reopening of the same process. */
    std::pair<double, double> openingRightAfterStart()
    {
        const auto firstOpen = openEditor (*processor, editor, window);
        pump (500);
        closeEditor (editor, window);
        return { firstOpen, reopenMedian() };
    }

    double reopenMedian()
    {
        std::vector<double> reopens;
        for (int i = 0; i < rounds; ++i)
        {
            pump (300);
            reopens.push_back (openEditor (*processor, editor, window));
            pump (300);
            closeEditor (editor, window);
        }
        return median (reopens);
    }

    void idleCpu()
    {
        std::cout << "Idle CPU, " << idleSeconds << " s each (share of one core):" << std::endl;
        if (editor == nullptr)
            openEditor (*processor, editor, window);
        const auto idleEditor = idleCpuPercent (idleSeconds);
        closeEditor (editor, window);
        const auto idleNoEditor = idleCpuPercent (idleSeconds);
        processor.reset();

        BareContent bare;
        window = std::make_unique<HostWindow> (bare);
        const auto idleBare = idleCpuPercent (idleSeconds);
        window.reset();
        const auto idleLoop = idleCpuPercent (idleSeconds);
        row ("message loop without a window", idleLoop, "%");
        row ("bare JUCE window 1028 x 730 (reference)", idleBare, "%");
        row ("editor open, nothing happening", idleEditor, "%", ratio (idleEditor, idleBare));
        row ("instance without editor", idleNoEditor, "%");
    }

    void instanceStart()
    {
        std::cout << "Instance start (library, without a plug-in wrapper):" << std::endl;
        processor.reset();
        std::vector<double> loads, freshCopies, alone, beside;
        for (int i = 0; i < rounds; ++i)
        {
            loads.push_back (loadBanksOnce());
            freshCopies.push_back (copyImagesIntoFreshPages());
            alone.push_back (startProcessor (processor));
            std::unique_ptr<juce::AudioProcessor> second;
            beside.push_back (startProcessor (second));
            second.reset();
            processor.reset();
        }
        const auto bankLoad = median (loads);
        row ("bank load: three banks, no other model (reference)", bankLoad, "ms");
        row ("memcpy of the images into fresh pages", median (freshCopies), "ms");
        row ("first instance of the process", firstStart, "ms", ratio (firstStart, bankLoad));
        row ("instance start, no other instance", median (alone), "ms", ratio (median (alone), bankLoad));
        row ("instance start, beside another", median (beside), "ms", ratio (median (beside), bankLoad));
    }
};
} // namespace

int main (int argc, char** argv)
{
    Run run;
    juce::String only;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        if (std::strcmp (argv[i], "--idle-seconds") == 0)
            run.idleSeconds = std::max (1, std::atoi (argv[i + 1]));
        else if (std::strcmp (argv[i], "--rounds") == 0)
            run.rounds = std::max (1, std::atoi (argv[i + 1]));
        else if (std::strcmp (argv[i], "--only") == 0)
            only = argv[i + 1];
    }

    // The run never touches the user's own settings folder.
    const auto dir = juce::File::getSpecialLocation (juce::File::tempDirectory)
                         .getNonexistentChildFile ("voxlet-footprint-", {}, false);
    dir.getChildFile ("AppData").createDirectory();
    setenv ("VOXLET_APPDATA_DIR", dir.getChildFile ("AppData").getFullPathName().toRawUTF8(), 1);

    {
        const juce::ScopedJuceInitialiser_GUI juce;
        // JUCE leaves X errors to the host (a window property Xvfb has no atom for).
        XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });

        if (only == "first-load" || only == "first-start")
        {
            std::unique_ptr<juce::AudioProcessor> processor;
            std::cout << (only == "first-load" ? loadBanksOnce() : startProcessor (processor)) << std::endl;
            processor.reset();
            dir.deleteRecursively();
            return 0;
        }

        run.firstStart = startProcessor (run.processor);
        if (only == "first-open")
        {
            const auto [firstOpen, reopen] = run.openingRightAfterStart();
            std::cout << firstOpen << " " << reopen << std::endl;
            run.processor.reset();
            dir.deleteRecursively();
            return 0;
        }
        if (only.isEmpty() || only == "editor")
            run.editorOpening();
        if (only.isEmpty() || only == "idle")
            run.idleCpu();
        if (only.isEmpty() || only == "start")
            run.instanceStart();
    }

    dir.deleteRecursively();
    return 0;
}
