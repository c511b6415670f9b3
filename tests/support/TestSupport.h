#pragma once

#include <functional>
#include <juce_events/juce_events.h>

#include "storage/FileMan.h"

/** Runs the message loop for a while, so that change messages, async updates and
    timers are delivered. Message thread only. */
inline void pumpMessages (int milliseconds = 20)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

/** Runs the message loop until done says so, at most for maxMilliseconds: for work that
    a timer or a queue carries out later, whose delay a loaded machine (or a sanitizer)
    stretches. Returns done's last answer. Message thread only. */
inline bool pumpMessagesUntil (const std::function<bool()>& done, int maxMilliseconds = 3000)
{
    for (int waited = 0; ! done() && waited < maxMilliseconds; waited += 10)
        pumpMessages (10);
    return done();
}

/** Waits until done says so, at most for maxMilliseconds, without handling messages:
    for what another thread does (a thread the test started, the plug-in's own). Returns
    done's last answer, so that a wait that runs out fails the test instead of hanging
    it. Any thread. */
inline bool waitUntil (const std::function<bool()>& done, int maxMilliseconds = 5000)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) maxMilliseconds;
    while (! done() && juce::Time::getMillisecondCounter() < end)
        juce::Thread::sleep (1);
    return done();
}

/** The settings-folder root that the test main points the application-data folder at. */
inline juce::File testAppDataFolder()
{
    return juce::File (juce::SystemStats::getEnvironmentVariable ("VOXLET_APPDATA_DIR", {}));
}

/** The four user bank files of the settings folder. */
inline juce::Array<juce::File> userBankFiles()
{
    return { getProgramDataFile(), getMultiDataFile(), getFXChainDataFile(), getMultiInfoDataFile() };
}

/** The controller state saves its banks as user bank files when it is destroyed, and
    reads them when it is made: a test that needs the factory banks, or gives the state
    banks of its own, holds one of these, declared before the state. It starts the test
    without user bank files and removes them again at its end, so that what an earlier
    test in the same process left does not count, and later ones find none. */
struct ScopedUserBankFiles
{
    ScopedUserBankFiles() { removeFiles(); }
    ~ScopedUserBankFiles() { removeFiles(); }
    ScopedUserBankFiles (const ScopedUserBankFiles&) = delete;
    ScopedUserBankFiles& operator= (const ScopedUserBankFiles&) = delete;

    static void removeFiles()
    {
        for (const auto& file : userBankFiles())
            file.deleteFile();
    }
};

/** Makes the next processor a VST2 or VST3 one for the scope's length. */
#include <juce_audio_processors/juce_audio_processors.h>
struct ScopedModuleType
{
    explicit ScopedModuleType (juce::AudioProcessor::WrapperType type)
    {
        juce::AudioProcessor::setTypeOfNextNewPlugin (type);
    }
    ~ScopedModuleType() { juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined); }
};
