// Hatches as surface items: the boundary loops of a hatch, nested into
// outlines and their holes, each outline one surface filled solid, with a
// pattern of the hatch pattern file (its hatch description stored on the
// surface) or with the model hatch the mapping table gives the pattern.
#include <strings.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "commands/creation/commit.h"
#include "exchange/dxf/hatches/dwg_hatch_mapping.h"
#include "exchange/dxf/hatches/hatch_pattern_file.h"
#include "exchange/dxf/import/import_context.h"
#include "exchange/dxf/import/import_conversions.h"
#include "exchange/dxf/kit/kit_reader.h"
#include "exchange/dxf/mapping_tables.h"
#include "exchange/dxf/ocs.h"
#include "kernel/containers/arrays.h"
#include "kernel/geometry/constants.h"
#include "kernel/geometry/point_records.h"
#include "kernel/messages/output.h"
#include "model/build/item_builders.h"
#include "model/public/velko_api.h"
#include "model/store/item_attributes.h"

namespace {

using kit::GroupValue;
using P2 = std::array<double, 2>;
using Loop = std::vector<P2>;

const double kDegree = kPi / 180;
const double kTolerance = 1e-7;

// The groups of a hatch read in their order.
class Groups {
public:
    Groups(const std::vector<GroupValue> &v, size_t at) : v_(v), at_(at) {}
    bool at_code(int code) const { return at_ < v_.size() && v_[at_].code == code; }
    double real(int code) {
        if (!at_code(code)) throw kit::KitError("hatch: group " + std::to_string(code) + " missing");
        const GroupValue &g = v_[at_++];
        return g.kind == GroupValue::kReal ? g.real : double(g.integer);
    }
    long integer(int code) { return long(real(code)); }
    double optional(int code, double fallback) { return at_code(code) ? real(code) : fallback; }
    size_t position() const { return at_; }

private:
    const std::vector<GroupValue> &v_;
    size_t at_;
};

void add_point(Loop &loop, const P2 &p) {
    if (!loop.empty() && std::fabs(loop.back()[0] - p[0]) < kTolerance && std::fabs(loop.back()[1] - p[1]) < kTolerance)
        return;
    loop.push_back(p);
}

// Steps of an arc of that sweep: about every 5 degrees, at least 2.
int arc_steps(double sweep) {
    if (!std::isfinite(sweep)) throw kit::KitError("hatch: an arc without a sweep");
    return std::max(2, int(std::ceil(std::fabs(sweep) / (5 * kDegree))));
}

// The points of an elliptic arc from its centre, major axis, axis ratio and
// parameters (radians), in the direction given, the start included.
void arc_points(Loop &loop, const P2 &centre, const P2 &major, double ratio, double start, double end, bool ccw) {
    if (!ccw) {
        // A clockwise edge keeps its angles mirrored.
        start = -start;
        end = -end;
    }
    if (!std::isfinite(start) || !std::isfinite(end)) throw kit::KitError("hatch: an arc without angles");
    // A full turn when the angles agree.
    double sweep = std::fmod(end - start, 2 * kPi);
    if (ccw && sweep <= 0) sweep += 2 * kPi;
    if (!ccw && sweep >= 0) sweep -= 2 * kPi;
    const P2 minor = {-major[1] * ratio, major[0] * ratio};
    const int n = arc_steps(sweep);
    for (int k = 0; k <= n; ++k) {
        const double t = start + sweep * k / n;
        add_point(loop, {centre[0] + major[0] * std::cos(t) + minor[0] * std::sin(t),
                         centre[1] + major[1] * std::cos(t) + minor[1] * std::sin(t)});
    }
}

// A polyline segment from a to b bulged by b (tan of a quarter of its sweep).
void bulge_points(Loop &loop, const P2 &a, const P2 &b, double bulge) {
    add_point(loop, a);
    if (std::fabs(bulge) < 1e-9) return;
    const double sweep = 4 * std::atan(bulge);
    const double dx = b[0] - a[0], dy = b[1] - a[1], chord = std::hypot(dx, dy);
    if (chord < kTolerance) return;
    const double radius = std::fabs(chord / (2 * std::sin(sweep / 2)));
    // The centre lies off the chord's middle, left of it for a
    // counter-clockwise bulge.
    const double d = chord / 2 / std::tan(sweep / 2);
    const P2 centre = {a[0] + dx / 2 - dy / chord * d, a[1] + dy / 2 + dx / chord * d};
    const double start = std::atan2(a[1] - centre[1], a[0] - centre[0]);
    const int n = arc_steps(sweep);
    for (int k = 1; k < n; ++k) {
        const double t = start + sweep * k / n;
        add_point(loop, {centre[0] + radius * std::cos(t), centre[1] + radius * std::sin(t)});
    }
}

Loop polyline_loop(Groups &g) {
    const bool bulged = g.integer(72) != 0;
    g.integer(73);
    const long n = g.integer(93);
    std::vector<P2> points;
    std::vector<double> bulges;
    for (long k = 0; k < n; ++k) {
        const double x = g.real(10), y = g.real(20);
        points.push_back({x, y});
        bulges.push_back(bulged ? g.optional(42, 0) : 0);
    }
    Loop loop;
    for (size_t k = 0; k < points.size(); ++k)
        bulge_points(loop, points[k], points[(k + 1) % points.size()], bulges[k]);
    return loop;
}

Loop edge_loop(Groups &g) {
    const long n = g.integer(93);
    Loop loop;
    for (long k = 0; k < n; ++k) {
        const long type = g.integer(72);
        if (type == 1) {
            const double x1 = g.real(10), y1 = g.real(20), x2 = g.real(11), y2 = g.real(21);
            add_point(loop, {x1, y1});
            add_point(loop, {x2, y2});
        } else if (type == 2) {
            const P2 centre = {g.real(10), g.real(20)};
            const double r = g.real(40), a = g.real(50) * kDegree, b = g.real(51) * kDegree;
            const bool ccw = g.optional(73, 1) != 0;
            arc_points(loop, centre, {r, 0}, 1.0, a, b, ccw);
        } else if (type == 3) {
            const P2 centre = {g.real(10), g.real(20)}, major = {g.real(11), g.real(21)};
            const double ratio = g.real(40), a = g.real(50) * kDegree, b = g.real(51) * kDegree;
            const bool ccw = g.optional(73, 1) != 0;
            arc_points(loop, centre, major, ratio, a, b, ccw);
        } else if (type == 4) {
            // Spline edges are closed by a straight segment from their
            // first control point to their last.
            vel_printf("EDGE_TYPE kNurbCurve2d - Not yet supported \n");
            g.integer(94);
            g.integer(73);
            g.integer(74);
            const long knots = g.integer(95), poles = g.integer(96);
            for (long i = 0; i < knots; ++i) g.real(40);
            std::vector<P2> p;
            for (long i = 0; i < poles; ++i) {
                const double x = g.real(10), y = g.real(20);
                p.push_back({x, y});
                g.optional(42, 1);
            }
            if (g.at_code(97)) {
                const long fits = g.integer(97);
                for (long i = 0; i < fits; ++i) {
                    g.real(11);
                    g.real(21);
                }
                if (g.at_code(12)) {
                    g.real(12);
                    g.real(22);
                }
                if (g.at_code(13)) {
                    g.real(13);
                    g.real(23);
                }
            }
            if (!p.empty()) {
                add_point(loop, p.front());
                add_point(loop, p.back());
            }
        } else {
            throw kit::KitError("hatch: unknown edge type");
        }
    }
    return loop;
}

double signed_area(const Loop &l) {
    double a = 0;
    for (size_t i = 0; i < l.size(); ++i) {
        const P2 &p = l[i], &q = l[(i + 1) % l.size()];
        a += p[0] * q[1] - q[0] * p[1];
    }
    return a / 2;
}

bool inside(const P2 &p, const Loop &l) {
    bool in = false;
    for (size_t i = 0, j = l.size() - 1; i < l.size(); j = i++)
        if ((l[i][1] > p[1]) != (l[j][1] > p[1]) &&
            p[0] < (l[j][0] - l[i][0]) * (p[1] - l[i][1]) / (l[j][1] - l[i][1]) + l[i][0])
            in = !in;
    return in;
}

// Whether loop a lies inside loop b (its points, all but those on b's edge).
bool loop_inside(const Loop &a, const Loop &b) {
    if (std::fabs(signed_area(a)) >= std::fabs(signed_area(b))) return false;
    int in = 0, out = 0;
    for (const P2 &p : a) (inside(p, b) ? in : out)++;
    return in > out;
}

// The fill of the surfaces of one hatch and the description they carry.
struct HatchFill {
    int style = 0;
    int display[2] = {0, 0};
    bool described = false;
    std::string name;
    double values[6] = {};
};

HatchFill hatch_fill(const kit::Entity &e, const P2 &reference) {
    HatchFill f;
    const ImportEntityContext &c = import_context();
    const std::string name = kit::group_text(e.values, 2, "");
    const bool solid = kit::group_int(e.values, 70, 0) == 1 || strcasecmp(name.c_str(), "SOLID") == 0;
    const double scale = kit::group_real(e.values, 41, 1.0), angle = kit::group_real(e.values, 52, 0.0);
    if (solid) {
        f.display[0] = c.colour;
        return f;
    }
    if (hatch_file_loaded()) {
        f.style = 1;
        f.described = true;
        f.name = name.substr(0, 128);
        // The pattern's origin is its first line's base point, kept from
        // the area's first point in the pattern's turned axes, as the
        // drawing measures it.
        const double dx = kit::group_real(e.values, 43, reference[0]) - reference[0];
        const double dy = kit::group_real(e.values, 44, reference[1]) - reference[1];
        const double ca = std::cos(angle * kDegree), sa = std::sin(angle * kDegree);
        double ox = dx * ca + dy * sa, oy = dy * ca - dx * sa;
        if (std::fabs(ox) > 999999 || std::fabs(oy) > 999999) ox = oy = 0;
        const double values[6] = {double(c.colour), double(tabdash_find(e.linetype.c_str())), angle,
                                  scale / hatch_drawing_scale(), ox, oy};
        for (int i = 0; i < 6; ++i) f.values[i] = values[i];
        return f;
    }
    int colour = 0, number = 0;
    dwg_hatch_map_by_name(name.c_str(), scale, angle, &colour, &number);
    f.style = number;
    f.display[0] = colour;
    return f;
}

void add_surface(const std::vector<const Loop *> &loops, const Ocs &ocs, const kit::Point3 &normal,
                 double elevation, const HatchFill &fill) {
    const ImportEntityContext &c = import_context();
    std::vector<PointPen> records;
    auto record = [&](const P2 &p, int word) {
        PointPen r;
        context_point(ocs.to_world(kit::Point3{p[0], p[1], elevation}), r.point);
        r.word = word;
        records.push_back(r);
    };
    // The outline, then each hole bridged from the outline's last point:
    // a pen-up edge (word -1) into the hole, around it back to its first
    // point, a pen-up edge back to the outline.
    for (const P2 &p : *loops[0]) record(p, c.pen);
    const P2 bridge = loops[0]->back();
    for (size_t k = 1; k < loops.size(); ++k) {
        records.back().word = -1;
        for (const P2 &p : *loops[k]) record(p, c.pen);
        record(loops[k]->front(), -1);
        record(bridge, c.pen);
    }
    int count = int(records.size()), size = kPointPenRecordSize, handle = 0, status = 0;
    kernel_array_alloc(size, count, &handle, &status);
    if (status != 0) return;
    std::vector<unsigned char> bytes(size_t(count) * kPointPenRecordSize);
    for (int k = 0; k < count; ++k) point_pen_write(bytes.data(), k, records[size_t(k)]);
    kernel_array_store(handle, 1, count, bytes.data());
    record_last_item_info();
    const double n[3] = {normal.x, normal.y, normal.z};
    int layer = c.layer, kind = 2, style = fill.style, id = 0;
    const int made = build_surface_item(layer, count, handle, n, kind, style, fill.display, &id);
    kernel_array_free(handle);
    if (made != 1 || !fill.described) return;
    item_set_attribute(nullptr, 2, 1, int(fill.name.size()), fill.name.c_str(), 1);
    item_set_attribute(nullptr, 4, 3, 6, fill.values, 1);
}

}  // namespace

void dwg_hatch_add(const kit::Entity &e) {
    size_t at = 0;
    while (at < e.values.size() && e.values[at].code != 91) ++at;
    if (at == e.values.size()) throw kit::KitError("hatch: no boundary");
    Groups g(e.values, at);
    const long paths = g.integer(91);
    std::vector<Loop> loops;
    for (long k = 0; k < paths; ++k) {
        const long flags = g.integer(92);
        Loop loop = (flags & 2) ? polyline_loop(g) : edge_loop(g);
        if (g.at_code(97)) {
            const long sources = g.integer(97);
            for (long i = 0; i < sources && g.at_code(330); ++i) g.real(330);
        }
        if (loop.size() >= 2 && std::fabs(loop.back()[0] - loop.front()[0]) < kTolerance &&
            std::fabs(loop.back()[1] - loop.front()[1]) < kTolerance)
            loop.pop_back();
        if (loop.size() >= 3) loops.push_back(loop);
    }
    if (loops.empty()) return;
    // Each loop's depth: how many others hold it. Loops at even depth are
    // outlines; a loop one deeper is a hole of the smallest that holds it.
    const size_t n = loops.size();
    std::vector<int> depth(n, 0);
    std::vector<int> parent(n, -1);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            if (i != j && loop_inside(loops[i], loops[j])) {
                ++depth[i];
                if (parent[i] < 0 || std::fabs(signed_area(loops[j])) < std::fabs(signed_area(loops[size_t(parent[i])])))
                    parent[i] = int(j);
            }
    const kit::Point3 normal = {kit::group_real(e.values, 210, 0), kit::group_real(e.values, 220, 0),
                                kit::group_real(e.values, 230, 1)};
    const Ocs ocs = ocs_of(normal);
    const double elevation = kit::group_real(e.values, 30, 0);
    for (size_t i = 0; i < n; ++i) {
        if (depth[i] % 2) continue;
        std::vector<const Loop *> area = {&loops[i]};
        for (size_t j = 0; j < n; ++j)
            if (depth[j] == depth[i] + 1 && parent[j] == int(i)) area.push_back(&loops[j]);
        add_surface(area, ocs, normal, elevation, hatch_fill(e, loops[i].front()));
    }
}
