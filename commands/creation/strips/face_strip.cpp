// The face strip worker: its state, the faces it adds, and going back and
// cancelling.
#include "commands/creation/strips/face_strip.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/creation/commit.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/creation_track.h"
#include "commands/creation/face_polygon_tests.h"
#include "commands/creation/kind_hooks.h"
#include "commands/creation/pipes/pipe_fitting.h"
#include "graphics/display_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/viewports/viewports.h"
#include "kernel/containers/arrays.h"
#include "kernel/geometry/geometry.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "kernel/geometry/point_records.h"
#include "kernel/geometry/vectors.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/api/api_inquiry.h"
#include "model/public/velko_api.h"

namespace {

// Builds a strip of quadrilateral faces one segment at a time and keeps its progress in a single
// state shared by every entry point. The hooks at the end put their points into the creation
// parameters and call strip_step, which picks the routine for the mode. start() has to come first,
// because it sets the chain mark that the bulk deletions go back to and captures the settings used
// for the faces. Finish, cancel and a failed build all end in common_end, which frees the vertex
// array and commits what is left.
struct StripState {
    int fragment = 0, hatch = 0, fill[2] = {0, 0};
    int face_kind = 2;  // 1: oriented by the reference direction, 2: none
    // Used only with face_kind 1, where its dot product with the first face's normal sets
    // reversed.
    double reference[3] = {0, 0, 0};
    // start() does not touch this, so a width stays in force across strips until another width
    // point is given.
    double width[3] = {0, 0, 0};
    double normal[3] = {0, 0, 0};
    bool first_face = true;
    bool reversed = false;
    int vertices = 0;  // the kernel array of four vertex records
    double position[3] = {0, 0, 0};
    double start_position[3] = {0, 0, 0};
    double last_direction[3] = {1, 0, 0};
    // Id of the strip's oldest face, or 0 when it has none; going back stops at this id.
    int first_new_item = 0;
    int back_count = 0;  // faces mode 2 removes
};

// The state lives in a function static, so it survives from one hook call to the next.
StripState &st() {
    static StripState state;
    return state;
}

// Zeroing the handle makes a second call harmless and tells store_quad to allocate again.
void release_vertices() {
    if (st().vertices) kernel_array_free(st().vertices);
    st().vertices = 0;
}

bool display_on() { return !display_state().graphics_output_off; }

// The items made since the chain mark drawn in highlight mode (erased) in
// every viewport.
void erase_new_items() {
    if (!display_on()) return;
    int more = 1, viewport = 0;
    for (;;) {
        next_viewport(&more, &viewport);
        if (!more) break;
        int highlight = 0;
        redraw_highlighted(1, 2, viewport, 0, 0, "", &highlight);
    }
}

void flush() {
    const int kind = 0;
    display_flush(kind);
}

void delete_since_mark() { items_delete_by_mode(2, 0, 0, ""); }

// The end of a strip: the array freed, the new faces registered.
void common_end() {
    release_vertices();
    commit_new_items(false, false);
    flush();
}

void start() {
    StripState &s = st();
    const ItemCreationParams &p = creation_params();
    // Frees an array still held from a strip that did not pass through common_end.
    release_vertices();
    s.first_face = true;
    s.reversed = false;
    s.last_direction[0] = 1;
    s.last_direction[1] = s.last_direction[2] = 0;
    s.fragment = p.fragment;
    s.hatch = p.hatch;
    // Two values packed in one word: colour 3 with render 2 gives 3 + 512 = 515.
    s.fill[0] = p.colour % 256 + 256 * p.render;
    s.fill[1] = p.tile;
    s.face_kind = p.point_given[0] ? 1 : 2;
    // Copied now because strip_point later overwrites slot 0 with the start of each segment.
    vec_copy(s.reference, p.point[0]);
    chain_mark();
    s.first_new_item = 0;
    smt_vec_get_cc(s.position);
    vec_copy(s.start_position, s.position);
}

// The four corners S, E, E', S' into the vertex array, with the pen word.
bool store_quad(const double s0[3], const double e0[3], int pen_word) {
    StripState &s = st();
    // The array is allocated for the first face and refilled for each later one.
    if (!s.vertices) {
        int size = kPointPenRecordSize, count = 4, status = 0;
        kernel_array_alloc(size, count, &s.vertices, &status);
        if (status) return false;
    }
    unsigned char bytes[4 * kPointPenRecordSize];
    PointPen corner;
    corner.word = pen_word;
    // The corners run round the outline: S (0,0,0), E (10,0,0) and width (0,5,0) give E' (10,5,0)
    // and S' (0,5,0).
    const double *points[4] = {s0, e0, nullptr, nullptr};
    double e1[3], s1[3];
    vec_copy(e1, e0);
    vec_add(e1, s.width);
    vec_copy(s1, s0);
    vec_add(s1, s.width);
    points[2] = e1;
    points[3] = s1;
    for (int k = 0; k < 4; ++k) {
        vec_copy(corner.point, points[k]);
        point_pen_write(bytes, k, corner);
    }
    int count = 4;
    // The kernel array counts records from 1, while point_pen_write above counts them from 0.
    kernel_array_store(s.vertices, 1, count, bytes);
    return true;
}

void add_face() {
    StripState &s = st();
    const ItemCreationParams &p = creation_params();
    double start_point[3], end_point[3];
    vec_copy(start_point, p.point[0]);
    vec_copy(end_point, p.point[1]);
    vec_copy(s.position, start_point);
    // A segment of zero length has no direction, so the previous one is kept.
    if (dist3d(start_point, end_point) > 0) ros3d(start_point, end_point, s.last_direction);
    // The orientation is settled once, on the first face, so that all later faces of the strip are
    // turned the same way. A dot product of exactly 0 counts as not reversed.
    if (s.first_face) {
        double far_end[3];
        vec_copy(far_end, end_point);
        vec_add(far_end, s.width);
        int collinear = 0;
        plane_normal3(start_point, far_end, end_point, s.normal, &collinear);
        if (s.face_kind == 1) s.reversed = vec_dot(s.normal, s.reference) < 0;
        s.first_face = false;
    }
    int pen = 0, dash = 0, thickness = 0, word = 0;
    creation_point_pens(0, &pen, &dash, &thickness);
    word = pack_pen_word(pen, dash, thickness);
    if (!store_quad(start_point, end_point, word)) return;
    int count = 4, status = 1;
    double normal[3];
    fccond(s.vertices, &count, normal, &status);
    if (status) {
        // No face for this segment; the strip goes on from its end.
        print_message_by_value(9, 1);
        print_point(s.position);
        message_flush();
        if (dist3d(s.position, end_point) > 0) ros3d(s.position, end_point, s.last_direction);
        vec_copy(s.position, end_point);
        return;
    }
    // fccond computes the normal afresh for each face; only the sign choice is carried over from
    // the first one.
    if (!s.reversed) vec_negate(normal);
    record_last_item_info();
    int layer = s.fragment, kind = s.face_kind, style = s.hatch, id = 0;
    if (build_surface_item(layer, count, s.vertices, normal, kind, style, s.fill, &id) == 1) {
        // Only the first id is kept; later faces are found through the end of the item chain.
        if (!s.first_new_item) s.first_new_item = id;
        vec_copy(s.position, end_point);
        redraw_new_items();
        flush();
        return;
    }
    // The builder failed: the strip so far goes.
    erase_new_items();
    // Deletion follows the erasing, which still needs the items in order to draw over them.
    delete_since_mark();
    s.first_new_item = 0;
    redraw_screen(0);
    common_end();
}

// Removes the last n faces of the strip, newest first.
void back(int n) {
    StripState &s = st();
    if (!s.first_new_item) return;
    erase_new_items();
    for (int k = 0; k < n; ++k) {
        int id = 0, type = 0, count = 0, error = 0;
        // Stops early when the last item is not a surface, so going back never deletes another
        // type of item.
        if (!inq_last_item_ref(&id, &type, &count, &error) || type != kSurface) break;
        int layer = 0, vertices = 0, hatch = 0, flags = 0, display[2] = {0, 0}, attributes = 0, points = 0;
        double normal[3];
        // On success the inquiry hands over an array of corner records, which has to be freed
        // here.
        if (inquire_surface(-id, &layer, normal, &points, &vertices, &hatch, &flags, display, &attributes, &error) &&
            vertices) {
            unsigned char record[kPointPenRecordSize];
            kernel_array_fetch(vertices, 1, 1, record);
            // Record 1 is corner S, the start of the removed face. With faces 0-10, 10-20 and
            // 20-30 along x, back(2) ends with the position at x = 10.
            vec_copy(s.position, point_pen_read(record, 0).point);
            kernel_array_free(vertices);
        }
        items_delete_by_mode(1, 0, 1, "");  // the last item
        // The strip's first face is gone, so a larger n must not reach items older than the strip.
        if (id == s.first_new_item) {
            s.first_new_item = 0;
            break;
        }
    }
    redraw_new_items();
    smt_vec_set_cc(s.position);
    smt_ite_take_cursor();
}

// Unlike cancel(), this keeps the vertex array and commits nothing, so drawing can go on from the
// start position.
void back_all() {
    StripState &s = st();
    if (!s.first_new_item) return;
    erase_new_items();
    delete_since_mark();
    s.first_new_item = 0;
    print_message_by_value(13, 36);
    vec_copy(s.position, s.start_position);
    smt_vec_set_cc(s.position);
    smt_ite_take_cursor();
}

// Runs even when no face was made, so other items added since the mark are deleted too.
void cancel() {
    StripState &s = st();
    erase_new_items();
    delete_since_mark();
    s.first_new_item = 0;
    vec_copy(s.position, s.start_position);
    smt_vec_set_cc(s.position);
    common_end();
}

}  // namespace

extern "C" {

void strip_step(int mode) {
    StripState &s = st();
    switch (mode) {
        case kStripStart: start(); break;
        case kStripBack:
            // The worker receives only a mode, so strip_back leaves the count in the state
            // beforehand.
            back(s.back_count);
            flush();
            break;
        case kStripBackAll:
            back_all();
            flush();
            break;
        case kStripInsert:
        case kStripInsert + 1: {
            // The fitting goes in at the position, along the last direction.
            vec_copy(s.position, creation_params().point[0]);
            double route_point[3];
            vec_copy(route_point, s.position);
            pipe_fitting_place(s.position, s.last_direction, 0, route_point);
            break;
        }
        case kStripFace: add_face(); break;
        case kStripWidth:
            vec_copy(s.width, creation_params().point[2]);
            // The width is relative: position (10,0,0) and point (10,5,0) give (0,5,0). Faces
            // already built keep their shape.
            vec_sub(s.width, s.position);
            break;
        case kStripCancel: cancel(); break;
        default: break;
    }
}

void strip_start(void) { strip_step(kStripStart); }

void strip_point(void) {
    ItemCreationParams &p = creation_params();
    vec_copy(p.point[0], p.track.previous);
    vec_copy(p.point[1], p.track.current);
    int pen = 0, dash = 0, thickness = 0;
    creation_point_pens(0, &pen, &dash, &thickness);
    // Pen 0 means a move, which leaves a gap in the strip.
    if (pen > 0) {
        strip_step(kStripFace);
        return;
    }
    // A move: the position follows without a face.
    vec_copy(st().position, p.track.current);
    flush();
}

void strip_back(int n, int all) {
    if (all) {
        strip_step(kStripBackAll);
        return;
    }
    st().back_count = n;
    strip_step(kStripBack);
}

void strip_cancel(void) { strip_step(kStripCancel); }

void strip_finish(void) { common_end(); }

void strip_insert(int flag, const double[3]) {
    // The worker reads the insertion point from slot 0, so the cursor has to be stored there
    // first.
    smt_vec_get_cc(creation_params().point[0]);
    strip_step(kStripInsert + (flag ? 1 : 0));
    // The component's reference leaves no qualifier to the next point.
    clear_qualifier_flags();
    smt_ite_take_cursor();
    // Read back after the placement, so the strip continues from wherever the cursor was left.
    smt_vec_get_cc(st().position);
}

void strip_width_from(const double point[3]) {
    vec_copy(creation_params().point[2], point);
    creation_params().point_given[2] = 1;
    strip_step(kStripWidth);
}

}  // extern "C"
