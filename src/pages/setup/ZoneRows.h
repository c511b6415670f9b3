#pragma once

#include <array>

class ObjMultiClass;

/** What the zone editor shows of a multi: its zone count and, for each of the five
    rows, whether the row is shown, the zone's status, program and key range (limited
    to the fields' ranges) and whether the row lies under a courtain because the zone
    is not in use. Read from the multi's bytes, which may come from the instrument: every
    value is bounded. The caller holds MidiCntrState's lock. */
struct ZoneRows
{
    static constexpr int rowCount = 5;

    struct Row
    {
        bool shown = false;
        int status = 1;
        int program = 0;
        int low = 0, high = 0;
        bool covered = false;
    };

    static ZoneRows read (ObjMultiClass& multi);

    int zoneCount = 0;
    std::array<Row, rowCount> rows;
};
