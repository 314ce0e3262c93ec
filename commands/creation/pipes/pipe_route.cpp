// The pipe route worker: the bounded element table, the sizes, the twelve
// modes of pipe_route_step and the dashed sketch of the route.
#include "commands/creation/pipes/pipe_route.h"

#include <cmath>
#include <cstring>
#include <string>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/grammar/expression_services.h"
#include "commands/creation/commit.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/creation_track.h"
#include "commands/creation/strips/face_strip.h"
#include "commands/creation/pipes/pipe_fitting.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_projection.h"
#include "graphics/viewports/viewports.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "kernel/geometry/vectors.h"
#include "model/store/item_chain.h"
#include "model/store/model_stack.h"

namespace {

void copy(double out[3], const double in[3]) { vec_copy(out, in); }
bool same(const double a[3], const double b[3]) { return vec_equal(a, b) != 0; }
void unit(const double a[3], const double b[3], double out[3]) { ros3d(a, b, out); }

// The message comes first, then IF-error 3, so a caller that refuses something needs just this
// call before it returns.
void error_message(int group, int number) {
    print_message_by_value(group, number);
    set_iferr(3);
}

std::string number_text(double x) {
    char text[64];
    format_number(text, x);
    return text;
}

// The sizes (and the slope) on one line.
void print_sizes(double diameter, double bend_radius, const double *slope) {
    // With messages suppressed it returns before any text is fetched. The route's sizes have
    // already been stored by then, so suppression affects just the print.
    if (messages_are_suppressed()) return;
    char d[96] = "", r[96] = "", s[96] = "";
    get_message_text_by_value(13, 38, d);
    get_message_text_by_value(13, 39, r);
    std::string line = std::string(d) + " " + number_text(diameter) + "  " + r + " " + number_text(bend_radius);
    if (slope) {
        get_message_text_by_value(13, 40, s);
        line += std::string("  ") + s + " " + number_text(*slope);
    }
    vel_printf("%s\n", line.c_str());
}

// Elements first..last as dashed lines (erase: in highlight mode) in every
// viewport; a continuation record is not drawn.
void draw_elements(int first, int last, bool erase) {
    const PipeRoute &route = pipe_route();
    // An empty range is normal here: back_elements passes count + 1 to the old count, and abandon
    // passes 1 to 0 for an empty route.
    if (first > last || display_state().graphics_output_off) return;
    curoff();
    const int saved = get_highlight_word();
    if (erase) {
        set_highlight(1);
    }
    int pen = 1, dash = 2, thickness = 0, word = 0;
    word = pack_pen_word(pen, dash, thickness);
    int more = 1, viewport = 0;
    for (;;) {
        next_viewport(&more, &viewport);
        if (!more) break;
        for (int k = first; k <= last; ++k) {
            const PipeElement &e = route.e[k];
            if (e.kind == kPipeContinuation) continue;
            const int move = 0;
            int drawn = 0;
            // Pen word 0 makes this a move to the element's start, so elements need not be
            // connected: the two stubs of a pair both start from the same point.
            world_move_draw(e.p1, move, &drawn);
            world_move_draw(e.p2, word, &drawn);
        }
    }
    // The highlight word is put back after set_highlight(0), so the state found on entry is what
    // remains. A plain draw changes neither.
    if (erase) {
        set_highlight(0);
        set_highlight_word(saved);
    }
}

void flush_graphics() {
    const int plain = 0;
    set_refresh_pending(1);
    display_flush(plain);
}

// Room for n more elements; message (1,13) and IF-error 3 otherwise.
bool room_for(int n) {
    // The limit counts table records: at 99 one more record fits, but an eccentric reducer, which
    // asks for two, is refused.
    if (pipe_route().count + n <= kPipeRouteMax) return true;
    error_message(1, 13);
    return false;
}

// The worker's call: the position (the cursor point), the target and
// whether the position follows the elements added.
struct Step {
    double position[3];
    double target[3];
    bool keep_position = false;
};

// Adds an element from the position to the target (nothing when they
// coincide). An eccentric reducer takes the continuation record with its
// offset direction (from the position towards offset) and is refused
// whole when that direction is perpendicular to the element. Returns the
// number of the new element, 0 when none was added.
int add_element(Step &step, int kind, double d, double s, const double *offset = nullptr) {
    PipeRoute &route = pipe_route();
    // Both records of an eccentric reducer are reserved together, so the table cannot fill between
    // the element and its continuation.
    const int needed = kind == kPipeEccentric ? 2 : 1;
    if (!room_for(needed)) return 0;
    // This test comes before unit, so no direction is ever taken between two equal points.
    if (same(step.position, step.target)) return 0;
    double direction[3];
    unit(step.position, step.target, direction);
    double offset_direction[3] = {0, 0, 0};
    if (kind == kPipeEccentric) {
        unit(step.position, offset, offset_direction);
        const double dot = vec_dot(offset_direction, direction);
        // Both vectors are unit length, so the dot product is the cosine between them, and near
        // zero neither sign can be preferred. The refusal comes before count changes, which leaves
        // the table as it was.
        if (std::fabs(dot) <= 1e-14) {
            print_message_by_value(6, 3);
            return 0;
        }
        // The stored offset direction must point forward along the element: a dot product of -0.6
        // flips all three components and becomes 0.6.
        if (dot < 0)
            for (double &c : offset_direction) c = -c;
    }
    // Elements are numbered from 1, which leaves 0 free as the "none added" result.
    const int n = ++route.count;
    PipeElement &e = route.e[n];
    copy(route.last_direction, direction);
    copy(e.p1, step.position);
    copy(e.p2, step.target);
    if (step.keep_position) copy(step.position, step.target);
    e.d = d;
    e.s = s;
    e.kind = kind;
    // The worker has already put the new diameter into the route when this runs: reducing 100 to
    // 80 with a factor of 1.5 gives a bend radius of 120.
    if (kind == kPipeReducer || kind == kPipeEccentric) route.bend_radius = route.diameter * route.bend_factor;
    if (kind == kPipeEccentric) {
        PipeElement &c = route.e[++route.count];
        copy(c.p1, offset_direction);
        copy(c.p2, step.target);
        c.d = c.s = 0;
        c.kind = kPipeContinuation;
        // This replaces the element's own direction set above, so a following stub along the route
        // goes in the offset direction.
        copy(route.last_direction, offset_direction);
    }
    draw_elements(n, route.count, false);
    return n;
}

// Removes the last n elements (a continuation record goes with its
// element) and erases them; the position goes to the end of the route.
void back_elements(int n) {
    PipeRoute &route = pipe_route();
    const int old_count = route.count;
    // n counts elements, not records: with 5 records, the last a continuation, n = 1 leaves 3. The
    // loop stops at an empty route, so a large n simply removes everything.
    for (int k = 0; k < n && route.count > 0; ++k) {
        route.count -= route.e[route.count].kind == kPipeContinuation ? 2 : 1;
        if (route.count < 0) route.count = 0;
    }
    // Lowering count does not clear the removed records, so their end points can still be read
    // here for the erasing.
    draw_elements(route.count + 1, old_count, true);
    smt_vec_set_cc(route.count > 0 ? route.e[route.count].p2 : route.start);
}

// Erases the whole sketch, has every viewport redraw its items and returns the position to the
// route's start. With graphics output off, the position is all that changes.
void abandon() {
    PipeRoute &route = pipe_route();
    draw_elements(1, route.count, true);
    if (!display_state().graphics_output_off) {
        int more = 1, viewport = 0;
        for (;;) {
            next_viewport(&more, &viewport);
            if (!more) break;
            int kind = 9;
            redraw_items(kind, viewport, 0, 0, "", 0);
        }
    }
    smt_vec_set_cc(route.start);
}

// Back all: the items the last execute created go (from the remembered id
// on), provided they came after the route was set up.
void back_all() {
    PipeRoute &route = pipe_route();
    // An id below the mark belongs to an execute before this route was set up: with a mark of 50,
    // a first id of 40 is left alone, while 50 or more may go.
    if (route.first_new_id <= 0 || route.first_new_id < route.mark_next_id) return;
    int bound = route.first_new_id, tail = 0;
    if (chain_truncate(route.first_new_id, &bound, &tail)) {
        // Clearing the id makes a second back all do nothing until another execute sets it. When
        // the truncation is refused, the sketch is abandoned instead.
        route.first_new_id = 0;
        print_message_by_value(13, 36);
        flush_graphics();
    } else {
        abandon();
    }
}

}  // namespace

// The static route is built on the first call and lives until the program ends, so references to
// it stay valid and all the functions here work on the same table.
PipeRoute &pipe_route() {
    static PipeRoute route;
    return route;
}

PipeProgramDefaults &pipe_program_defaults() {
    static PipeProgramDefaults defaults;
    return defaults;
}

extern "C" {

// first_new_id is not reset here; back_all relies on the fresh mark_next_id to tell old items from
// new ones. The x axis serves as the direction for a stub along the route before any point has
// given one.
void pipe_route_init(void) {
    PipeRoute &route = pipe_route();
    chain_mark();
    route.mark_next_id = next_item_id();
    const double axis[3] = {1, 0, 0};
    copy(route.last_direction, axis);
    route.count = 0;
    smt_vec_get_cc(route.start);
    route.bend_factor = pipe_program_defaults().bend_factor;
    route.diameter = pipe_program_defaults().diameter;
    route.bend_radius = route.bend_factor * route.diameter;
}

// Slot 0 is the diameter, slot 1 the bend radius and slot 2 the bend factor. A nonzero factor
// already in slot 2 is kept.
void pipe_route_defaults(void) {
    ItemCreationParams &p = creation_params();
    p.value[0] = 100.0;
    if (p.value[2] == 0) p.value[2] = 1.5;
    p.value[1] = 150.0;
    pipe_route_set_size(100.0, 150.0);
}

void pipe_route_set_size(double diameter, double bend_radius) {
    pipe_route().diameter = diameter;
    pipe_route().bend_radius = bend_radius;
    print_sizes(diameter, bend_radius, nullptr);
}

// With a diameter of 80, r = -1.5 stores the factor 1.5 and a radius of 120, while r = 160 with no
// factor set gives the factor 2. Once a factor is set, a plain radius no longer changes it.
void pipe_set_bend_radius(double r, int apply) {
    ItemCreationParams &p = creation_params();
    if (r < 0) {
        p.value[2] = -r;
        r = -r * p.value[0];
    } else if (p.value[2] == 0 && p.value[0] != 0) {
        p.value[2] = r / p.value[0];
    }
    p.value[1] = r;
    if (apply) pipe_route_set_size(p.value[0], p.value[1]);
}

void pipe_set_diameter(double d, int apply) {
    ItemCreationParams &p = creation_params();
    // Slot 0 must be written first, because pipe_set_bend_radius multiplies by it. The factor is
    // passed negated to select its factor form: d = 200 with 1.5 gives a radius of 300.
    p.value[0] = d;
    if (p.value[2] > 0) pipe_set_bend_radius(-p.value[2], apply);
    else if (apply) pipe_route_set_size(p.value[0], p.value[1]);
}

void pipe_route_step(int mode, double data, int pen, const double from[3], const double to[3],
                     const double work[3], int *status) {
    PipeRoute &route = pipe_route();
    *status = 0;
    // A move just turns the route's direction; it returns before the position is touched or
    // anything is drawn, and two equal points keep the old direction.
    if (mode == kPipeStepPoint && pen == 0) {
        if (!same(from, to)) unit(from, to, route.last_direction);
        return;
    }
    double saved[3];
    smt_vec_get_cc(saved);
    Step step;
    copy(step.position, saved);
    copy(step.target, saved);
    step.keep_position = mode == kPipeStepComponent || mode == kPipeStepComponentTo;
    // The position is put back to saved at the end, so a mode that advances it must copy its new
    // end into saved. The two back modes set the position themselves and turn this off.
    bool restore = true;
    switch (mode) {
        case kPipeStepPoint:
            copy(step.position, from);
            copy(step.target, to);
            if (route.diameter > 0.001) add_element(step, kPipePlain, route.diameter, route.bend_radius);
            break;
        case kPipeStepAbandon:
            abandon();
            *status = 1;
            flush_graphics();
            // Returning here skips the restore below, which would otherwise overwrite the start
            // position that abandon has just set.
            return;
        case kPipeStepBackAll: back_all(); restore = false; break;
        case kPipeStepBack: back_elements(int(data)); restore = false; break;
        case kPipeStepStubPair: {
            if (data <= 0) {
                print_message_by_value(6, 5);
                break;
            }
            // Checked for both stubs at once, so the pair goes in whole or not at all: a count of
            // 97 passes, 98 is refused.
            if (route.count >= kPipeRouteMax - 2) {
                error_message(1, 13);
                break;
            }
            // Both stubs start from the unchanged position: data 50 at x = 10 gives ends at 60 and
            // -40, each with d and s of 100. The second leaves the route's direction along minus
            // x.
            for (double sign : {1.0, -1.0}) {
                copy(step.target, step.position);
                step.target[0] += sign * data;
                add_element(step, kPipeStub, 2 * data, 2 * data);
            }
            break;
        }
        case kPipeStepStubTo:
            copy(step.position, from);
            copy(step.target, to);
            if (add_element(step, kPipeStub, route.diameter, 2 * dist3d(from, to))) {
                copy(saved, step.target);
            }
            break;
        case kPipeStepReducer:
        case kPipeStepEccentric: {
            copy(step.position, from);
            copy(step.target, to);
            const double old_diameter = route.diameter;
            // Set before the call because add_element derives the bend radius from it; the element
            // keeps the old diameter in d and the new one in s. A refused element puts the old
            // diameter back.
            route.diameter = data;
            const int kind = mode == kPipeStepReducer ? kPipeReducer : kPipeEccentric;
            if (!add_element(step, kind, old_diameter, data, work)) route.diameter = old_diameter;
            break;
        }
        case kPipeStepStubAlong:
            if (data == 0) {
                print_message_by_value(6, 4);
                break;
            }
            // A length of 30 along (0, 0, 1) from the origin ends at (0, 0, 30), with s = 60. A
            // negative length goes backwards.
            for (int k = 0; k < 3; ++k) step.target[k] = step.position[k] + data * route.last_direction[k];
            if (add_element(step, kPipeStub, route.diameter, 2 * data)) copy(saved, step.target);
            break;
        case kPipeStepSlope:
            // The angle is in degrees, and 90 or more either way is refused; 45 becomes about
            // 0.785, under the limit of about 1.571.
            if (std::fabs(data * kPi / 180.0) >= kPi / 2) {
                print_message_by_value(9, 24);
                break;
            }
            print_sizes(route.diameter, route.bend_radius, &data);
            break;
        case kPipeStepComponent:
        case kPipeStepComponentTo: {
            copy(step.position, from);
            copy(route.insertion, step.position);
            copy(route.saved_point, step.position);
            route.alignment = 0;
            if (mode == kPipeStepComponentTo) {
                copy(step.target, to);
                route.alignment = -1;
                if (!same(step.position, step.target)) unit(step.position, step.target, route.last_direction);
            }
            if (!pipe_fitting_place(route.insertion, route.last_direction, route.alignment, route.saved_point))
                break;
            if (route.alignment == -1) {
                // The pipe runs from the point the placing left to the target. As keep_position is
                // set, step.position then moves to the target and becomes the final position; if
                // no pipe is added, the position stays at that point.
                copy(step.position, route.saved_point);
                if (route.diameter > 0.001) add_element(step, kPipePlain, route.diameter, route.bend_radius);
            }
            copy(saved, step.position);
            break;
        }
        default: break;
    }
    if (restore) smt_vec_set_cc(saved);
    flush_graphics();
}

// work may be null here because add_element reads the offset just for an eccentric reducer.
void pipe_route_point(int pen) {
    const CreationTrack &t = creation_params().track;
    int status = 0;
    pipe_route_step(kPipeStepPoint, 0, pen, t.previous, t.current, nullptr, &status);
}

void pipe_route_back(int n, int all) {
    int status = 0;
    const double none[3] = {0, 0, 0};
    // A nonzero all wins and n is ignored. The zero points are placeholders, as the back modes
    // read neither from nor to.
    if (all) pipe_route_step(kPipeStepBackAll, 0, 1, none, none, none, &status);
    else pipe_route_step(kPipeStepBack, n, 1, none, none, none, &status);
}

void pipe_route_cancel(void) {
    int status = 0;
    const double none[3] = {0, 0, 0};
    pipe_route_step(kPipeStepAbandon, 0, 1, none, none, none, &status);
    commit_new_items(true, true);
}

}  // extern "C"

namespace {

// Runs a mode from the cursor point, then the cursor point becomes the
// current point of the track.
void step_from_cursor(int mode, double data, const double to[3], const double work[3]) {
    double cursor[3];
    smt_vec_get_cc(cursor);
    int status = 0;
    // Modes without a target or offset get the cursor point in its place, so the worker is not
    // handed a null pointer from here.
    pipe_route_step(mode, data, 1, cursor, to ? to : cursor, work ? work : cursor, &status);
    smt_ite_take_cursor();
}

}  // namespace

extern "C" {

void pipe_stub_to(const double p[3]) { step_from_cursor(kPipeStepStubTo, 0, p, nullptr); }

void pipe_stub_pair(double v, int given) {
    // Without a given value, half the diameter slot is used: 100 gives stubs of 50 whose d is
    // again 100.
    step_from_cursor(kPipeStepStubPair, given ? v : creation_params().value[0] / 2, nullptr, nullptr);
}

void pipe_stub_along(double length) { step_from_cursor(kPipeStepStubAlong, length, nullptr, nullptr); }

void pipe_reducer_to(double diameter, const double p[3]) { step_from_cursor(kPipeStepReducer, diameter, p, nullptr); }

void pipe_eccentric_to(double diameter, const double offset[3], const double p[3]) {
    // The offset travels as the worker's work point and p as its target, the reverse of this
    // function's own order.
    step_from_cursor(kPipeStepEccentric, diameter, p, offset);
}

void pipe_slope(double angle) { step_from_cursor(kPipeStepSlope, angle, nullptr, nullptr); }

void pipe_insert_component(int flag, const double p[3]) {
    // A face strip takes the component at its position.
    if (creation_params().kind == kKindStrip) {
        strip_insert(flag, p);
        return;
    }
    step_from_cursor(flag ? kPipeStepComponentTo : kPipeStepComponent, 0, flag ? p : nullptr, nullptr);
}

}  // extern "C"
