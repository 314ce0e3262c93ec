// The intersection primitives of the next-hit search and their shared
// acceptance rule, with the arc helpers (model/hits/next_hit.h).
#include <cmath>

#include "kernel/geometry/constants.h"
#include "kernel/geometry/geometry.h"
#include "kernel/geometry/vectors.h"
#include "model/hits/next_hit.h"

namespace {

// Intersects a straight or arc path with one segment, line or arc at a time and decides whether
// the crossing beats the best hit so far. A primitive finds where the unbounded carriers cross,
// drops crossings off the path or off a bounded item, measures how the path would turn onto the
// item, and hands distance and angle to the acceptance rule. Only after acceptance does it write
// the item's points to the best hit and move the path's end. The caller must therefore set the
// best hit to the path's end and length before the first item.
const double kNone = 1e20;
// Angles closer than this count as equal and are settled by the tie rule for the kind of item.
const double kAngleTie = 1e-14;

enum Kind { kStraightItem, kArcByArc, kArcByLine };

bool coincide(const double a[3], const double b[3], double tol) { return dist3d(a, b) < tol; }

// The whole circle of an arc item, and of an arc path, for their crossings.
MeetCurve item_circle(const double centre[3], const double start_dir[3], const double normal[3], double radius) {
    // The item's sweep is left out, so a crossing may lie off the arc; the callers check that
    // afterwards with angle_within_arc.
    return meet_arc(centre, start_dir, normal, radius, kTableTwoPi);
}

MeetCurve path_circle(const NextHitPath &path) {
    return item_circle(path.centre, path.start_dir, path.arc_normal, path.radius);
}

double normalized(double angle) {
    // fmod keeps the sign, so minus a quarter turn stays negative and gains a full turn to become
    // three quarters.
    angle = std::fmod(angle, kTableTwoPi);
    return angle < 0.0 ? angle + kTableTwoPi : angle;
}

// The direction back along the path at x.
void back_direction(const NextHitPath &path, const double x[3], double back[3]) {
    if (path.arc) {
        double radial[3] = {x[0] - path.centre[0], x[1] - path.centre[1], x[2] - path.centre[2]}, ahead[3];
        // The normal crossed with the radius points the way a counter-clockwise path moves at x;
        // negated, it is the way back.
        vecpro(path.arc_normal, radial, ahead);
        vec_normalize(ahead, ahead);
        vec_negate(ahead);
        vec_copy(back, ahead);
    } else if (coincide(x, path.s, path.tol)) {
        vec_copy(back, path.direction);
        vec_negate(back);
    } else {
        ros3d(x, path.s, back);
    }
}

// The turning angle at x towards the point; 1e20 when the point lies at x.
double turning(const NextHitPath &path, const double x[3], const double point[3]) {
    // 1e20 is larger than any angle normalized() returns, so an item that ends at the hit
    // continues towards its other end.
    if (coincide(x, point, path.tol)) return kNone;
    double back[3], side[3], v[3];
    back_direction(path, x, back);
    // For a path along +x and normal (0, 0, -1), back is (-1, 0, 0) and side is (0, 1, 0). A point
    // to the left then turns a quarter, one straight ahead a half, and one to the right three
    // quarters.
    vecpro(path.normal, back, side);
    ros3d(x, point, v);
    return normalized(std::atan2(vec_dot(v, side), vec_dot(v, back)));
}

// The acceptance rule; true when the candidate replaced the best hit.
bool accept(NextHitPath *path, NextHitBest *best, double distance, double angle, const double point[3], double radius,
            int sense, Kind kind) {
    const double tol = path->tol;
    // This comes before the distance test, so even a crossing too far away records the refusal.
    // The -1 asks the search for a walk from E back to S. Exactly half a turn still passes.
    if (path->turn_limit && angle > kTablePi + tol) {
        if (path->reversal == 0) path->reversal = -1;
        return false;
    }
    // With a best distance of 10 and a tolerance of 0.0001, 10.0002 is refused, 9.9998 is nearer
    // and wins whatever its angle, and 10.00005 is a tie.
    if (distance > best->distance + tol) return false;
    if (distance >= best->distance - tol) {
        // On a tie the smaller angle wins, and the old point and distance are kept so that a chain
        // of ties cannot shift the hit little by little. Before the first hit the limit is the
        // path's end, and the candidate is taken without comparing angles.
        if (best->hit && !(angle < best->angle - kAngleTie)) {
            if (angle > best->angle + kAngleTie) return false;
            switch (kind) {
            case kStraightItem:
                // At an equal angle a straight item displaces only an arc that continues against
                // its sweep.
                if (!(best->sense < 0)) return false;
                break;
            case kArcByArc:
                // On an arc path a new arc displaces only a backward-running arc whose radius is
                // no larger than its own, so straight items and forward arcs keep their place.
                if (!(best->sense < 0 && best->radius <= radius)) return false;
                break;
            case kArcByLine:
                // Forward arcs prefer the smaller radius and backward ones the larger. Of radii 5
                // and 8 at the same angle, 5 prevails when both have sense +1 and 8 when both have
                // -1, whichever comes first. A backward arc does not displace a forward arc or a
                // straight item.
                if (sense > 0 && best->sense > 0 && radius > best->radius) return false;
                if (sense < 0 && (best->sense >= 0 || best->radius > radius)) return false;
                break;
            }
        }
    } else {
        vec_copy(best->point, point);
        best->distance = distance;
    }
    best->angle = angle;
    best->radius = radius;
    best->sense = sense;
    best->hit = 1;
    return true;
}

// Points on the segment (or the path) within the tolerance.
bool on_segment(const double x[3], const double a[3], const double b[3], double tol) {
    // The sum of distances is lenient sideways: a point 0.02 beside the middle of a segment 10
    // long gives 10.00008 and passes with a tolerance of 0.0001. The test therefore relies on x
    // being on the carrier already, as crossings are.
    return dist3d(x, a) + dist3d(x, b) <= dist3d(a, b) + tol;
}

// The two item points in order, the continuation second, by the smaller
// turning angle; the angle.
double order_by_turn(const NextHitPath &path, const double x[3], const double a[3], const double b[3],
                     NextHitBest *out_points, bool *second_is_b) {
    // Equal angles favour b. If one of the points lies at x, its 1e20 makes the other one the
    // continuation.
    const double wa = turning(path, x, a), wb = turning(path, x, b);
    *second_is_b = wb <= wa;
    vec_copy(out_points->first, *second_is_b ? a : b);
    vec_copy(out_points->second, *second_is_b ? b : a);
    return *second_is_b ? wb : wa;
}

void arc_point(const double centre[3], const double start_dir[3], const double normal[3], double radius, double angle,
               double out[3]) {
    double side[3];
    vecpro(normal, start_dir, side);
    // Angle 0 gives the arc's start, and a quarter turn gives the centre plus the radius along
    // side.
    const double c = radius * std::cos(angle), s = radius * std::sin(angle);
    movd2(centre, out, start_dir, c, side, s);
}

// The path's end moves to an accepted hit (for segments and arcs only when
// it lies off the start).
void move_end(NextHitPath *path, const NextHitBest &best, bool always) {
    // An end moved onto S would leave a path of no length for the items still to come.
    if (always || !coincide(best.point, path->s, path->tol)) vec_copy(path->e, best.point);
}

// The arc item's ends and which way its continuation runs: along its
// sweep (+1) or back (-1), by the smaller turning angle of points 5 units
// along the tangent on both sides that lie within the sweep.
double tangent_turn_angle(const NextHitPath &path, const double x[3], const double from[3], const double centre[3],
                          const double start_dir[3], const double normal[3], double sweep, int *way) {
    double radial[3] = {x[0] - centre[0], x[1] - centre[1], x[2] - centre[2]}, t[3];
    // t points the way in which the angle about the normal grows, whatever the sign of the sweep.
    vecpro(normal, radial, t);
    vec_normalize(t, t);
    double best = kNone;
    *way = 1;
    for (int side = 1; side >= -1; side -= 2) {
        double q[3], angle = 0.0;
        const double step = 5.0 * side;
        // The probe lies on the tangent and not on the arc, so arcs of different radius that share
        // a tangent at x aim in the same direction; the tie rule with its radii then chooses
        // between them.
        movdc(x, q, t, step);
        if (!angle_within_arc(q, centre, start_dir, normal, sweep, path.tol, &angle)) continue;
        // Measured against the direction to from (S, or a point far back).
        NextHitPath seen = path;
        // turning() takes the way back on a straight path from its S. A copy with S replaced
        // changes that reference and leaves the caller's path alone.
        vec_copy(seen.s, from);
        const double w = turning(seen, x, q);
        // With a negative sweep the arc runs against t, so the side is flipped to give way. If
        // neither side lies within the sweep, the angle stays 1e20 and way stays 1.
        if (w < best) best = w, *way = sweep >= 0 ? side : -side;
    }
    return best;
}

void arc_ends(const double centre[3], const double start_dir[3], const double normal[3], double radius, double sweep,
              int way, NextHitBest *best) {
    double start[3], end[3];
    arc_point(centre, start_dir, normal, radius, 0.0, start);
    arc_point(centre, start_dir, normal, radius, sweep, end);
    // The continuation goes second: the end of the sweep for a forward way, the start for a
    // backward one.
    vec_copy(best->first, way > 0 ? start : end);
    vec_copy(best->second, way > 0 ? end : start);
    vec_copy(best->centre, centre);
    vec_copy(best->arc_start_dir, start_dir);
    vec_copy(best->arc_normal, normal);
    best->arc_sweep = sweep;
    // The sign of the sweep does not matter, so 6.2832 and -6.2832 both count as a full circle.
    best->full_circle = std::fabs(std::fabs(sweep) - kTableTwoPi) < 1e-4;
}

}  // namespace

extern "C" {

void arc_point_near_start(const double centre[3], const double start_dir[3], const double normal[3], double radius,
                          double sweep, double out[3]) {
    double start[3], t[3];
    arc_point(centre, start_dir, normal, radius, 0.0, start);
    vecpro(normal, start_dir, t);
    for (int side = 1; side >= -1; side -= 2) {
        double q[3], radial[3], angle = 0.0;
        // For radius 10 the probe lies 1 unit along the tangent, which becomes about 5.7 degrees
        // from the start once it is pulled back onto the circle. An arc shorter than that fits on
        // neither side and yields its end point.
        const double step = 0.1 * radius * side;
        movdc(start, q, t, step);
        for (int i = 0; i < 3; ++i) radial[i] = q[i] - centre[i];
        vec_normalize(radial, radial);
        movdc(centre, q, radial, radius);
        if (angle_within_arc(q, centre, start_dir, normal, sweep, 0.0001, &angle)) {
            vec_copy(out, q);
            return;
        }
    }
    arc_point(centre, start_dir, normal, radius, sweep, out);
}

int line_hits_segment(NextHitPath *path, const double a[3], const double b[3], NextHitBest *best) {
    const double tol = path->tol;
    if (dist3d(a, b) < tol) return 1;
    // A segment lying exactly over the path, in either direction, is no hit. E is the present end,
    // which earlier hits may have moved.
    if ((coincide(a, path->s, tol) && coincide(b, path->e, tol)) ||
        (coincide(a, path->e, tol) && coincide(b, path->s, tol)))
        return 1;
    double found[2][3];
    if (carrier_crossings(meet_segment(path->s, path->e), meet_segment(a, b), tol, found) == 0) {
        // Parallel: only a segment on the path running on past E counts;
        // the hit is E itself, turning a half turn.
        double u[3], across[3], to_a[3] = {a[0] - path->s[0], a[1] - path->s[1], a[2] - path->s[2]};
        ros3d(a, b, u);
        vecpro(to_a, path->direction, across);
        // The absolute cosine accepts a segment running either way; the cross product measures how
        // far a lies from the path's line.
        const double turned = std::fabs(vec_dot(u, path->direction));
        if (std::fabs(turned - 1.0) > tol || std::sqrt(vec_dot(across, across)) > tol) return 1;
        const bool a_on = on_segment(a, path->s, path->e, tol), b_on = on_segment(b, path->s, path->e, tol);
        // Exactly one end must be on the path. For a path from (0, 0) to (10, 0), a segment from
        // (5, 0) to (15, 0) qualifies, while one from (-5, 0) to (5, 0) gets this far but fails
        // below because its other end lies behind S.
        if (a_on == b_on) return 1;
        const double *other = a_on ? b : a, *on = a_on ? a : b;
        double ahead[3] = {other[0] - path->s[0], other[1] - path->s[1], other[2] - path->s[2]};
        if (vec_dot(ahead, path->direction) <= 0.0) return 1;
        // Passing the best distance itself forces a tie, so the point and distance stay and just
        // the half-turn angle competes.
        if (!accept(path, best, best->distance, kTablePi, path->e, kNone, 0, kStraightItem)) return 1;
        vec_copy(best->first, on);
        vec_copy(best->second, other);
        return 0;
    }
    const double *x = found[0];
    if (!on_segment(x, path->s, path->e, tol) || !on_segment(x, a, b, tol)) return 1;
    // A hit at S would stop the search where it began. In the reversed walk S is the original end,
    // so a crossing there counts.
    if (path->reversal <= 0 && coincide(x, path->s, tol)) return 1;
    // A scratch record receives the ordered points, so a refused candidate leaves those of the
    // best hit alone.
    NextHitBest points;
    bool second_is_b = false;
    const double angle = order_by_turn(*path, x, a, b, &points, &second_is_b);
    if (!accept(path, best, dist3d(x, path->s), angle, x, kNone, 0, kStraightItem)) return 1;
    vec_copy(best->first, points.first);
    vec_copy(best->second, points.second);
    // From here on items are tested against the path up to this hit.
    move_end(path, *best, false);
    return 0;
}

int line_hits_line(NextHitPath *path, const double p[3], const double d[3], NextHitBest *best) {
    // path->length keeps its value from the start of the walk, so p2 stays equally far out however
    // short the path has become.
    const double tol = path->tol, far = 100.0 * path->length;
    double p2[3], found[2][3];
    movdc(p, p2, d, far);
    if (carrier_crossings(meet_segment(path->s, path->e), meet_line(p, p2), tol, found) == 0) return 1;
    const double *x = found[0];
    // Just the path is bounded here; the line has no ends to test, and p and p2 serve to tell its
    // two directions apart.
    if (!on_segment(x, path->s, path->e, tol)) return 1;
    if (path->reversal <= 0 && coincide(x, path->s, tol)) return 1;
    NextHitBest points;
    bool along = false;
    const double angle = order_by_turn(*path, x, p, p2, &points, &along);
    if (!accept(path, best, dist3d(x, path->s), angle, x, kNone, 0, kStraightItem)) return 1;
    vec_copy(best->first, points.first);
    vec_copy(best->second, points.second);
    // along means that p2, on the side d points to, is the continuation; otherwise the path goes
    // on against d.
    best->reversed = along ? 0 : 1;
    move_end(path, *best, true);
    return 0;
}

int line_hits_arc(NextHitPath *path, const double centre[3], const double start_dir[3], const double normal[3],
                  double radius, double sweep, NextHitBest *best) {
    const double tol = path->tol;
    double x[2][3];
    const int met = carrier_crossings(meet_segment(path->s, path->e), item_circle(centre, start_dir, normal, radius),
                                      tol, x);
    if (met == 0) return 1;
    // Two crossings that coincide are one point of tangency, handled once and with its own angle
    // rule.
    const bool touching = met == 2 && coincide(x[0], x[1], tol);
    double from[3];  // what the turning angle is measured against
    vec_copy(from, path->s);
    bool found = false;
    double best_d = 0.0, best_w = 0.0;
    int best_way = 1;
    for (int k = 0; k < (touching ? 1 : met); ++k) {
        double angle = 0.0;
        if (!on_segment(x[k], path->s, path->e, tol)) continue;
        // In the reversed walk the first crossing is compared with E instead of S, so it may lie
        // at S itself. The reference point chosen below allows for that.
        const double *away_from = (k == 0 && path->reversal > 0) ? path->e : path->s;
        if (coincide(x[k], away_from, tol)) continue;
        if (!angle_within_arc(x[k], centre, start_dir, normal, sweep, tol, &angle)) continue;
        double w = 0.0;
        int way = 1;
        if (touching) {
            // Glancing: no turn when the circle lies towards the back.
            double back[3], q[3], to_centre[3], v[3];
            back_direction(*path, x[k], back);
            // With a tolerance of 0.0001 the probe goes 0.1 back along the path and then 0.1
            // towards the centre. w can only become 0 or a full turn, and a full turn does not
            // pass a turn limit.
            const double step = 1000.0 * tol;
            movdc(x[k], q, back, step);
            ros3d(q, centre, to_centre);
            movdc(q, q, to_centre, step);
            ros3d(x[k], q, v);
            w = vec_dot(v, back) >= 0.0 ? 0.0 : kTableTwoPi;
            // Called for way alone; the returned angle is dropped because w is already decided.
            tangent_turn_angle(*path, x[k], from, centre, start_dir, normal, sweep, &way);
        } else {
            double reference[3];
            if (coincide(x[k], path->s, tol)) {
                // A crossing at S has no direction back to S, so a point 100 radii back along the
                // path is used as the reference.
                const double back = -100.0 * radius;
                movdc(x[k], reference, path->direction, back);
            } else {
                vec_copy(reference, path->s);
            }
            w = tangent_turn_angle(*path, x[k], reference, centre, start_dir, normal, sweep, &way);
        }
        const double d = dist3d(x[k], path->s);
        // The crossing nearest S is kept together with the angle and way that belong to it.
        if (!found || d < best_d) found = true, best_d = d, best_w = w, best_way = way;
    }
    if (!found) return 1;
    double hit[3];
    // The hit is rebuilt from the distance along the path's direction, so it lies on the path's
    // line even if the crossing was slightly off it.
    movdc(path->s, hit, path->direction, best_d);
    if (!accept(path, best, best_d, best_w, hit, radius, best_way, kArcByLine)) return 1;
    arc_ends(centre, start_dir, normal, radius, sweep, best_way, best);
    move_end(path, *best, false);
    return 0;
}

}  // extern "C"

namespace {

// The candidates of an arc path: points of its circle with their angles
// from S; those on the path arc and (by the test) on the item.
template <typename OnItem>
int arc_path_candidates(NextHitPath *path, double points[2][3], int count, OnItem on_item, double distances[2]) {
    int kept = 0;
    for (int k = 0; k < count; ++k) {
        double angle = 0.0;
        // The sweep is not shortened when E moves, so points past an earlier hit get through here
        // and are refused later by their distance.
        if (!angle_within_arc(points[k], path->centre, path->start_dir, path->arc_normal, path->sweep, path->tol,
                              &angle))
            continue;
        if (!on_item(points[k])) continue;
        if (path->reversal <= 0 && coincide(points[k], path->s, path->tol)) continue;
        // Compacts in place: kept does not run ahead of k, so no point is overwritten before it
        // has been read.
        vec_copy(points[kept], points[k]);
        distances[kept++] = std::fabs(angle);
    }
    return kept;
}

// Serves segments and lines alike. For a line, a and b just fix the carrier and its two
// directions, and the range test is switched off. The result is 0 on a replacement, as for the
// primitives, and *line_along is set in that case alone.
int arc_path_meets_carrier(NextHitPath *path, const double a[3], const double b[3], bool segment, NextHitBest *best,
                           bool *line_along) {
    const double tol = path->tol;
    double x[2][3];
    const int met = carrier_crossings(path_circle(*path), meet_segment(a, b), tol, x);
    if (met == 0) return 1;
    double distances[2];
    const int kept = arc_path_candidates(
        path, x, met == 2 && coincide(x[0], x[1], tol) ? 1 : met,
        [&](const double *p) { return !segment || on_segment(p, a, b, tol); }, distances);
    if (kept == 0) return 1;
    // Of two survivors the one met first along the arc is offered; the other is not tried even if
    // this one is refused.
    const int k = kept == 2 && distances[1] < distances[0] ? 1 : 0;
    NextHitBest points;
    bool second_is_b = false;
    const double angle = order_by_turn(*path, x[k], a, b, &points, &second_is_b);
    if (!accept(path, best, distances[k], angle, x[k], kNone, 0, kStraightItem)) return 1;
    vec_copy(best->first, points.first);
    vec_copy(best->second, points.second);
    *line_along = second_is_b;
    return 0;
}

}  // namespace

extern "C" {

int arc_hits_segment(NextHitPath *path, const double a[3], const double b[3], NextHitBest *best) {
    bool along = false;
    if (arc_path_meets_carrier(path, a, b, true, best, &along) != 0) return 1;
    move_end(path, *best, false);
    return 0;
}

int arc_hits_line(NextHitPath *path, const double p[3], const double d[3], NextHitBest *best) {
    double p2[3];
    // Radius times sweep is the path's length, so p2 lies 100 path lengths along d: about 1571
    // units for radius 10 and a quarter turn.
    const double far = 100.0 * path->radius * std::fabs(path->sweep);
    movdc(p, p2, d, far);
    bool along = false;
    if (arc_path_meets_carrier(path, p, p2, false, best, &along) != 0) return 1;
    best->reversed = along ? 0 : 1;
    move_end(path, *best, true);
    return 0;
}

int arc_hits_arc(NextHitPath *path, const double centre[3], const double start_dir[3], const double normal[3],
                 double radius, double sweep, NextHitBest *best) {
    const double tol = path->tol;
    double x[2][3];
    int count = carrier_crossings(path_circle(*path), item_circle(centre, start_dir, normal, radius), tol, x);
    if (count == 0) {
        // Circles that do not meet count only when they are one circle.
        if (!coincide(path->centre, centre, tol) || std::fabs(path->radius - radius) >= tol) return 1;
        vec_copy(x[0], path->e);
        vec_copy(x[1], path->e);
        count = 1;
    } else if (count == 2 && coincide(x[0], x[1], tol)) {
        count = 1;
    }
    double distances[2];
    const int kept = arc_path_candidates(
        path, x, count,
        [&](const double *p) {
            double angle = 0.0;
            return angle_within_arc(p, centre, start_dir, normal, sweep, tol, &angle) == 1;
        },
        distances);
    if (kept == 0) return 1;
    // Distances are angles from S, so the smaller one is the crossing reached first.
    const int k = kept == 2 && distances[1] < distances[0] ? 1 : 0;
    // The item's tangent at the hit, on the side for which S, the point and
    // the hit give the path's normal.
    double radial[3] = {x[k][0] - centre[0], x[k][1] - centre[1], x[k][2] - centre[2]}, t[3];
    vecpro(normal, radial, t);
    vec_normalize(t, t);
    int way = 1;
    double q[3];
    for (int side = 1; side >= -1; side -= 2) {
        // The step scales with the path, 0.01 for radius 10. If neither side matches the path's
        // normal, q and way keep their values from the second side.
        const double step = side * path->radius / 1000.0;
        double candidate[3], n[3];
        int collinear = 0;
        movdc(x[k], candidate, t, step);
        plane_normal3(path->s, candidate, x[k], n, &collinear);
        vec_copy(q, candidate);
        way = sweep >= 0 ? side : -side;
        if (!collinear && vec_within_tol(n, path->arc_normal, &tol)) break;
    }
    // The turn is measured to the chosen probe alone, unlike for a straight path, where both
    // tangent sides compete for the smaller angle.
    const double angle = turning(*path, x[k], q);
    if (!accept(path, best, distances[k], angle, x[k], radius, way, kArcByArc)) return 1;
    // Written after acceptance, because this overwrites the ends, centre and sweep of the previous
    // best.
    arc_ends(centre, start_dir, normal, radius, sweep, way, best);
    move_end(path, *best, false);
    return 0;
}
}
