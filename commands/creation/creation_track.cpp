// Tracking of the current point shared by the point-driven kinds: the
// qualifier flags, the moved-away flag, boxes and the closed tests.
#include "commands/creation/creation_track.h"

#include <cmath>
#include <cstring>

#include "cmdlang/grammar/assignment_echo.h"
#include "cmdlang/coordinates/box_corners.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/kind_hooks.h"
#include "commands/creation/point_buffer.h"

namespace {

// This flag holds "$" outside the coordinate input's own flags, so setting, reading and clearing
// the qualifiers has to handle both places.
int g_dashed = 0;

double distance(const double a[3], const double b[3]) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The flags of the last point expression go into the track and are
// cleared at their source.
void take_qualifiers() {
    // Reading and clearing go together: a flag left standing at its source would also apply to the
    // next point.
    CreationTrack &t = creation_params().track;
    creation_get_qualifiers(&t.dashed, &t.move, &t.hidden, &t.box);
    clear_qualifier_flags();
}

bool closed_again() {
    CreationTrack &t = creation_params().track;
    return t.moved_away && distance(t.current, t.start) < 0.001;
}

}  // namespace

extern "C" {

void creation_set_dashed_qualifier(void) { g_dashed = 1; }

void creation_get_qualifiers(int *dashed, int *move, int *hidden, int *box) {
    int one = 0, other = 0;
    // The coordinate input's first and last flags land in locals and are dropped; the dashed value
    // comes from g_dashed alone.
    coord_get_qualifiers(&one, move, hidden, box, &other);
    *dashed = g_dashed;
}

void clear_qualifier_flags(void) {
    g_dashed = 0;
    coord_clear_qualifiers();
}

void smt_ite_track_point(const double p[3]) {
    CreationTrack &t = creation_params().track;
    // Measured before previous is shifted, so the flag rises one point late. If previous and
    // current both begin at start (0,0), the points (10,0), (10,10), (0,0) raise it on the third,
    // which then closes; (10,0), (0,0) does not close.
    const double away = distance(t.previous, t.start);
    std::memcpy(t.previous, t.current, sizeof t.previous);
    if (away > 0.001) t.moved_away = 1;
    std::memcpy(t.current, p, sizeof t.current);
    smt_vec_set_cc(p);
    smt_ite_kind_point();
}

void smt_ite_add_point(const double p[3]) {
    take_qualifiers();
    CreationTrack &t = creation_params().track;
    if (!t.box) {
        smt_ite_track_point(p);
        return;
    }
    t.box = 0;
    // The cursor must be read and the corners computed before the loop, because
    // smt_ite_track_point moves the cursor to each corner it is given.
    double cursor[3], corners[4][3];
    smt_vec_get_cc(cursor);
    // Degenerate in the view: all four corners are the new point.
    coord_box_corners(p, cursor, corners[0], corners[1], corners[2], corners[3]);
    for (const double *corner : corners) smt_ite_track_point(corner);
    const int kind = creation_params().kind;
    if (kind == kKindLine || kind == kKindStrip) {
        // The pen ends at the new point without drawing.
        t.move = 1;
        smt_ite_track_point(p);
    }
}

void smt_ite_add_point_range(const char *name, int first, int last) {
    // The qualifiers are taken once for the whole range, and a box flag is not expanded here: each
    // element is tracked as a plain point.
    take_qualifiers();
    char array[64];
    std::strncpy(array, name ? name : "", sizeof array - 1);
    // strncpy leaves no terminator when it fills its count, so a name longer than 63 characters is
    // cut here.
    array[sizeof array - 1] = 0;
    int index = first, end = last;
    while (prs_array_index(array, &index, &end)) {
        double p[3];
        if (hst_get_pnt(array, index, p) == 0) smt_ite_track_point(p);
    }
}

void smt_ite_close_outline(void) {
    take_qualifiers();
    double start[3];
    std::memcpy(start, creation_params().track.start, sizeof start);
    smt_ite_track_point(start);
}

int smt_ite_take_cursor(void) {
    smt_vec_get_cc(creation_params().track.current);
    return 0;
}

int smt_ite_closed_test(void) {
    if (!closed_again()) return 0;
    creation_params().track.closed = 1;
    return 1;
}

int smt_ite_face_closed_test(void) {
    // The closed flag stays raised even if the buffer is empty or the split fails and 0 is
    // returned.
    if (!smt_ite_closed_test()) return 0;
    if (point_buffer().records.empty() || !buffer_mark_split()) return 0;
    set_face_outline_closed(1);
    return 1;
}

int smt_ite_solid_closed_test(void) {
    if (!closed_again()) return 0;
    creation_params().track.closed = 1;
    return buffer_mark_split();
}

}  // extern "C"
