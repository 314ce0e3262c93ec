// The library's numbered point table: the points that a model file's
// header carries, kept sorted by number without duplicates. The model-file
// writer of the library takes the header's point records from it, the
// reader of a file's named points fills it, and callers add points with
// lib_points_insert.
#pragma once
#include <cstdint>

namespace samplelib {

// One entry: the point and its number, 32 bytes as the readers hand them out.
struct PointEntry {
    double point[3];
    int32_t number;
    int32_t spare;
};

// Stores n points (3 * n doubles) under the numbers first .. first + n - 1,
// replacing entries of those numbers. The capacity grows by whole steps of
// 64 entries. False, the table unchanged, when it cannot grow.
bool point_table_insert(int first, int n, const double *points);
int point_table_count();
const PointEntry *point_table_entries();
// Frees the table.
void point_table_clear();

}  // namespace samplelib
