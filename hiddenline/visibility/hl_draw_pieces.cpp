// Drawing the resolved pieces of the polygon method; see hl_draw_pieces.h.
#include "hiddenline/visibility/hl_draw_pieces.h"

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <array>
#include <string>
#include <cstring>
#include <vector>

#include "graphics/projection/view_projection.h"
#include "graphics/styles/hatch_patterns.h"
#include "graphics/styles/hatches.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/output/hl_drawn_segments.h"
#include "hiddenline/polygon/clip_engine.h"
#include "hiddenline/visibility/hl_plane_split.h"
#include "hiddenline/visibility/hl_polygons.h"
#include "hiddenline/hl_state.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/pen_word.h"
#include "model/edit/hatch_description.h"
#include "model/store/item_access.h"

namespace {

// An override above zero replaces that part of the edge's own pen, and zero keeps it: overrides
// (2, 0, 0) give colour 2 with the edge's own dash and thickness.
int pen_of(const ClipVertex *v, int colour, int dash, int thickness) {
    int c = colour > 0 ? colour : clip_colour(v), d = dash > 0 ? dash : clip_dash(v),
        t = thickness > 0 ? thickness : clip_thickness(v);
    int word = pack_pen_word(c, d, t);
    return word;
}

// The edges of every contour; an edge of colour 0 breaks the stroke.
void draw_edges(const ClipPolygon *piece, bool hidden, int colour, int dash, int thickness, HlDrawnSegments &out) {
    const ClipRegion *r = static_cast<const ClipRegion *>(piece->body);
    for (const ClipContour *c = r->first; c; c = c->next) {
        const ClipVertex *v = c->first;
        if (!v) continue;
        // Set afresh for each contour, so that a hole does not carry on the stroke of the outline
        // before it.
        bool new_stroke = true;
        do {
            // The edge's own colour is tested, not the override: a hidden pen of colour 2 does not
            // bring out an undrawn edge.
            if (clip_colour(v) == 0)
                new_stroke = true;
            else if (hidden)
                out.behind(v->point, v->next->point, pen_of(v, colour, dash, thickness), dash > 0, &new_stroke);
            else
                out.piece(v->point, v->next->point, pen_of(v, colour, dash, thickness), false, &new_stroke);
            v = v->next;
        } while (v != c->first);
    }
}


// Fills the piece in a colour (even-odd over the outline path).
void fill_piece(const ClipPolygon *piece, int colour) {
    const int n = hl_piece_outline_size(piece);
    if (n < 3) return;
    std::vector<double> xz(size_t(2 * n));
    hl_piece_outline(piece, false, xz.data(), n);
    const int size = 28;
    int handle = 0, status = 0;
    // From here on the array belongs to this function, which frees it once the pattern is drawn.
    kernel_array_alloc(size, n, &handle, &status);
    if (status != 0) return;  // no room: the piece stays unfilled
    for (int i = 0; i < n; ++i) {
        // A record is three doubles (24 bytes) and a 4-byte word. The screen x and z go into the
        // first two doubles and the third stays 0, so the fill is laid out flat with the axes u
        // and v below.
        unsigned char bytes[28] = {};
        const double e[3] = {xz[size_t(2 * i)], xz[size_t(2 * i + 1)], 0};
        const int32_t word = 1;
        std::memcpy(bytes, e, 24);
        std::memcpy(bytes + 24, &word, 4);
        // Records of the array are numbered from 1.
        const int at = i + 1;
        kernel_array_store(handle, at, 1, bytes);
    }
    const int spec[3] = {0, colour, 0};
    const double u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
    draw_hatch_pattern(n, handle, spec, 1.0, 0, u, v);
    kernel_array_free(handle);
}

// Unlike the fill, the hatch gets three coordinates a point, with the depth worked out on the
// face's plane.
void hatch_piece(const ClipPolygon *piece, int number) {
    const int n = hl_piece_outline_size(piece);
    if (n < 3) return;
    std::vector<double> points(size_t(3 * n));
    hl_piece_outline(piece, true, points.data(), n);
    hatch_fill_polygon(points.data(), n, number);
}

// The strokes of a surface's named pattern over the seen piece of it: the
// piece back in the model (its holes bridged to the outline, which cuts
// even-odd alike), the pattern laid from the surface's own first point so
// that the pieces of one surface line up. False when it has none.
bool pattern_piece(const ClipPolygon *piece, const ItemRecord *item) {
    const int n = hl_piece_outline_size(piece);
    std::string description;
    // False here, as further down, lets the caller fall back to the hatch by kind or number.
    if (n < 3 || !format_hatch_description(item, &description)) return false;
    std::vector<double> points(size_t(3 * n));
    hl_piece_outline(piece, true, points.data(), n);
    std::vector<std::vector<std::array<double, 3>>> loops(1, std::vector<std::array<double, 3>>(size_t(n)));
    // With depths asked for, the outline holds view coordinates, in perspective too, which is what
    // the way back to the model starts from.
    for (int i = 0; i < n; ++i) view_to_world(&points[3 * size_t(i)], loops[0][size_t(i)].data());
    double normal[3], first[3];
    item_point(item, surface_layout::normal, normal);
    if (!item_vertex(item, kFirstPolygon, 0, first)) return false;
    return hatch_named_in_plane(loops, normal, description.c_str(),
                                [&](const double a[3], const double b[3], int word) {
                                    // Pen word 0 goes to the start of the stroke; the second call
                                    // draws to its end with the pattern's word.
                                    const int move = 0;
                                    int drawn = 0;
                                    world_move_draw(a, move, &drawn);
                                    world_move_draw(b, word, &drawn);
                                },
                                first) != 0;
}

// The parameter intervals along the line r + t u that lie inside the piece
// (even-odd over all its contours).
std::vector<std::pair<double, double>> inside_intervals(const ClipPolygon *piece, const double r[2],
                                                        const double u[2]) {
    // u must have length 1: the parameters are then lengths on the screen, which the caller
    // compares with a tolerance. Depths play no part, only x and z.
    const ClipRegion *region = static_cast<const ClipRegion *>(piece->body);
    std::vector<double> ts;
    for (const ClipContour *c = region->first; c; c = c->next) {
        const ClipVertex *v = c->first;
        if (!v) continue;
        do {
            const HlPoint *a = v->point, *b = v->next->point;
            // Signed distances of the edge's two ends from the line.
            const double sa = (a->z - r[1]) * u[0] - (a->x - r[0]) * u[1];
            const double sb = (b->z - r[1]) * u[0] - (b->x - r[0]) * u[1];
            // Zero counts with the positive side, so a corner on the line is not counted twice:
            // sides -2, 0, 3 give one crossing, on the first edge. A closed contour thus yields an
            // even number of crossings, an edge along the line yields none, and the division below
            // cannot be by zero.
            if ((sa < 0) != (sb < 0)) {
                // The fraction of the way from a to b: sa = -1 and sb = 3 give 0.25.
                const double k = sa / (sa - sb);
                ts.push_back((a->x - r[0]) * u[0] + (a->z - r[1]) * u[1] +
                             k * ((b->x - a->x) * u[0] + (b->z - a->z) * u[1]));
            }
            v = v->next;
        } while (v != c->first);
    }
    // Crossings come contour by contour and must be ordered before pairing: 0, 40 of an outline
    // and 10, 30 of a hole become 0, 10, 30, 40, hence the intervals 0 to 10 and 30 to 40, with
    // the hole left out.
    std::sort(ts.begin(), ts.end());
    std::vector<std::pair<double, double>> out;
    // Crossings alternate entering and leaving along the line.
    for (size_t i = 0; i + 1 < ts.size(); i += 2) out.push_back({ts[i], ts[i + 1]});
    return out;
}

unsigned item_type_of(const void *owner) {
    // The type sits in the five bits from bit 2 of the type word, just below the colour at bit 7;
    // no owner gives 0.
    return owner ? (static_cast<const HlObject *>(owner)->type_word >> 2) & 31u : 0;
}

// The hidden line where pieces p and c pass through each other.
void hidden_pair_line(const ClipPolygon *p, const ClipPolygon *c, int colour, int dash, int thickness,
                      HlDrawnSegments &out) {
    double m[3];
    if (!hl_front_measure(hl_polygon_face(p), hl_polygon_face(c), m)) return;
    // The measure is m[0] x + m[1] z + m[2] on the screen. Dividing by g makes u a unit vector,
    // and r is the point of the line nearest the origin: m = (1, 0, -40) gives r = (40, 0) and u =
    // (0, 1), the line x = 40.
    const double g = std::hypot(m[0], m[1]);
    if (g == 0) return;  // parallel planes
    // The line m = 0 on the screen: through r along u.
    const double r[2] = {-m[0] * m[2] / (g * g), -m[1] * m[2] / (g * g)}, u[2] = {-m[1] / g, m[0] / g};
    // Both lists use the same r and u, so their parameters compare directly: 20 to 60 in one piece
    // and 30 to 50 in the other leave a common stretch from 30 to 50.
    const auto a = inside_intervals(p, r, u), b = inside_intervals(c, r, u);
    const double tol = hl_state().tol2;
    int pen = pack_pen_word(colour, dash, thickness);
    for (const auto &i : a)
        for (const auto &j : b) {
            const double t0 = std::max(i.first, j.first), t1 = std::min(i.second, j.second);
            // Intervals that do not meet give a negative length and drop out here with the very
            // short ones.
            if (t1 - t0 <= tol) continue;
            HlPoint s{r[0] + t0 * u[0], 0, r[1] + t0 * u[1], 1, 0}, e{r[0] + t1 * u[0], 0, r[1] + t1 * u[1], 1, 0};
            bool new_stroke = true;
            out.behind(&s, &e, pen, dash > 0, &new_stroke);
        }
}

}  // namespace

// The point of the face's plane seen at screen position (x, z). In perspective the view x is x y /
// eye, and z likewise; put into the plane equation this leaves y = p[3] / w. Plane (-1, 1, 0, 45)
// with eye 100 at x = 10 gives w = 0.9, y = 50 and a view x of 5. A plane seen edge-on gets depth
// 0.
void hl_face_plane_point(const HlFace *f, double x, double z, double out[3]) {
    const double *p = f->plane;
    const HlCollectState &c = hl_collect();
    if (c.perspective && c.eye != 0) {
        const double w = p[0] * x / c.eye + p[1] + p[2] * z / c.eye;
        const double y = w != 0 ? p[3] / w : 0;
        out[0] = x * y / c.eye;
        out[1] = y;
        out[2] = z * y / c.eye;
        return;
    }
    out[0] = x;
    out[1] = p[1] != 0 ? (p[3] - p[0] * x - p[2] * z) / p[1] : 0;
    out[2] = z;
}

// The list rest must be in order of increasing ymin, as the loop stops at the first piece that
// begins behind this one.
void hl_draw_hidden_intersections(const ClipPolygon *piece, const ClipPolygon *rest, int hidden_pen,
                                  HlDrawnSegments &out) {
    const HlObject *source = hl_polygon_source(piece);
    if (!source) return;
    const int own = int((source->type_word >> 7) & 0xffu);
    if (own == 0) return;
    int colour = 0, dash = 0, thickness = 0;
    unpack_pen_word(hidden_pen, &colour, &dash, &thickness);
    // Parts the hidden pen leaves at zero come from the object of the piece, not from an edge,
    // since the meeting line is no edge of either face.
    if (colour <= 0) colour = own;
    if (dash <= 0) dash = source->dash & 15;
    if (thickness <= 0) thickness = int((source->type_word >> 15) & 0xffu) & 15;
    const double tol2 = hl_state().tol2;
    for (const ClipPolygon *c = rest; c; c = c->next) {
        if (c->ymin - piece->ymax > tol2) break;  // the rest lie behind
        // Only this candidate lies wholly in front; later ones may still reach into the depth
        // range, so the search goes on.
        if (piece->ymin - c->ymax > tol2) continue;
        const HlObject *other = hl_polygon_source(c);
        if (!other || ((other->type_word >> 7) & 0xffu) == 0) continue;
        // Faces of one item meet only along their edges.
        if (c->owner && c->owner == piece->owner && item_type_of(c->owner) != 10) continue;
        // Item 0 does not count as a common item, so two such objects are still compared.
        if (other->item != 0 && other->item == source->item) continue;
        if (!hl_polygon_boxes_overlap(hl_polygon_box(piece), hl_polygon_box(c), tol2)) continue;
        hidden_pair_line(piece, c, colour, dash, thickness, out);
    }
}

int hl_piece_outline_size(const ClipPolygon *piece) {
    const ClipRegion *r = static_cast<const ClipRegion *>(piece->body);
    int n = 0;
    // Two extra points for each hole bridge it to the outline: a square with a square hole takes 4
    // + 4 + 2 = 10.
    for (const ClipContour *c = r->first; c; c = c->next) n += clip_contour_count(c) + (c == r->first ? 0 : 2);
    return n;
}

int hl_piece_outline(const ClipPolygon *piece, bool depths, double *points, int room) {
    const ClipRegion *r = static_cast<const ClipRegion *>(piece->body);
    const HlFace *f = hl_polygon_face(piece);
    const int stride = depths ? 3 : 2;
    int n = 0;
    auto put = [&](const HlPoint *p) {
        // Points beyond the room are dropped, so the result does not exceed room.
        if (n >= room) return;
        double *e = points + stride * n++;
        if (depths && f) {
            hl_face_plane_point(f, p->x, p->z, e);
        } else {
            e[0] = p->x;
            // The last slot is z in both layouts: index 1 of a pair, index 2 of a triple.
            e[stride - 1] = p->z;
            if (depths) e[1] = 0;
        }
    };
    const ClipContour *outer = r->first;
    if (!outer || !outer->first) return 0;
    // Bridges start and end at the outline's last point, so that closing the path from there still
    // gives the outline's last edge.
    const HlPoint *outer_last = outer->first->previous->point;
    for (const ClipContour *c = outer; c; c = c->next) {
        const ClipVertex *v = c->first;
        if (!v) continue;
        do {
            put(v->point);
            v = v->next;
        } while (v != c->first);
        if (c != outer) {
            // Back to the hole's first point, then to the outline: the bridge is run once each way
            // and cancels out under the even-odd rule.
            put(c->first->point);
            put(outer_last);
        }
    }
    return n;
}

void hl_draw_visible_polygon(const ClipPolygon *piece, int mode, HlDrawnSegments &out) {
    const HlFace *f = hl_polygon_face(piece);
    if (!f) return;
    const int number = int(f->flags & kHlFaceShadeMask);
    const int kind = int((f->flags >> kHlFaceHatchKindShift) & 31u);
    // A named pattern comes first; if there is none or it returns false, the kind is used, and the
    // number only when the kind is 0.
    if (f->hatch) {
        // A hatch frame: the face's hatch (its kind, or its number).
        if (f->hatch->item && pattern_piece(piece, f->hatch->item)) {
        } else if (kind || number) {
            hatch_piece(piece, kind ? kind : number);
        }
    } else if (number != 0) {
        fill_piece(piece, number);
    }
    // Edges come after the filling, so they lie on top of it. With mode 0 a face with a number
    // gets no edges; the zero overrides keep the edges' own pens.
    if (mode || number == 0) draw_edges(piece, false, 0, 0, 0, out);
}

void hl_draw_hidden_polygon(const ClipPolygon *piece, int hidden_pen, HlDrawnSegments &out) {
    const ClipRegion *r = static_cast<const ClipRegion *>(piece->body);
    // A region without this flag leaves no hidden edges.
    if (!(r->flags & kClipRegionDrawn)) return;
    int colour = 0, dash = 0, thickness = 0;
    unpack_pen_word(hidden_pen, &colour, &dash, &thickness);
    draw_edges(piece, true, colour, dash, thickness, out);
}
