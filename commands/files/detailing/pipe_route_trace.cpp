// Tracing the route of a pipe detailing file through the linked pieces:
// each leg from one route point to the next follows the links of the
// pieces from a piece at the from-point to a piece at the to-point; branch
// groups open runs of their own.
#include <cmath>
#include <cstdlib>

#include "commands/files/detailing/detailing_run.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/vectors.h"
#include "model/store/item_layout.h"

namespace {

// The next piece after index `after` that is not traced yet, is no tee and
// has an end at the point; *at_end tells which end. 0 when none.
int pipe_piece_at_point(const PieceArray &pieces, const double point[3], int after, bool *at_end) {
    for (int k = after + 1; k <= pieces.count(); ++k) {
        const PipePiece p = pieces.get(k);
        if (p.run != 0 || std::abs(p.kind) == kTee) continue;
        if (pieces_same_point(p.start, point)) {
            *at_end = false;
            return k;
        }
        if (pieces_same_point(p.end, point)) {
            *at_end = true;
            return k;
        }
    }
    return 0;
}

// Follows the links from piece `from`, entered at its end (entered_at_end)
// or its start, until the piece `to` is entered at the end away from the
// to-point. A free link or a piece already traced fails the chain. With
// run non-zero every piece on the way gets the run (negated when it is
// traversed from its end to its start) and the next sequence number.
bool pipe_chain_follow(PieceArray &pieces, int from, bool entered_at_end, int to, const double to_point[3], int run,
                       int *sequence) {
    int k = from;
    bool at_end = entered_at_end;
    for (int steps = 0; steps <= pieces.count(); ++steps) {
        PipePiece p = pieces.get(k);
        if (p.run != 0 || std::abs(p.kind) == kTee) return false;
        if (run) {
            p.run = at_end ? -run : run;
            p.sequence = ++*sequence;
            pieces.put(k, p);
        }
        if (k == to && !pieces_same_point(at_end ? p.end : p.start, to_point)) return true;
        const int link = at_end ? p.link_start : p.link_end;
        if (link == 0) return false;
        // Opposite ends meet on a positive link, like ends on a negative one.
        const bool left_at_end = !at_end;
        at_end = link > 0 ? !left_at_end : left_at_end;
        k = std::abs(link);
    }
    return false;
}

// Traces one leg; the piece reached at the to-point (signed as the branch
// bookkeeping wants it) in *reached. false when no chain joins the points.
bool trace_leg(PieceArray &pieces, const double from[3], const double to[3], int run, int *sequence, int *reached) {
    bool from_end = false;
    for (int f = pipe_piece_at_point(pieces, from, 0, &from_end); f;
         f = pipe_piece_at_point(pieces, from, f, &from_end)) {
        bool to_end = false;
        for (int t = pipe_piece_at_point(pieces, to, 0, &to_end); t; t = pipe_piece_at_point(pieces, to, t, &to_end)) {
            int none = 0;
            if (!pipe_chain_follow(pieces, f, from_end, t, to, 0, &none)) continue;
            pipe_chain_follow(pieces, f, from_end, t, to, run, sequence);
            const PipePiece p = pieces.get(t);
            *reached = pieces_same_point(p.start, to) ? -t : t;
            return true;
        }
    }
    return false;
}

void report_stuck(const double from[3], const double to[3]) {
    print_message_by_value(11, 12);
    message_flush();
    print_point(from);
    print_message_cont_by_value(10, 1);
    print_point(to);
    message_flush();
}

struct OpenBranch {
    int run;
    int sequence;
    double point[3];
};

}  // namespace

bool pipe_route_trace(PieceArray &pieces, const std::vector<RouteEntry> &route, TraceResult *result,
                      double stuck[3]) {
    result->runs = 1;
    result->leaves_from.assign(1, 0);
    int run = 1, sequence = 0, last_reached = 0;
    double current[3] = {0, 0, 0};
    std::vector<OpenBranch> open;
    for (size_t i = 0; i < route.size(); ++i) {
        const RouteEntry &e = route[i];
        if (e.kind == 1) {
            if (i == 0) {
                vec_copy(current, e.point);
                continue;
            }
            if (!trace_leg(pieces, current, e.point, run, &sequence, &last_reached)) {
                report_stuck(current, e.point);
                vec_copy(stuck, current);
                return false;
            }
            vec_copy(current, e.point);
        } else if (e.kind == -1) {
            OpenBranch b{run, sequence, {current[0], current[1], current[2]}};
            open.push_back(b);
            run = ++result->runs;
            sequence = 0;
            result->leaves_from.push_back(last_reached);
        } else if (e.kind == -2 && !open.empty()) {
            run = open.back().run;
            sequence = open.back().sequence;
            vec_copy(current, open.back().point);
            open.pop_back();
        }
    }
    return true;
}
