#include "model/RN3Class.h"

#include "model/FactoryBanks.h"
#include "model/ObjectBankBlob.h"
#include "storage/UserBankFiles.h"

RN3Class::RN3Class()
    : programBank (std::make_unique<ObjProgramBankClass>())
{
    for (int ch = 0; ch < channelCount; ++ch)
        editedPrograms.add (new ObjProgramEditClass());

    setupBank = std::make_unique<ObjSetupBankClass>();
    fxChainBank = std::make_unique<ObjFXChainClass>();
    masterObject = std::make_unique<ObjMasterClass>();
}

RN3Class::~RN3Class()
{
    editedPrograms.clear (true);
    masterObject.reset();
    fxChainBank.reset();
    setupBank.reset();
    programBank.reset();
}

void RN3Class::loadObjectBank (int objectType)
{
    auto* store = getStore (objectType);
    const auto factory = FactoryBanks::getImage (objectType);
    if (store == nullptr || factory.data == nullptr)
        return;

    // A user file replaces the factory bank only when it is a whole bank image of this
    // type with at least one record; anything else (foreign bytes, a cut-off file) leaves
    // the factory bank in use and the file untouched until the next save.
    const auto userFile = readUserBankFile (objectType);
    if (ObjectBankBlob::hasBankTags (objectType, userFile.getData(), userFile.getSize()))
    {
        ObjectStore candidate;
        candidate.parseBank (objectType, userFile, factory.parseCount);
        if (candidate.hasAnyRecord())
        {
            *store = std::move (candidate);
            return;
        }
    }

    store->parseBank (objectType, factory.data, factory.size, factory.parseCount);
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

juce::String RN3Class::getValueText (int, int value)
{
    return juce::String (value);
}
