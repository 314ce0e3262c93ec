// Dimensions of a drawing as dimension items: the defining points of each
// kind, the texts of the dimension's block, the dimension variables of its
// style and the system's own style names, which carry the arrows, font and
// text side the export wrote into them.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "exchange/dxf/import/dwg_import.h"
#include "exchange/dxf/dwg_settings.h"
#include "exchange/dxf/import/import_context.h"
#include "exchange/dxf/import/import_conversions.h"
#include "exchange/dxf/kit/kit_reader.h"
#include "graphics/projection/view_angles.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/pen_word.h"
#include "commands/creation/commit.h"
#include "model/build/placed_item_rules.h"
#include "model/edit/item_edit.h"
#include "model/public/velko_api.h"

namespace {

using kit::GroupValue;
using kit::Point3;

constexpr double kTolerance = 1e-7;
// The gap this system leaves between a dimension line and its text, in
// text heights: a drawing's dimension with another gap was laid out by its
// own program.
constexpr double kDimensionGapRatio = 0.5;

Point3 point_of(const std::vector<GroupValue> &v, int code) {
    return Point3{kit::group_real(v, code, 0), kit::group_real(v, code + 10, 0), kit::group_real(v, code + 20, 0)};
}
Point3 sub(const Point3 &a, const Point3 &b) { return Point3{a.x - b.x, a.y - b.y, a.z - b.z}; }
Point3 add(const Point3 &a, const Point3 &b) { return Point3{a.x + b.x, a.y + b.y, a.z + b.z}; }
Point3 times(const Point3 &a, double f) { return Point3{a.x * f, a.y * f, a.z * f}; }
double dot(const Point3 &a, const Point3 &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length(const Point3 &a) { return std::sqrt(dot(a, a)); }
Point3 unit(const Point3 &a) {
    const double l = length(a);
    return l > 0 ? times(a, 1 / l) : Point3{1, 0, 0};
}
// The foot of p on the line through a along the unit direction u.
Point3 foot(const Point3 &p, const Point3 &a, const Point3 &u) { return add(a, times(u, dot(sub(p, a), u))); }
void put(double *out, const Point3 &p) {
    double moved[3];
    context_point(p, moved);
    out[0] = moved[0], out[1] = moved[1], out[2] = moved[2];
}

// What the style of a dimension gives.
struct StyleValues {
    bool system = false;   // one of this system's own styles
    int arrows[2] = {17, 17};
    int font = 0;          // font index
    int side = -1;         // the text side code of "T-"; -1 none
    int dimse1 = 0, dimse2 = 0;
    double dimasz = 0.18, dimtxt = 0.18, dimgap = 0.09, dimscale = 1;
};

// The digits at position at of the text (count of them); -1 when none.
int digits_at(const std::string &s, size_t at, size_t count) {
    if (at + count > s.size()) return -1;
    int v = 0;
    for (size_t k = 0; k < count; ++k) {
        if (!std::isdigit(static_cast<unsigned char>(s[at + k]))) return -1;
        v = v * 10 + (s[at + k] - '0');
    }
    return v;
}

// The dimension variables a dimension sets for itself: the ACAD
// application's "DSTYLE" list of its extended data, pairs of a variable's
// group code (1070) and its value, between "{" and "}".
void apply_overrides(const std::vector<GroupValue> &values, StyleValues *v) {
    size_t k = 0;
    for (; k < values.size(); ++k)
        if (values[k].code == 1001 && values[k].text == "ACAD") break;
    for (; k < values.size() && !(values[k].code == 1000 && values[k].text == "DSTYLE"); ++k)
        if (k > 0 && values[k].code == 1001 && values[k].text != "ACAD") return;
    if (k + 1 >= values.size() || values[k + 1].code != 1002 || values[k + 1].text != "{") return;
    for (k += 2; k + 1 < values.size() && values[k].code == 1070; k += 2) {
        const GroupValue &value = values[k + 1];
        const double real = value.kind == GroupValue::kReal ? value.real : double(value.integer);
        if (value.kind == GroupValue::kText || !std::isfinite(real)) continue;
        switch (values[k].integer) {
        case 75: v->dimse1 = int(value.integer); break;
        case 76: v->dimse2 = int(value.integer); break;
        case 41: v->dimasz = real; break;
        case 140: v->dimtxt = real; break;
        case 147: v->dimgap = real; break;
        case 40: v->dimscale = real; break;
        default: break;
        }
    }
}

StyleValues style_values(const kit::Database &db, const std::string &name) {
    StyleValues v;
    for (const kit::DimStyle &s : db.dim_styles())
        if (s.name == name) {
            v.dimse1 = static_cast<int>(kit::group_int(s.values, 75, 0));
            v.dimse2 = static_cast<int>(kit::group_int(s.values, 76, 0));
            v.dimasz = kit::group_real(s.values, 41, v.dimasz);
            v.dimtxt = kit::group_real(s.values, 140, v.dimtxt);
            v.dimgap = kit::group_real(s.values, 147, v.dimgap);
            v.dimscale = kit::group_real(s.values, 40, v.dimscale);
        }
    v.system = name.rfind("VELKO_DIMSTYLE", 0) == 0 || name.rfind("VEL_DIM", 0) == 0;
    if (!(name.rfind("VELKO_DIMSTYLE_NEW", 0) == 0 || name.rfind("VEL_DIM", 0) == 0)) return v;
    const size_t j = name.find("J-"), f = name.find("F-"), n = name.find("N-");
    if (j == std::string::npos || f == std::string::npos || n == std::string::npos) return v;
    // The font number: the digits behind "F-" up to the separator before "N-".
    if (n > f + 3) {
        const int font = std::atoi(name.substr(f + 2, n - (f + 2) - 1).c_str());
        v.font = font > 0 ? font - 1 : 0;
    }
    const size_t a = name.find("A-");
    if (a != std::string::npos) {
        const int a1 = digits_at(name, a + 2, 2), a2 = digits_at(name, a + 5, 2);
        if (a1 >= 0) v.arrows[0] = a1;
        if (a2 >= 0) v.arrows[1] = a2;
    }
    const size_t s = name.find("S-");
    if (s != std::string::npos) {
        const int s1 = digits_at(name, s + 2, 1), s2 = digits_at(name, s + 4, 1);
        if (s1 >= 0) v.arrows[0] |= s1 << 16;
        if (s2 >= 0) v.arrows[1] |= s2 << 16;
    }
    const size_t t = name.find("T-");
    if (t != std::string::npos) v.side = digits_at(name, t + 2, 1);
    return v;
}

// The measurement the drawing gives (group 42), else the one of the points.
double measurement_of(const kit::Entity &e, int kind) {
    if (kit::group_has(e.values, 42)) return kit::group_real(e.values, 42, 0);
    const Point3 x1 = point_of(e.values, 13), x2 = point_of(e.values, 14);
    switch (kind) {
    case 0: {
        const double a = kit::group_real(e.values, 50, 0) * kRadiansPerDegree;
        return std::fabs(dot(sub(x2, x1), Point3{std::cos(a), std::sin(a), 0}));
    }
    case 1: return length(sub(x2, x1));
    case 3: case 4: return length(sub(point_of(e.values, 15), point_of(e.values, 10)));
    default: return -10.0;
    }
}

// The centre of two lines in the xy plane; false when they are parallel.
bool crossing(const Point3 &a, const Point3 &b, const Point3 &c, const Point3 &d, Point3 *out) {
    const double d1x = b.x - a.x, d1y = b.y - a.y, d2x = d.x - c.x, d2y = d.y - c.y;
    const double den = d1x * d2y - d1y * d2x;
    if (std::fabs(den) < 1e-12) return false;
    const double t = ((c.x - a.x) * d2y - (c.y - a.y) * d2x) / den;
    *out = Point3{a.x + t * d1x, a.y + t * d1y, a.z + t * (b.z - a.z)};
    return true;
}

// Of the two points at distance r from the centre along the line, the one nearer to t.
Point3 on_circle(const Point3 &centre, const Point3 &p, const Point3 &q, double r, const Point3 &t) {
    Point3 d = sub(p, centre);
    if (length(d) < kTolerance) d = sub(q, centre);
    const Point3 u = unit(d), k1 = add(centre, times(u, r)), k2 = sub(centre, times(u, r));
    return length(sub(k1, t)) <= length(sub(k2, t)) ? k1 : k2;
}

}  // namespace

void dwg_dimension_add(const kit::Database &db, const kit::Entity &e) {
    const int kind = static_cast<int>(kit::group_int(e.values, 70, 0) & 7);
    const Point3 t = point_of(e.values, 11);
    const std::string style_name = kit::group_text(e.values, 3, "").substr(0, 255);
    StyleValues st = style_values(db, style_name);
    apply_overrides(e.values, &st);
    const DwgImportSettings &settings = dwg_import_state();
    const double measurement = measurement_of(e, kind);
    double angle = 0;
    if (kind == 0) angle = kit::group_real(e.values, 50, 0) * kRadiansPerDegree;
    else if (kind == 1) angle = kit::group_real(e.values, 52, 0) * kRadiansPerDegree;
    else if (kind >= 3) angle = kit::group_real(e.values, 53, 0) * kRadiansPerDegree;

    // The text: the override, or what the dimension's block shows.
    std::string text = kit::group_text(e.values, 1, "").substr(0, 255);
    bool found = false;
    double height = st.dimtxt, width = 1, rotation = 0;
    const kit::ObjectId block = db.find_block(kit::group_text(e.values, 2, ""));
    if (!block.is_null() && !kit::group_text(e.values, 2, "").empty())
        for (int index : db.blocks()[size_t(block.index)].entities) {
            const kit::Entity &b = db.entities()[size_t(index)];
            if (b.type == "TEXT" && settings.patch4005 && !kit::group_text(b.values, 1, "").empty()) {
                const std::string s = kit::group_text(b.values, 1, "");
                if (text.empty() && s[0] != 'O') text = s;
                height = kit::group_real(b.values, 40, 0);
                width = kit::group_real(b.values, 41, 1);
                rotation = kit::group_real(b.values, 50, 0) * kRadiansPerDegree;
                found = true;
            } else if (b.type == "MTEXT") {
                std::string s;
                for (const GroupValue &g : b.values)
                    if (g.code == 3) s += g.text;
                s += kit::group_text(b.values, 1, "");
                if (s.empty()) continue;
                text = s.substr(0, 255);
                height = kit::group_real(b.values, 40, 0);
                width = 1;
                rotation = kit::group_real(b.values, 50, 0) * kRadiansPerDegree;
                found = true;
            }
        }
    if (text.empty() && measurement > 0) {
        char value[64];
        std::snprintf(value, sizeof value, "%lf", measurement);
        text = value;
    }
    text = dwg_text_convert(text);
    if (found) angle = rotation;
    if (std::fabs(st.dimscale) < 1e9) import_dimension_scale_set(static_cast<int>(st.dimscale));

    // The geometry by kind.
    Point3 x1 = point_of(e.values, 13), x2 = point_of(e.values, 14), d = point_of(e.values, 10);
    Point3 l1, l2, e1a, e1b, e2a, e2b, third;
    int flags = 8;
    double fallback = st.system ? st.dimasz : st.dimtxt;
    bool swapped = false;
    if (kind == 0 || kind == 1) {
        if (!found) {
            const double a[3] = {x1.x, x1.y, x1.z}, b[3] = {x2.x, x2.y, x2.z};
            double view = 0;
            segment_view_angle(a, b, &view);
            angle = view;
        }
        const Point3 u{std::cos(angle), std::sin(angle), 0};
        if (length(sub(x1, x2)) < kTolerance) {
            x1 = d;
            x2 = sub(d, times(u, 2 * length(sub(d, t))));
        }
        const Point3 f1 = foot(x1, d, u), f2 = foot(x2, d, u);
        if (length(sub(f2, d)) > length(sub(f1, d))) {
            l1 = f1, l2 = f2, e1a = x1, e1b = f1, e2a = x2, e2b = f2;
        } else {
            l1 = f2, l2 = f1, e1a = x2, e1b = f2, e2a = x1, e2b = f1;
            swapped = true;
        }
        if (st.system) {
            // The suppression flags belong to the lines from X1 and from X2.
            Point3 &from_x1 = swapped ? e2a : e1a, &from_x2 = swapped ? e1a : e2a;
            if (st.dimse1) from_x1 = swapped ? e2b : e1b;
            if (st.dimse2) from_x2 = swapped ? e1b : e2b;
        }
        if (kind == 0) {
            if (std::fabs(angle - kTableHalfPi) < 1e-4) l2.x = l1.x;
            else if (angle == 0) l2.y = l1.y;
        }
    } else if (kind == 2 || kind == 5) {
        Point3 a1, a2, b1, b2, arc;
        if (kind == 2) {
            a1 = x1, a2 = x2, b1 = point_of(e.values, 15), b2 = d, arc = point_of(e.values, 16);
        } else {
            a1 = x1, a2 = point_of(e.values, 15), b1 = x2, b2 = a2, arc = d;
        }
        Point3 centre;
        if (!crossing(a1, a2, b1, b2, &centre)) centre = times(add(a1, b2), 0.5);
        const double r = length(sub(centre, arc));
        const Point3 k1 = on_circle(centre, a1, a2, r, t), k2 = on_circle(centre, b1, b2, r, t);
        // The arc through the two kept points on the side of its mid-direction.
        l1 = k1, l2 = add(centre, times(unit(add(sub(k1, centre), sub(k2, centre))), r)), third = k2;
        e1a = e1b = k1, e2a = e2b = k2;
        flags = 12;
        const double a[3] = {k1.x, k1.y, k1.z}, b[3] = {k2.x, k2.y, k2.z};
        segment_view_angle(a, b, &angle);
    } else if (kind == 3 || kind == 4) {
        // A: the centre (radial) or the far chord point (diametric); B the chord point.
        const Point3 a = d, b = point_of(e.values, 15);
        l1 = foot(t, a, unit(sub(b, a))), l2 = b;
        e1a = e1b = e2a = e2b = b;
        flags = 32;
    } else if (kind == 6) {
        const Point3 leader = point_of(e.values, 14);
        x1 = point_of(e.values, 13);
        const Point3 x1e{x1.x, leader.y, x1.z};
        l1 = x1, l2 = x1e, e1a = e1b = x1, e2a = x1e, e2b = Point3{t.x, x1e.y, x1e.z};
        fallback = 0;
    } else {
        return;
    }

    // The text, its height and the arrows.
    if (settings.text_from_dim && found) {
        const size_t lt = text.find('<');
        if (lt != std::string::npos) text.erase(lt, lt + 1 < text.size() ? 2 : 1);
    }
    int underline = 0;
    if (settings.skip_fonts) {
        for (size_t k; (k = text.find("\\L")) != std::string::npos;) text.erase(k, 2);
        underline = 2;
    }
    if (found) {
        if (height < kTolerance) height = fallback, width = 1;
    } else {
        if (height < kTolerance) height = st.system ? fallback : 4.0;
        width = 1;
        height *= import_dimension_scale();
    }
    std::vector<int> lengths;
    int format_flags = 0;
    dwg_text_format(text, lengths, &format_flags);
    if (format_flags && !settings.skip_fonts) underline = format_flags;
    if (text.empty() || text == " ") text.clear();
    else flags |= 1;
    int arrows[2] = {17, 17};
    if (st.system) arrows[0] = st.arrows[0], arrows[1] = st.arrows[1];
    else if (kind == 3 || kind == 4) arrows[0] = 0;
    if (kind == 6) arrows[0] = arrows[1] = 0;
    double size = st.system ? fallback : height;
    if (size < kTolerance) size = 4.0;
    double sizes[2] = {size, size};
    if (swapped) std::swap(arrows[0], arrows[1]), std::swap(sizes[0], sizes[1]);
    int placement = 0;
    Point3 text_at = t;
    if (settings.patch4148 && !st.system) {
        // Where the text stands across the dimension line: away from its
        // middle it was placed there; in the middle with another gap than
        // this system leaves, it goes to the middle exactly; beyond the
        // line's ends the arrows point inwards from outside.
        const Point3 across{std::cos(angle + 1.570796326795), std::sin(angle + 1.570796326795), 0};
        Point3 at_line;
        const bool has_foot = crossing(t, add(t, across), l1, l2, &at_line);
        const Point3 middle = times(add(l1, l2), 0.5);
        const bool centred = !has_foot || length(sub(at_line, middle)) <= kTolerance;
        if (std::fabs(st.dimgap - kDimensionGapRatio * height) > kTolerance && centred) text_at = middle;
        const double span = length(sub(l2, l1));
        if (has_foot && length(sub(at_line, l1)) + length(sub(at_line, l2)) > span + kTolerance)
            arrows[0] = arrows[1] = 24;
        code_set_low_mode(&placement, 1);
    } else if (st.system && st.side >= 0) {
        code_set_side(&placement, st.side);
    }

    double points3[9] = {}, points4[12] = {}, at[3];
    put(points3, l1);
    put(points3 + 3, l2);
    if (flags & 4) put(points3 + 6, third);
    put(points4, e1a);
    put(points4 + 3, e1b);
    put(points4 + 6, e2a);
    put(points4 + 9, e2b);
    put(at, text_at);
    const ImportEntityContext &c = import_context();
    int text_pen = 0, colour = c.colour, dash = 0, thickness = 0;
    text_pen = pack_pen_word(colour, dash, thickness);
    const int pens[3] = {c.pen, c.pen, text_pen};
    const double values[2] = {0, double(placement)}, text_values[3] = {angle, height, width};
    const int word = 2, justification = 8, lines = text.empty() ? 0 : static_cast<int>(lengths.size());
    int id = 0;
    record_last_item_info();
    add_dimension_item(c.layer, sizes, values, points3, points4, at, text_values, word, flags, pens, arrows, st.font,
                       underline, justification, lines, lengths.data(), text.c_str(), &id);
}
