// Faces and solids from the point buffer: the bottom, side and top faces,
// the solid or irregular solid, cancelling an outline, and compute_normal.
#include "commands/creation/outline_items.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/grammar/expression_services.h"
#include "commands/creation/commit.h"
#include "commands/creation/face_polygon_tests.h"
#include "commands/creation/point_buffer.h"
#include "graphics/faces/loops.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/flags.h"
#include "kernel/geometry/geometry.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/point_records.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/geometry/plane_tests.h"
#include "model/public/velko_api.h"

// Turns the outlines held in the point buffer into face or solid items. Faces take two calls:
// face_sides builds the bottom and side faces and leaves its outlines in g_faces, from which
// face_finish adds the top, commits, redraws and releases the buffer. solid_execute does the whole
// job for one solid in a single call. Both get their vertices from gather_outlines and their plane
// from compute_normal, which may also move points onto that plane. A degenerate outline ends in
// outline_cancel, which deletes the new items and empties the buffer.
const char kIncorrectGeometry[] = " \n **** Incorrect geometry definition **** \n";

namespace {

// The face sides of the current definition failed: its finish builds
// nothing more.
bool g_sides_failed = false;

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Returns 0 when the allocation fails, which callers test as "no array". The caller owns the
// handle and must free it.
int new_array(int count) {
    int size = kPointPenRecordSize, handle = 0, status = 0;
    kernel_array_alloc(size, count, &handle, &status);
    return status == 0 ? handle : 0;
}

// Packs the points into the kernel's record layout and writes them from entry 1 on; the array must
// have been allocated for at least v.size() records.
void store(int array, const std::vector<PointPen> &v) {
    std::vector<unsigned char> bytes(v.size() * kPointPenRecordSize);
    for (size_t k = 0; k < v.size(); ++k) point_pen_write(bytes.data(), int(k), v[k]);
    int first = 1, count = int(v.size());
    kernel_array_store(array, first, count, bytes.data());
}

// The fill pair of the builders: colour modulo 256 (keeping its sign) plus
// 256 times render, and the tile.
void fill_pair(int pair[2]) {
    const FaceSetup &f = face_setup();
    // Colour 300 with render 2 gives 44 + 512 = 556; colour -300 with render 0 gives -44.
    pair[0] = f.colour % 256 + 256 * f.render;
    pair[1] = f.tile;
}

// The two outlines of the buffer as vertex lists: bottom vertex i is the
// point of record i - 1 with the pen word of record i (the pen of the edge
// that leaves it); the top outline is an apex (one absolute point), the
// bottom moved along (one relative point), or the second outline record
// for record. Fills the translation when there is one.
struct Outlines {
    std::vector<PointPen> bottom, top;
    bool second = false;
    bool apex = false;  // every top point is the one point of the second outline
    bool translation = false;
    double direction[3] = {0, 0, 0};
    double distance = 0;
};

Outlines gather_outlines() {
    const PointBuffer &b = point_buffer();
    Outlines o;
    // Records 0 to split belong to the first outline, one more than it has vertices, because the
    // pen of an edge is stored with the record at its end. With split 4 and last 5, the corners
    // are records 0 to 3, their pens come from records 1 to 4, and record 5 is the single
    // extrusion point.
    const int count = b.split;
    o.second = b.last != b.split;
    for (int i = 1; i <= count; ++i) {
        PointPen v;
        std::memcpy(v.point, b.records[size_t(i - 1)].point, sizeof v.point);
        v.word = b.records[size_t(i)].edge_pen;
        o.bottom.push_back(v);
    }
    if (!o.second) return o;
    const int extra = b.last - b.split;
    const double *split_point = b.records[size_t(b.split)].point;
    const double *single = b.records[size_t(b.split + 1)].point;
    // One extra point counts as a shift only when the coordinate mode is not 0, and is then
    // measured from the split record. A difference of (0, 0, 5) gives direction (0, 0, 1) and
    // distance 5.
    if (extra == 1 && coord_get_mode() != 0) {
        double d[3] = {single[0] - split_point[0], single[1] - split_point[1], single[2] - split_point[2]};
        o.distance = std::sqrt(dot(d, d));
        // A zero shift leaves the direction at zero but is still marked as a translation;
        // solid_execute then rejects it with its test of direction against plane.
        if (o.distance > 0)
            for (int k = 0; k < 3; ++k) o.direction[k] = d[k] / o.distance;
        o.translation = true;
    }
    o.apex = extra == 1 && !o.translation;
    for (int i = 1; i <= count; ++i) {
        PointPen t = o.bottom[size_t(i - 1)];
        if (o.apex) {
            std::memcpy(t.point, single, sizeof t.point);
        } else if (o.translation) {
            for (int k = 0; k < 3; ++k) t.point[k] += o.direction[k] * o.distance;
        } else {
            // A second outline shorter than the first repeats its last point.
            const int r = b.split + i <= b.last ? b.split + i : b.last;
            std::memcpy(t.point, b.records[size_t(r)].point, sizeof t.point);
        }
        o.top.push_back(t);
    }
    return o;
}

// Prints the degenerate-outline message, raises the IF-error flag to 1 and
// cancels the outline with the items built so far.
void degenerate_outline() {
    if (!messages_are_suppressed()) vel_printf("%s", kIncorrectGeometry);
    set_iferr(1);
    outline_cancel(1);
}

// compute_normal of vertices held in a new kernel array (the projected
// points are written back into v).
int normal_of(std::vector<PointPen> &v, double normal[3]) {
    int array = new_array(int(v.size()));
    if (!array) return 1;
    store(array, v);
    int count = int(v.size()), status = 1;
    compute_normal(array, count, normal, &status);
    std::vector<unsigned char> bytes(v.size() * kPointPenRecordSize);
    kernel_array_fetch(array, 1, count, bytes.data());
    // compute_normal writes back only when it succeeds, so after a failure v gets back the points
    // it sent.
    for (size_t k = 0; k < v.size(); ++k) v[k] = point_pen_read(bytes.data(), int(k));
    kernel_array_free(array);
    return status;
}

bool add_surface(const std::vector<PointPen> &v, const double normal[3]) {
    int array = new_array(int(v.size()));
    if (!array) return false;
    store(array, v);
    const FaceSetup &f = face_setup();
    int layer = f.fragment, count = int(v.size()), kind = f.face_kind, style = f.hatch, pair[2], id = 0;
    fill_pair(pair);
    record_last_item_info();
    const int made = build_surface_item(layer, count, array, normal, kind, style, pair, &id);
    kernel_array_free(array);
    return made == 1;
}

void delete_since_mark() { items_delete_by_mode(2, 0, 0, ""); }

Outlines g_faces;  // the outlines face_sides built from, for face_finish

}  // namespace

extern "C" {

// The plane runs through the first point and the first two later ones that are not in line with
// it. Points after those are tested against it and, unless planarity is strict, projected onto it.
// Status stays 1 until the very end, so each early return reports failure and leaves the array's
// points unchanged; normal may already have been written by then.
void compute_normal(int array, int count, double normal[3], int *status) {
    *status = 1;
    const int n = count;
    if (n < 3) return;
    std::vector<unsigned char> bytes(size_t(n) * kPointPenRecordSize);
    int all = n;
    kernel_array_fetch(array, 1, all, bytes.data());
    std::vector<PointPen> v(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) v[size_t(k)] = point_pen_read(bytes.data(), k);
    const double *p1 = v[0].point;
    const double *p2 = v[1].point;
    int found = -1;
    for (int k = 2; k < n && found < 0; ++k) {
        int collinear = 0;
        plane_normal3(p1, p2, v[size_t(k)].point, normal, &collinear);
        // Moving p2 along keeps it at the last point of the straight run, the corner where the
        // outline first turns. For (0,0), (1,0), (2,0), (2,2), p2 becomes (2,0) and found is 3.
        // The winding test at the end needs that corner.
        if (collinear) p2 = v[size_t(k)].point;
        else found = k;
    }
    if (found < 0) return;
    const double n2 = dot(normal, normal);
    for (int j = found + 1; j < n; ++j) {
        double *pj = v[size_t(j)].point;
        double d[3] = {pj[0] - p1[0], pj[1] - p1[1], pj[2] - p1[2]};
        const double length = std::sqrt(dot(d, d));
        // The tolerance is relative to the distance from point 1. With a unit normal, a point 10
        // away and 0.002 off the plane gives 0.0002 and is reported; 0.0005 off gives 0.00005 and
        // passes. A point equal to point 1 is skipped, which also avoids dividing by zero.
        if (length == 0 || std::fabs(dot(d, normal) / length) <= 1e-4) continue;
        if (!messages_are_suppressed()) {
            char text[96] = "", point[200];
            get_message_text_by_value(1, 14, text);
            format_point(point, pj);
            vel_printf("%s %s\n", text, point);
        }
        if (strict_planarity()) return;
        // Dividing by the squared length makes the projection right for a normal of any length.
        // With normal (0,0,1), point 1 at z 0 and this point at z 0.5, t is -0.5 and z becomes 0.
        const double t = (dot(normal, p1) - dot(normal, pj)) / n2;
        for (int k = 0; k < 3; ++k) pj[k] += t * normal[k];
    }
    for (int k = 0; k < n; ++k) point_pen_write(bytes.data(), k, v[size_t(k)]);
    // Stored before the winding test because qinout reads the outline from this array.
    kernel_array_store(array, 1, all, bytes.data());
    // The normal follows the winding: a point just beyond point 2 that lies
    // inside the outline means the turn there was concave.
    double u[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    const double ul = std::sqrt(dot(u, u));
    if (ul > 0) {
        // The probe lies 0.001 past point 2 on the line from point 1. In the outline (0,0), (1,0),
        // (1,-1), (3,-1), (3,3), (0,3) it is (1.001,0), which is inside: the first three points
        // turn against the outline as a whole, so their normal is reversed. In a plain square the
        // probe falls outside and the normal stays.
        const double beyond[3] = {p2[0] + 0.001 * u[0] / ul, p2[1] + 0.001 * u[1] / ul, p2[2] + 0.001 * u[2] / ul};
        int inside = -1, want = 0;
        double distance = 0;
        qinout(beyond, array, all, normal, &inside, want, &distance);
        if (inside == 1)
            for (int k = 0; k < 3; ++k) normal[k] = -normal[k];
    }
    *status = 0;
}

void face_sides(void) {
    set_iferr(0);
    g_sides_failed = false;
    FaceSetup &f = face_setup();
    g_faces = gather_outlines();
    f.second_outline = g_faces.second ? 1 : 0;
    double normal[3];
    // normal_of also flattens g_faces.bottom in place, so the bottom face and the side faces below
    // share the same corrected corners.
    if (g_faces.bottom.size() < 3 || normal_of(g_faces.bottom, normal) != 0) {
        // Tells face_finish to stop, since the cancel that follows already deletes the items and
        // releases the buffer.
        g_sides_failed = true;
        degenerate_outline();
        return;
    }
    // face_kind sits in the shared setup that add_surface reads, so it must be set before the
    // first face is built. With orientation 1 the normal is also turned to the side that the given
    // direction points to.
    if (f.orientation == 1) {
        f.face_kind = 1;
        if (dot(normal, f.direction) < 0)
            for (double &c : normal) c = -c;
    } else {
        f.face_kind = 2;
    }
    add_surface(g_faces.bottom, normal);
    if (g_faces.second) {
        // An apex has no plane of its own.
        double top_normal[3];
        // The call comes first in the condition because it also flattens the top outline; its
        // failure is ignored only for an apex.
        if (normal_of(g_faces.top, top_normal) != 0 && !g_faces.apex) {
            g_sides_failed = true;
            degenerate_outline();
            return;
        }
        const PointBuffer &b = point_buffer();
        const int count = int(g_faces.bottom.size());
        int quad = new_array(4);
        for (int i = 1; i <= count && quad; ++i) {
            // The last vertex joins back to the first: with four vertices, i = 4 uses corners 4
            // and 1.
            const int next = i < count ? i + 1 : 1;
            const int edge = b.records[size_t(i)].edge_pen;
            // A negative edge pen leaves out the whole side face over that edge, not just its
            // line.
            if (edge < 0) continue;
            auto side = [&](int r) { return b.side_pens_given ? b.records[size_t(r)].side_pen : b.records[size_t(r)].edge_pen; };
            std::vector<PointPen> q(4);
            // Corners run along the bottom edge, up, back along the top and down, each carrying
            // the pen of the edge that leaves it. Bottom and top edges share one pen; with side
            // pens given, each upright takes the pen from its own corner's record.
            q[0] = g_faces.bottom[size_t(i - 1)];
            q[0].word = edge;
            q[1] = g_faces.bottom[size_t(next - 1)];
            q[1].word = b.side_pens_given ? b.records[size_t(next - 1)].side_pen : b.records[size_t(next)].edge_pen;
            q[2] = g_faces.top[size_t(next - 1)];
            q[2].word = edge;
            q[3] = g_faces.top[size_t(i - 1)];
            q[3].word = side(i - 1);
            store(quad, q);
            int four = 4, status = 1;
            double quad_normal[3];
            // The vertex count comes back through four, so the buffers below are sized from it and
            // not from 4. A quad with a non-zero status is skipped and the remaining sides are
            // still built.
            fccond(quad, &four, quad_normal, &status);
            if (status != 0) continue;
            std::vector<PointPen> cleaned(static_cast<size_t>(four));
            std::vector<unsigned char> bytes(size_t(four) * kPointPenRecordSize);
            kernel_array_fetch(quad, 1, four, bytes.data());
            for (int k = 0; k < four; ++k) cleaned[size_t(k)] = point_pen_read(bytes.data(), k);
            add_surface(cleaned, quad_normal);
        }
        if (quad) kernel_array_free(quad);
    }
    // The degenerate exits return before this point, so the flag they raise is not cleared here.
    set_iferr(0);
}

void face_finish(void) {
    // The failed definition was already cancelled in face_sides, so only the flag is reset, ready
    // for the next definition.
    if (g_sides_failed) {
        g_sides_failed = false;
        return;
    }
    const FaceSetup &f = face_setup();
    if (f.second_outline && f.topped && !g_faces.top.empty()) {
        int array = new_array(int(g_faces.top.size()));
        if (array) {
            store(array, g_faces.top);
            int count = int(g_faces.top.size()), status = 1;
            double normal[3];
            fccond(array, &count, normal, &status);
            if (status == 0) {
                std::vector<unsigned char> bytes(size_t(count) * kPointPenRecordSize);
                kernel_array_fetch(array, 1, count, bytes.data());
                std::vector<PointPen> top(static_cast<size_t>(count));
                for (int k = 0; k < count; ++k) top[size_t(k)] = point_pen_read(bytes.data(), k);
                // A top that passes fccond but cannot be built takes the items since the mark with
                // it; a top that fccond rejects is merely left off.
                if (!add_surface(top, normal)) delete_since_mark();
            }
            kernel_array_free(array);
        }
    }
    commit_new_items(false, false);
    redraw_new_items();
    // Cleared so that a later finish cannot build a top from these outlines.
    g_faces = Outlines{};
    buffer_release();
}

void solid_execute(int kind) {
    PointBuffer &b = point_buffer();
    if (b.records.empty()) return;
    // Marked before anything is built, so that a cancel further down deletes back to this point.
    chain_mark();
    Outlines o = gather_outlines();
    double normal[3];
    if (o.bottom.size() < 3 || normal_of(o.bottom, normal) != 0) {
        degenerate_outline();
        return;
    }
    if (!o.second) {
        // No extrusion was given: nothing can be built.
        degenerate_outline();
        return;
    }
    // An extrusion running within the outline's own plane encloses no volume. With a unit normal
    // the product is the sine of the angle between direction and plane, so the limit is about
    // 0.006 degrees.
    if (o.translation && std::fabs(dot(normal, o.direction)) < 0.0001) {
        if (!messages_are_suppressed()) print_message_by_value(1, 9);
        outline_cancel(2);
        return;
    }
    const int count = int(o.bottom.size());
    int bottom = new_array(count), top = new_array(count);
    if (!bottom || !top) {
        if (bottom) kernel_array_free(bottom);
        if (top) kernel_array_free(top);
        buffer_release();
        return;
    }
    store(bottom, o.bottom);
    store(top, o.top);
    int convexity = 0;
    reflex(bottom, count, normal, &convexity);
    // The side edges: none, a pen per point, or one pen for all.
    int mode = 0, pens = 0, pen_array = 0;
    // The cases are tested in order, so no_side_edges wins over pens per point, and the first
    // record's pen counts only when neither applies. There, -3 gives mode -1 with pens 3, any
    // positive value gives mode -1 with pens -1, and 0 leaves both at 0.
    if (b.no_side_edges) {
        mode = -1;
        pens = -1;
    } else if (b.side_pens_given) {
        mode = 1;
        int size = 4, n = count, status = 0;
        kernel_array_alloc(size, n, &pen_array, &status);
        std::vector<int> words(static_cast<size_t>(count));
        for (int k = 0; k < count; ++k) words[size_t(k)] = b.records[size_t(k)].side_pen;
        if (status == 0) kernel_array_store(pen_array, 1, n, words.data());
        pens = pen_array;
    } else if (b.records[0].side_pen < 0) {
        mode = -1;
        pens = -b.records[0].side_pen;
    } else if (b.records[0].side_pen > 0) {
        // An extrusion point given as a hidden edge: hidden side edges.
        mode = -1;
        pens = -1;
    }
    int closed = kind == 2 ? 1 : 0;
    const FaceSetup &f = face_setup();
    int layer = f.fragment, style = f.hatch, pair[2], id = 0, error = 0, n = count;
    fill_pair(pair);
    record_last_item_info();
    // A plain shift is fully described by the bottom, direction and distance. An apex, a second
    // outline or a forced irregular solid needs the top vertices as well, with a normal of their
    // own.
    if (!o.translation || b.forced_irregular) {
        double top_normal[3] = {normal[0], normal[1], normal[2]};
        int status = 1;
        compute_normal(top, n, top_normal, &status);
        if (status != 0) std::memcpy(top_normal, normal, sizeof top_normal);  // an apex has no plane
        error = !build_irregular_item(layer, n, normal, top_normal, bottom, top, closed, mode, style, convexity, pens,
                                      pair, &id);
    } else {
        error = !build_solid_item(layer, n, normal, bottom, closed, mode, style, o.direction, o.distance, convexity,
                                  pens, pair, &id);
    }
    // A failed build only raises the flag to 3; the commit, the redraw and the freeing of buffer
    // and arrays still take place.
    if (error) set_iferr(3);
    commit_new_items(false, false);
    buffer_release();
    redraw_new_items();
    kernel_array_free(bottom);
    kernel_array_free(top);
    if (pen_array) kernel_array_free(pen_array);
}

// Any non-zero argument deletes the items since the mark. The first point is copied and the
// segments are drawn before buffer_release, because both need the records. With an empty buffer
// nothing is drawn and smt_vec_set_cc gets (0, 0, 0).
void outline_cancel(int erase_items) {
    if (erase_items) delete_since_mark();
    PointBuffer &b = point_buffer();
    double first[3] = {0, 0, 0};
    if (!b.records.empty()) {
        std::memcpy(first, b.records[0].point, sizeof first);
        buffer_draw_segments(0, b.last, 1);
    }
    g_faces = Outlines{};
    buffer_release();
    smt_vec_set_cc(first);
}

}  // extern "C"
