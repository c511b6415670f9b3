#include "widgets/SkinImage.h"

#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

#if JUCE_LINUX
 #include <sys/resource.h>
 #include <sys/syscall.h>
 #include <unistd.h>
#endif

#include "widgets/SkinData.h"
#include "widgets/SkinPixels.h"

namespace
{
juce::Image decode (const char* name)
{
    const auto blob = SkinData::find (name);
    if (blob.data == nullptr || blob.size == 0)
        return {};
    if (SkinPixels::isEncoded (blob.data, blob.size))
        return SkinPixels::decode (blob.data, blob.size);
    return juce::ImageFileFormat::loadFrom (blob.data, blob.size);
}

/** The decoded skin images of the process. Deleted when the framework shuts down, after
    the last plug-in instance (whose end stops the background decoding first). */
class DecodedSkin : private juce::DeletedAtShutdown
{
public:
    ~DecodedSkin() override { clearSingletonInstance(); }

    juce::Image get (const char* name)
    {
        return getOrMake (name, [name] { return decode (name); });
    }

    juce::Image getOrMake (const std::string& key, const std::function<juce::Image()>& make)
    {
        std::unique_lock<std::mutex> held (lock);
        for (;;)
        {
            if (const auto found = images.find (key); found != images.end())
                return found->second;
            if (making.count (key) == 0)
                break;

            // Another thread makes it: decode what the first page needs next meanwhile,
            // or wait for the next image made when nothing is left to do (or when this
            // thread is asked to stop, so that it waits for that one image only).
            held.unlock();
            const bool helped = ! juce::Thread::currentThreadShouldExit() && decodeNextOf (firstPage);
            held.lock();
            if (! helped && making.count (key) != 0)
                madeOne.wait (held);
        }

        making.insert (key);
        held.unlock();
        auto made = make();
        held.lock();
        return keep (key, std::move (made));
    }

    /** Decodes the first of names that is neither decoded, being made, nor found not to
        decode; false when there is none. Never waits for another thread. */
    bool decodeNextOf (const std::vector<std::string>& names)
    {
        std::unique_lock<std::mutex> held (lock);
        for (const auto& name : names)
        {
            if (images.count (name) != 0 || making.count (name) != 0 || undecodable.count (name) != 0)
                continue;

            making.insert (name);
            held.unlock();
            auto made = decode (name.c_str());
            held.lock();
            if (! made.isValid())
                undecodable.insert (name);
            keep (name, std::move (made));
            return true;
        }
        return false;
    }

    bool isDecoded (const char* name)
    {
        const std::lock_guard<std::mutex> held (lock);
        return images.find (name) != images.end();
    }

    void setFirstPage (std::vector<std::string> names)
    {
        const std::lock_guard<std::mutex> held (lock);
        firstPage = std::move (names);
    }

    JUCE_DECLARE_SINGLETON (DecodedSkin, false)

private:
    /** Ends the making of key (under the lock); an image that cannot be made is not kept. */
    juce::Image keep (const std::string& key, juce::Image made)
    {
        making.erase (key);
        if (made.isValid())
            images.emplace (key, made);
        madeOne.notify_all();
        return made;
    }

    std::mutex lock;
    std::condition_variable madeOne;
    std::map<std::string, juce::Image> images;
    std::set<std::string> making, undecodable;
    // What the first opening of an editor asks for, in its order (set with the background decoding).
    std::vector<std::string> firstPage;
};

JUCE_IMPLEMENT_SINGLETON (DecodedSkin)

/** The names of every whole image of the skin (not the pieces, which displays decode
    one by one, nor the fonts). */
std::vector<std::string> wholeImages()
{
    std::vector<std::string> names;
    for (int i = 0; i < SkinData::count(); ++i)
    {
        const auto* name = SkinData::nameAt (i);
        const auto blob = SkinData::find (name);
        const bool png = blob.size >= 8 && std::memcmp (blob.data, "\x89PNG", 4) == 0;
        if (std::strchr (name, '.') == nullptr && (png || SkinPixels::isEncoded (blob.data, blob.size)))
            names.push_back (name);
    }
    return names;
}

/** The thread that decodes the skin ahead of the editors; stopped and joined when it is
    deleted, which the last holder of its handle does. */
class BackgroundDecoding : private juce::Thread
{
public:
    BackgroundDecoding (std::vector<std::string> first, std::function<void (const SkinImage::ShouldStop&)> then)
        : juce::Thread ("Skin decoding"), firstPage (std::move (first)), prepare (std::move (then))
    {
    }

    ~BackgroundDecoding() override
    {
        // At most the image being decoded, or the step of the preparation being run, is
        // finished.
        stopThread (10000);
    }

    void start() { startThread (juce::Thread::Priority::low); }
    bool isRunning() const { return isThreadRunning(); }

private:
    void run() override
    {
       #if JUCE_LINUX
        // Below the host's own threads: this only saves the first editor some time.
        setpriority (PRIO_PROCESS, (id_t) syscall (SYS_gettid), 10);
       #endif

        if (prepare != nullptr)
            prepare ([this] { return threadShouldExit(); });

        auto& skin = *DecodedSkin::getInstance();
        while (! threadShouldExit() && skin.decodeNextOf (firstPage)) {}

        const auto rest = wholeImages();
        while (! threadShouldExit() && skin.decodeNextOf (rest)) {}
    }

    const std::vector<std::string> firstPage;
    const std::function<void (const SkinImage::ShouldStop&)> prepare;
};

std::mutex backgroundLock;
std::weak_ptr<BackgroundDecoding> background;
} // namespace

juce::Image SkinImage::get (const char* name)
{
    if (name == nullptr)
        return {};
    return DecodedSkin::getInstance()->get (name);
}

juce::Image SkinImage::getPiece (const char* name, int column, int row)
{
    if (name == nullptr || column < 0 || row < 0)
        return {};

    return get ((juce::String (name) + "." + juce::String (column) + "." + juce::String (row)).toRawUTF8());
}

bool SkinImage::exists (const char* name)
{
    return SkinData::find (name).data != nullptr;
}

juce::Image SkinImage::getOrMake (const char* key, const std::function<juce::Image()>& make)
{
    if (key == nullptr || make == nullptr)
        return {};
    return DecodedSkin::getInstance()->getOrMake (key, make);
}

std::shared_ptr<void> SkinImage::decodeInBackground (std::vector<std::string> firstPage,
                                                     std::function<void (const ShouldStop&)> prepare)
{
    const std::lock_guard<std::mutex> held (backgroundLock);
    if (auto running = background.lock())
        return running;

    DecodedSkin::getInstance()->setFirstPage (firstPage);
    auto decoding = std::make_shared<BackgroundDecoding> (std::move (firstPage), std::move (prepare));
    decoding->start();
    background = decoding;
    return decoding;
}

bool SkinImage::isDecodingInBackground()
{
    const std::lock_guard<std::mutex> held (backgroundLock);
    const auto running = background.lock();
    return running != nullptr && running->isRunning();
}

bool SkinImage::isDecoded (const char* name)
{
    return name != nullptr && DecodedSkin::getInstance()->isDecoded (name);
}
