#pragma once

#include <juce_core/juce_core.h>

/** Gives the value texts the names of objects (programs, FX chains, multis...) by
    object type and ID. The implementation decides how the stores are reached safely. */
class ObjectNameReader
{
public:
    virtual ~ObjectNameReader() = default;

    /** The name of object id in the store of objectType as the store gives it, or an
        empty text when the object is absent or the type has no store. */
    virtual juce::String getObjectName (int objectType, int id) const = 0;
};

/** Turns a (display kind, value) pair into the text that the host, the pages and the
    value popup show. Every kind is valid; a kind without a rule gives an empty text.
    Kinds below 2001 are pure functions and run on any thread; from 2001 up the text
    carries an object name read through the given reader. */
class ValueText
{
public:
    /** The text of a value by display kind; names may be null (object names then read as absent). */
    static juce::String getValueText (int displayKind, int value, const ObjectNameReader* names);

    /** The branch of display kinds from 2001 up: object number and name. */
    static juce::String getObjectValueText (int displayKind, int value, const ObjectNameReader* names);

    /** The object type whose store names the values of an object display kind, 0 for none. */
    static int getObjectTypeOfDisplayKind (int displayKind) noexcept;

    /** True for the object display kinds that show the name without the number. */
    static bool showsNameAlone (int displayKind) noexcept;
};
