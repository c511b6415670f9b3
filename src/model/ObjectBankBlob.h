#pragma once

#include <juce_core/juce_core.h>

/** The tagged byte image of a bank of objects (built-in factory banks and user bank
    files): a bank tag, one record per ID with ASCII start and closing tags around the
    object's bytes, and a closing bank tag. */
namespace ObjectBankBlob
{
constexpr int tagTextLength = 10;
constexpr int idDigits = 4;

/** The bank tag that opens an image of the type ("Prog*Bank>" ...), or null for a type
    that has no bank image. */
const char* getBankTag (int objectType) noexcept;
/** The bank tag that closes an image of the type ("<Prog*Bank" ...), or null. */
const char* getClosingBankTag (int objectType) noexcept;

/** True when the image starts with the bank tag of the type. */
bool startsWithBankTag (int objectType, const void* image, size_t size) noexcept;

/** True when the image starts with the type's bank tag and ends with its closing bank
    tag, as every whole image does. */
bool hasBankTags (int objectType, const void* image, size_t size) noexcept;

/** Writes an ID as its four record digits ("0001" ... "9999"). */
void writeIdDigits (int id, char* destination) noexcept;
} // namespace ObjectBankBlob
