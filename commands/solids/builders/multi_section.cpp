// Multi-section solids along an axis.
#include "commands/solids/builders/multi_section.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "cmdlang/messages/message_lines.h"
#include "commands/solids/extrusion_worker.h"
#include "commands/solids/result_item.h"
#include "commands/solids/ruled_solid.h"
#include "commands/solids/builders/section_solid.h"
#include "commands/solids/solid_params.h"
#include "commands/solids/solid_tokens.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "model/model_files/point_output.h"

namespace {

using Vec = Point3;

Vec sub(const Vec &a, const Vec &b) { return {{a.v[0] - b.v[0], a.v[1] - b.v[1], a.v[2] - b.v[2]}}; }
Vec add_scaled(const Vec &a, const Vec &d, double s) {
    return {{a.v[0] + s * d.v[0], a.v[1] + s * d.v[1], a.v[2] + s * d.v[2]}};
}
double dot(const Vec &a, const Vec &b) { return a.v[0] * b.v[0] + a.v[1] * b.v[1] + a.v[2] * b.v[2]; }
Vec cross(const Vec &a, const Vec &b) {
    return {{a.v[1] * b.v[2] - a.v[2] * b.v[1], a.v[2] * b.v[0] - a.v[0] * b.v[2], a.v[0] * b.v[1] - a.v[1] * b.v[0]}};
}
// Scales a in place. At a length of 1e-12 or less it returns false and leaves the vector as it
// was, so callers have to test the result before they use a as a direction.
bool unit(Vec *a) {
    const double len = std::sqrt(dot(*a, *a));
    if (len <= 1e-12) return false;
    for (double &x : a->v) x /= len;
    return true;
}

// A section's plane: its unit normal (Newell's sums) and its centroid.
bool section_plane(const std::vector<Point3> &s, Vec *normal, Vec *at) {
    // The cast reads the points as packed triples of doubles, so Point3 must stay exactly three
    // doubles with nothing added.
    if (s.size() < 3 || !profile_normal(reinterpret_cast<const double(*)[3]>(s.data()), int(s.size()), normal->v))
        return false;
    *at = Vec{};
    // This is the mean of the corners, not the centre of the area. For a flat section both lie in
    // its plane, which is enough for the distance tests made with it.
    for (const Point3 &p : s)
        for (int i = 0; i < 3; ++i) at->v[i] += p.v[i] / double(s.size());
    return true;
}

// Where the line through p along d meets the plane through a with normal
// n; false when the line runs in the plane's direction.
bool line_plane(const Vec &p, const Vec &d, const Vec &a, const Vec &n, Vec *out) {
    // The step along d is dot(a - p, n) / dot(d, n). With p at the origin, d = n = (0, 0, 1) and a
    // = (0, 0, 5), it is 5 / 1, so the point is (0, 0, 5). The 1e-12 limit is absolute and
    // therefore expects d and n near unit length.
    const double along = dot(d, n);
    if (std::fabs(along) <= 1e-12) return false;
    *out = add_scaled(p, d, dot(sub(a, p), n) / along);
    return true;
}

// The frame vector u at a carried on from the frame point p (the last
// point's u end) along d onto the plane through a with normal n.
bool carried_u(const Vec &p, const Vec &d, const Vec &a, const Vec &n, Vec *u) {
    Vec x;
    // Both x and a lie in the plane, so their difference does too, and u stays in the plane of the
    // new section. If the line passes through a itself, no direction is left and unit returns
    // false.
    if (!line_plane(p, d, a, n, &x)) return false;
    *u = sub(x, a);
    return unit(u);
}

// Heights within tol count as on the plane and give 0, a side of its own. With tol 0.01, a height
// of 0.005 gives 0 and -0.5 gives -1, so merely reaching a plane already differs from being below
// it.
int side_of(double h, double tol) { return h > tol ? 1 : (h < -tol ? -1 : 0); }

// Sets the shared error and the IF-error flag together and returns 0, so that a caller can report
// and leave with one return statement.
int failed() {
    advops_shared().error = 1;
    set_iferr(1);
    return 0;
}

// The first point is written again at the end to close the outline. The section must not be empty,
// since section[0] is read without a test.
void write_outline(const std::vector<Point3> &section) {
    recout_start_point(section[0].v);
    for (size_t j = 1; j < section.size(); ++j) recout_line_point(section[j].v);
    recout_line_point(section[0].v);
}

// The sections file: "#" starts a section, "&" ends the list, "%" lines
// are comments, any other line "flag x y z". Exactly rows sections of cols
// points; flags of the first section's points.
bool read_sections(const char *name, int rows, int cols, std::vector<std::vector<Point3>> *sections,
                   std::string *flags) {
    std::string file(name);
    // A comma left at the end of the name is not part of the file name and would make the open
    // fail.
    if (!file.empty() && file.back() == ',') file.pop_back();
    FILE *f = open_text_file(file.c_str(), "", "r");
    if (!f) return false;
    char line[512];
    bool ended = false, ok = true;
    flags->clear();
    while (ok && std::fgets(line, sizeof line, f)) {
        // A line longer than the buffer is no line of this file.
        if (!std::strchr(line, '\n') && !std::feof(f)) {
            ok = false;
            break;
        }
        if (line[0] == '%') continue;
        if (line[0] == '&') {
            ended = true;
            break;
        }
        if (line[0] == '#') {
            // A "#" beyond the expected number of sections clears ok, and the loop condition then
            // ends the reading. The count is taken from the vector itself, so the caller must pass
            // it in empty.
            ok = int(sections->size()) < rows;
            if (ok) sections->emplace_back();
            continue;
        }
        int flag = 0;
        Point3 p{};
        // A point before the first "#", a line without four numbers (a blank one included) and a
        // point beyond cols each refuse the file. The empty test has to come first, because back()
        // needs an element.
        if (sections->empty() || std::sscanf(line, "%d %lf %lf %lf", &flag, &p.v[0], &p.v[1], &p.v[2]) != 4 ||
            int(sections->back().size()) == cols) {
            ok = false;
            break;
        }
        // The flags belong to the point positions and hold for the whole solid, so those in later
        // sections are read but not kept. Any nonzero flag is stored as '1'.
        if (sections->size() == 1) flags->push_back(flag ? '1' : '0');
        sections->back().push_back(p);
    }
    std::fclose(f);
    // A file that stops without its "&" is refused even when all its points were read, so a
    // cut-off file is not taken for a complete one.
    if (!ok || !ended || int(sections->size()) != rows) return false;
    for (const auto &s : *sections)
        if (int(s.size()) != cols) return false;
    return true;
}

}  // namespace

int lokref(const MultiSection &m, int k, int s) {
    // With no section left to enter, the last one stays in force.
    if (s + 1 >= int(m.sections.size())) return s;
    Vec n, at;
    if (!section_plane(m.sections[size_t(s + 1)], &n, &at)) {
        vel_printf("ADVOPS : error lokref\n");
        return -1;
    }
    // The sides of points k - 1 and k against the plane of section s + 1 are compared. Heights -2
    // and 3 give sides -1 and 1, and -2 and 0 give -1 and 0, so both cases move on to s + 1. One
    // call advances by one section at most, which is why makemu feeds each result into the next
    // call.
    const int now = side_of(dot(sub(m.axis[size_t(k)], at), n), m.tolerance);
    const int before = side_of(dot(sub(m.axis[size_t(k - 1)], at), n), m.tolerance);
    return now != before ? s + 1 : s;
}

// Gives the first point a frame from the reference points, then carries u from point to point
// along lines parallel to the segments, so that the frame does not twist about the axis. It reads
// m.number and the axis points, so both must be final before the call.
int setaxe(MultiSection &m) {
    const size_t n = m.axis.size();
    m.u.assign(n, Vec{});
    m.v.assign(n, Vec{});
    auto fail = []() {
        vel_printf("ADVOPS : error setaxe\n");
        return -1;
    };
    Vec r1 = sub(m.reference[1], m.reference[0]), r2 = sub(m.reference[2], m.reference[0]);
    if (!unit(&r1) || !unit(&r2)) return fail();
    // The frame aims from the axis start at a point 100 along each reference arm. When the axis
    // starts at reference[0], this is the arm's own direction; otherwise it is slightly turned
    // towards it.
    m.u[0] = sub(add_scaled(m.reference[0], r1, 100.0), m.axis[0]);
    m.v[0] = sub(add_scaled(m.reference[0], r2, 100.0), m.axis[0]);
    if (!unit(&m.u[0]) || !unit(&m.v[0])) return fail();
    for (size_t k = 1; k < n; ++k) {
        const Vec &a = m.axis[k], &ap = m.axis[k - 1];
        Vec dir = sub(a, ap);
        // Two neighbouring axis points that coincide give no direction, and the whole call fails.
        if (!unit(&dir)) return fail();
        const Vec f1 = add_scaled(ap, m.u[k - 1], 100.0);  // frame point 1 of the point before
        Vec normal = dir;
        // The last axis point is left out of this case and of the bend case, so its frame is
        // square to the last segment.
        if (k + 1 < n && m.number[k] != m.number[k - 1]) {
            // A given section starts here: the frame lies in its plane.
            Vec at;
            if (!section_plane(m.sections[size_t(m.number[k])], &normal, &at)) return fail();
            // The sign of a section's normal depends on the order of its points. Turning it along
            // the travel keeps v pointing forward, and with it the direction of u x v the same
            // from frame to frame.
            if (dot(normal, dir) < 0)
                for (double &x : normal.v) x = -x;
        } else if (k + 1 < n) {
            Vec out = sub(m.axis[k + 1], a);
            if (!unit(&out)) return fail();
            // The two points lie 100 before and 100 after a. On a straight axis they are 200
            // apart; at a right-angle turn they are about 141.4 apart. The chord is 100 * (dir +
            // out), so its direction halves the turn, and an axis that doubles straight back
            // leaves no chord and fails.
            const Vec p1 = add_scaled(a, dir, -100.0), p2 = add_scaled(a, out, 100.0);
            const Vec chord = sub(p2, p1);
            if (std::fabs(std::sqrt(dot(chord, chord)) - 200.0) > m.tolerance) {
                // A bend: the mitre plane, whose normal halves the turn.
                normal = chord;
                if (!unit(&normal)) return fail();
            }
            // Straight on: the plane square to the axis.
        }
        // v keeps the normal of the plane at k, so u and u x v both lie in that plane. defsec uses
        // these two as the section's coordinate axes.
        m.v[k] = normal;
        if (!carried_u(f1, dir, a, normal, &m.u[k])) return fail();
    }
    return 0;
}

// Works out one section from its predecessor, so makemu must call it in rising k and pass each
// result on as the next base. It needs m.number, m.u and m.v filled, and the same number of points
// in base as in the given sections, since corners are paired by index.
int defsec(const MultiSection &m, int k, const std::vector<Point3> &base, std::vector<Point3> *result) {
    const int n = int(m.axis.size());
    // Made apart from base, which may be the caller's result too.
    std::vector<Point3> made;
    std::vector<Point3> *out = &made;
    auto fail = []() {
        vel_printf("ADVOPS : error defsec \n");
        return -1;
    };
    // The last section is the given one exactly as read. It returns before the test for a single
    // side below, which therefore does not cover the final segment.
    if (k == n - 2) {
        *result = m.sections.back();
        return 0;
    }
    // A higher number at k + 1 means a given section starts there, so its own points are taken in
    // place of computed ones.
    if (m.number[size_t(k + 1)] > m.number[size_t(k)]) {
        *out = m.sections[size_t(m.number[size_t(k + 1)])];
    } else {
        // Here A is the new point, B the one before it, and C the next axis point where another
        // given section takes over. When the loop finds no such point, c equals n and the section
        // keeps its coordinates from B.
        const Vec &a = m.axis[size_t(k + 1)], &b = m.axis[size_t(k)];
        int c = k + 2;
        while (c < n && m.number[size_t(c)] == m.number[size_t(k + 1)]) ++c;
        // How far A lies from B towards C, measured along the axis (a
        // ring's last point is its first).
        double r = 1.0;
        // With segments of 2, 3 and 5 from B to C, r is 2 / 10 = 0.2, and a coordinate going from
        // 10 to 20 becomes 12. The next call starts from 12 with r = 3 / 8 and gets 15, the
        // halfway value at 5 of 10. Measuring from the previous section each time thus still gives
        // an even change along the axis.
        if (c < n) {
            double bc = 0.0;
            for (int i = k; i < c; ++i) {
                const Vec d = sub(m.axis[size_t(i + 1)], m.axis[size_t(i)]);
                bc += std::sqrt(dot(d, d));
            }
            const Vec ba = sub(a, b);
            if (bc <= m.tolerance) return fail();
            r = std::sqrt(dot(ba, ba)) / bc;
        }
        // u x v is the second axis within the section's plane. It is worked out for B, A and C
        // alike, so that a coordinate means the same in each frame.
        Vec na = cross(m.u[size_t(k + 1)], m.v[size_t(k + 1)]), nb = cross(m.u[size_t(k)], m.v[size_t(k)]);
        if (!unit(&na) || !unit(&nb)) return fail();
        Vec nc = nb;
        if (c < n) {
            nc = cross(m.u[size_t(c)], m.v[size_t(c)]);
            if (!unit(&nc)) return fail();
        }
        out->resize(base.size());
        for (size_t j = 0; j < base.size(); ++j) {
            // A corner is reduced to its distances along u and u x v from the axis point. A part
            // along v is dropped, so the new section lies flat in the frame's plane at A.
            const Vec q = sub(base[j], b);
            const double d1 = dot(q, m.u[size_t(k)]), d2 = dot(q, nb);
            double e1 = d1, e2 = d2;
            if (c < n) {
                // Corner j of the section at C is the target for corner j of the base. Sections
                // whose points start at different corners would therefore twist the solid between
                // them.
                const Vec t = sub(m.sections[size_t(m.number[size_t(c)])][j], m.axis[size_t(c)]);
                e1 = dot(t, m.u[size_t(c)]);
                e2 = dot(t, nc);
            }
            const double x = d1 + (e1 - d1) * r, y = d2 + (e2 - d2) * r;
            (*out)[j] = add_scaled(add_scaled(a, m.u[size_t(k + 1)], x), na, y);
        }
    }
    // The new section must lie wholly on one side of the base section.
    Vec normal, at;
    if (!section_plane(base, &normal, &at)) return fail();
    int side = 0;
    for (const Point3 &p : *out) {
        const int s = side_of(dot(sub(p, at), normal), m.tolerance);
        // Corners on the base plane are allowed and do not decide the side; the first corner off
        // the plane does.
        if (s == 0) continue;
        if (side == 0) {
            side = s;
        } else if (s != side) {
            // The message gives axis point k, the start of the segment whose two sections cross.
            // Status -2 tells makemu that the user has already been told.
            const char text[] = "Self intersecting sections at";
            message_text_out(text, int(sizeof text - 1));
            print_point(m.axis[size_t(k)].v);
            message_flush();
            return -2;
        }
    }
    // A section lying entirely in the base's plane would give a segment without thickness.
    if (side == 0) return fail();
    *result = made;
    return 0;
}

// The order is fixed: section numbers first, then the axis points moved into their planes, then
// the frames, then the shell built section by section. The call overwrites the axis, number, u and
// v of m, so the caller's axis is changed afterwards.
int makemu(const char *name, int32_t *id, MultiSection &m, const std::string &point_flags,
           const std::string &axis_flags) {
    *id = 0;
    const int n = int(m.axis.size()), rows = int(m.sections.size());
    const int cols = int(m.sections[0].size());
    SectionSolid s;
    // Every failure goes through here, so the partly built solid is discarded and *id keeps its 0.
    // The flag say is false when defsec has already shown its own message.
    auto fail = [&](bool say) {
        if (say) vel_printf("ADVOPS : error makemu \n");
        s.discard();
        return 0;
    };
    // A ring needs at least four axis points, for instance a triangle given as A, B, C, A.
    const bool closed = n > 3 && point_distance_tol(m.axis[0].v, m.axis[size_t(n - 1)].v) <= m.tolerance;
    // The given section in force at each axis point.
    m.number.assign(size_t(n), 0);
    for (int k = 1; k + 1 < n; ++k) {
        // With one or two given sections there is none to enter between the ends, so the inner
        // points stay at section 0.
        m.number[size_t(k)] = rows > 2 ? lokref(m, k, m.number[size_t(k - 1)]) : 0;
        if (m.number[size_t(k)] < 0) return fail(true);
    }
    // Set apart from lokref, so that the last given section is tied to the end of the axis
    // wherever its plane lies.
    m.number[size_t(n - 1)] = rows - 1;
    // Where a given section is in force first, the axis point lies in its
    // plane.
    for (int k = 0; k < n; ++k) {
        if (!(k == 0 || k == n - 1 || m.number[size_t(k)] != m.number[size_t(k - 1)])) continue;
        // The last point copies the first, already moved at k = 0, so that the ring's ends meet
        // exactly and not just within the tolerance.
        if (closed && k == n - 1) {
            m.axis[size_t(k)] = m.axis[0];
            continue;
        }
        Vec normal, at;
        if (!section_plane(m.sections[size_t(m.number[size_t(k)])], &normal, &at)) return fail(true);
        // The point moves along the normal by its signed height. One that is 0.3 above the plane
        // goes down by 0.3.
        m.axis[size_t(k)] = add_scaled(m.axis[size_t(k)], normal, -dot(sub(m.axis[size_t(k)], at), normal));
    }
    if (setaxe(m) != 0) return fail(true);

    // Positions past the end of the flags count as creases.
    auto smooth = [&](int j) { return j < int(point_flags.size()) && point_flags[size_t(j)] == '0'; };
    auto smooth_axis = [&](int k) { return k < int(axis_flags.size()) && axis_flags[size_t(k)] == '0'; };
    std::vector<int32_t> edge_tags(static_cast<size_t>(cols)), face_tags(static_cast<size_t>(cols)),
        stored(static_cast<size_t>(cols), 0);
    for (int j = 0; j < cols; ++j) edge_tags[size_t(j)] = smooth(j) ? 1 : 0;
    const Vec forward = sub(m.axis[1], m.axis[0]);
    if (!s.begin(m.sections[0], forward.v, closed ? 1 : 0)) return fail(true);
    write_outline(m.sections[0]);
    std::vector<Point3> base = m.sections[0], next;
    // Tag 1 is kept for the start cap and side faces begin at 2, because the first quad always
    // raises t. Four crease points on a single segment give 2, 3, 4 and 5, and the end cap gets 6.
    int32_t t = 1, highest = 1;
    for (int k = 0; k + 1 < n; ++k) {
        // The last segment of a ring runs back to the first section, so defsec is not asked for it
        // and no new ring of points is made.
        const bool joins_first = closed && k == n - 2;
        if (joins_first) {
            next = m.sections[0];
        } else {
            const int status = defsec(m, k, base, &next);
            if (status != 0) return fail(status == -1);
        }
        write_outline(next);
        // Side-face tags: a new tag at every crease of the section in the
        // first segment; further on, a smooth axis point continues the
        // tags of the segment before.
        bool remembering = false;
        int32_t remembered = 0;
        for (int j = 0; j < cols; ++j) {
            const int next_j = (j + 1) % cols;
            // In the first segment there are no earlier tags to continue, so the points' flags
            // alone decide. If every point is smooth, only j = 0 raises t and all quads share tag
            // 2.
            if (k == 0) {
                if (!smooth(j) || j == 0) ++t;
            } else if (!smooth(j) && !smooth(next_j)) {
                ++t;
            } else if (!smooth_axis(k)) {
                if (!smooth(j)) ++t;
            } else {
                // The running counter is put aside before an older tag from stored overwrites it.
                if (!remembering) {
                    remembered = t;
                    remembering = true;
                }
                t = stored[size_t(j)];
            }
            face_tags[size_t(j)] = t;
            stored[size_t(j)] = t;
            // t can fall back to an older tag, so the highest one is kept separately. The end cap
            // takes highest + 1, which no side face uses.
            if (t > highest) highest = t;
            if (smooth(j) && !smooth(next_j) && remembering) t = remembered;
        }
        // Edges round a ring get 1 where the axis point is smooth and 0 at a crease; the last ring
        // gets 0, as it borders the cap or closes the ring.
        const int32_t ring_tag = (k + 1 == n - 1) ? 0 : (smooth_axis(k + 1) ? 1 : 0);
        const bool done = joins_first ? s.weld(edge_tags, face_tags, true)
                                      : s.step(next, edge_tags, ring_tag, face_tags, true);
        if (!done) return fail(true);
        base = next;
    }
    // Caps are made for an open axis only, since a ring has no ends to close. They must exist
    // before the solid is written.
    if (!closed && !s.caps(1, highest + 1)) return fail(true);
    if (!solid_write_file(name, s.id)) return fail(true);
    *id = s.id;
    return 1;
}

int read_multisection(void) {
    SolidParams &p = solid_params();
    advops_shared().error = 0;
    const SolidPointRange &range = p.range[0];
    // Only the sign of the index differs between the two ways to name the points; its size is the
    // first number. First 5 therefore needs last 7, exactly three points.
    const int first = range.index < 0 ? -range.index : range.index;
    if (range.name_length == 0 || range.last != first + 2) {
        vel_printf("Non correct axes\n");
        return failed();
    }
    std::vector<Point3> refs;
    if (!read_range(range, 3, &refs)) return failed();
    const int n = sld_int(p.values[1]), cols = sld_int(p.values[2]), rows = sld_int(p.values[3]);
    // Each given section needs an axis point of its own, hence rows <= n. The product is formed in
    // double so that large counts cannot overflow an int before the comparison.
    if (n < 2 || cols < 3 || rows < 1 || rows > n || double(n) * cols > 1e6) {
        vel_printf(" Parameters error \n");
        return failed();
    }
    MultiSection m;
    for (int i = 0; i < 3; ++i) m.reference[i] = refs[size_t(i)];
    std::string point_flags, axis_flags;
    if (!read_sections(p.data_file[1], rows, cols, &m.sections, &point_flags)) {
        vel_printf(" Data-file error \n");
        return failed();
    }
    // The first and last given sections are the ones used as end faces, so they must pass as flat
    // before anything is built.
    if (!flatten(m.sections.front()) || !flatten(m.sections.back())) {
        print_message_by_value(1, 9);
        return failed();
    }
    if (!read_point_data_file(p.data_file[0], n, true, true, &m.axis, &axis_flags)) {
        vel_printf(" Data-file error \n");
        return failed();
    }
    // The construction tolerance scales with the axis.
    m.tolerance = 1e-7;
    int apart = 0;
    // Looks for the first axis point that stands apart from the start. If all of them coincide,
    // there is no length to scale the tolerance by and no axis to follow.
    for (int k = 1; k < n && !apart; ++k)
        if (point_distance_tol(m.axis[0].v, m.axis[size_t(k)].v) > m.tolerance) apart = k;
    if (!apart) {
        vel_printf(" Parameters error \n");
        return failed();
    }
    // A first distance of 1000 gives a tolerance of 1e-4. makemu and the functions it calls read
    // it from m, so it has to be set before the build.
    m.tolerance = point_distance_tol(m.axis[0].v, m.axis[size_t(apart)].v) * 1e-7;
    const std::string outline = solid_outline_file_name(p);
    const int length = int(outline.size());
    int err = 0;
    // The output must be open before makemu, which writes an outline for each section as it goes.
    // It is closed again before the result is tested, so a failed build does not leave it open.
    recout_open(outline.c_str(), &length, &err);
    if (err) return failed();
    int32_t id = 0;
    const int done = makemu(p.ufo_file, &id, m, point_flags, axis_flags);
    int status = 0;
    recout_close(&status);
    if (!done) return failed();
    return advops_finish_solid(id, m.tolerance);
}

extern "C" void solid_skin(void) {
    SolidParams &p = solid_params();
    if (p.ufo_file_length < 2 || p.value_count != 3 || p.data_file_length[0] < 2 || p.data_file_length[1] < 2 ||
        p.range[0].name_length == 0) {
        cmd_report_line("Syntax error", kSeverityError, 1, 1, 1, 0);
        return;
    }
    // The index is resolved first because the worker takes the first point number from it and
    // compares it with last.
    p.range[0].index = solid_point_index(p.range[0].name, p.range[0].index);
    read_multisection();
}
