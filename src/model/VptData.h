#pragma once

/** The parsed virtual parameter data of one channel (the program's parameter list, its
    FX chains' lists and the map), owned by the channel's edited program. */
struct VptData
{
};
