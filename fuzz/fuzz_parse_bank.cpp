// Any bytes as a bank image: the parse and every read over the parsed store stay inside
// the data, and storing or removing objects keeps the image parsing to the same objects.
// The same bytes as a user bank file read by two instances: they share one parse, and
// what one stores or removes never reaches the other.
#include "FuzzSupport.h"
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/BankImage.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjProgramBankClass.h"
#include "model/ObjectBankBlob.h"

namespace
{
void readEverything (const ObjectStore& store)
{
    const auto& data = store.getData();
    for (int id = -1; id <= store.getLastId() + 1; ++id)
    {
        const int size = store.getObjectSize (id);
        const int offset = store.getObjectOffset (id);
        fuzzCheck (size >= 0);
        fuzzCheck (offset == -1 || (size_t) offset + (size_t) size <= data.getSize());
        fuzzCheck (store.hasObject (id) == (size > 20));

        store.getName (id);
        store.getCategoryText (id);
        store.getProgramDescription (id);
        fuzzCheck ((int) store.copyObject (id).getSize() == size);
        store.extractObject (id);
        store.extractRange (id, size / 2, size / 3);
        for (int pos : { -1000, -1, 0, 19, 60, size - 1, size, size + 40, 1 << 30 })
        {
            store.getByte (id, pos);
            fuzzCheck (store.getObjectByte (id, pos) == 0 || (pos >= 0 && pos < size));
        }
    }

    for (int mode = -1; mode <= 5; ++mode)
        for (int argument : { 0, 1, 100, -1 })
            store.getIdList (mode, argument);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;

    static const int types[] = { 138, 155, 156, 133, 151, 0 };
    const int type = types[data[0] % 6];
    const int count = data[1] % 40;
    const juce::MemoryBlock image (data + 2, size - 2);

    ObjProgramBankClass programs;
    programs.store.parseBank (type, image, count);
    ObjectBankBlob::hasBankTags (type, image.getData(), image.getSize());
    readEverything (programs.store);

    juce::MemoryBlock block;
    ObjFXChainClass chains;
    chains.store.parseBank (type, image, count);
    for (int id = 0; id <= programs.store.getLastId(); ++id)
    {
        programs.getVptBlock (id, block);
        fuzzCheck ((int) block.getSize() == programs.getVptSize (id));
        programs.getVptMapBlock (id, block);
        programs.getCommonBlock (id, block);
        chains.indexChainEffects (id);
        const int list = chains.getChainParamListSize (id);
        fuzzCheck (chains.endOffset + list <= juce::jmax (chains.store.getObjectSize (id), chains.endOffset));
        chains.store.extractRange (id, chains.endOffset, list);
    }

    // Store into every ID, remove every other one. Whatever the image held around the
    // records, an object reads back as it was stored and, unless an object's bytes hold
    // something that reads as a tag (every start tag ends with '>'), the image parses to
    // the same objects again: a user bank file reloads as it was written.
    auto& store = programs.store;
    for (int id = 0; id <= store.getLastId() + 1; ++id)
    {
        juce::MemoryBlock object (data, juce::jmin (size, (size_t) (id * 7 % 61)));
        for (auto& c : object)
            c = c == '>' ? '?' : c;
        const auto before = store.getData();
        store.replaceObject (id, object);
        if (store.getData() != before)
            fuzzCheck (store.copyObject (id) == object);
    }
    for (int id = 1; id <= store.getLastId(); id += 2)
        store.removeObject (id);

    bool tagFree = true;
    for (int id = 1; id < store.getLastId(); ++id)
    {
        const auto object = store.copyObject (id);
        tagFree = tagFree && (object.isEmpty() || std::memchr (object.getData(), '>', object.getSize()) == nullptr);
    }

    const auto shared = BankImage::fromBytes (type, juce::MemoryBlock (image), count);
    ObjectStore first, second;
    first.useImage (shared);
    second.useImage (shared);
    readEverything (first);
    const auto sharedBytes = second.getData();
    for (int id = 0; id <= first.getLastId() + 1; ++id)
    {
        fuzzCheck (first.getObjectSize (id) == chains.store.getObjectSize (id));
        first.replaceObject (id, juce::MemoryBlock (data, juce::jmin (size, (size_t) (id * 5 % 37))));
        if (id % 3 == 0)
            first.removeObject (id);
    }
    readEverything (first);
    fuzzCheck (second.getData() == sharedBytes && second.getSharedImage() == shared.get());
    for (int id = 0; id <= second.getLastId() + 1; ++id)
        fuzzCheck (second.getObjectSize (id) == chains.store.getObjectSize (id));

    ObjectStore reparsed;
    reparsed.parseBank (type, store.getData(), count);
    for (int id = 0; tagFree && id <= store.getLastId() + 1; ++id)
        fuzzCheck (reparsed.getObjectSize (id) == store.getObjectSize (id));
    readEverything (store);
    return 0;
}
