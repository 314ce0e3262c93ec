// The table of run-time units, for the units themselves and their test
// support (the programs reach it only through rt_units.h).
#pragma once
#include "plotutil/format_state.h"
#include "plotutil/rt_units.h"

struct RtUnitTable {
    RtUnit units[kUnitCount];
    FormatState internal_format;
    int record_length_unit = 1;
};

RtUnitTable &rt_unit_table();
// Frees a unit's name, record buffer and format state (not its stream).
void rt_unit_free_fields(RtUnit &u);
