// Builders of the items with a fixed block only: line, arc, point, pipes,
// bend and tee junction.
#include <cmath>

#include "model/build/item_build.h"
#include "model/build/item_builders.h"
#include "model/store/item_layout.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"

namespace {

// Fills items whose data is a fixed block without trailing arrays, so item_start is asked for the
// layout's fixed size alone. The builders write their arguments between item_start, which returns
// a zeroed block not yet in a chain, and item_commit, which applies attributes, links the item and
// gives it an id; a null from the first ends the build with 0. Only the pipe builder consults the
// chain itself, comparing the new pipe with the active stack's tail, exactly and without
// tolerance, to choose the sign of the stored type.
bool same_point(const double a[3], const double b[3]) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

// A kind-7 pipe continues the pipe last in the chain when that one is a
// kind-7 pipe with the same start point and first size.
bool continues_last_pipe(const double start[3], double size1) {
    const ItemRecord *last = active_stack()->tail;
    // The absolute value also accepts a pipe stored as -7, so a third pipe can continue a second
    // one that was itself a continuation.
    if (!last || std::abs(last->type) != 7) return false;
    double last_start[3];
    block_get_point(last->data, pipe_layout::start, last_start);
    return same_point(last_start, start) && block_get_real(last->data, pipe_layout::size1) == size1;
}

}  // namespace

extern "C" {

int build_line_item(int layer, int pen_word, int colour, const double point[3], const double direction[3],
                    int *id) {
    ItemRecord *item = item_start(kLine, layer, line_layout::fixed);
    if (!item) return 0;
    // The point and direction are stored as given; the direction is not normalised here.
    block_set_point(item->data, line_layout::point, point);
    block_set_point(item->data, line_layout::direction, direction);
    block_set_int(item->data, line_layout::pen, pen_word);
    block_set_int(item->data, line_layout::colour, colour);
    return item_commit(item, nullptr, id);
}

int build_arc_item(int layer, const double centre[3], const double start_dir[3], const double normal[3],
                   double radius, double sweep, int pen_word, int *id) {
    ItemRecord *item = item_start(kArc, layer, arc_layout::fixed);
    if (!item) return 0;
    block_set_point(item->data, arc_layout::centre, centre);
    block_set_point(item->data, arc_layout::start_dir, start_dir);
    block_set_point(item->data, arc_layout::normal, normal);
    block_set_real(item->data, arc_layout::radius, radius);
    block_set_real(item->data, arc_layout::sweep, sweep);
    block_set_int(item->data, arc_layout::pen, pen_word);
    return item_commit(item, nullptr, id);
}

int build_point_item(int layer, int pen, int marker, const double position[3], int *id) {
    ItemRecord *item = item_start(kPoint, layer, point_layout::fixed);
    if (!item) return 0;
    block_set_point(item->data, point_layout::position, position);
    block_set_int(item->data, point_layout::pen, pen);
    block_set_int(item->data, point_layout::marker, marker);
    return item_commit(item, nullptr, id);
}

int build_pipe_item(int kind, int layer, const double start[3], const double end[3], const double vector[3],
                    double size1, double size2, int word1, int word2, int pen_word, const int *display,
                    int continuation, int *id) {
    // Tested before item_start, so a refused kind leaves no record to release.
    if (kind < kPipeFirst || kind > kPipeLast) {
        model_message(16, 8);
        return 0;
    }
    // This must run before item_commit, which makes the new pipe the tail. A continuation is
    // marked only by its negative type: kind 7 is stored as -7 when the tail matches and as 7
    // otherwise. For other kinds the continuation argument has no effect.
    bool joined = kind == 7 && continuation && continues_last_pipe(start, size1);
    ItemRecord *item = item_start(joined ? -kind : kind, layer, pipe_layout::fixed);
    if (!item) return 0;
    block_set_point(item->data, pipe_layout::start, start);
    block_set_point(item->data, pipe_layout::end, end);
    block_set_point(item->data, pipe_layout::vector, vector);
    block_set_real(item->data, pipe_layout::size1, size1);
    block_set_real(item->data, pipe_layout::size2, size2);
    block_set_int(item->data, pipe_layout::word1, word1);
    block_set_int(item->data, pipe_layout::word2, word2);
    block_set_int(item->data, pipe_layout::pen, pen_word);
    return item_commit(item, display, id);
}

int build_bend_item(int layer, const double points[21], double size1, double size2, int pen_word,
                    const int *display, int *id) {
    ItemRecord *item = item_start(kBend, layer, bend_layout::fixed);
    if (!item) return 0;
    // The 21 doubles are seven points of three, 168 bytes copied in one go, so the layout must
    // keep them contiguous and in the caller's order.
    std::memcpy(item->data + bend_layout::points, points, 7 * 24);
    block_set_real(item->data, bend_layout::size1, size1);
    block_set_real(item->data, bend_layout::size2, size2);
    block_set_int(item->data, bend_layout::pen, pen_word);
    return item_commit(item, display, id);
}

int build_tee_item(int layer, const double points[9], double size1, double size2, int pen_word,
                   const int *display, int *id) {
    ItemRecord *item = item_start(kTee, layer, tee_layout::fixed);
    if (!item) return 0;
    // Three points, 72 bytes, are written from this one offset; the sizes must therefore lie
    // outside that range in the layout.
    std::memcpy(item->data + tee_layout::point, points, 3 * 24);
    block_set_real(item->data, tee_layout::size1, size1);
    block_set_real(item->data, tee_layout::size2, size2);
    block_set_int(item->data, tee_layout::pen, pen_word);
    return item_commit(item, display, id);
}
}
