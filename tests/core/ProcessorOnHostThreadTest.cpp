#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

#include "core/VoxletAudioProcessor.h"
#include "support/TestSupport.h"

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
/** What the process writes to its standard error during the scope (where a debug
    build's framework reports a failed assertion). */
class StderrCapture
{
public:
    StderrCapture() : file (juce::File::createTempFile ("stderr"))
    {
        std::fflush (stderr);
        saved = dup (2);
        const auto fd = ::open (file.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2 (fd, 2);
        ::close (fd);
    }

    ~StderrCapture()
    {
        restore();
        file.deleteFile();
    }

    juce::String text()
    {
        restore();
        return file.loadFileAsString();
    }

private:
    void restore()
    {
        if (saved < 0)
            return;
        std::fflush (stderr);
        dup2 (saved, 2);
        ::close (saved);
        saved = -1;
    }

    juce::File file;
    int saved = -1;
};

/** Runs work on a thread of its own, as a host's thread, while this thread (the
    message thread) keeps handling messages. */
void onHostThread (const std::function<void()>& work)
{
    std::atomic<bool> done { false };
    std::thread host ([&] { work(); done = true; });
    while (! done)
        pumpMessages (5);
    host.join();
}

struct Reports : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { positions.push_back (index); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    std::vector<int> positions;
};
} // namespace

TEST (ProcessorOnHostThread, BuiltAndDeletedOffTheMessageThreadItListensWhereTheFrameworkAllows)
{
    // A VST3 module on Linux runs a message thread of its own, and the host builds and
    // deletes instances on its thread.
    std::unique_ptr<VoxletAudioProcessor> processor;
    Reports host;
    StderrCapture log;

    onHostThread ([&] { processor = std::make_unique<VoxletAudioProcessor>(); });

    // The change hub's messages reach the processor: a channel's program chosen in the
    // editor is reported to the host by its bank and number.
    processor->addListener (&host);
    processor->setParameterValue (1 * 16 + 11, 300);
    for (int i = 0; i < 100 && host.positions.size() < 2; ++i)
        pumpMessages (10);
    EXPECT_EQ (host.positions, (std::vector<int> { 30, 31 }));
    processor->removeListener (&host);

    onHostThread ([&] { processor.reset(); });

    const auto text = log.text();
    EXPECT_FALSE (text.contains ("juce_ChangeBroadcaster.cpp")) << text;
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
