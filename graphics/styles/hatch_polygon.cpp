// Hatching a closed outline given in view axes (a cut face of a solid, a
// piece of an area outline) with a hatch index and kind: the outline's own
// plane gives the axes the hatch angles count in, an outline of many
// points is hatched slab by slab, and draw_hatch_pattern fills and hatches
// each on the screen and into the plot file.
#include <cmath>
#include <cstring>

#include "graphics/projection/window_mapping.h"
#include "graphics/styles/hatch_polygon_switch.h"
#include "graphics/styles/hatch_scan.h"
#include "graphics/styles/hatches.h"
#include "graphics/styles/polygon_pieces.h"
#include "graphics/projection/view_projection.h"
#include "kernel/containers/arrays.h"

namespace {

// Element of the outline array: window x and y, the depth and a pen word,
// 28 bytes as the kernel's point loops keep them.
const int kElementSize = 28;

bool unit(double v[3]) {
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (l <= 0.0) return false;
    for (int i = 0; i < 3; ++i) v[i] /= l;
    return true;
}

// The outline's plane normal in view axes (Newell's sum, so that any
// winding and collinear runs give the plane), turned toward the viewer
// (negative depth) so that the winding does not mirror the hatch.
bool outline_normal(const double *points, int count, double n[3]) {
    n[0] = n[1] = n[2] = 0.0;
    for (int i = 0; i < count; ++i) {
        const double *a = points + 3 * i, *b = points + 3 * ((i + 1) % count);
        n[0] += (a[1] - b[1]) * (a[2] + b[2]);
        n[1] += (a[2] - b[2]) * (a[0] + b[0]);
        n[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    if (!unit(n)) return false;
    if (n[1] > 0.0)
        for (int i = 0; i < 3; ++i) n[i] = -n[i];
    return true;
}

const int kPieceLimit = 100;

// One piece of an area in view axes, as window points, filled and hatched
// with the index in the plane axes u and v.
bool hatch_view_piece(const double *points, int count, int hatch_index, const double u[3], const double v[3]) {
    int handle = 0, status = 0;
    kernel_array_alloc(kElementSize, count, &handle, &status);
    if (status != 0) return false;
    for (int i = 0; i < count; ++i) {
        double e[3] = {0, 0, points[3 * i + 1]};
        view_xy(points + 3 * i, &e[0], &e[1]);
        const int32_t word = 1;
        unsigned char bytes[kElementSize] = {};
        std::memcpy(bytes, e, 24);
        std::memcpy(bytes + 24, &word, 4);
        const int at = i + 1;
        kernel_array_store(handle, at, 1, bytes);
    }
    const int spec[3] = {hatch_index, 0, 0};
    draw_hatch_pattern(count, handle, spec, 1.0, 1, u, v);
    kernel_array_free(handle);
    return true;
}

}  // namespace

bool &hatch_polygon_split_switch() {
    static bool on = true;
    return on;
}

extern "C" {

void hatch_plane_axes(const double normal[3], double u[3], double v[3]) {
    double n[3] = {normal[0], normal[1], normal[2]};
    unit(n);
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    const double *ref = std::fabs(n[0]) > 0.999 ? y : x;
    const double d = ref[0] * n[0] + ref[1] * n[1] + ref[2] * n[2];
    for (int i = 0; i < 3; ++i) u[i] = ref[i] - d * n[i];
    unit(u);
    v[0] = n[1] * u[2] - n[2] * u[1];
    v[1] = n[2] * u[0] - n[0] * u[2];
    v[2] = n[0] * u[1] - n[1] * u[0];
}

void hatch_axes_from_first_edge(int hatch_index, const double normal[3], const double first[3],
                                const double second[3], double u[3], double v[3]) {
    const HatchEntry *entry = hatch_index > 0 ? hatch_entry_at(hatch_index) : nullptr;
    if (!entry || !entry->defined || !entry->angle_from_first_edge) return;
    double n[3] = {normal[0], normal[1], normal[2]}, edge[3];
    for (int i = 0; i < 3; ++i) edge[i] = second[i] - first[i];
    if (!unit(n) || !unit(edge)) return;
    // The direction rule works in view axes: the edge is kept where the
    // face is seen square on, else the face's horizontal is taken.
    double nv[3], axis[3], cross[3];
    rotate_to_view(n, nv);
    rotate_to_view(edge, axis);
    const double view[3] = {0, 1, 0};
    int flag = 1, visible = 0;
    hatch_line_direction(n, nv, view, &flag, axis, cross, &visible);
    if (!visible) return;
    // Back into world axes (the view rotation is orthonormal), then into
    // the face's plane.
    const double zero[3] = {0, 0, 0};
    double w0[3], w1[3];
    view_to_world(zero, w0);
    view_to_world(axis, w1);
    double a[3];
    for (int i = 0; i < 3; ++i) a[i] = w1[i] - w0[i];
    const double d = a[0] * n[0] + a[1] * n[1] + a[2] * n[2];
    for (int i = 0; i < 3; ++i) a[i] -= d * n[i];
    if (!unit(a)) return;
    for (int i = 0; i < 3; ++i) u[i] = a[i];
    v[0] = n[1] * u[2] - n[2] * u[1];
    v[1] = n[2] * u[0] - n[0] * u[2];
    v[2] = n[0] * u[1] - n[1] * u[0];
}

int hatch_fill_polygon(const double *points, int count, int hatch_index) {
    const int record[3] = {hatch_index, 0, 0};
    return hatch_fill_polygon_record(points, count, record, 0, nullptr);
}

int hatch_fill_polygon_record(const double *points, int count, const int record[3], int outline,
                              const int *pen_words) {
    if (count < 3) return 0;
    int index = record[0];
    const HatchEntry *entry = index > 0 ? hatch_entry_at(index) : nullptr;
    if (!entry || !entry->defined) index = 0;
    int done = 0;
    double nv[3];
    if (index > 0 && outline_normal(points, count, nv)) {
        // The normal back into world axes: the view rotation is orthonormal,
        // so the world vector is the difference of two mapped points.
        const double zero[3] = {0, 0, 0};
        double w0[3], w1[3], n[3];
        view_to_world(zero, w0);
        view_to_world(nv, w1);
        for (int i = 0; i < 3; ++i) n[i] = w1[i] - w0[i];
        double u[3], v[3];
        hatch_plane_axes(n, u, v);
        const int kind_was = hatch_pattern_kind(record[1]);
        // An outline of many points goes in slabs a device fills at once;
        // the lines of every slab keep the places of the whole area's.
        const double *piece = nullptr;
        int piece_count = 0, more = 0;
        const int limit = hatch_polygon_split_switch() ? kPieceLimit : count;
        polygon_split_pieces(points, count, &piece, &piece_count, &more, limit);
        while (piece_count > 0) {
            if (hatch_view_piece(piece, piece_count, index, u, v)) done = 1;
            if (!more) break;
            polygon_split_pieces(points, count, &piece, &piece_count, &more, limit);
        }
        hatch_pattern_kind(kind_was);
    }
    if (outline) {
        const int move = 0;
        int drawn = 0;
        for (int i = 0; i <= count; ++i) {
            double x = 0, y = 0;
            view_xy(points + 3 * (i % count), &x, &y);
            const int word = i == 0 ? move : (pen_words ? pen_words[i - 1] : hatch_placement().pen_word);
            move_draw_world(x, y, word, &drawn);
        }
        if (drawn) done = 1;
    }
    return done;
}

}  // extern "C"
