#pragma once

#include <map>
#include <juce_core/juce_core.h>

#include "model/ObjectBankBlob.h"
#include "model/ObjectType.h"

/** Builds small bank images of programs, multis or FX chains for tests: records for IDs
    1 to lastRecord, with the given objects and empty records elsewhere. */
inline juce::MemoryBlock makeBankImage (int type, const std::map<int, juce::MemoryBlock>& objects, int lastRecord)
{
    const auto& info = ObjectType::getInfo (type);
    const juce::String start (info.startTag), second (info.secondTag);
    const auto firstClose = "<" + second.substring (0, 9);
    const auto secondClose = "<" + start.substring (0, 9);

    juce::MemoryOutputStream out;
    out << ObjectBankBlob::getBankTag (type);
    for (int id = 1; id <= lastRecord; ++id)
    {
        const auto digits = juce::String (id).paddedLeft ('0', 4);
        out << start << digits << second;
        if (const auto found = objects.find (id); found != objects.end())
            out << found->second;
        out << firstClose << secondClose << digits;
    }
    out << ObjectBankBlob::getClosingBankTag (type);
    return out.getMemoryBlock();
}

/** An object of n bytes whose name is the given text and whose other bytes count up. */
inline juce::MemoryBlock makeObject (int n, const juce::String& name = "Object")
{
    juce::MemoryBlock block ((size_t) n);
    for (int i = 0; i < n; ++i)
        block[(size_t) i] = (char) (i < 20 ? (i < name.length() ? name[i] : ' ') : (i % 100));
    return block;
}
