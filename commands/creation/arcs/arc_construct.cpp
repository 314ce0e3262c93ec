// The arc worker: picks the construction the given arc slots call for
// (tangents, centre and angle, height over a chord, three points, centre
// with points, radius alone), checks its tolerances, and builds the arc or
// circle item with the straight pieces of a fillet, or fills ArcResult.
#include "commands/creation/arcs/arc_construct.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/creation/commit.h"
#include "commands/creation/creation_params.h"
#include "graphics/projection/view_projection.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/geometry/geometry.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "kernel/geometry/vectors.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/public/velko_api.h"

namespace {

// An arc is worked out in a local Arc and then published here. arc_construct marks this result
// failed, lets work_out choose and run one construction, has settle normalise the outcome, copies
// it with fill_result and, for a positive mode, builds the items in create. The constructions
// return false to stop the run, in most cases through refuse, which prints the message and sets
// the flag. Throughout, a point at sweep t is centre + radius * (cos t * u + sin t * (normal x
// u)), so u, normal and the sign of the angle have to change together.
ArcResult g_result;

// The arc being worked out.
struct Arc {
    double centre[3] = {0, 0, 0};
    // Unit direction from the centre to the start point, perpendicular to the normal.
    double u[3] = {1, 0, 0};
    double normal[3] = {0, 0, 1};
    double radius = 0;
    // Signed sweep in radians about the normal, counted from u.
    double angle = 0;
    bool fillet = false;
    // Whether a straight piece remains between a leg's outer end and its tangent point.
    int first_leg = 0, second_leg = 0;
    // Outer leg ends a and c with the tangent points t1 and t2; they stay zero unless the arc is a
    // fillet.
    double a[3] = {0, 0, 0}, t1[3] = {0, 0, 0}, t2[3] = {0, 0, 0}, c[3] = {0, 0, 0};
};

// A refused definition: message (1, number), IF-error 2.
bool refuse(int number) {
    // The false result lets a construction report and leave in one statement.
    print_message_by_value(1, number);
    kernel_flags().if_error = 2;
    return false;
}

double length(const double v[3]) { return std::sqrt(vec_dot(v, v)); }

// out := unit(v); false for a vector of no length.
bool unit(const double v[3], double out[3]) {
    const double l = length(v);
    if (l < 1e-12) return false;
    for (int k = 0; k < 3; ++k) out[k] = v[k] / l;
    return true;
}

void difference(const double a[3], const double b[3], double out[3]) {
    for (int k = 0; k < 3; ++k) out[k] = a[k] - b[k];
}

// The normal of the current view, towards the viewer.
void view_normal(double n[3]) {
    const double origin[3] = {0, 0, 0}, toward[3] = {0, -1, 0};
    double a[3], b[3];
    view_to_world(origin, a);
    view_to_world(toward, b);
    // Subtracting the mapped origin removes the view's shift, so just the direction remains.
    difference(b, a, n);
    if (!unit(n, n)) n[0] = n[1] = 0, n[2] = 1;
}

// The normal a definition asks for: the given direction, else the view's.
void default_normal(const ItemCreationParams &p, double n[3]) {
    // A given direction of zero length fails unit and falls through to the view's normal.
    if (p.point_given[4] && unit(p.point[4], n)) return;
    view_normal(n);
}

// A start direction perpendicular to n in the x-z plane.
void start_in_xz(const double n[3], double u[3]) {
    const double l = std::sqrt(n[0] * n[0] + n[2] * n[2]);
    // A normal along y has no usable x-z part, so the x axis is taken. Otherwise (n.z, 0, -n.x)
    // has a zero dot product with n: a normal of (0,0,1) gives (1,0,0).
    if (l < 1e-6) {
        u[0] = 1, u[1] = 0, u[2] = 0;
    } else {
        u[0] = n[2] / l, u[1] = 0, u[2] = -n[0] / l;
    }
}

bool three_points(const double s[3], const double m[3], const double e[3], bool circle, const ItemCreationParams &p,
                  Arc *arc) {
    int status = 0;
    frame_from_points(s, m, e, arc->centre, &arc->radius, arc->u, arc->normal, &arc->angle, &status);
    if (status != 0) return refuse(64);
    // Three points already fix the radius, so a given one serves as a check within 0.1 %: 50
    // accepts 49.95 to 50.05.
    if (p.value_given[0] && std::fabs(arc->radius - p.value[0]) > 0.001 * std::fabs(p.value[0])) return refuse(63);
    // Centre, radius and start direction stay as found; a circle just sweeps the full turn from
    // the same start.
    if (circle) arc->angle = kTwoPi;
    return true;
}

bool centre_two(const double a[3], const double b[3], bool circle, const ItemCreationParams &p, Arc *arc) {
    std::memcpy(arc->centre, p.point[3], sizeof arc->centre);
    double given[3];
    default_normal(p, given);
    // The wanted normal goes in beforehand because arc_centre_two_points leaves it untouched for a
    // half turn, where the points define no plane.
    std::memcpy(arc->normal, given, sizeof given);
    int status = 0;
    arc_centre_two_points(arc->centre, a, b, arc->normal, arc->u, &arc->angle, &arc->radius, &status);
    if (status != 0) return refuse(64);
    if (circle) {
        arc->angle = kTwoPi;
    } else if (p.integer_given[2]) {
        // The helper may return a normal opposite to the wanted one. Turning it over makes the
        // same end point lie at the complementary sweep, so 90 degrees becomes 270.
        if (vec_dot(arc->normal, given) < 0) {
            vec_negate(arc->normal);
            arc->angle = kTwoPi - arc->angle;
        }
        // Orientation 1 reaches the same end point the other way round: a sweep of 90 degrees
        // becomes -270, one of 270 becomes -90.
        if (p.integer_value[2] == 1) arc->angle -= kTwoPi;
    }
    return true;
}

bool fillet(bool circle, const ItemCreationParams &p, Arc *arc) {
    // One tangent slot is enough to get here, but the construction needs the three points and the
    // radius.
    if (!p.point_given[5] || !p.point_given[6] || !p.point_given[7] || !p.value_given[0]) return refuse(62);
    int status = 0;
    arc_fillet_corner(p.point[5], p.point[6], p.point[7], p.value[0], arc->normal, arc->centre, arc->u, &arc->angle,
                      arc->t1, arc->t2, &arc->first_leg, &arc->second_leg, &status);
    if (status != 0) return refuse(64);
    arc->radius = p.value[0];
    arc->fillet = true;
    // The outer leg ends are kept so that create can draw the straight pieces up to the tangent
    // points.
    std::memcpy(arc->a, p.point[5], sizeof arc->a);
    std::memcpy(arc->c, p.point[7], sizeof arc->c);
    if (circle) arc->angle = kTwoPi;
    return true;
}

bool centre_and_angle(const double start[3], const ItemCreationParams &p, Arc *arc) {
    std::memcpy(arc->centre, p.point[3], sizeof arc->centre);
    double radial[3];
    difference(start, arc->centre, radial);
    arc->radius = length(radial);
    // A start on the centre has no direction and is refused.
    if (!unit(radial, arc->u)) return refuse(63);
    default_normal(p, arc->normal);
    // A start off the plane about the normal would give no arc at all.
    if (std::fabs(vec_dot(arc->u, arc->normal)) > 1e-5) return refuse(63);
    // The value slot holds degrees; orientation 1 reverses the sweep.
    arc->angle = p.value[1] * kPi / 180.0;
    if (p.integer_given[2] && p.integer_value[2] == 1) arc->angle = -arc->angle;
    return true;
}

// The direction of a height letter (1 e, 2 n, 3 u, 4 w, 5 s, 6 d).
void height_direction(int letter, double h[3]) {
    h[0] = h[1] = h[2] = 0;
    // Letters 1 to 3 give +x, +y, +z and 4 to 6 the negatives: 5 gives index 1 and -1, which is
    // -y. Another number leaves a zero vector.
    if (letter >= 1 && letter <= 6) h[(letter - 1) % 3] = letter <= 3 ? 1 : -1;
}

// Turns the height into a middle point and leaves the rest to three_points. From (0,0,0) to
// (10,0,0) with height 2 and letter 2, q is +x, m becomes +y and the middle point is (5,2,0).
bool height_arc(const double start[3], bool circle, const ItemCreationParams &p, Arc *arc) {
    if (!p.point_given[2]) return refuse(62);
    double chord[3], q[3], hd[3], n[3], m[3];
    difference(p.point[2], start, chord);
    if (!unit(chord, q)) return refuse(64);
    const double c = length(chord) / 2;
    height_direction(p.integer_value[4], hd);
    if (p.point_given[4] && unit(p.point[4], n)) {
        // the given direction stands
    } else {
        vecpro(q, hd, n);
        // Without a given direction, a height along the chord, or none at all, spans no plane.
        if (!unit(n, n)) return refuse(63);
    }
    vecpro(q, n, m);
    // The cross product can point to either side of the chord; the height letter decides which one
    // is used.
    if (vec_dot(m, hd) < 0) vec_negate(m);
    double middle[3];
    for (int k = 0; k < 3; ++k) middle[k] = start[k] + c * q[k] + p.value[2] * m[k];
    return three_points(start, middle, p.point[2], circle, p, arc);
}

// Start and end with a radius: the middle point of the shorter arc.
bool chord_arc(const double s[3], const double e[3], bool circle, const ItemCreationParams &p, Arc *arc) {
    if (!p.value_given[0]) return refuse(64);
    const double r = std::fabs(p.value[0]);
    double chord[3], q[3], n[3], side[3];
    difference(e, s, chord);
    if (!unit(chord, q)) return refuse(64);
    const double c = length(chord) / 2;
    // The half chord cannot exceed the radius. The small allowance lets a half circle pass despite
    // rounding, and the max below keeps the square root's argument from going negative.
    if (c > r * (1 + 1e-9)) return refuse(63);
    default_normal(p, n);
    // The bulge lies on the side that makes the arc run counterclockwise about n from start to
    // end.
    vecpro(q, n, side);
    // Height of the shorter arc over its chord: with radius 5 and chord 8, c is 4, the root is 3
    // and the height is 2.
    const double sagitta = r - std::sqrt(std::max(0.0, r * r - c * c));
    double middle[3];
    for (int k = 0; k < 3; ++k) middle[k] = s[k] + c * q[k] + sagitta * side[k];
    return three_points(s, middle, e, circle, p, arc);
}

// A centre (or P0) and one point on the circle.
bool centre_and_point(const double point[3], bool circle, const ItemCreationParams &p, Arc *arc) {
    const double *centre = p.point_given[3] ? p.point[3] : p.point[8];
    std::memcpy(arc->centre, centre, sizeof arc->centre);
    double radial[3];
    difference(point, centre, radial);
    arc->radius = length(radial);
    if (p.value_given[0] && std::fabs(arc->radius - p.value[0]) > 0.001 * std::fabs(p.value[0])) return refuse(63);
    // One point gives no end for an open arc, so just a circle can be built. The radius check
    // comes first, so a mismatch is reported as 63 even for an arc.
    if (!circle) return refuse(62);
    if (!unit(radial, arc->u)) return refuse(64);
    default_normal(p, arc->normal);
    if (std::fabs(vec_dot(arc->u, arc->normal)) > 1e-5) return refuse(63);
    arc->angle = kTwoPi;
    return true;
}

bool radius_circle(const ItemCreationParams &p, Arc *arc) {
    const double *centre = p.point_given[3] ? p.point[3] : p.point[8];
    std::memcpy(arc->centre, centre, sizeof arc->centre);
    // With no radius given, the circle about the given centre passes through P0; with a radius but
    // no centre, P0 is the centre.
    arc->radius = p.value_given[0] ? std::fabs(p.value[0]) : dist3d(centre, p.point[8]);
    if (arc->radius <= 0) return refuse(62);
    default_normal(p, arc->normal);
    start_in_xz(arc->normal, arc->u);
    arc->angle = kTwoPi;
    return true;
}

// Tells a bare command, which asks for digitised points, from one with options. P0 in slot 8 and
// integer slots 0 and 1 do not count, so having them set still leads to digitising.
bool any_option(const ItemCreationParams &p) {
    for (int k = 0; k < 8; ++k)
        if (p.point_given[k]) return true;
    for (int k = 0; k < 3; ++k)
        if (p.value_given[k]) return true;
    return p.integer_given[2] || p.integer_given[3] || p.integer_given[4];
}

// A digitised point; false when the input ended.
bool digitised(double point[3]) { return coord_qualified_point(point, "G") == 1; }

// Circle without options: centre and a point on it digitised in a
// standard view.
bool interactive_circle(Arc *arc) {
    if (is_3d_view()) {
        if (!messages_are_suppressed()) print_message_by_value(4, 44);
        kernel_flags().if_error = 1;
        return false;
    }
    double centre[3], edge[3];
    // When input ends, no message is printed and the error flag is left alone; the result simply
    // stays failed.
    if (!digitised(centre) || !digitised(edge)) return false;
    smt_vec_set_cc(centre);
    std::memcpy(arc->centre, centre, sizeof centre);
    arc->radius = dist3d(centre, edge);
    if (arc->radius <= 0) return refuse(62);
    view_normal(arc->normal);
    start_in_xz(arc->normal, arc->u);
    arc->angle = kTwoPi;
    return true;
}

// Arc without options: two digitised points after P0.
bool interactive_arc(const ItemCreationParams &p, Arc *arc) {
    double first[3], second[3];
    print_message_by_value(9, 73);
    if (!digitised(first)) return false;
    print_message_by_value(9, 74);
    if (!digitised(second)) return false;
    // The cursor point moves before the construction is tried, so it stays on the last digitised
    // point even if the arc is refused.
    smt_vec_set_cc(second);
    return three_points(p.point[8], first, second, false, p, arc);
}

// The case selection: the first construction the slots call for.
bool work_out(bool circle, const ItemCreationParams &p, Arc *arc) {
    if (!any_option(p)) return circle ? interactive_circle(arc) : interactive_arc(p, arc);
    const bool s = p.point_given[0] != 0, m = p.point_given[1] != 0, e = p.point_given[2] != 0;
    const bool centre = p.point_given[3] != 0;
    // A missing start is replaced by P0 for the angle, height and end constructions.
    const double *start = s ? p.point[0] : p.point[8];
    if (p.point_given[5] || p.point_given[6] || p.point_given[7]) return fillet(circle, p, arc);
    if (p.value_given[1] && centre) {
        if (!centre_and_angle(start, p, arc)) return false;
        // The end of the sweep becomes the cursor point. With centre 0, radius 10, u along x,
        // normal along z and 90 degrees it is (0,10,0).
        double end[3];
        for (int k = 0; k < 3; ++k) end[k] = arc->centre[k];
        double v[3];
        vecpro(arc->normal, arc->u, v);
        for (int k = 0; k < 3; ++k)
            end[k] += arc->radius * (std::cos(arc->angle) * arc->u[k] + std::sin(arc->angle) * v[k]);
        smt_vec_set_cc(end);
        return true;
    }
    if (p.integer_given[4]) return height_arc(start, circle, p, arc);
    if (s && m && e) return three_points(p.point[0], p.point[1], p.point[2], circle, p, arc);
    if (m && e) return centre ? centre_two(p.point[2], p.point[1], circle, p, arc)
                              : three_points(p.point[8], p.point[1], p.point[2], circle, p, arc);
    if (s && m) return centre ? centre_two(p.point[0], p.point[1], circle, p, arc)
                              : three_points(p.point[0], p.point[1], p.point[8], circle, p, arc);
    // An end alone runs from P0.
    if (e) return centre ? centre_two(start, p.point[2], circle, p, arc) : chord_arc(start, p.point[2], circle, p, arc);
    // No end point is given by now, and start and middle are not both present.
    if (s || m) return centre_and_point(s ? p.point[0] : p.point[1], circle, p, arc);
    if (circle && (p.value_given[0] || centre)) return radius_circle(p, arc);
    return refuse(62);
}

// The final rules: the normal points up, a near full turn is a full turn.
void settle(Arc *arc) {
    // Reversing normal and sweep together leaves the path unchanged: 90 degrees about -z is -90
    // about +z. A normal lying in the x-y plane is reversed too, as the test includes zero.
    if (arc->normal[2] <= 0) {
        vec_negate(arc->normal);
        arc->angle = -arc->angle;
    }
    if (std::fabs(std::fabs(arc->angle) - kTwoPi) < 1e-4) arc->angle = arc->angle < 0 ? -kTwoPi : kTwoPi;
}

void fill_result(const Arc &arc, int pen) {
    ArcResult &r = g_result;
    // Resetting first keeps values of an earlier arc out of the result.
    r = ArcResult();
    r.failed = 0;
    r.pen = pen;
    std::memcpy(r.centre, arc.centre, sizeof r.centre);
    std::memcpy(r.u, arc.u, sizeof r.u);
    std::memcpy(r.normal, arc.normal, sizeof r.normal);
    // v comes from the settled normal, so settle has to run before this.
    vecpro(arc.normal, arc.u, r.v);
    r.radius = arc.radius;
    r.angle = arc.angle;
    for (int k = 0; k < 3; ++k) {
        r.start[k] = arc.centre[k] + arc.radius * arc.u[k];
        r.end[k] = arc.centre[k] + arc.radius * (std::cos(arc.angle) * arc.u[k] + std::sin(arc.angle) * r.v[k]);
    }
    r.second_leg = arc.fillet && arc.second_leg;
    std::memcpy(r.leg_end, arc.c, sizeof r.leg_end);
}

// A two-point vector series from a to b; false when the builder refused.
bool add_piece(const ItemCreationParams &p, int pen, const double a[3], const double b[3]) {
    record_last_item_info();
    int count = 2, points = 0, flag = 0, id = 0, error = 0;
    double from[3], to[3];
    std::memcpy(from, a, sizeof from);
    std::memcpy(to, b, sizeof to);
    error = !build_vector_series_item(p.fragment, count, points, pen, flag, from, to, &id);
    // A refused item sets flag 3, in contrast to the 2 of a refused definition.
    if (error != 0) kernel_flags().if_error = 3;
    return error == 0;
}

void create(const ItemCreationParams &p, const Arc &arc, int pen) {
    chain_mark();
    // The number works as two switches: odd draws the first straight piece, above 1 draws the
    // second. So 0 draws neither, 1 the first, 2 the second and 3, the default, both.
    const int lines = p.integer_given[3] ? p.integer_value[3] : 3;
    bool made = true;
    if (arc.fillet && (lines % 2) != 0 && arc.first_leg) made = add_piece(p, pen, arc.a, arc.t1);
    // If the first straight piece is refused, the arc and second piece are not attempted.
    if (made) {
        record_last_item_info();
        int id = 0, error = 0;
        double centre[3], u[3], n[3];
        std::memcpy(centre, arc.centre, sizeof centre);
        std::memcpy(u, arc.u, sizeof u);
        std::memcpy(n, arc.normal, sizeof n);
        error = !build_arc_item(p.fragment, centre, u, n, arc.radius, arc.angle, pen, &id);
        if (error != 0) {
            kernel_flags().if_error = 3;
        } else if (arc.fillet && arc.second_leg && lines > 1 && add_piece(p, pen, arc.t2, arc.c)) {
            smt_vec_set_cc(arc.c);
        }
    }
    // The commit runs on each path, also after a refusal, so pieces built before the failure go
    // through it as well.
    commit_new_items(true, true);
}

}  // namespace

const ArcResult &arc_result() { return g_result; }

extern "C" {

void arc_construct(int mode) {
    const int kind = std::abs(mode);
    // Modes 0 and beyond 2 leave before the result is touched, so the previous arc stays readable.
    if (kind < 1 || kind > 2) return;
    // Set before the work starts so that the early returns below leave the result marked failed;
    // fill_result clears it.
    g_result.failed = 1;
    const ItemCreationParams &p = creation_params();
    // The check applies to the magnitude, so -0.05 is refused too, and it comes before a
    // construction is chosen.
    if (p.value_given[1] && std::fabs(p.value[1]) < 0.1) {
        char number[64];
        std::snprintf(number, sizeof number, " %g", p.value[1]);
        print_message_by_value(1, 2);
        if (!messages_are_suppressed()) {
            message_text_out(number, -1);
            message_flush();
        }
        kernel_flags().if_error = 2;
        return;
    }
    Arc arc;
    if (!work_out(kind == 1, p, &arc)) return;
    // The cursor point goes to the end of the rounded part; create moves it further if the second
    // straight piece is drawn.
    if (arc.fillet) smt_vec_set_cc(arc.t2);
    // The straight pieces of a fillet go with arcs, not with circles.
    if (kind == 1) arc.first_leg = arc.second_leg = 0;
    settle(&arc);
    int pen = 0;
    // The dash pattern counts when integer slot 1 is given as 1; otherwise the pen word gets dash
    // 0.
    const int dash = p.integer_given[1] && p.integer_value[1] == 1 ? p.dash : 0;
    const int thickness = p.thickness - 1;
    pen = pack_pen_word(p.pen, dash, thickness);
    fill_result(arc, pen);
    if (mode > 0) create(p, arc, pen);
}

void arc_centre_two_points(const double centre[3], const double p[3], const double q[3], double normal[3],
                           double start_dir[3], double *angle, double *radius, int *status) {
    *status = -1;
    double to_p[3], to_q[3], dq[3], dp[3];
    difference(p, centre, to_p);
    difference(q, centre, to_q);
    const double rp = length(to_p), rq = length(to_q);
    if (!unit(to_p, dp) || !unit(to_q, dq)) return;
    // The distances are compared relative to |Q - centre|: with 100 there, P may lie at 99.9 to
    // 100.1.
    if (std::fabs(rp - rq) > 0.001 * rq) return;
    const double cosine = vec_dot(dp, dq);
    // Directions less than about a quarter of a degree apart count as coinciding. The outputs
    // other than the status are written after this test, so a failure leaves the caller's values
    // alone.
    if (cosine > 0.99999) return;
    std::memcpy(start_dir, dp, sizeof dp);
    *radius = rq;
    *angle = std::acos(std::max(cosine, -1.0));
    // For nearly opposite directions the cross product is too short to give a dependable plane, so
    // the caller's normal stays.
    if (cosine >= -0.99999) {
        double n[3];
        vecpro(dp, dq, n);
        unit(n, normal);
    }
    *status = 0;
}

void arc_fillet_corner(const double a[3], const double b[3], const double c[3], double radius, double normal[3],
                       double centre[3], double start_dir[3], double *angle, double t1[3], double t2[3],
                       int *first_leg, int *second_leg, int *status) {
    *status = -1;
    double leg1[3], leg2[3], u1[3], u2[3];
    difference(a, b, leg1);
    difference(c, b, leg2);
    const double d1 = length(leg1), d2 = length(leg2);
    if (!unit(leg1, u1) || !unit(leg2, u2)) return;
    const double cosine = vec_dot(u1, u2);
    // Legs in line, folded back or straight on, form no corner to round, and the steps below would
    // divide by or normalise values near zero.
    if (std::fabs(cosine) > 0.99999) return;
    double n[3];
    // With u2 first, the sweep from T1 to T2 is positive about this normal.
    vecpro(u2, u1, n);
    unit(n, normal);
    *angle = kPi - std::acos(cosine);
    // h is the distance from B to the centre, t the distance from B to the tangent points. A
    // right-angled corner with radius 10 has a sweep of 90 degrees, h = 14.14 and t = 10; on a leg
    // of 50 the tangent point lies 10 from B, while a leg of 10 leaves no straight piece.
    const double h = radius / std::cos(*angle / 2);
    const double t = std::sqrt(std::max(0.0, h * h - radius * radius));
    *first_leg = t < d1 - 0.01 ? 1 : 0;
    *second_leg = d2 - 0.01 > t ? 1 : 0;
    for (int k = 0; k < 3; ++k) {
        t1[k] = *first_leg ? b[k] + t * u1[k] : a[k];
        t2[k] = *second_leg ? b[k] + t * u2[k] : c[k];
    }
    double bisector[3] = {u1[0] + u2[0], u1[1] + u2[1], u1[2] + u2[2]};
    // The centre lies on the line halving the corner; the sum of the unit legs cannot vanish
    // because opposite legs were refused above.
    unit(bisector, bisector);
    for (int k = 0; k < 3; ++k) centre[k] = b[k] + h * bisector[k];
    double radial[3];
    difference(t1, centre, radial);
    if (!unit(radial, start_dir)) start_dir[0] = 1, start_dir[1] = 0, start_dir[2] = 0;
    *status = 0;
}

}  // extern "C"
