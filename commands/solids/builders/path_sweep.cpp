// Sweeps along a path.
#include "commands/solids/builders/path_sweep.h"

#include <cmath>
#include <cstdio>

#include "commands/solids/extrusion_worker.h"
#include "commands/solids/result_item.h"
#include "commands/solids/ruled_solid.h"
#include "commands/solids/builders/section_solid.h"
#include "commands/solids/solid_params.h"
#include "commands/solids/solid_tokens.h"
#include "cmdlang/variables/variable_exports.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "model/model_files/point_output.h"

namespace {

void sub(const double a[3], const double b[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = a[i] - b[i];
}
double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
void cross(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}
bool unit(double v[3]) {
    const double len = std::sqrt(dot(v, v));
    if (len <= 1e-12) return false;
    for (int i = 0; i < 3; ++i) v[i] /= len;
    return true;
}
// False when the two points coincide; out then holds the unscaled difference and is no direction.
bool direction(const double from[3], const double to[3], double out[3]) {
    sub(to, from, out);
    return unit(out);
}

// The tangent at b of the circle through a, b and c, pointing on from a.
bool circle_tangent(const double a[3], const double b[3], const double c[3], double out[3]) {
    double ab[3], cb[3], n[3];
    sub(a, b, ab);
    sub(c, b, cb);
    // n is square to the plane of the three points. If they lie in a line or two coincide, it
    // vanishes and there is no circle.
    cross(ab, cb, n);
    const double nn = dot(n, n);
    if (nn <= 1e-24) return false;
    // The centre relative to b.
    double t1[3], t2[3], o[3];
    cross(n, ab, t1);
    cross(cb, n, t2);
    const double s1 = dot(cb, cb), s2 = dot(ab, ab);
    // With a = (1, 0, 0), b at the origin and c = (0, 1, 0), o is (0.5, 0.5, 0), the middle of a
    // and c. The tangent n x o is then (-0.5, 0.5, 0) before scaling.
    for (int i = 0; i < 3; ++i) o[i] = (s1 * t1[i] + s2 * t2[i]) / (2.0 * nn);
    cross(n, o, out);
    if (!unit(out)) return false;
    double t_in[3];
    direction(a, b, t_in);
    // The tangent has two directions, and the one that agrees with the way from a to b is kept. In
    // the example above, a to b is (-1, 0, 0), the product is positive and the sign stays.
    if (dot(out, t_in) < 0)
        for (int i = 0; i < 3; ++i) out[i] = -out[i];
    return true;
}

void write_outline(const std::vector<Point3> &section) {
    recout_start_point(section[0].v);
    for (size_t j = 1; j < section.size(); ++j) recout_line_point(section[j].v);
    recout_line_point(section[0].v);
}

int failed() {
    advops_shared().error = 1;
    set_iferr(1);
    return 0;
}

}  // namespace

// Slides each corner of the base along the segment from path point k to k + 1 until it meets a
// plane through point k + 1; the cases below choose that plane's normal u. section must be a
// different vector from base, because base[0] is read again after the new points are written.
int relsec(int k, const std::vector<Point3> &path, const std::string &flags, const double fourth[3],
           const std::vector<Point3> &base, std::vector<Point3> *section) {
    const int n = int(path.size());
    const double *a = path[size_t(k)].v, *b = path[size_t(k + 1)].v;
    const bool last = k + 1 == n - 1;
    // At the path's end the fourth point takes the place of the next one. It affects the result
    // only when the point before the end is smooth and the end is a crease; otherwise the last
    // section is square to the last segment.
    const double *c = last ? fourth : path[size_t(k + 2)].v;
    auto smooth = [&](int i) { return i < int(flags.size()) && flags[size_t(i)] == '0'; };
    double t_in[3], t_out[3], u[3];
    if (!direction(a, b, t_in)) return -1;
    const bool have_out = direction(b, c, t_out);
    // A smooth run ends at b, so the section is set square to the segment that leaves b.
    if (smooth(k) && !smooth(k + 1) && have_out) {
        for (int i = 0; i < 3; ++i) u[i] = t_out[i];
    } else if (!smooth(k + 1) && !last && smooth(k + 2)) {
        // A smooth run begins after b, so the section is square to the segment that arrives at b.
        for (int i = 0; i < 3; ++i) u[i] = t_in[i];
    } else if (smooth(k + 1) && !last) {
        // Within a smooth run, the section stands square to the curve suggested by the three
        // neighbouring points.
        if (!circle_tangent(a, b, c, u)) return -1;
    } else if (last || !have_out) {
        for (int i = 0; i < 3; ++i) u[i] = t_in[i];
    } else {
        // Between two straight segments, the sum of the unit directions halves the turn and gives
        // a mitre. A path that turns straight back sums to zero and fails.
        for (int i = 0; i < 3; ++i) u[i] = t_in[i] + t_out[i];
        if (!unit(u)) return -1;
    }
    // This is the divisor for every corner below. Near zero, the segment runs within the target
    // plane and no corner would ever reach it.
    const double along = dot(t_in, u);
    if (std::fabs(along) <= 1e-9) return -1;
    // A segment that runs in the base section's plane would flatten it.
    double nb[3];
    if (!profile_normal(reinterpret_cast<const double(*)[3]>(base.data()), int(base.size()), nb)) return -1;
    if (std::fabs(dot(t_in, nb)) <= 1e-6) return -1;
    section->resize(base.size());
    for (size_t j = 0; j < base.size(); ++j) {
        double bp[3];
        sub(b, base[j].v, bp);
        // For a right-angle turn at b = (10, 0, 0) from +x to +y, the corner at y = 0.5 travels
        // 9.5 and the corner at y = -0.5 travels 10.5, so the inside of the bend comes out
        // shorter.
        const double t = dot(bp, u) / along;
        for (int i = 0; i < 3; ++i) (*section)[j].v[i] = base[j].v[i] + t * t_in[i];
    }
    // Every new point must lie on one side of the base section's plane.
    int above = 0, below = 0;
    // Heights are taken from base[0], as the base is flat. Corners on both sides mean that the two
    // sections cross within the segment, which happens when a bend is too sharp for the segment's
    // length.
    for (size_t j = 0; j < base.size(); ++j) {
        double d[3];
        sub((*section)[j].v, base[0].v, d);
        const double h = dot(d, nb);
        if (h > 1e-4) ++above;
        if (h < -1e-4) ++below;
    }
    if (above && below) return -2;
    return 0;
}

// Carries the profile along the path, with each section made from the one before, then closes the
// shell with a weld or two caps and writes it. *id is set after the file is written, so each
// failure leaves it 0 and the partial solid discarded.
int lincsw(const char *name, int32_t *id, const std::vector<Point3> &path, const std::vector<Point3> &profile,
           const std::string &profile_flags, const std::string &path_flags, const double fourth[3]) {
    *id = 0;
    const int n = int(path.size()), m = int(profile.size());
    SectionSolid s;
    auto fail = [&](const char *text) {
        vel_printf("%s\n", text);
        s.discard();
        advops_shared().error = 1;
        return 0;
    };
    if (n < 2 || m < 3) return fail("ADVOPS : error lincsw ");
    const bool closed = n > 3 && point_distance_tol(path[0].v, path[size_t(n - 1)].v) <= 1e-4;
    double forward[3];
    if (!direction(path[0].v, path[1].v, forward)) return fail("ADVOPS : error lincsw ");
    auto smooth = [&](int j) { return j < int(profile_flags.size()) && profile_flags[size_t(j)] == '0'; };
    std::vector<int32_t> column(static_cast<size_t>(m), 1), edge_tags(static_cast<size_t>(m));
    // column[j] belongs to the face between corners j - 1 and j. It takes over the previous number
    // if either corner is smooth, so that the faces of a rounded part share one tag.
    for (int j = 1; j < m; ++j) column[size_t(j)] = (smooth(j - 1) || smooth(j)) ? column[size_t(j - 1)] : j + 1;
    for (int j = 0; j < m; ++j) edge_tags[size_t(j)] = smooth(j) ? 1 : 0;
    std::vector<int32_t> face_tags(static_cast<size_t>(m));
    // Tag 1 is the start cap; a crease point of the path starts new tags.
    int32_t base_tag = 1;
    auto tags_for_segment = [&]() {
        // Face j lies between corners j and j + 1, hence the shift by one; the last face takes
        // column[0]. Four creases with base_tag 1 give 3, 4, 5 and 2.
        for (int j = 0; j < m; ++j) face_tags[size_t(j)] = base_tag + (j + 1 < m ? column[size_t(j + 1)] : column[0]);
    };
    tags_for_segment();
    if (!s.begin(profile, forward, closed ? 1 : 0)) return fail("ADVOPS : error lincsw ");
    std::vector<Point3> base = profile, next;
    write_outline(base);
    // A ring has one step fewer, as its last segment is made by the weld. For A, B, C, D, A the
    // steps make the sections at B, C and D, and the weld joins D to A.
    const int last_step = closed ? n - 2 : n - 1;
    for (int k = 0; k + 1 < n && k < last_step; ++k) {
        // Path points past the end of the flags count as creases. The first segment already has
        // its tags.
        if (k > 0 && !(k < int(path_flags.size()) && path_flags[size_t(k)] == '0')) {
            // Tags in one group reach at most base_tag + m, so a step of m + 1 keeps the groups
            // apart. With m = 4, the first group uses 2 to 5 and the next one starts from 7. The
            // end cap takes base_tag + m + 1, which is also above every side tag.
            base_tag += m + 1;
            tags_for_segment();
        }
        const int status = relsec(k, path, path_flags, fourth, base, &next);
        if (status == -1) return fail("ADVOPS : error relsec ");
        if (status == -2) return fail("ADVOPS : self_intersecting sections");
        write_outline(next);
        const bool end = !closed && k == n - 2;
        // Edges round a section are marked smooth where the path point is smooth, but not at the
        // open end, where the cap meets the sides.
        const bool ring_smooth = k + 1 < int(path_flags.size()) && path_flags[size_t(k + 1)] == '0';
        if (!s.step(next, edge_tags, (!end && ring_smooth) ? 1 : 0, face_tags)) return fail("ADVOPS : error lincsw ");
        base = next;
    }
    if (closed) {
        if (!s.weld(edge_tags, face_tags)) return fail("ADVOPS : error lincsw ");
    } else if (!s.caps(1, base_tag + m + 1)) {
        return fail("ADVOPS : error lincsw ");
    }
    if (!solid_write_file(name, s.id)) return fail("ADVOPS : error lincsw ");
    *id = s.id;
    return 1;
}

// With mode 1, the path, profile and axis points come from point ranges 0, 1 and 2; otherwise the
// path and profile come from the two data files and the axis points from range 0. After that both
// ways run the same code.
int read_sweep(int mode) {
    SolidParams &p = solid_params();
    advops_shared().error = 0;
    std::vector<Point3> path, profile, axes;
    std::string path_flags, profile_flags;
    const SolidPointRange &axis_range = mode == 1 ? p.range[2] : p.range[0];
    const int axis_first = axis_range.index < 0 ? -axis_range.index : axis_range.index;
    if (axis_range.name_length == 0 || axis_range.last != axis_first + 2) {
        vel_printf("Non correct axes\n");
        return failed();
    }
    if (!read_range(axis_range, 3, &axes)) return failed();
    if (mode == 1) {
        for (int r = 0; r < 2; ++r) {
            const SolidPointRange &range = p.range[r];
            const int first = range.index < 0 ? -range.index : range.index;
            const int count = range.last - first + 1;
            // A path needs two points and a profile three. An unset or reversed range gives a
            // smaller count and ends here too.
            if (count < (r == 0 ? 2 : 3)) {
                if (r == 0) {
                    vel_printf(" Data-file error \n");
                } else {
                    print_message_by_value(1, 9);
                }
                return failed();
            }
            if (!read_range(range, count, r == 0 ? &path : &profile)) return failed();
        }
        // The flag texts stand in the opposite order to the ranges: text 0 belongs to the profile
        // and text 1 to the path.
        profile_flags = p.profile[0];
        path_flags = p.profile[1];
    } else {
        const int path_count = sld_int(p.values[1]), profile_count = sld_int(p.values[2]);
        if (path_count < 2 || profile_count < 3 ||
            !read_point_data_file(p.data_file[0], path_count, true, true, &path, &path_flags) ||
            !read_point_data_file(p.data_file[1], profile_count, true, true, &profile, &profile_flags)) {
            vel_printf(" Data-file error \n");
            return failed();
        }
    }
    // Flags past the given text are creases; the text never decides more
    // points than there are.
    path_flags.resize(path.size(), '1');
    profile_flags.resize(profile.size(), '1');
    // Done before the outline file is opened, so a profile that cannot be used leaves no open
    // output behind.
    if (!flatten(profile)) {
        print_message_by_value(1, 9);
        return failed();
    }
    const std::string outline = solid_outline_file_name(p);
    const int length = int(outline.size());
    int err = 0;
    recout_open(outline.c_str(), &length, &err);
    if (err) return failed();
    // The point after the three axis points stands for the one after the
    // path's end; without it the path goes on straight.
    double fourth[3];
    const size_t n = path.size();
    // Continues the last segment by its own length: coordinates 4 and then 10 give 16. It must be
    // set before the variable is looked up, so that a usable point is there if the lookup finds
    // none.
    for (int i = 0; i < 3; ++i) fourth[i] = 2.0 * path[n - 1].v[i] - path[n - 2].v[i];
    char name[kSolidNameSize + 16];
    if (axis_range.index < 0) {
        // For axis points P5 to P7 this is P8. With an index that is not negative, the name stays
        // the same and the number goes in as the index instead.
        std::snprintf(name, sizeof name, "P%d", axis_first + 3);
        hst_get_pnt(name, 0, fourth);
    } else {
        hst_get_pnt(axis_range.name, axis_first + 3, fourth);
    }
    int32_t id = 0;
    const int done = lincsw(p.ufo_file, &id, path, profile, profile_flags, path_flags, fourth);
    int status = 0;
    // Closed before the result is looked at, so the output is closed after a failed sweep as well.
    recout_close(&status);
    if (!done) return failed();
    return advops_finish_solid(id, 1e-4);
}
