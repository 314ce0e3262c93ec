// The punch polygons: reading a punch array whose runs chain into closed
// contours into a profile, in as many passes over the array as it has
// contours, and turning that profile into a region of the working frame.
#include <cmath>
#include <cstring>

#include "hiddenline/polygon/poly_operations.h"
#include "kernel/geometry/point_records.h"
#include "kernel/geometry/vectors.h"
#include "model/build/item_build.h"
#include "model/store/model_memory.h"

namespace {

int read_failed() {
    model_message(16, 9);
    return 0;
}

bool same_point(const double a[3], const double b[3]) {
    return vec_equal_tol(a, b, 3) != 0;
}

}  // namespace

int poly_read_punch_array(int handle, int count, int default_pen, std::vector<double> *points,
                          std::vector<int> *pens) {
    std::vector<unsigned char> bytes;
    if (count < 1 || !read_kernel_array(handle, kPointPenRecordSize, count, &bytes)) return read_failed();
    std::vector<PointPen> e(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) e[size_t(i)] = point_pen_read(bytes.data(), i);
    points->assign(size_t(count) * 3, 0.0);
    pens->assign(size_t(count), 0);
    double *out = points->data();
    int k = 0, first_skipped = -1, holes = 0, start = 0, outer_count = 0, outer_last_pen = -1;
    bool first_pass = true;
    for (;;) {
        bool accepting = true, compare_next = false;
        const int contour_first = k;
        int run_ends = 0;
        for (int i = start; i < count; ++i) {
            const PointPen &el = e[size_t(i)];
            const bool run_end = el.word == -1;
            if (compare_next) accepting = k < count && same_point(el.point, out + 3 * k);
            if (first_pass && run_end) ++run_ends;
            if (accepting) {
                if (k >= count) return read_failed();
                std::memcpy(out + 3 * k, el.point, sizeof el.point);
                if (run_end) {
                    // The run has ended here; a hole's run that does not come
                    // back to its first point leaves a run end to continue from.
                    accepting = false;
                    bool open = !first_pass && !same_point(el.point, out + 3 * contour_first);
                    if ((first_pass || open) && first_skipped < 0) first_skipped = i;
                } else {
                    (*pens)[size_t(k)] = el.word == -2 ? default_pen : el.word;
                    ++k;
                }
                compare_next = false;
            } else {
                // Only the element right after another run's end can start a
                // run that continues the contour.
                compare_next = run_end;
                if (run_end && first_skipped < 0) first_skipped = i;
            }
        }
        if (first_pass) {
            if (!accepting || k < 1 || (*pens)[size_t(k - 1)] == -1 || run_ends % 2 != 0) return read_failed();
            outer_last_pen = (*pens)[size_t(k - 1)];
            outer_count = k;
            holes = run_ends / 2;
            first_pass = false;
        } else {
            if (accepting || k + 1 >= count || k == contour_first) return read_failed();
            std::memcpy(out + 3 * k, out + 3 * contour_first, 3 * sizeof(double));
            (*pens)[size_t(k)] = -1;
            std::memcpy(out + 3 * (k + 1), out + 3 * (outer_count - 1), 3 * sizeof(double));
            (*pens)[size_t(k + 1)] = -1;
            k += 2;
            --holes;
        }
        if (holes <= 0) break;
        if (first_skipped < 0) return read_failed();
        (*pens)[size_t(k - 1)] = -1;
        start = first_skipped + 1;
        first_skipped = -1;
    }
    (*pens)[size_t(k - 1)] = outer_last_pen;
    if (k != count) return read_failed();
    return 1;
}

int poly_tools_to_region(const PolyFrame &frame, int handle, int count, int default_pen, int first_id,
                         ClipRegion **region) {
    *region = nullptr;
    std::vector<double> points;
    std::vector<int> pens;
    if (!poly_read_punch_array(handle, count, default_pen, &points, &pens)) return 0;
    // The Newell normal of the first contour.
    int m = 0;
    while (m < count && pens[size_t(m)] >= 0) ++m;
    if (m < count) ++m;
    double normal[3] = {0, 0, 0};
    for (int i = 0; i < m; ++i) {
        const double *p = &points[size_t(i) * 3], *q = &points[size_t((i + 1) % m) * 3];
        vec_newell_add(normal, p, q);
    }
    double length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    if (!(length > 0.0)) {
        model_message(16, 75);
        return 0;
    }
    for (double &c : normal) c /= length;
    const double y = normal[0] * frame.m[1][0] + normal[1] * frame.m[1][1] + normal[2] * frame.m[1][2];
    if (std::fabs(y) < 1e-4) return 1;
    if (y > 0.0)
        for (double &c : normal) c = -c;
    return poly_profile_to_region(frame, normal, points.data(), pens.data(), count, first_id, region);
}
