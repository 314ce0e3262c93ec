// The kind hooks of the point-driven kinds this family builds from the
// point buffer (face 1, solid 2, line 3), of the pipe route (4) and of the
// node point and guide line (17, 18), the punch polygon (31), the face
// strip (41), the arc kind's execute (11), the
// annotations (15, 25) and the dimensions (16, 26), with the pen rule their
// point hooks share; the grammar entries start, cancel and execute.
#include "commands/creation/kind_hooks.h"

#include "commands/creation/annotations/annotation_construct.h"
#include "commands/creation/annotations/dimension_construct.h"
#include "commands/creation/arcs/arc_statements.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/creation_track.h"
#include "commands/creation/marker_items.h"
#include "commands/creation/outline_items.h"
#include "commands/creation/pipes/pipe_items.h"
#include "commands/creation/pipes/pipe_route.h"
#include "commands/creation/point_buffer.h"
#include "commands/creation/regions/punch_actions.h"
#include "commands/creation/strips/face_strip.h"

namespace {

// Whether the first outline of the face definition was closed: the
// execute then builds the faces.
int g_outline_closed = 0;


// Shared by the face and line kinds: the pens come from the track's flags, and the buffer gets
// both the previous and the current point of the track.
void add_tracked_point(int move_pen, int always_new) {
    const CreationTrack &t = creation_params().track;
    int pen = 0, dash = 0, thickness = 0;
    creation_point_pens(move_pen, &pen, &dash, &thickness);
    buffer_add_point(pen, dash, thickness, t.previous, t.current, always_new);
}

void face_start_hook() {
    const ItemCreationParams &p = creation_params();
    // The orientation is 1 when point slot 0 was given and 2 otherwise; the slot's point is passed
    // on in both cases.
    const int orientation = p.point_given[0] ? 1 : 2;
    face_start(p.fragment, p.hatch, p.colour, p.tile, p.render, orientation, p.point[0]);
}

void solid_start_hook() {
    const ItemCreationParams &p = creation_params();
    // What is kept is whether the first integer was given, not its value. The execute hook reads
    // it later to choose the solid's mode, so this hook must have run before it.
    creation_side_state().hollow_word = p.integer_given[0];
    const double none[3] = {0, 0, 0};
    face_start(p.fragment, p.hatch, p.colour, p.tile, p.render, 2, none);
}

void solid_point_hook() {
    const ItemCreationParams &p = creation_params();
    // The second integer slot counts only when it was given and is exactly 1. It is looked at
    // again for each point, before that point enters the buffer.
    if (p.integer_given[1] && p.integer_value[1] == 1) force_irregular();
    int pen = 0, dash = 0, thickness = 0;
    creation_point_pens(-2, &pen, &dash, &thickness);
    buffer_add_point_entry(pen, dash, thickness, p.track.previous, p.track.current, 1);
}

// Removes the last n points, or every point of the current outline.
void outline_back(int n, int all) {
    PointBuffer &b = point_buffer();
    // With no records there is nothing to take back, and the cursor is left alone too.
    if (b.records.empty()) return;
    // The split marks where the current outline begins, so going back over all of it stops there:
    // with last 7 and split 4, three points go and the earlier outline stays.
    buffer_back(all ? b.last - b.split : n);
    smt_ite_take_cursor();
}

}  // namespace

extern "C" {

// Dash and thickness are cleared first, so the hidden and move branches only need to set the pen.
// An undashed visible edge with pen 3, thickness 2 and dash 5 gives pen 3, thickness 1 and dash 0;
// the same edge hidden gives -1, 0 and 0.
void creation_point_pens(int move_pen, int *pen, int *dash, int *thickness) {
    const ItemCreationParams &p = creation_params();
    *dash = *thickness = 0;
    if (p.track.hidden) {
        *pen = -1;
    } else if (p.track.move) {
        *pen = move_pen;
    } else {
        *pen = p.pen;
        *thickness = p.thickness - 1;
        if (p.track.dashed) *dash = p.dash;
    }
}

int smt_ite_kind_init(void) {
    switch (creation_params().kind) {
        case kKindFace:
            set_topped(0);
            // The flag outlives a definition, so it is cleared here; otherwise a closed outline
            // from an earlier face would make the next execute build side faces.
            g_outline_closed = 0;
            break;
        case kKindNode: node_init(); break;
        case kKindGuide: guide_init(); break;
        case kKindPunch: punch_definition_start(); break;
        case kKindPipe: pipe_route_init(); break;
        case kKindAnnotation: smt_ite_annotation_init(1); break;
        case kKindAnnotation2: smt_ite_annotation_init(2); break;
        case kKindDimension: smt_ite_dimension_init(1); break;
        case kKindDimension2: smt_ite_dimension_init(2); break;
        default: break;
    }
    return 0;
}

void smt_ite_kind_start(void) {
    switch (creation_params().kind) {
        case kKindFace: face_start_hook(); break;
        case kKindSolid: solid_start_hook(); break;
        case kKindLine: buffer_start(creation_params().fragment); break;
        case kKindStrip: strip_start(); break;
        case kKindPipe: pipe_route_defaults(); break;
        default: break;
    }
}

// Face and line share the point step but differ in its last argument, always_new: 1 for the face,
// 0 for the line. Both use pen 0 for a move.
void smt_ite_kind_point(void) {
    switch (creation_params().kind) {
        case kKindFace: add_tracked_point(0, 1); break;
        case kKindSolid: solid_point_hook(); break;
        case kKindLine: add_tracked_point(0, 0); break;
        case kKindPunch: punch_add_vertex(); break;
        case kKindStrip: strip_point(); break;
        // The route takes only the pen; dash and thickness are fetched because the pen rule fills
        // all three.
        case kKindPipe: {
            int pen = 0, dash = 0, thickness = 0;
            creation_point_pens(0, &pen, &dash, &thickness);
            pipe_route_point(pen);
            break;
        }
        default: break;
    }
}

void smt_ite_kind_back(int n, int all) {
    switch (creation_params().kind) {
        case kKindFace:
        case kKindSolid: outline_back(n, all); break;
        case kKindLine:
            // A line goes back by a number of points only; a request to remove all of them does
            // nothing for this kind.
            if (!all) outline_back(n, 0);
            break;
        case kKindPunch: punch_remove_vertices(n); break;
        case kKindStrip: strip_back(n, all); break;
        case kKindPipe: pipe_route_back(n, all); break;
        default: break;
    }
}

// Faces and solids share one cancel routine, told apart by 1 and 2. Kinds without a case, such as
// the node point and the guide line, have nothing to cancel here.
void smt_ite_kind_cancel(void) {
    switch (creation_params().kind) {
        case kKindFace: outline_cancel(1); break;
        case kKindSolid: outline_cancel(2); break;
        case kKindLine: line_cancel(); break;
        case kKindPunch: punch_definition_cancel(); break;
        case kKindStrip: strip_cancel(); break;
        case kKindPipe: pipe_route_cancel(); break;
        default: break;
    }
}

void smt_ite_kind_execute(void) {
    switch (creation_params().kind) {
        case kKindFace:
            // The sides must come before the finish. They are built here only while the flag is
            // set; after smt_ite_face_sides it is 0, so they are not built twice.
            if (g_outline_closed) face_sides();
            face_finish();
            break;
        // Mode 3 is used when the start hook found the first integer given, mode 2 otherwise.
        case kKindSolid: solid_execute(creation_side_state().hollow_word ? 3 : 2); break;
        case kKindLine: line_execute(); break;
        case kKindNode: node_create(); break;
        case kKindGuide: guide_create(); break;
        case kKindPunch: punch_definition_execute(); break;
        case kKindStrip: strip_finish(); break;
        case kKindPipe: pipe_execute(); break;
        case kKindArc: smt_ite_arc_execute(); break;
        // Both annotation kinds share one execute, as do both dimension kinds below; in these
        // hooks only the init tells them apart, by passing 1 or 2.
        case kKindAnnotation:
        case kKindAnnotation2: smt_ite_annotation_execute(); break;
        case kKindDimension:
        case kKindDimension2: smt_ite_dimension_execute(); break;
        default: break;
    }
}

void smt_ite_start(void) { smt_ite_kind_start(); }
void smt_ite_cancel(void) { smt_ite_kind_cancel(); }
void smt_ite_execute(void) { smt_ite_kind_execute(); }

void smt_ite_face_topped(void) { set_topped(1); }

void smt_ite_face_sides(void) {
    face_sides();
    g_outline_closed = 0;
}

// The value stays until the next face init or smt_ite_face_sides clears it, so it must be set
// after the init.
void set_face_outline_closed(int on) { g_outline_closed = on; }

}  // extern "C"
