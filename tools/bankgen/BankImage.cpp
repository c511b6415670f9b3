/*
 * Writes a bank image: the opening bank tag, a record for every ID from 1 to recordCount, then the
 * closing bank tag. Each record holds the object's bytes between its tags and carries its four ID
 * digits twice, after the start tag and at its end.
 */
#include "BankImage.h"

#include <cstdio>

namespace bankgen
{
std::string idDigits (int id)
{
    char digits[8];
    // %04d pads to four digits, so ID 7 gives 0007.
    std::snprintf (digits, sizeof (digits), "%04d", id);
    return digits;
}

Bytes buildImage (const BankTags& tags, const std::map<int, Bytes>& objects)
{
    Bytes image;
    appendText (image, tags.bank);

    for (int id = 1; id <= recordCount; ++id)
    {
        const auto digits = idDigits (id);
        appendText (image, tags.start);
        appendText (image, digits);
        appendText (image, tags.second);

        const auto found = objects.find (id);
        if (found != objects.end())
            image.insert (image.end(), found->second.begin(), found->second.end());

        appendText (image, tags.firstClose);
        appendText (image, tags.secondClose);
        appendText (image, digits);
    }

    appendText (image, tags.bankClose);
    return image;
}
} // namespace bankgen
