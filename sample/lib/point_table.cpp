#include "sample/lib/point_table.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "sample/lib/velkomodel.h"

namespace samplelib {

namespace {
PointEntry *g_entries = nullptr;
int g_count = 0;
int g_capacity = 0;
const int kGrowthStep = 64;

// Index of the first entry whose number is not below number.
int lower_index(int from, int64_t number) {
    const PointEntry *at = std::lower_bound(g_entries + from, g_entries + g_count, number,
                                            [](const PointEntry &e, int64_t n) { return e.number < n; });
    return int(at - g_entries);
}
}  // namespace

bool point_table_insert(int first, int n, const double *points) {
    if (n <= 0) return true;
    if (int64_t(first) + n - 1 > INT32_MAX) return false;
    const int i = lower_index(0, first);
    const int j = lower_index(i, int64_t(first) + n);
    const int growth = n - (j - i);
    if (g_capacity - g_count < growth) {
        const int64_t capacity = int64_t(g_capacity) + (growth / kGrowthStep + 1) * int64_t(kGrowthStep);
        if (capacity > INT32_MAX / int64_t(sizeof(PointEntry))) return false;
        void *grown = std::realloc(g_entries, size_t(capacity) * sizeof(PointEntry));
        if (!grown) return false;
        g_entries = static_cast<PointEntry *>(grown);
        g_capacity = int(capacity);
    }
    // The entries behind the replaced range move to make room (or close up);
    // memmove copes with the overlap.
    if (g_count - j > 0) std::memmove(g_entries + i + n, g_entries + j, size_t(g_count - j) * sizeof(PointEntry));
    g_count += growth;
    for (int k = 0; k < n; ++k) {
        PointEntry &e = g_entries[i + k];
        std::memcpy(e.point, points + 3 * k, sizeof e.point);
        e.number = first + k;
        e.spare = 0;
    }
    return true;
}

int point_table_count() { return g_count; }
int point_table_capacity() { return g_capacity; }
const PointEntry *point_table_entries() { return g_entries; }

void point_table_clear() {
    std::free(g_entries);
    g_entries = nullptr;
    g_count = g_capacity = 0;
}

}  // namespace samplelib

extern "C" {

int lib_points_insert(int number, const double point[3]) {
    // A failed insert is reported to the caller rather than taken for done.
    return samplelib::point_table_insert(number, 1, point) ? 1 : 0;
}

int lib_points_count(void) { return samplelib::point_table_count(); }

int lib_points_get(int k, int *number, double point[3]) {
    if (k < 0 || k >= samplelib::point_table_count()) return 0;
    const samplelib::PointEntry &e = samplelib::point_table_entries()[k];
    *number = e.number;
    std::memcpy(point, e.point, sizeof e.point);
    return 1;
}

void lib_points_clear(void) { samplelib::point_table_clear(); }
}
