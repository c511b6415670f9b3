#pragma once

#include "frame/PageSwitcher.h"
#include "model/ObjectType.h"
#include "pages/selectors/ObjSelTemplate.h"

// The six selector pages of the template: each lists one object type's store, writes
// its own PageCode and hides at its own place.

/** Velocity patterns. */
class PatVlSelClass : public ObjSelTemplate
{
public:
    explicit PatVlSelClass (MidiCntrState* cntrState)
        : ObjSelTemplate (cntrState, { ObjectType::velocityPatterns, PageSwitcher::velocityPatterns, -3500 }) {}
};

/** Shift patterns. */
class PatShSelClass : public ObjSelTemplate
{
public:
    explicit PatShSelClass (MidiCntrState* cntrState)
        : ObjSelTemplate (cntrState, { ObjectType::shiftPatterns, PageSwitcher::shiftPatterns, -3900 }) {}
};

/** Intonation tables. */
class PatInSelClass : public ObjSelTemplate
{
public:
    explicit PatInSelClass (MidiCntrState* cntrState)
        : ObjSelTemplate (cntrState, { ObjectType::intonationTables, PageSwitcher::intonations, -3400 }) {}
};

/** Key maps. */
class KmpSelClass : public ObjSelTemplate
{
public:
    explicit KmpSelClass (MidiCntrState* cntrState)
        : ObjSelTemplate (cntrState, { ObjectType::keyMaps, PageSwitcher::keyMaps, -3300 }) {}
};

/** Songs: its display sits where the others' does, clear of EDIT. */
class SngSelClass : public ObjSelTemplate
{
public:
    explicit SngSelClass (MidiCntrState* cntrState)
        : ObjSelTemplate (cntrState, { ObjectType::songs, PageSwitcher::songs, -3700 }) {}
};

/** Algorithms: kind 787, no list, so its list steps do nothing. */
class AlgSelClass : public ObjSelTemplate
{
public:
    static constexpr int objectKind787 = 787;
    explicit AlgSelClass (MidiCntrState* cntrState)
        : ObjSelTemplate (cntrState, { objectKind787, PageSwitcher::algorithms, -3100, false }) {}
};
