/*
 * Times how long instances of one plug-in take to create and close, and how much private memory
 * the process gains with each, over several rounds. run warms up with a discarded instance, then
 * keeps count instances alive per round and closes them newest first. After the rounds it calls
 * measureIdleEditor, which compares the idle CPU of an open editor, of the instance alone and of a
 * bare window. measureFirstOpen is a separate run that times the editor's first opening against
 * later reopenings. Every instance is created at 48 kHz with 512-sample blocks, and the results
 * are printed as medians.
 */
#include "FootprintRun.h"
#include "HostMeasure.h"

#include <fstream>
#include <iostream>
#include <vector>

using namespace HostMeasure;

namespace
{
double millisecondsSince (double startTicks)
{
    // The start is carried as a double and cast back to ticks, so the difference stays exact for
    // tick counts a double holds.
    return juce::Time::highResolutionTicksToSeconds (juce::Time::getHighResolutionTicks() - (juce::int64) startTicks) * 1000.0;
}

/** Lets the instances' asynchronous work (change messages, timers) run before a reading. */
void settle()
{
    pump (150);
}

juce::String ms (double value) { return juce::String (value, 1) + " ms"; }
// Takes kB, for example 2560 kB prints "2.5 MB".
juce::String mb (double kb) { return juce::String (kb / 1024.0, 1) + " MB"; }
} // namespace

FootprintRun::FootprintRun (juce::AudioPluginFormatManager& formats, const juce::PluginDescription& d)
    : formatManager (formats), description (d)
{
}

int64_t FootprintRun::privateMemoryKb()
{
    // smaps_rollup sums every mapping; private pages are the ones this process alone
    // holds. Its size reads as 0, so it is read line by line.
    std::ifstream in ("/proc/self/smaps_rollup");
    // If the file cannot be opened, the loop reads nothing and the result is 0.
    int64_t total = 0;
    for (std::string line; std::getline (in, line);)
        if (line.rfind ("Private_Clean:", 0) == 0 || line.rfind ("Private_Dirty:", 0) == 0)
            total += std::stoll (line.substr (line.find (':') + 1));
    return total;
}

std::unique_ptr<juce::AudioPluginInstance> FootprintRun::create()
{
    juce::String error;
    auto instance = formatManager.createPluginInstance (description, 48000.0, 512, error);
    // The caller gets the null back and stops; only the message is printed here.
    if (instance == nullptr)
        std::cout << "  cannot instantiate: " << error << std::endl;
    return instance;
}

void FootprintRun::measureIdleEditor (int seconds)
{
    auto instance = create();
    if (instance == nullptr)
        return;

    // Lets the instance's start-up work finish, so it does not count as editor idle time.
    pump (2000);
    double idleEditor = 0.0;
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());
        if (editor == nullptr)
            return;
        HostWindow window (*editor);
        // The first window of an instance shows the About panel for a while.
        pump (6000);
        // Leaving this block destroys the window first, since it was declared last, and then the
        // editor.
        idleEditor = idleCpuPercent (seconds);
    }
    const auto idleInstance = idleCpuPercent (seconds);
    // Destroyed before the bare window is measured, so its timers do not add to the reference.
    instance.reset();

    BareContent bare;
    double idleBare = 0.0;
    {
        HostWindow window (bare);
        idleBare = idleCpuPercent (seconds);
    }

    // The ratio is 0 when the bare reading is 0, for example 0.40 % against 0.10 % prints 4.00x.
    std::cout << "  Idle CPU, " << seconds << " s each (share of one core):" << std::endl
              << "    bare JUCE window 1028 x 730:   " << juce::String (idleBare, 2) << " %" << std::endl
              << "    editor open, nothing happening: " << juce::String (idleEditor, 2) << " % ("
              << juce::String (idleBare > 0.0 ? idleEditor / idleBare : 0.0, 2) << "x)" << std::endl
              << "    instance, editor closed:       " << juce::String (idleInstance, 2) << " %" << std::endl;
}

bool FootprintRun::measureFirstOpen (int reopenings)
{
    auto instance = create();
    if (instance == nullptr)
        return false;

    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::unique_ptr<HostWindow> window;
    // Times creation, the window and one forced paint; returns -1 when there is no editor.
    auto open = [&]
    {
        const auto start = (double) juce::Time::getHighResolutionTicks();
        editor.reset (instance->createEditorIfNeeded());
        if (editor == nullptr)
            return -1.0;
        window = std::make_unique<HostWindow> (*editor);
        window->paintNow();
        return millisecondsSince (start);
    };
    auto close = [&]
    {
        window.reset();
        editor.reset();
    };

    // No pump before this call, so the first open meets the instance's fresh start.
    const auto first = open();
    if (first < 0.0)
        return false;
    pump (500);
    close();

    std::vector<double> reopens;
    for (int i = 0; i < reopenings; ++i)
    {
        pump (300);
        reopens.push_back (open());
        pump (300);
        close();
    }
    // The ratio shows the first open's extra cost, for example 120 ms against a 40 ms median
    // prints 3.00x.
    const auto reopen = median (reopens);
    std::cout << "  Editor of " << description.pluginFormatName << " opened right after the instance's start:" << std::endl
              << "    first open:                    " << ms (first) << " (" << juce::String (reopen > 0.0 ? first / reopen : 0.0, 2)
              << "x)" << std::endl
              << "    reopen (median of " << reopenings << "):         " << ms (reopen) << std::endl;
    return true;
}

bool FootprintRun::run (int count, int rounds, int idleSeconds)
{
    // The module is loaded, and its first instance's one-time costs paid, before anything is timed.
    if (create() == nullptr)
        return false;
    // The warm-up instance is destroyed at the end of its statement, and settle lets its teardown
    // messages run.
    settle();

    std::vector<double> aloneStarts, joiningStarts, closes, extraMemory;
    std::vector<int64_t> memoryByCount;

    for (int round = 0; round < rounds; ++round)
    {
        std::vector<std::unique_ptr<juce::AudioPluginInstance>> instances;
        const auto baseMemory = privateMemoryKb();
        int64_t previous = baseMemory;

        for (int i = 0; i < count; ++i)
        {
            const auto start = (double) juce::Time::getHighResolutionTicks();
            auto instance = create();
            const auto took = millisecondsSince (start);
            if (instance == nullptr)
                return false;

            (i == 0 ? aloneStarts : joiningStarts).push_back (took);
            instances.push_back (std::move (instance));
            settle();
            // The first instance sets the plug-in's skin decoding in the background;
            // on a machine with a free core that runs beside the host, here it is let
            // finish before the next instance is timed on the same core.
            if (i == 0)
                pump (2000);

            // Memory freed by an earlier round stays in the allocator and would be
            // reused: only the first round's growth counts.
            const auto now = privateMemoryKb();
            // For example, with base 100000 kB, then 130000 and 150000, the extra memory is 20000
            // kB and the per-count values are 30000 and 50000.
            if (i > 0 && round == 0)
                extraMemory.push_back ((double) (now - previous));
            if (round == 0)
                memoryByCount.push_back (now - baseMemory);
            previous = now;
        }

        while (! instances.empty())
        {
            const auto start = (double) juce::Time::getHighResolutionTicks();
            // pop_back destroys the newest instance, so each close is timed alone, newest to
            // oldest.
            instances.pop_back();
            closes.push_back (millisecondsSince (start));
        }
        settle();
    }

    // Runs on a fresh instance after every round's instances are gone.
    measureIdleEditor (idleSeconds);

    std::cout << "  Footprint of " << description.pluginFormatName << " instances (" << count << " per round, "
              << rounds << " rounds, medians):" << std::endl
              << "    start, no other instance:      " << ms (median (aloneStarts)) << std::endl
              << "    start, beside the others:      " << ms (median (joiningStarts)) << std::endl
              << "    close:                         " << ms (median (closes)) << std::endl
              << "    private memory per extra one:  " << mb (median (extraMemory)) << std::endl
              << "    private memory above the loaded module, 1 to " << count << " instances (first round):";
    for (auto kb : memoryByCount)
        std::cout << " " << mb ((double) kb);
    std::cout << std::endl;
    return true;
}
