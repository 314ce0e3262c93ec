// Bends, item generation and the problem report of a pipe route
// (commands/creation/pipes/pipe_items.h).
#include "commands/creation/pipes/pipe_items.h"

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "cmdlang/grammar/expression_services.h"
#include "commands/creation/commit.h"
#include "commands/creation/creation_params.h"
#include "graphics/labels.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "kernel/geometry/vectors.h"
#include "model/build/item_builders.h"
#include "model/public/velko_api.h"

namespace {

// Generation codes of an end (the connection word once the end is
// settled): 1 straight on or into a bend, 2 and 4 a diameter step down or
// up, 3 equal diameters in line, 5 + n after bend n (its exit direction).
const int kEndContinues = 1;
// Also the middle of the step codes: meet() adds or subtracts 1, so the larger diameter gets 4 and
// the smaller 2.
const int kEndInLine = 3;
// Bends count from 1, so the first bend gives word 6 and its exit direction sits at index 0 of
// bend_exits.
const int kEndAfterBend = 5;

// The direction of an element from start to end; an eccentric reducer
// runs along the offset direction of its continuation record.
void element_direction(const PipeRoute &r, int j, double out[3]) {
    // The end points of an eccentric reducer do not give its axis, so p1 of the continuation
    // record is read as a direction, not as a point.
    if (r.e[j].kind == kPipeEccentric && j < r.count && r.e[j + 1].kind == kPipeContinuation)
        vec_copy(out, r.e[j + 1].p1);
    else
        ros3d(r.e[j].p1, r.e[j].p2, out);
}

// The diameter of an element at an end: reducers end with their new one.
double diameter_at(const PipeElement &e, int end) {
    return end == 1 && (e.kind == kPipeReducer || e.kind == kPipeEccentric) ? e.s : e.d;
}

// The state of one pass over the route. Settling an end also settles its partner on a later
// element and a bend shortens both legs in net.route, so the elements must be taken in route
// order.
struct Generation {
    Generation(PipeNetwork &n, int layer, const int pair[2]) : net(n), fragment(layer), fill{pair[0], pair[1]} {}

    PipeNetwork &net;
    int fragment;
    int fill[2];
    int pen_word = 0;
    // Tells connection codes from end references, as both live in net.word: an unsettled 2 is the
    // end of element 2, a settled 2 is a diameter step.
    bool settled[kPipeRouteMax + 1][2] = {};
    std::vector<std::array<double, 3>> bend_exits;
    int first_id = 0;
    bool failed = false;

    void made(int id) {
        if (!first_id) first_id = id;
    }
    // The end becomes free and settled, so it is not tried again and the element can still be
    // built with an open end.
    void problem(int code, int j, int end) {
        net.problems.push_back({code, pipe_end_reference(j, end)});
        net.word[j][end] = kPipeFree;
        settled[j][end] = true;
    }
    void settle(int j, int end, int word) {
        net.word[j][end] = word;
        settled[j][end] = true;
    }

    // The bend where end `end` of j (at the corner) meets end wend of w.
    // j's end point becomes the first tangent point, w's the second.
    bool bend(int j, int end, int w, int wend) {
        PipeElement &e = net.route.e[j], &we = net.route.e[w];
        double *corner = end ? e.p2 : e.p1;
        // corner and meeting point into the route itself, and writing them below shortens the two
        // legs for all later steps.
        const double *far1 = end ? e.p1 : e.p2;
        double *meeting = wend ? we.p2 : we.p1;
        const double *far2 = wend ? we.p1 : we.p2;
        PipeBend b;
        // The bend radius is s of the element met, not that of j; the pipe radius comes from j,
        // whose diameter meet() has found equal.
        const int result = pipe_bend_geometry(far1, corner, far2, e.d / 2, we.s, &b);
        if (result != 0) {
            // Result 1 becomes problem 10, 2 becomes 11 and -2 becomes 7. Both ends are left free
            // and generation goes on, so the result is still true.
            problem(result == 1 ? 10 : result == 2 ? 11 : 7, j, end);
            settle(w, wend, kPipeFree);
            return true;
        }
        double points[21];
        const double *parts[7] = {b.tangent1, b.corner, b.tangent2, b.centre, b.axis, b.u1, b.u2};
        for (int k = 0; k < 7; ++k) std::memcpy(points + 3 * k, parts[k], 3 * sizeof(double));
        record_last_item_info();
        int id = 0, error = 0;
        error = !build_bend_item(fragment, points, b.pipe_radius, b.bend_radius, pen_word, fill, &id);
        if (error) return false;
        made(id);
        vec_copy(corner, b.tangent1);
        settle(j, end, kEndContinues);
        // The bend takes up the whole leg of w when its second tangent point is the far point. The
        // leg then has no length to give a direction, so the exit direction is kept for element().
        const bool used_up = vec_equal(b.tangent2, far2);
        vec_copy(meeting, b.tangent2);
        if (used_up) {
            bend_exits.push_back({b.u2[0], b.u2[1], b.u2[2]});
            settle(w, wend, kEndAfterBend + int(bend_exits.size()));
        } else {
            settle(w, wend, kEndContinues);
        }
        return true;
    }

    // An end of j that meets an end of another element: in line (equal or
    // stepped diameters), a bend, or a problem. false when a builder failed.
    bool meet(int j, int end, const double o[3]) {
        int w = 0, wend = 0;
        pipe_end_decode(net.word[j][end], &w, &wend);
        const PipeRoute &r = net.route;
        const PipeElement &e = r.e[j], &we = r.e[w];
        double away[3];
        element_direction(r, w, away);
        if (wend == 1) vec_negate(away);
        // Along j through the meeting point.
        double through[3] = {o[0], o[1], o[2]};
        // Turned so that through leaves j and away enters w at the meeting point; their dot
        // product is then 1 for a straight run and 0 for a right angle.
        if (end == 0) vec_negate(through);
        // An element without length has no direction of its own to compare, so it counts as in
        // line.
        const bool degenerate = vec_equal(we.p1, we.p2) || vec_equal(e.p1, e.p2);
        const double g = degenerate ? 1.0 : vec_dot(through, away);
        const bool aligned = g > 0.999;
        const double dj = diameter_at(e, end), dw = diameter_at(we, wend);
        const bool equal = std::fabs(dj - dw) <= 1e-5;
        if (aligned) {
            if (equal) {
                const int code = end == 0 && e.kind == kPipeStub && we.kind == kPipeStub ? kEndContinues : kEndInLine;
                settle(j, end, code);
                settle(w, wend, code);
            } else {
                // With diameters 100 on j and 80 on w, s is 1: j gets 4 and w gets 2.
                const int s = dj > dw ? 1 : -1;
                settle(j, end, kEndInLine + s);
                settle(w, wend, kEndInLine - s);
            }
            return true;
        }
        // Only two plain pipes of equal diameter can bend. A plain partner of another diameter
        // gives problem 12, every other pair out of line problem 9.
        if (we.kind == kPipePlain && equal && e.kind == kPipePlain) return bend(j, end, w, wend);
        problem(we.kind == kPipePlain && !equal ? 12 : 9, j, end);
        settle(w, wend, kPipeFree);
        return true;
    }

    // Moves an end sitting on a junction out to the run's surface along o
    // (back for the end).
    void clear_junction(int word, const double o[3], double r1, double sign, double point[3]) {
        const PipeJunction &jn = net.junctions[word - kPipeJunctionBase - 1];
        // The shift also clears the branch's own rim, which leans towards the run. With c 0.5, r1
        // 20 and run radius 50 it is (10 + 50) / 0.866, about 69.3; at a right angle it is just
        // the run radius. Branches with c above 0.985 are refused during the analysis, which keeps
        // the divisor away from 0.
        const double c = std::fabs(vec_dot(o, jn.direction));
        const double shift = (c * r1 + jn.radius) / std::sqrt(1 - c * c);
        for (int k = 0; k < 3; ++k) point[k] += sign * shift * o[k];
    }

    // Settles both ends of j, then builds its pipe item and its tees. True also covers an element
    // that makes no item; false means that a builder failed.
    bool element(int j, bool *previous_stub) {
        PipeRoute &r = net.route;
        PipeElement &e = r.e[j];
        const double r1 = e.d / 2;
        double o[3];
        element_direction(r, j, o);
        const int start_word = net.word[j][0];
        // A start after a bend that used the element up takes the direction kept by that bend,
        // since equal end points give none.
        if (settled[j][0] && start_word >= kEndAfterBend + 1 && start_word <= kPipeJunctionBase) {
            const std::array<double, 3> &exit = bend_exits[size_t(start_word - kEndAfterBend - 1)];
            vec_copy(o, exit.data());
        }
        for (int end = 0; end < 2; ++end) {
            const int word = net.word[j][end];
            if (settled[j][end]) continue;
            // Words in this range are references to another end; the rest, such as free ends and
            // junctions, are settled with their word unchanged.
            if (word >= 1 && word <= 2 * kPipeRouteMax) {
                if (!meet(j, end, o)) return false;
            } else {
                settled[j][end] = true;
            }
        }
        if (vec_equal(e.p1, e.p2)) {
            // An element used up by its bends makes no item; a plain one
            // stays only where it carries a diameter step to the next.
            const int a = net.word[j][0], b = net.word[j][1];
            const bool step = a == 2 || a == 4 || b == 2 || b == 4;
            if (e.kind != kPipePlain || !step) return true;
        } else if (e.kind != kPipeEccentric) {
            // The bends may have moved the end points, so the direction is taken again. An
            // eccentric reducer keeps its offset direction, an element without length the one
            // found above.
            ros3d(e.p1, e.p2, o);
        }
        // The shifts work on copies, because the tees below still need the junction points in e.p1
        // and e.p2.
        double p[3], q[3];
        vec_copy(p, e.p1);
        vec_copy(q, e.p2);
        const bool start_on = net.word[j][0] > kPipeJunctionBase, end_on = net.word[j][1] > kPipeJunctionBase;
        if (start_on) clear_junction(net.word[j][0], o, r1, 1.0, p);
        if (end_on) clear_junction(net.word[j][1], o, r1, -1.0, q);
        // The shifted ends have passed each other when q lies behind p along o: a leg of 100 with
        // a shift of 60 at both ends leaves -20. The pipe is then built at full length with free
        // ends.
        if ((start_on || end_on) && (q[0] - p[0]) * o[0] + (q[1] - p[1]) * o[1] + (q[2] - p[2]) * o[2] < 0) {
            problem(5, j, start_on ? 0 : 1);
            settle(j, 0, kPipeFree);
            settle(j, 1, kPipeFree);
            vec_copy(p, e.p1);
            vec_copy(q, e.p2);
        }
        // For a plain pipe s is the bend radius, not a diameter, so both radii are r1.
        const double r2 = e.kind == kPipePlain ? r1 : e.s / 2;
        double vector[3];
        vec_copy(vector, o);
        if (e.kind != kPipeStub) vec_negate(vector);
        int type = e.kind + 4, joined = *previous_stub ? 1 : 0, id = 0, error = 0;
        record_last_item_info();
        // The builders give nonzero for success, hence the negation.
        error = !build_pipe_item(type, fragment, p, q, vector, r1, r2, net.word[j][0], net.word[j][1], pen_word, fill,
                                 joined, &id);
        if (error) return false;
        made(id);
        *previous_stub = e.kind == kPipeStub;
        // The tees: at the junction point on the run, the branch pointing
        // away from the run.
        for (int end = 0; end < 2; ++end) {
            const int word = net.word[j][end];
            if (word <= kPipeJunctionBase) continue;
            const PipeJunction &jn = net.junctions[word - kPipeJunctionBase - 1];
            double points[9], branch[3];
            const double *at = end ? e.p2 : e.p1;
            if (end == 0) ros3d(e.p1, e.p2, branch);
            else ros3d(e.p2, e.p1, branch);
            // The size is that of branch, three doubles; at is only a pointer, so its own size
            // would be too small.
            std::memcpy(points, at, sizeof branch);
            std::memcpy(points + 3, branch, sizeof branch);
            std::memcpy(points + 6, jn.direction, sizeof branch);
            double run_radius = jn.radius;
            record_last_item_info();
            error = !build_tee_item(fragment, points, r1, run_radius, pen_word, fill, &id);
            if (error) return false;
            made(id);
        }
        return true;
    }
};

// The label letter of the k-th problem: A..Z, then again from A.
char label_letter(size_t k) { return char('A' + int(k % 26)); }

}  // namespace

// The bend is a circle touching both legs, with its centre on their bisector. For a right angle
// and bend radius 100, e (corner to centre) is 141.4 and f (corner to each tangent point) is 100,
// so each leg needs a length of 100. Nothing is written to b unless the result is 0.
int pipe_bend_geometry(const double f1[3], const double corner[3], const double f2[3], double pipe_radius,
                       double bend_radius, PipeBend *b) {
    if (bend_radius <= pipe_radius) return 1;
    double u1[3], u2[3];
    const double a1 = dist3d(corner, f1), a2 = dist3d(corner, f2);
    ros3d(corner, f1, u1);
    ros3d(corner, f2, u2);
    const double c = vec_dot(u1, u2);
    // In line there is no corner to round; for reversed legs the half angle nears 0 and the
    // division below would blow up.
    if (std::fabs(c) >= 0.999) return -2;
    const double e = bend_radius / std::sin(std::acos(c) / 2);
    const double f = std::sqrt(e * e - bend_radius * bend_radius);
    if (f - a1 > 0.0005 || f - a2 > 0.0005) return 2;
    for (int k = 0; k < 3; ++k) {
        b->tangent1[k] = corner[k] + f * u1[k];
        b->tangent2[k] = corner[k] + f * u2[k];
    }
    // Taking over the far point exactly lets the caller see by comparison that the leg is used up.
    if (std::fabs(f - a1) <= 0.0005) vec_copy(b->tangent1, f1);
    if (std::fabs(f - a2) <= 0.0005) vec_copy(b->tangent2, f2);
    // The sum of two unit vectors halves the angle between them.
    double mid[3] = {u1[0] + u2[0], u1[1] + u2[1], u1[2] + u2[2]}, bisector[3];
    vec_normalize(mid, bisector);
    for (int k = 0; k < 3; ++k) b->centre[k] = corner[k] + e * bisector[k];
    double axis[3];
    vecpro(u1, u2, axis);
    vec_normalize(axis, b->axis);
    vec_copy(b->corner, corner);
    vec_copy(b->u1, u1);
    vec_copy(b->u2, u2);
    b->pipe_radius = pipe_radius;
    b->bend_radius = bend_radius;
    return 0;
}

int pipe_items_generate(PipeNetwork &net, int fragment, const int fill[2]) {
    Generation g(net, fragment, fill);
    const ItemCreationParams &p = creation_params();
    // The block holds the thickness plus one, so one is taken off for the pen word. The dash is 0
    // whatever the current dash is.
    int pen = p.pen, dash = 0, thickness = p.thickness - 1;
    g.pen_word = pack_pen_word(pen, dash, thickness);
    bool previous_stub = false;
    for (int j = 1; j <= net.route.count; ++j) {
        // Continuation records and elements merged into another at a node make no items of their
        // own.
        if (!pipe_element_live(net, j)) continue;
        if (!g.element(j, &previous_stub)) break;
    }
    return g.first_id;
}

void pipe_problem_report(PipeNetwork &net) {
    if (net.problems.empty()) return;
    set_iferr(3);
    char text[96] = "";
    get_message_text_by_value(1, 28, text);
    vel_printf("\n%s\n\n", text);
    for (size_t k = 0; k < net.problems.size(); ++k) {
        const PipeProblem &problem = net.problems[k];
        int element = 0, end = 0;
        pipe_end_decode(problem.reference, &element, &end);
        // The point is read after generation, so it is where bends and merged runs have left the
        // end.
        const double *at = pipe_end_point(net, element, end);
        char point[200];
        format_point(point, at);
        // Problem codes 1 to 12 use messages 16 to 27, just below the heading at 28.
        get_message_text_by_value(1, problem.code + 15, text);
        vel_printf("%s\n%c %s\n", text, label_letter(k), point);
        // The letter is passed as its negated character code, -65 for A.
        const int letter = -int(label_letter(k));
        draw_number_label(at, letter);
    }
}

extern "C" {

void pipe_execute(void) {
    const ItemCreationParams &p = creation_params();
    // The low byte of the fill word is the colour, the render value sits above it: colour 3 with
    // render 2 gives 515.
    const int fill[2] = {p.colour % 256 + 256 * p.render, p.tile};
    std::unique_ptr<PipeNetwork> net(new PipeNetwork);
    // The analysis copies the route, so bends and merges do not touch the stored one.
    pipe_network_analyse(pipe_route(), *net);
    const int first = pipe_items_generate(*net, p.fragment, fill);
    // When nothing was made, the stored id stays as it was.
    if (first) pipe_route().first_new_id = first;
    pipe_problem_report(*net);
    commit_new_items(true, true);
}

}  // extern "C"
