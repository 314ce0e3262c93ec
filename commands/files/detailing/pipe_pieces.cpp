// The pieces of a pipe detailing run: the kernel array of 18-word records,
// their collection from the model and the linking of their ends.
#include "commands/files/detailing/pipe_pieces.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kernel/containers/arrays.h"
#include "kernel/geometry/vectors.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_record.h"
#include "model/geometry/geometry_tees.h"
#include "model/store/item_layout.h"
#include "model/api/api_inquiry.h"
#include "model/public/velko_api.h"
#include "model/index/traversal.h"

namespace {

void encode(const PipePiece &p, unsigned char out[kPieceBytes]) {
    const int words[6] = {p.kind, p.id, p.link_start, p.link_end, p.run, p.sequence};
    std::memcpy(out, words, sizeof words);
    std::memcpy(out + 24, p.start, 24);
    std::memcpy(out + 48, p.end, 24);
}

PipePiece decode(const unsigned char in[kPieceBytes]) {
    PipePiece p;
    int words[6];
    std::memcpy(words, in, sizeof words);
    p.kind = words[0];
    p.id = words[1];
    p.link_start = words[2];
    p.link_end = words[3];
    p.run = words[4];
    p.sequence = words[5];
    std::memcpy(p.start, in + 24, 24);
    std::memcpy(p.end, in + 48, 24);
    return p;
}

bool add_piece(PieceArray &pieces, int kind, int id, const double start[3], const double end[3]) {
    PipePiece p;
    p.kind = kind;
    p.id = id;
    vec_copy(p.start, start);
    vec_copy(p.end, end);
    return pieces.add(p);
}

// The pieces of one item; false only when memory is exhausted.
bool collect_item(PieceArray &pieces, int type, int id) {
    int layer = 0, pen = 0, display[2] = {0, 0}, attributes = 0, error = 0;
    double size1 = 0, size2 = 0;
    if (type >= kPipeFirst && type <= kPipeLast) {
        double start[3], end[3], vector[3];
        int word1 = 0, word2 = 0;
        if (!inquire_pipe(-id, &layer, start, end, vector, &size1, &size2, &word1, &word2, &pen, display, &attributes,
                          &error))
            return true;
        if (type == kPipeFirst && pieces_same_point(start, end)) return true;
        return add_piece(pieces, type, id, start, end);
    }
    if (type == kBend) {
        double points[21];
        if (!inquire_pipe_bend(-id, &layer, points, &size1, &size2, &pen, display, &attributes, &error)) return true;
        return add_piece(pieces, kBend, id, points, points + 6);
    }
    if (type == kTee) {
        double run_point[3], branch_point[3];
        if (!tee_run_point(id, run_point, branch_point)) return true;
        return add_piece(pieces, kTee, id, run_point, branch_point);
    }
    return true;
}

// A component: a submodel whose joined vector series (its connection
// polyline) has exactly two points, the component's two ends.
bool collect_component(PieceArray &pieces, const ItemRecord *item) {
    const ItemRecord *line = item->next;
    if (!line || line->type != -kVectorSeries || item_vertex_count(line) != 2) return true;
    double start[3], end[3];
    if (!item_vertex(line, kFirstPolygon, 0, start) || !item_vertex(line, kFirstPolygon, 1, end)) return true;
    return add_piece(pieces, kSubmodel, item->id, start, end);
}

// The first piece after index `after` (other than a tee) with a free start
// (want_start) or a free end within the tolerance of the point; 0 when none.
int first_free_end(const PieceArray &pieces, int after, const double point[3], bool want_start) {
    for (int k = after + 1; k <= pieces.count(); ++k) {
        const PipePiece p = pieces.get(k);
        if (std::abs(p.kind) == kTee) continue;
        if (want_start && p.link_start == 0 && pieces_same_point(p.start, point)) return k;
        if (!want_start && p.link_end == 0 && pieces_same_point(p.end, point)) return k;
    }
    return 0;
}

// Joins one end of piece i (at its end when at_end) to the first later
// piece with a free opposite end there, failing that a free same end.
void join_end(PieceArray &pieces, int i, bool at_end) {
    PipePiece p = pieces.get(i);
    const double *point = at_end ? p.end : p.start;
    // End meets start (or start meets end): a positive link.
    int other = first_free_end(pieces, i, point, at_end);
    bool same = false;
    if (!other) {
        other = first_free_end(pieces, i, point, !at_end);
        same = other != 0;
    }
    if (!other) return;
    PipePiece q = pieces.get(other);
    const int to_q = same ? -other : other, to_p = same ? -i : i;
    (at_end ? p.link_end : p.link_start) = to_q;
    const bool q_end = same ? at_end : !at_end;
    (q_end ? q.link_end : q.link_start) = to_p;
    pieces.put(i, p);
    pieces.put(other, q);
}

void unit(const double a[3], const double b[3], double out[3]) { ros3d(a, b, out); }

// The first kind-4 pipe (below limit) that runs through the point: neither
// end within the tolerance of it and the two directions from it opposite.
int pipe_through(const PieceArray &pieces, const double point[3], int limit) {
    for (int k = 1; k <= limit; ++k) {
        const PipePiece p = pieces.get(k);
        if (p.kind != kPipeFirst) continue;
        if (pieces_same_point(p.start, point) || pieces_same_point(p.end, point)) continue;
        double to_start[3], to_end[3];
        unit(point, p.start, to_start);
        unit(point, p.end, to_end);
        if (vec_dot(to_start, to_end) < -0.999) return k;
    }
    return 0;
}

// Splits pipe k at the point: a new record takes the part from the point to
// the old end with the old end's link; false when memory is exhausted.
bool split_pipe(PieceArray &pieces, int k, const double point[3]) {
    PipePiece p = pieces.get(k);
    PipePiece tail;
    tail.kind = p.kind;
    tail.id = p.id;
    vec_copy(tail.start, point);
    vec_copy(tail.end, p.end);
    tail.link_end = p.link_end;
    const int index = pieces.count() + 1;
    tail.link_start = k;
    if (!pieces.add(tail)) return false;
    // The piece linked at the old end now meets the new record.
    if (p.link_end != 0) {
        const int other = std::abs(p.link_end);
        PipePiece o = pieces.get(other);
        if (std::abs(o.link_start) == k) o.link_start = o.link_start > 0 ? index : -index;
        else if (std::abs(o.link_end) == k) o.link_end = o.link_end > 0 ? index : -index;
        pieces.put(other, o);
    }
    vec_copy(p.end, point);
    p.link_end = index;
    pieces.put(k, p);
    return true;
}

// Moves the free kind-4 pipe end nearest to the branch point onto the run
// point (on equal distances the one found later, a start after its end).
void move_branch_end(PieceArray &pieces, const double branch[3], const double run[3]) {
    int best = 0;
    bool best_start = false;
    double best_distance = 0;
    for (int k = 1; k <= pieces.count(); ++k) {
        const PipePiece p = pieces.get(k);
        if (p.kind != kPipeFirst) continue;
        for (const bool at_start : {false, true}) {
            if ((at_start ? p.link_start : p.link_end) != 0) continue;
            const double d = dist3d(at_start ? p.start : p.end, branch);
            if (!best || d <= best_distance) {
                best = k;
                best_start = at_start;
                best_distance = d;
            }
        }
    }
    if (!best) return;
    PipePiece p = pieces.get(best);
    vec_copy(best_start ? p.start : p.end, run);
    pieces.put(best, p);
}

// The number of pipe and bend ends within the tolerance of the point.
int ends_at(const PieceArray &pieces, const double point[3]) {
    int count = 0;
    for (int k = 1; k <= pieces.count(); ++k) {
        const PipePiece p = pieces.get(k);
        if (std::abs(p.kind) == kTee) continue;
        count += pieces_same_point(p.start, point) + pieces_same_point(p.end, point);
    }
    return count;
}

// Whether a point looks like where a branch meets its run: a straight pipe
// runs through it, or two ends meet there.
bool run_like(const PieceArray &pieces, const double point[3]) {
    return pipe_through(pieces, point, pieces.count()) != 0 || ends_at(pieces, point) >= 2;
}

// A tee's two points are its stored point and that point moved along its
// branch direction; which of them lies on the run is told by the pipes
// around it (the moved point when neither or both look like it).
void orient_tee(PieceArray &pieces, int t) {
    PipePiece tee = pieces.get(t);
    if (!run_like(pieces, tee.end) || run_like(pieces, tee.start)) return;
    double swap[3];
    vec_copy(swap, tee.start);
    vec_copy(tee.start, tee.end);
    vec_copy(tee.end, swap);
    pieces.put(t, tee);
}

}  // namespace

PieceArray::~PieceArray() {
    if (handle_) kernel_array_free(handle_);
}

bool PieceArray::add(const PipePiece &piece) {
    int status = 0;
    if (!handle_) {
        const int size = kPieceBytes, count = kPieceGrowth;
        kernel_array_alloc(size, count, &handle_, &status);
        if (status) return false;
        capacity_ = kPieceGrowth;
    } else if (count_ == capacity_) {
        const int more = kPieceGrowth;
        kernel_array_grow(handle_, more, &status);
        if (status) return false;
        capacity_ += kPieceGrowth;
    }
    ++count_;
    put(count_, piece);
    return true;
}

PipePiece PieceArray::get(int index) const {
    unsigned char bytes[kPieceBytes];
    kernel_array_fetch(handle_, index, 1, bytes);
    return decode(bytes);
}

void PieceArray::put(int index, const PipePiece &piece) {
    unsigned char bytes[kPieceBytes];
    encode(piece, bytes);
    kernel_array_store(handle_, index, 1, bytes);
}

bool pieces_same_point(const double a[3], const double b[3]) {
    return std::fabs(a[0] - b[0]) <= kPieceTolerance && std::fabs(a[1] - b[1]) <= kPieceTolerance &&
           std::fabs(a[2] - b[2]) <= kPieceTolerance;
}

bool tee_run_point(int id, double run_point[3], double branch_point[3]) {
    const ItemRecord *tee = item_find_by_id(id);
    if (!tee || std::abs(tee->type) != kTee) return false;
    int layer = 0, pen = 0, display[2] = {0, 0}, attributes = 0, error = 0;
    double points[9], size1 = 0, size2 = 0, length = 0;
    if (!inquire_pipe_tee(-id, &layer, points, &size1, &size2, &pen, display, &attributes, &error)) return false;
    tee_branch_length(tee, &length);
    vec_copy(branch_point, points);
    movdc(points, run_point, points + 3, length);
    return true;
}

bool pipe_pieces_collect(PieceArray &pieces) {
    // The foreground items on the layers the display shows.
    for (const ItemRecord *item : selection_items(6, 0, "", false)) {
        const int type = std::abs(item->type);
        if (type == kSubmodel) {
            if (!collect_component(pieces, item)) return false;
            continue;
        }
        // Surfaces, solids, series, texts, dimensions, points, lines and the
        // types above the piping range are no pieces.
        if (type < kPipeFirst || type > kTee) continue;
        if (!collect_item(pieces, type, item->id)) return false;
    }
    return true;
}

bool pipe_pieces_link(PieceArray &pieces) {
    for (int i = 1; i <= pieces.count(); ++i) {
        if (std::abs(pieces.get(i).kind) == kTee) continue;
        if (pieces.get(i).link_end == 0) join_end(pieces, i, true);
        if (pieces.get(i).link_start == 0) join_end(pieces, i, false);
    }
    for (int t = 1; t <= pieces.count(); ++t)
        if (pieces.get(t).kind == kTee) orient_tee(pieces, t);
    for (int t = 1; t <= pieces.count(); ++t) {
        const PipePiece tee = pieces.get(t);
        if (tee.kind != kTee) continue;
        double run[3];
        vec_copy(run, tee.start);
        // This tee and the later ones at the same run point; one pipe at
        // most is split there.
        bool split = false;
        for (int k = t; k <= pieces.count(); ++k) {
            PipePiece other = pieces.get(k);
            if (other.kind != kTee || !pieces_same_point(other.start, run)) continue;
            if (!split) {
                const int limit = pieces.count();
                const int through = pipe_through(pieces, run, limit);
                if (through) {
                    if (!split_pipe(pieces, through, run)) return false;
                    split = true;
                }
            }
            move_branch_end(pieces, other.end, run);
            other.kind = -kTee;
            pieces.put(k, other);
        }
    }
    return true;
}
