#include "widgets/SkinImage.h"

#include <cstring>
#include <map>
#include <string>

#if JUCE_LINUX
 #include <sys/resource.h>
 #include <sys/syscall.h>
 #include <unistd.h>
#endif

#include "widgets/SkinData.h"

namespace
{
/** The decoded skin images of the process, and the thread that decodes them ahead.
    Deleted when the framework shuts down, after the last plug-in instance. */
class DecodedSkin : private juce::Thread,
                    private juce::DeletedAtShutdown
{
public:
    DecodedSkin() : juce::Thread ("Skin decoding") {}

    ~DecodedSkin() override
    {
        // At most the image being decoded is finished before the thread ends.
        stopThread (10000);
        clearSingletonInstance();
    }

    juce::Image get (const char* name)
    {
        return getOrMake (name, [name]
        {
            const auto blob = SkinData::find (name);
            return blob.data != nullptr && blob.size > 0 ? juce::ImageFileFormat::loadFrom (blob.data, blob.size) : juce::Image();
        });
    }

    juce::Image getOrMake (const char* key, const std::function<juce::Image()>& make)
    {
        {
            const juce::ScopedLock sl (lock);
            if (const auto found = images.find (key); found != images.end())
                return found->second;
        }

        // Made outside the lock; when two threads make the same image, the first one
        // kept is the one everybody shares. An image that cannot be made is not kept.
        auto made = make();
        if (! made.isValid())
            return {};
        const juce::ScopedLock sl (lock);
        return images.emplace (key, std::move (made)).first->second;
    }

    bool isDecoded (const char* name)
    {
        const juce::ScopedLock sl (lock);
        return images.find (name) != images.end();
    }

    void startDecoding (std::function<void()> then)
    {
        const juce::ScopedLock sl (lock);
        if (started)
            return;
        prepare = std::move (then);
        started = startThread (juce::Thread::Priority::low);
    }

    JUCE_DECLARE_SINGLETON (DecodedSkin, false)

private:
    void run() override
    {
       #if JUCE_LINUX
        // Below the host's own threads: this only saves the first editor some time.
        setpriority (PRIO_PROCESS, (id_t) syscall (SYS_gettid), 10);
       #endif

        for (int i = 0; i < SkinData::count() && ! threadShouldExit(); ++i)
        {
            const auto* name = SkinData::nameAt (i);
            const auto blob = SkinData::find (name);
            // Only PNG images, and not the pieces, which displays decode one by one.
            if (juce::String (name).containsChar ('.') || blob.size < 8
                || std::memcmp (blob.data, "\x89PNG", 4) != 0)
                continue;
            get (name);
        }

        if (prepare != nullptr && ! threadShouldExit())
            prepare();
    }

    juce::CriticalSection lock;
    std::map<std::string, juce::Image> images;
    std::function<void()> prepare;
    bool started = false;
};

JUCE_IMPLEMENT_SINGLETON (DecodedSkin)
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

void SkinImage::decodeInBackground (std::function<void()> prepare)
{
    DecodedSkin::getInstance()->startDecoding (std::move (prepare));
}

bool SkinImage::isDecoded (const char* name)
{
    return name != nullptr && DecodedSkin::getInstance()->isDecoded (name);
}
