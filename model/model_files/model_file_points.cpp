// Reading the point records of model-file headers through a placement.
#include "model/model_files/model_file_points.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/messages/messages.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/model_files/model_file_format.h"
#include "model/model_files/model_file_read.h"
#include "model/store/model_memory.h"

namespace {

// Used both as the array's first size and as its growth step. read_points keeps its own capacity
// count in the same steps, so the two must agree.
const int kArrayStep = 20;

// The 4 x 4 placement (rows) a point goes through.
struct Placement {
    // Stored row by row: m[3], m[7] and m[11] hold the shift, m[12..15] the divisor row.
    double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    void place(const double p[3], double out[3]) const {
        // Both callers leave the last row at 0, 0, 0, 1, so w is 1 for them.
        double w = m[12] * p[0] + m[13] * p[1] + m[14] * p[2] + m[15];
        for (int k = 0; k < 3; ++k) out[k] = (m[4 * k] * p[0] + m[4 * k + 1] * p[1] + m[4 * k + 2] * p[2] + m[4 * k + 3]) / w;
    }
};

// Reads the records of the file into a kernel array: all of them, or those
// numbered first..last (last below 1: no upper bound).
int read_points(const char *name, int length, const Placement &placement, bool all, int first, int last, int *array,
                int *count) {
    *array = 0;
    *count = 0;
    int unit = 0;
    int status = model_file_open_read(name, length, &unit);
    if (status) {
        report_error_code(name, length, status, 2);
        return 0;
    }
    BufferedModelFileReader reader(unit);
    int32_t mark = 0, records = 0;
    int layout = 0, swap = 0;
    // The mark is read raw, since the byte order is only known once it has been examined;
    // read_word depends on reader.swap being set afterwards.
    bool ok = reader.refill() && reader.read(&mark, 4) && model_mark_layout(mark, &layout, &swap);
    const size_t width = layout == 9 ? 4 : 8;
    if (ok) {
        reader.swap = swap;
        // An offset from the file's start, so the 4 mark bytes already read come off the skip.
        // Layout 9 gives 6 * 4 + 4 = 28 and skips 24 bytes; layout 10 gives 52 and skips 48.
        const size_t count_at = layout >= 11 ? kHeaderCountAt : 6 * width + 4;
        ok = reader.read(nullptr, count_at - 4) && reader.read_word(&records);
    }
    int capacity = 0;
    for (int32_t k = 0; ok && k < records; ++k) {
        int32_t number;
        unsigned char reals[24];
        // The whole record is consumed before any filtering, so a skipped one still leaves the
        // reader at the next number.
        if (!reader.read_word(&number) || !reader.read(reals, 3 * width)) {
            ok = false;
            break;
        }
        if (number <= 0 || (!all && number < first)) continue;
        // Stops at the first number above last, which relies on ascending records: with first 5
        // and last 8, the numbers 3, 6, 9, 7 yield only 6.
        if (!all && last >= 1 && number > last) break;
        double p[3];
        for (size_t c = 0; c < 3; ++c) {
            unsigned char bytes[8];
            std::memcpy(bytes, reals + c * width, width);
            if (swap) std::reverse(bytes, bytes + width);
            if (width == 4) {
                float single;
                std::memcpy(&single, bytes, 4);
                p[c] = single;
            } else {
                std::memcpy(&p[c], bytes, 8);
            }
        }
        unsigned char record[kPointRecordBytes];
        double placed[3];
        placement.place(p, placed);
        std::memcpy(record, &number, 4);
        std::memcpy(record + 4, placed, 24);
        int error = 0;
        const int size = kPointRecordBytes, step = kArrayStep;
        // The array is made at the first record kept, so it stays 0 when none qualifies. The 21st
        // record finds count and capacity both 20 and makes it grow.
        if (!*array)
            kernel_array_alloc(size, step, array, &error);
        else if (*count == capacity)
            kernel_array_grow(*array, step, &error);
        if (error) {
            ok = false;
            break;
        }
        if (*count == capacity) capacity += kArrayStep;
        // Array elements are numbered from 1.
        const int at = *count + 1;
        kernel_array_store(*array, at, 1, record);
        ++*count;
    }
    model_closfile(unit);
    // A failure part way gives up the points gathered so far, so the caller never owns a partial
    // array.
    if (!ok && *array) {
        kernel_array_free(*array);
        *array = 0;
        *count = 0;
    }
    return ok ? 1 : 0;
}

}  // namespace

extern "C" {

int submodel_points_read(int id, int all_flag, int first, int last, int *array, int *count) {
    *array = 0;
    *count = 0;
    ItemRecord *item = item_find_by_id(id);
    // The type's sign is ignored, so a negative submodel type is accepted too.
    if (!item || std::abs(item->type) != kSubmodel) {
        model_message(16, 19);
        return 0;
    }
    Placement placement;
    double origin[3], scale[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    item_point(item, placement_layout::origin, origin);
    if (item_int(item, placement_layout::flags1) & 1) item_point(item, placement_layout::scale, scale);
    if (item_int(item, placement_layout::flags2) & 1)
        for (int k = 0; k < 9; ++k) axes[k] = item_real(item, placement_layout::axes + 8 * size_t(k));
    for (int j = 0; j < 3; ++j) {
        // The factor goes with the column, so a point is scaled along its own axes before it is
        // turned and shifted.
        for (int i = 0; i < 3; ++i) placement.m[4 * j + i] = axes[3 * j + i] * scale[i];
        placement.m[4 * j + 3] = origin[j];
    }
    int length = 0;
    const char *name = item_file_name(item, &length);
    return read_points(name, length, placement, all_flag != 0, first, last, array, count);
}

int model_points_read(const char *name, int length, int first, int last, int origin_flag, const double origin[3],
                      int scale_flag, const double scale[3], int axes_flag, const double axes[9], int *array,
                      int *count) {
    Placement placement;
    for (int i = 0; i < 3; ++i) {
        // Scale, axes and origin are each read only under their flag, so an unflagged pointer may
        // be null.
        const double s = scale_flag ? scale[i] : 1.0;
        for (int k = 0; k < 3; ++k) {
            const double component = axes_flag ? axes[3 * i + k] : (i == k ? 1.0 : 0.0);
            // Axis i becomes column i. With first axis (0, 1, 0) and factor 2, m[4] is 2 and the
            // point (1, 0, 0) lands at (0, 2, 0) plus the origin.
            placement.m[4 * k + i] = component * s;
        }
        placement.m[4 * i + 3] = origin_flag ? origin[i] : 0.0;
    }
    // The range always applies here; first at most 1 with last 0 takes every positive number.
    return read_points(name, length, placement, false, first, last, array, count);
}
}
