#include <gtest/gtest.h>

#include <utility>
#include <fcntl.h>
#include <unistd.h>

#include "core/VoxletAudioProcessor.h"
#include "support/TestSupport.h"
#include "support/TestThread.h"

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
    TestThread host (work);
    EXPECT_TRUE (pumpMessagesUntil ([&] { return host.hasEnded(); }, 30000)) << "the host's thread does not end";
}

/** Runs work on a thread of its own, as a host's thread, while this thread (the
    message thread) waits for it without handling messages, as a host's UI thread that
    waits for the thread creating an instance. True when the work ended within the limit;
    otherwise the work is let finish (messages handled) and false is returned, so that a
    test fails instead of hanging. */
bool whileTheMessageThreadWaits (const std::function<void()>& work)
{
    TestThread host (work);
    const bool inTime = waitUntil ([&] { return host.hasEnded(); }, 5000);
    EXPECT_TRUE (pumpMessagesUntil ([&] { return host.hasEnded(); }, 30000)) << "the host's thread does not end";
    return inTime;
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

TEST (ProcessorOnHostThread, CreatedWhileTheMessageThreadWaitsForTheHostThreadItWaitsForNoMessage)
{
    // A host's UI thread, the framework's message thread, may be waiting for the thread
    // that creates an instance, or for a lock that thread holds.
    std::unique_ptr<VoxletAudioProcessor> processor;
    Reports host;
    StderrCapture log;

    // The host attaches and loads a channel program on its thread at once.
    EXPECT_TRUE (whileTheMessageThreadWaits ([&]
    {
        processor = std::make_unique<VoxletAudioProcessor>();
        processor->addListener (&host);
        processor->setParameterValue (1 * 16 + 11, 300);
    })) << "creating the instance waited for the message thread";

    // What it queued before the message thread came back is reported to the host, and
    // so is what comes later.
    const auto reportsAfterPumping = [&]
    {
        for (int i = 0; i < 100 && host.positions.size() < 2; ++i)
            pumpMessages (10);
        return std::exchange (host.positions, {});
    };
    EXPECT_EQ (reportsAfterPumping(), (std::vector<int> { 30, 31 }));
    processor->setParameterValue (2 * 16 + 11, 300);
    EXPECT_EQ (reportsAfterPumping(), (std::vector<int> { 46, 47 }));
    processor->removeListener (&host);

    onHostThread ([&] { processor.reset(); });

    const auto text = log.text();
    EXPECT_FALSE (text.contains ("JUCE Assertion failure")) << text;
}

TEST (ProcessorOnHostThread, DeletedBeforeTheMessageThreadCameBackNothingReachesTheDeadInstance)
{
    // A host may create an instance on its thread and delete it at once (a scan), before
    // the message thread handled a message.
    StderrCapture log;

    // Deleted on the host's thread too: the deletion waits for the message thread, which
    // runs the posted registration first.
    onHostThread ([] { VoxletAudioProcessor processor; });

    // Deleted on the message thread as soon as it comes back.
    std::unique_ptr<VoxletAudioProcessor> processor;
    EXPECT_TRUE (whileTheMessageThreadWaits ([&] { processor = std::make_unique<VoxletAudioProcessor>(); }))
        << "creating the instance waited for the message thread";
    processor.reset();
    pumpMessages (50);

    const auto text = log.text();
    EXPECT_FALSE (text.contains ("JUCE Assertion failure")) << text;
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
