/*
 * Keeps numbered points in one heap array sorted by number, so that a binary search finds the
 * range an insert replaces. The namespace functions and the C functions on top of them share a
 * single static state, with no locking here. An insert may move the array and a clear frees it, so
 * a pointer from point_table_entries holds only until the next of either.
 */
#include "sample/lib/point_table.h"
#include "sample/lib/point_table_state.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "sample/lib/velkomodel.h"

namespace samplelib {

PointTableState &point_table_state() {
    static PointTableState state;
    return state;
}

namespace {
const int kGrowthStep = 64;

PointTableState &st() { return point_table_state(); }

// Index of the first entry whose number is not below number.
int lower_index(int from, int64_t number) {
    // The number is 64 bits wide because the end of a range, first + n, may be one above
    // INT32_MAX.
    const PointEntry *at = std::lower_bound(st().entries + from, st().entries + st().count, number,
                                            [](const PointEntry &e, int64_t n) { return e.number < n; });
    return int(at - st().entries);
}
}  // namespace

bool point_table_insert(int first, int n, const double *points) {
    if (n <= 0) return true;
    if (int64_t(first) + n - 1 > INT32_MAX) return false;
    // Entries i up to but not including j carry the numbers being replaced. With 10, 20, 30
    // stored, inserting 19 to 21 gives i = 1, j = 2 and growth 2, and the entry 30 moves from
    // index 2 to 4.
    const int i = lower_index(0, first);
    const int j = lower_index(i, int64_t(first) + n);
    const int growth = n - (j - i);
    if (st().capacity - st().count < growth) {
        // With 60 of 64 entries used, a growth of 5 adds one step and makes 128; a growth of 64
        // adds two steps.
        const int64_t capacity = int64_t(st().capacity) + (growth / kGrowthStep + 1) * int64_t(kGrowthStep);
        if (capacity > INT32_MAX / int64_t(sizeof(PointEntry))) return false;
        // The result is held apart from st().entries, so a failed realloc leaves the old array in
        // use.
        void *grown = std::realloc(st().entries, size_t(capacity) * sizeof(PointEntry));
        if (!grown) return false;
        st().entries = static_cast<PointEntry *>(grown);
        st().capacity = int(capacity);
    }
    // The entries behind the replaced range move to make room (or close up);
    // memmove copes with the overlap.
    PointTableState &t = st();
    if (t.count - j > 0) std::memmove(t.entries + i + n, t.entries + j, size_t(t.count - j) * sizeof(PointEntry));
    st().count += growth;
    for (int k = 0; k < n; ++k) {
        PointEntry &e = st().entries[i + k];
        std::memcpy(e.point, points + 3 * k, sizeof e.point);
        e.number = first + k;
        e.spare = 0;
    }
    return true;
}

int point_table_count() { return st().count; }
const PointEntry *point_table_entries() { return st().entries; }

void point_table_clear() {
    std::free(st().entries);
    st().entries = nullptr;
    st().count = st().capacity = 0;
}

}  // namespace samplelib

extern "C" {

int lib_points_insert(int number, const double point[3]) {
    // A failed insert is reported to the caller rather than taken for done.
    return samplelib::point_table_insert(number, 1, point) ? 1 : 0;
}

int lib_points_count(void) { return samplelib::point_table_count(); }

int lib_points_get(int k, int *number, double point[3]) {
    // k is a position in number order, not a point number; outside the table the outputs stay
    // untouched.
    if (k < 0 || k >= samplelib::point_table_count()) return 0;
    const samplelib::PointEntry &e = samplelib::point_table_entries()[k];
    *number = e.number;
    std::memcpy(point, e.point, sizeof e.point);
    return 1;
}

void lib_points_clear(void) { samplelib::point_table_clear(); }
}
