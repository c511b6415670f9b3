#pragma once

#include "widgets/ListenerInterfaces.h"

class LibBut;

/** The commands of the library manager's buttons and of its question box. */
enum LibCommand
{
    libNo = 1200,
    libOk = 1201,
    libCancel = 1202,
    libRename = 1203,
    libDelete = 1204,
    libClearAll = 1205,
    libApply = 1206,
    libAddCurrent = 1207,
    libSave = 1209,
    libLoad = 1211,
    libSetCurrent = 1216,
    libLibraryTab = 1217,
    libPresetBankTab = 1218,
    libSavePreset = 1220,
    libLoadPreset = 1222,
    /** The library manager's result code when its window is to close. */
    libWindowDone = 1113
};

/** A LibBut was pressed; command is its LibCommand. Message thread. */
class LibButListener
{
public:
    virtual ~LibButListener() = default;
    virtual void libButClicked (LibBut* button, int command) = 0;
};

/** The library panel's state changed (code 0). Message thread. */
class LIB_Listener
{
public:
    virtual ~LIB_Listener() = default;
    virtual void libEvent (int code) = 0;
};

/** The preset bank panel's state changed (code 0). Message thread. */
class PBM_Listener
{
public:
    virtual ~PBM_Listener() = default;
    virtual void pbmEvent (int code) = 0;
};

/** The question box was answered: the open question's and the pressed button's
    LibCommand. Message thread. */
class textmsgListener
{
public:
    virtual ~textmsgListener() = default;
    virtual void textmsgEvent (int question, int answer) = 0;
};
