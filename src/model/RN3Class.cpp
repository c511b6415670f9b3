#include "model/RN3Class.h"

#include "model/BankImage.h"
#include "model/FactoryBanks.h"
#include "model/ObjectBankBlob.h"
#include "model/UserBankFiles.h"
#include "model/ValueText.h"

RN3Class::RN3Class()
    : programBank (std::make_unique<ObjProgramBankClass>())
{
    for (int ch = 0; ch < channelCount; ++ch)
        editedPrograms.add (new ObjProgramEditClass());

    setupBank = std::make_unique<ObjSetupBankClass>();
    editedMulti = std::make_unique<ObjMultiClass>();
    fxChainBank = std::make_unique<ObjFXChainClass>();
    masterObject = std::make_unique<ObjMasterClass>();
}

RN3Class::~RN3Class()
{
    editedPrograms.clear (true);
    masterObject.reset();
    fxChainBank.reset();
    editedMulti.reset();
    setupBank.reset();
    programBank.reset();
}

std::optional<juce::File> RN3Class::loadObjectBank (int objectType)
{
    auto* store = getStore (objectType);
    const auto factory = FactoryBanks::getImage (objectType);
    if (store == nullptr || factory.data == nullptr)
        return std::nullopt;

    // A user file replaces the factory bank only when it is a whole bank image of this
    // type with at least one record. Anything else (foreign bytes, a cut-off file) leaves
    // the factory bank in use, and the file is moved aside so that it is not lost.
    auto userFile = readUserBankFile (objectType);
    const bool hadUserFile = ! userFile.isEmpty();
    if (ObjectBankBlob::hasBankTags (objectType, userFile.getData(), userFile.getSize()))
    {
        // The same bytes as the factory image, or as another instance's bank, share its parse.
        auto parsed = BankImage::fromBytes (objectType, std::move (userFile), factory.parseCount);
        if (parsed->hasAnyRecord())
        {
            store->useImage (std::move (parsed));
            return std::nullopt;
        }
    }

    store->useImage (BankImage::factory (objectType));

    if (! hadUserFile)
        return std::nullopt;

    return setAsideUserBankFile (objectType);
}

ObjectStore* RN3Class::getStore (int objectType) noexcept
{
    return const_cast<ObjectStore*> (static_cast<const RN3Class&> (*this).getStore (objectType));
}

const ObjectStore* RN3Class::getStore (int objectType) const noexcept
{
    switch (objectType)
    {
        case ObjectType::programs: return &programBank->store;
        case ObjectType::multis: return &setupBank->store;
        case ObjectType::fxChains: return &fxChainBank->store;
        case ObjectType::keyMaps: return &keyMaps.store;
        case ObjectType::arpeggiator: return &arpeggiators.store;
        case ObjectType::intonationTables: return &intonationTables.store;
        case ObjectType::shiftPatterns: return &shiftPatterns.store;
        case ObjectType::velocityPatterns: return &velocityPatterns.store;
        case ObjectType::algorithms: return &algorithms.store;
        case ObjectType::samples: return &samples.store;
        case ObjectType::songs: return &songs.store;
        case ObjectType::multiInfo: return &multiInfo.store;
        default: return nullptr;
    }
}

namespace
{
/** Reads object names from the model's stores, under the store lock when there is one. */
class StoreNameReader : public ObjectNameReader
{
public:
    StoreNameReader (const RN3Class& m, const juce::CriticalSection* l) : model (m), lock (l) {}

    juce::String getObjectName (int objectType, int id) const override
    {
        if (lock == nullptr)
            return readName (objectType, id);

        const juce::ScopedLock sl (*lock);
        return readName (objectType, id);
    }

private:
    juce::String readName (int objectType, int id) const
    {
        const auto* store = model.getStore (objectType);
        return store != nullptr ? store->getName (id) : juce::String();
    }

    const RN3Class& model;
    const juce::CriticalSection* lock;
};
} // namespace

juce::String RN3Class::getValueText (int displayKind, int value)
{
    const StoreNameReader names (*this, storeLock);
    return ValueText::getValueText (displayKind, value, &names);
}

juce::String RN3Class::getObjectValueText (int displayKind, int value)
{
    const StoreNameReader names (*this, storeLock);
    return ValueText::getObjectValueText (displayKind, value, &names);
}
