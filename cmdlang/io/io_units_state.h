// The data-unit table of the I/O statements, for the table and its test
// support (the program reaches it only through io_units.h).
#pragma once
#include <array>

#include "cmdlang/io/io_units.h"

struct DataUnitTable {
    std::array<DataUnit, kDataUnits + 1> units{};  // 1..10 used
    int continuation = 1;
};

DataUnitTable &data_unit_table();
