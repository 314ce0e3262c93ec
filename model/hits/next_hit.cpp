// The next-hit search along a line or an arc and its name front end
// (model/hits/next_hit.h): the path, the walk over the current items, the
// second walks (reversed, the other half of a full circle) and the results.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/geometry/geometry.h"
#include "kernel/state/hooks.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/vectors.h"
#include "model/store/item_chain.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/hits/next_hit.h"
#include "model/public/velko_api.h"
#include "model/geometry/service_hooks.h"
#include "model/index/traversal.h"

namespace {

// Carries a search request from start to finish: it turns the points into a path, offers the
// current items to the intersection primitives, then stores the results and has the hit item
// edited. The named entry copies its request from the shared settings and writes it back
// afterwards. During a walk the path and the best hit change together, because an accepted
// candidate may move the path's end and so shorten it for the items that follow. When turns were
// refused and nothing was hit, the walk is repeated backwards; a full circle is searched as two
// half arcs.
const int kWalkSlot = 6;
const int kWalkKind = 5;  // FOREGROUND, else PARTITION

bool messages_on() { return !messages_are_suppressed(); }

// b and c may be null and are then left out, as for a straight path with its two points.
void print_points(int group, int number, const double *a, const double *b, const double *c) {
    if (!messages_on()) return;
    print_message_by_value(group, number);
    print_point(a);
    if (b) print_point(b);
    if (c) print_point(c);
    message_flush();
}

// The reference normal: (0, 0, -1), or the negated normal of the working
// plane while one is defined.
void reference_normal(double n[3]) {
    double axes[9];
    KernelHooks &h = kernel_hooks();
    if (h.working_plane_axes && h.working_plane_axes(axes)) {
        // Elements 6 to 8 hold the third axis, the plane's normal; the other two axes are not
        // used.
        for (int i = 0; i < 3; ++i) n[i] = -axes[6 + i];
    } else {
        n[0] = n[1] = 0.0;
        n[2] = -1.0;
    }
}

// Builds the path from the request (step 1 of the search); false when it
// cannot be (the message is printed).
bool build_path(NextHitRequest &r, NextHitPath *path) {
    *path = NextHitPath();
    path->tol = kernel_constants().coincidence_tolerance;
    path->turn_limit = r.turn_limit;
    reference_normal(path->normal);
    vec_copy(path->s, r.s);
    vec_copy(path->e, r.e);
    if (r.path_kind == 0) {
        // Guards the unit direction below, which two equal points cannot give.
        if (dist3d(r.s, r.e) < 1e-6) {
            print_points(14, 44, r.s, r.e, nullptr);
            return false;
        }
        ros3d(r.s, r.e, path->direction);
        path->length = dist3d(r.s, r.e);
        return true;
    }
    double normal[3];
    int status = 0;
    frame_from_points(r.s, r.p, r.e, path->centre, &path->radius, path->start_dir, normal, &path->sweep, &status);
    if (status != 0) {
        print_points(14, 45, r.s, r.p, r.e);
        return false;
    }
    r.status = 0;
    // For kind 1 the centre is an output in Q. For kind -1 Q is input, as the full-circle search
    // computes opposite points from it, and must stay as given.
    if (r.path_kind == 1) vec_copy(r.q, path->centre);
    path->arc = 1;
    vec_copy(path->arc_normal, normal);
    const double tol = path->tol;
    // Between unit normals this is 0 when they are equal, 2 when opposite and about 1.41 at right
    // angles, so just the tilted cases replace the plane normal.
    const double apart = dist3d(normal, path->normal);
    // Equal to the reference normal: kept; opposite: the reference normal
    // stays the plane's (the path keeps its own sense of motion); otherwise
    // the arc's normal is the plane's.
    if (apart > tol && apart < 2.0 - tol) vec_copy(path->normal, normal);
    path->length = path->radius * path->sweep;
    return true;
}

// One walk over the items; false when the user broke it off.
bool walk_items(NextHitPath *path, NextHitBest *best) {
    int more = 0, error = 0;
    // A traversal that does not start counts as a finished walk without hits, not as a break by
    // the user.
    if (!traversal_start_slot(kWalkSlot, kWalkKind, 0, 0, nullptr, 0, &more, &error)) return true;
    while (more) {
        if (break_key_pressed()) return false;
        int id = 0, type = 0, layer = 0, joined = 0, continues = 0, named = 0;
        ItemRecord *item = nullptr;
        if (!traversal_next_in_slot(kWalkSlot, &id, &item, &type, &layer, &joined, &continues, &named, &more, &error))
            break;
        if (type == kVectorSeries) {
            const int n = item_vertex_count(item);
            double a[3], b[3];
            if (n < 1 || !item_vertex(item, kFirstPolygon, 0, a)) continue;
            // The loop step copies b to a even after a continue, so a vertex reached without
            // drawing still becomes the start of the next segment.
            for (int j = 1; j < n; ++j, vec_copy(a, b)) {
                int32_t pen = 0;
                item_vertex(item, kFirstPolygon, j, b);
                item_vertex_word(item, kFirstWords, j, &pen);
                if (pen <= 0) continue;
                const int replaced = path->arc ? arc_hits_segment(path, a, b, best) : line_hits_segment(path, a, b, best);
                // The primitives deal with geometry alone; the identity of the item is recorded
                // here once they report a new best with 0.
                if (replaced == 0) {
                    best->id = id, best->type = type, best->layer = layer, best->segment = j + 1, best->pen = pen;
                    // The previous best may have been an arc or a line, so its marks are cleared.
                    best->full_circle = 0, best->reversed = 0;
                }
            }
        } else if (type == kArc) {
            const double radius = item_real(item, arc_layout::radius);
            if (radius < path->tol) continue;
            double centre[3], start[3], normal[3];
            item_point(item, arc_layout::centre, centre);
            item_point(item, arc_layout::start_dir, start);
            item_point(item, arc_layout::normal, normal);
            const double sweep = item_real(item, arc_layout::sweep);
            const int replaced = path->arc ? arc_hits_arc(path, centre, start, normal, radius, sweep, best)
                                           : line_hits_arc(path, centre, start, normal, radius, sweep, best);
            // full_circle is not touched here because the primitive has already set it from the
            // accepted arc's sweep.
            if (replaced == 0) best->id = id, best->type = type, best->layer = layer, best->pen = 0;
        } else if (type == kLine) {
            double p[3], d[3], length = 0.0;
            item_point(item, line_layout::point, p);
            item_point(item, line_layout::direction, d);
            // Tested before normalising, since a direction of almost no length cannot give the
            // unit vector the primitives expect.
            if (std::sqrt(vec_dot(d, d)) <= 1e-4) continue;
            vec_normalise(d, d, &length);
            const int replaced = path->arc ? arc_hits_line(path, p, d, best) : line_hits_line(path, p, d, best);
            if (replaced == 0) {
                best->id = id, best->type = type, best->layer = layer, best->pen = 0, best->full_circle = 0;
                vec_copy(best->line_direction, d);
            }
        }
    }
    return true;
}

void start_best(const NextHitPath &path, NextHitBest *best) {
    *best = NextHitBest();
    // The path's own end and length serve as the first limit while hit is still 0. A candidate
    // further away than that is refused, and one right at E is taken without comparing angles.
    vec_copy(best->point, path.e);
    // Arc paths are measured in radians and straight ones in length, matching the distances the
    // primitives pass on.
    best->distance = path.arc ? path.sweep : path.length;
}

// The service reports success as 0, which becomes true here; an absent service is announced and
// gives false.
bool store_number(const char *name, int length, int index, double value) {
    ModelServiceHooks &h = model_service_hooks();
    if (!h.store_number) {
        service_missing("variables");
        return false;
    }
    return h.store_number(name, length, index, value) == 0;
}

bool store_point(const char *name, int length, int index, const double p[3]) {
    ModelServiceHooks &h = model_service_hooks();
    if (!h.store_point) {
        service_missing("variables");
        return false;
    }
    return h.store_point(name, length, index, p) == 0;
}

void store_numbered_point(int number, const double p[3]) {
    char name[16];
    // Number 12 gives "P12" with length 3. Sixteen bytes hold any 32-bit number with its letter
    // and terminator.
    const int length = std::snprintf(name, sizeof name, "P%d", number);
    store_point(name, length, 0, p);
}

void store_results(const NextHitRequest &r, const NextHitBest &best) {
    // The stored layer is one higher than the item's value, so layer 0 is reported as 1.
    const double layer_number = best.layer + 1;
    if (r.numeric_length > 0) {
        // The index selects the form: 4 fills elements 4 and 5, 0 stores just the type, and -4
        // stores the type under the given name and the layer under the numbered name made from 1 -
        // (-4) = 5.
        if (r.numeric_index >= 1) {
            store_number(r.numeric_name, r.numeric_length, r.numeric_index, best.type);
            store_number(r.numeric_name, r.numeric_length, r.numeric_index + 1, layer_number);
        } else {
            store_number(r.numeric_name, r.numeric_length, 0, best.type);
            if (r.numeric_index < 0) {
                ModelServiceHooks &h = model_service_hooks();
                char name[16] = {};
                if (!h.numbered_number_name) {
                    service_missing("variables");
                } else {
                    const int length = h.numbered_number_name(1 - r.numeric_index, name);
                    store_number(name, length, 0, layer_number);
                }
            }
        }
    }
    if (r.point_length > 0) {
        double further[4][3];
        int count = 2;
        // An arc yields four further points: the end behind, a point near its start, the end ahead
        // and the centre. The other types yield two.
        if (best.type == kArc) {
            vec_copy(further[0], best.first);
            arc_point_near_start(best.centre, best.arc_start_dir, best.arc_normal, best.radius, best.arc_sweep,
                                 further[1]);
            vec_copy(further[2], best.second);
            vec_copy(further[3], best.centre);
            count = 4;
        } else if (best.type == kLine) {
            // The second point of a line lies 50 units on from the hit, on the side where the path
            // would continue.
            const double ahead = best.reversed ? -50.0 : 50.0;
            vec_copy(further[0], best.point);
            movdc(best.point, further[1], best.line_direction, ahead);
        } else {
            vec_copy(further[0], best.first);
            vec_copy(further[1], best.second);
        }
        const int i = r.point_index;
        if (i >= 1) {
            store_point(r.point_name, r.point_length, i, best.point);
            // Index 3 puts the hit in element 3 and the further points from element 4 on, up to 7
            // for an arc, so the caller's array needs that room.
            for (int k = 0; k < count; ++k) store_point(r.point_name, r.point_length, i + 1 + k, further[k]);
        } else {
            store_point(r.point_name, r.point_length, 0, best.point);
            if (i < 0) {
                // Index -3 sends the further points to P4, P5 and so on; for a full circle the hit
                // itself is also written to P3.
                for (int k = 0; k < count; ++k) store_numbered_point(1 - i + k, further[k]);
                if (best.type == kArc && best.full_circle) store_numbered_point(-i, best.point);
            }
        }
    }
    if (r.string_length > 0) {
        // L marks a vector series, G a line, O a full circle and C an arc that is not full.
        const char *letter = best.type == kVectorSeries ? "L" : best.type == kLine ? "G" : best.full_circle ? "O" : "C";
        ModelServiceHooks &h = model_service_hooks();
        if (!h.store_text) service_missing("variables");
        else h.store_text(r.string_name, r.string_length, r.string_index >= 1 ? r.string_index : 0, letter, 1);
    }
}

}  // namespace

// One set serves the whole process. path_next_hit_named writes its outcome back here, so the
// points left by one call are still present at the next unless they are replaced.
NextHitSettings &next_hit_settings() {
    static NextHitSettings settings;
    return settings;
}

extern "C" {

void path_next_hit(NextHitRequest *request) {
    NextHitRequest &r = *request;
    const double given_p[3] = {r.p[0], r.p[1], r.p[2]};
    bool full_circle = false, second_half_done = false;
    r.status = 1;
    // Runs at most twice, the second time for the other half of a full circle.
    for (;;) {
        if (r.path_kind == -1 && dist3d(r.s, r.e) < kernel_constants().coincidence_tolerance) {
            // A full circle: first the half from S through P to the point
            // opposite S.
            full_circle = true;
            // With centre (0, 0) and S (10, 0) this gives E (-10, 0). E then lies a diameter away
            // from S, so the test above fails on the second pass.
            for (int i = 0; i < 3; ++i) r.e[i] = 2.0 * r.q[i] - r.s[i];
        }
        NextHitPath path;
        if (!build_path(r, &path)) {
            r.status = 1;
            set_ifyes(0);
            return;
        }
        mark_output_started();
        NextHitBest best;
        start_best(path, &best);
        // At most two walks: reversal turns to -1 only from 0, so the second walk, which runs at
        // 1, cannot ask for a third.
        for (;;) {
            if (!walk_items(&path, &best)) {
                r.status = -1;
                set_ifyes(0);
                return;
            }
            if (best.hit || path.reversal != -1) break;
            // Every hit turned too far: the path once more from E back to S.
            swap_points(path.s, path.e);
            path.reversal = 1;
            if (path.arc) {
                // The same arc run the other way needs its normal flipped and its start direction
                // taken from the new S; radius and sweep stay as they are.
                vec_negate(path.arc_normal);
                ros3d(path.centre, path.s, path.start_dir);
            } else {
                ros3d(path.s, path.e, path.direction);
                path.length = dist3d(path.s, path.e);
            }
            // The limit must be set again because E has changed. No candidate was accepted in the
            // first walk, so the old E had not moved and the swapped path has its full extent.
            start_best(path, &best);
        }
        if (!best.hit && full_circle && !second_half_done) {
            // The other half of the circle.
            second_half_done = true;
            swap_points(r.s, r.e);
            // Mirroring P through the centre keeps the sense of motion. With centre (0, 0) and S
            // (10, 0), P (0, 10) becomes (0, -10), and the second half runs from (-10, 0) through
            // it back to (10, 0).
            for (int i = 0; i < 3; ++i) r.p[i] = 2.0 * r.q[i] - given_p[i];
            r.path_kind = -1;
            continue;
        }
        if (!best.hit) {
            // A miss is a failure for every path kind.
            r.status = 1;
            if (messages_on()) {
                print_message_by_value(1, 47);
                message_flush();
            }
            set_ifyes(0);
            if (r.edit_mode == 0) {
                int error = 0;
                paron(&error);
            }
            return;
        }
        vec_copy(r.e, best.point);
        store_results(r, best);
        // Deletion does not end the call: the edit service still runs, given the id and the
        // geometry copied into best.
        if (r.edit_mode == 10 && !(best.type == kVectorSeries && r.edit_flag2)) {
            free_item_by_number(best.id);
        }
        ModelServiceHooks &h = model_service_hooks();
        if (!h.vecser_edit) {
            service_missing("item edit");
            r.status = 1;
        } else {
            r.status = h.vecser_edit(best.id, best.segment, best.first, best.second, best.pen, best.layer, r.edit_mode,
                                     r.edit_flag1, r.edit_flag2);
        }
        if (h.set_cursor_point) h.set_cursor_point(best.point);
        // The edit decides the final status, so a hit whose edit returns nonzero ends with the
        // flag at 0, although the results are stored and the cursor may have moved.
        set_ifyes(r.status == 0 ? 1 : 0);
        return;
    }
}

int path_next_hit_named(void) {
    NextHitSettings &settings = next_hit_settings();
    // The search works on a copy, so the settings change once, when the whole request is written
    // back, and that happens after a failure too.
    NextHitRequest request = settings.request;
    request.path_kind = settings.point_count >= 4 ? -1 : settings.point_count == 3 ? 1 : 0;
    if (!settings.start_given) {
        ModelServiceHooks &h = model_service_hooks();
        double cursor[3];
        // When no cursor point can be had, the start already in the settings is used.
        if (h.cursor_point && h.cursor_point(cursor)) vec_copy(request.s, cursor);
    }
    path_next_hit(&request);
    settings.request = request;
    // Any status but 0 is a failure here, including the -1 of a user break.
    if (request.status != 0) {
        set_iferr(3);
        return 0;
    }
    ModelServiceHooks &h = model_service_hooks();
    if (h.display_point_variables) h.display_point_variables(1);
    return 1;
}
}
