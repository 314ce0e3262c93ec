// The numbered point table's storage, for the table and its test support
// (programs reach it only through point_table.h and velkomodel.h).
#pragma once
#include "sample/lib/point_table.h"

namespace samplelib {

struct PointTableState {
    PointEntry *entries = nullptr;
    int count = 0;
    int capacity = 0;  // grows by whole steps of 64 entries
};

PointTableState &point_table_state();

}  // namespace samplelib
