// Drawing the resolved pieces of the polygon method; see hl_draw_pieces.h.
#include "hiddenline/visibility/hl_draw_pieces.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "graphics/styles/hatches.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/output/hl_drawn_segments.h"
#include "hiddenline/polygon/clip_engine.h"
#include "hiddenline/visibility/hl_polygons.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/pen_word.h"

namespace {

int pen_of(const ClipVertex *v, int colour, int dash, int thickness) {
    int c = colour > 0 ? colour : clip_colour(v), d = dash > 0 ? dash : clip_dash(v),
        t = thickness > 0 ? thickness : clip_thickness(v);
    int word = 0;
    forpen(&word, &c, &d, &t);
    return word;
}

// The edges of every contour; an edge of colour 0 breaks the stroke.
void draw_edges(const ClipPolygon *piece, bool hidden, int colour, int dash, int thickness, HlDrawnSegments &out) {
    const ClipRegion *r = static_cast<const ClipRegion *>(piece->body);
    for (const ClipContour *c = r->first; c; c = c->next) {
        const ClipVertex *v = c->first;
        if (!v) continue;
        bool new_stroke = true;
        do {
            if (clip_colour(v) == 0)
                new_stroke = true;
            else
                out.piece(v->point, v->next->point, pen_of(v, colour, dash, thickness), hidden && dash > 0, &new_stroke);
            v = v->next;
        } while (v != c->first);
    }
}

// The point of the face's plane at the window point, in view axes.
void plane_point(const HlFace *f, double x, double z, double out[3]) {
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

// Fills the piece in a colour (even-odd over the outline path).
void fill_piece(const ClipPolygon *piece, int colour) {
    const int n = hl_piece_outline_size(piece);
    if (n < 3) return;
    std::vector<double> xz(size_t(2 * n));
    hl_piece_outline(piece, false, xz.data(), n);
    const int size = 28;
    int handle = 0, status = 0;
    maallc(&size, &n, &handle, &status);
    if (status != 0) return;  // no room: the piece stays unfilled
    for (int i = 0; i < n; ++i) {
        unsigned char bytes[28] = {};
        const double e[3] = {xz[size_t(2 * i)], xz[size_t(2 * i + 1)], 0};
        const int32_t word = 1;
        std::memcpy(bytes, e, 24);
        std::memcpy(bytes + 24, &word, 4);
        const int at = i + 1, one = 1;
        mastor(&handle, &at, &one, bytes);
    }
    const int spec[3] = {0, colour, 0};
    const double u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
    draw_hatch_pattern(n, handle, spec, 1.0, 0, u, v);
    mafree(&handle);
}

void hatch_piece(const ClipPolygon *piece, int number) {
    const int n = hl_piece_outline_size(piece);
    if (n < 3) return;
    std::vector<double> points(size_t(3 * n));
    hl_piece_outline(piece, true, points.data(), n);
    hatch_fill_polygon(points.data(), n, number);
}

}  // namespace

int hl_piece_outline_size(const ClipPolygon *piece) {
    const ClipRegion *r = static_cast<const ClipRegion *>(piece->body);
    int n = 0;
    for (const ClipContour *c = r->first; c; c = c->next) n += clip_contour_count(c) + (c == r->first ? 0 : 2);
    return n;
}

int hl_piece_outline(const ClipPolygon *piece, bool depths, double *points, int room) {
    const ClipRegion *r = static_cast<const ClipRegion *>(piece->body);
    const HlFace *f = hl_polygon_face(piece);
    const int stride = depths ? 3 : 2;
    int n = 0;
    auto put = [&](const HlPoint *p) {
        if (n >= room) return;
        double *e = points + stride * n++;
        if (depths && f) {
            plane_point(f, p->x, p->z, e);
        } else {
            e[0] = p->x;
            e[stride - 1] = p->z;
            if (depths) e[1] = 0;
        }
    };
    const ClipContour *outer = r->first;
    if (!outer || !outer->first) return 0;
    const HlPoint *outer_last = outer->first->previous->point;
    for (const ClipContour *c = outer; c; c = c->next) {
        const ClipVertex *v = c->first;
        if (!v) continue;
        do {
            put(v->point);
            v = v->next;
        } while (v != c->first);
        if (c != outer) {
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
    if (number != 0) {
        if (f->hatch)
            hatch_piece(piece, number);
        else
            fill_piece(piece, number);
    }
    if (mode || number == 0) draw_edges(piece, false, 0, 0, 0, out);
}

void hl_draw_hidden_polygon(const ClipPolygon *piece, int hidden_pen, HlDrawnSegments &out) {
    const ClipRegion *r = static_cast<const ClipRegion *>(piece->body);
    if (!(r->flags & kClipRegionDrawn)) return;
    int colour = 0, dash = 0, thickness = 0;
    splpen(&hidden_pen, &colour, &dash, &thickness);
    draw_edges(piece, true, colour, dash, thickness, out);
}
