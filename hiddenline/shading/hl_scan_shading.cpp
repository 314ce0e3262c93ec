// The scan-line shading of a shaded drawing; see hl_scan_shading.h.
#include "hiddenline/shading/hl_scan_shading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "graphics/primitives/primitives.h"
#include "graphics/projection/window_mapping.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/hl_state.h"
#include "kernel/state/flags.h"

namespace {

bool is_group(const HlObject *o) { return (o->type_word & 3u) == kHlObjectGroup; }

// An edge of a face (or an extra segment) in pixels, stepped row by row.
struct Edge {
    int column;     // at the current row
    int error;      // stepping remainder: 0 when the edge meets the row at a pixel centre
    int top;        // the edge is active on the rows below this one
    int dx, dy;     // column and row extents (dy > 0)
    int face;       // index into the face list
    bool segment;   // an extra segment: breaks spans, opens nothing

    void advance(int rows) {
        if (rows <= 0 || dx == 0) return;
        const long long total = (long long)rows * std::llabs(dx);
        const int whole = int(total / dy), rest = int(total % dy);
        if (dx > 0) {
            column += whole;
            error += rest;
            if (error >= dy) ++column, error -= dy;
        } else {
            column -= whole;
            error -= rest;
            if (error <= -dy) --column, error += dy;
        }
    }
};

struct Scan {
    std::vector<const HlObject *> faces;
    std::vector<std::vector<Edge>> starts;  // edges by their first scanned row
    int first_column = 0, last_column = -1, first_row = 0, last_row = -1;
    double box[4] = {1e300, 1e300, -1e300, -1e300};
};

void pixel_of(const HlPoint *p, int *column, int *row) { window_to_pixel(p->x, p->z, column, row); }

void gather(const HlObject *o, Scan &s) {
    for (; o; o = o->next) {
        if (!o->body) continue;
        if (is_group(o)) {
            gather(static_cast<const HlGroup *>(o->body)->children, s);
            continue;
        }
        const HlFace *f = static_cast<const HlFace *>(o->body);
        if (!f->contours) continue;
        s.faces.push_back(o);
        const double *b = f->contours->box;
        s.box[0] = std::min(s.box[0], b[0]);
        s.box[1] = std::min(s.box[1], b[1]);
        s.box[2] = std::max(s.box[2], b[2]);
        s.box[3] = std::max(s.box[3], b[3]);
    }
}

void add_edge(Scan &s, int face, const HlPoint *a, const HlPoint *b, bool segment) {
    int ca, ra, cb, rb;
    pixel_of(a, &ca, &ra);
    pixel_of(b, &cb, &rb);
    if (ra == rb) return;  // horizontal in pixels: no row crosses it
    if (ra > rb) std::swap(ca, cb), std::swap(ra, rb);
    if (rb <= s.first_row || ra > s.last_row) return;
    Edge e{ca, 0, rb, cb - ca, rb - ra, face, segment};
    // An edge that starts below the scanned rows enters at the first one,
    // stepped to where it crosses it.
    const int start = std::max(ra, s.first_row);
    e.advance(start - ra);
    s.starts[size_t(start - s.first_row)].push_back(e);
}

void add_face_edges(Scan &s) {
    for (size_t i = 0; i < s.faces.size(); ++i) {
        const HlFace *f = static_cast<const HlFace *>(s.faces[i]->body);
        for (const HlLoop *c = f->contours; c; c = c->next) {
            const HlVertex *v = c->ring;
            if (!v) continue;
            do {
                if (v->next) add_edge(s, int(i), v->point, v->next->point, false);
                v = v->next;
            } while (v && v != c->ring);
        }
        for (const HlVertex *v = f->segments; v && v->next; v = v->next->next)
            if (v->colour) add_edge(s, int(i), v->point, v->next->point, true);
    }
}

// The depth of a face at the window point (x, z): along the viewing
// direction in a parallel view, along the ray through the point in a
// perspective one. A face seen edge-on lies at no finite depth.
double depth_at(const HlObject *o, double x, double z) {
    const double *p = static_cast<const HlFace *>(o->body)->plane;
    const HlCollectState &c = hl_collect();
    if (c.perspective && c.eye != 0) {
        const double h = std::fabs(c.eye);
        const double w = p[0] * x / h + p[1] + p[2] * z / h;
        return std::fabs(w) < 1e-300 ? 1e300 : p[3] / w;
    }
    return std::fabs(p[1]) < 1e-300 ? 1e300 : (p[3] - p[0] * x - p[2] * z) / p[1];
}

int shade_of(const HlObject *o) { return int(static_cast<const HlFace *>(o->body)->flags & kHlFaceShadeMask); }

// The open face nearest the viewer at (x, z); -1 when none is open.
int front_face(const Scan &s, const std::vector<int> &open, double x, double z) {
    int best = -1;
    double best_depth = 0;
    for (int f : open) {
        const double d = depth_at(s.faces[size_t(f)], x, z);
        if (best < 0 || d < best_depth - hl_state().tol) best = f, best_depth = d;
    }
    return best;
}

struct SpanOut {
    const Scan &s;
    ScanSpanSink sink;
    void *context;
    void emit(int first, int last, int row, int colour) const {
        first = std::max(first, s.first_column);
        last = std::min(last, s.last_column);
        if (colour == 0 || last < first) return;
        sink(ScanSpan{first, last, row, colour}, context);
    }
};

void scan_row(const Scan &s, std::vector<Edge> &active, int row, std::vector<char> &open_flag, const SpanOut &out) {
    std::stable_sort(active.begin(), active.end(), [](const Edge &a, const Edge &b) { return a.column < b.column; });
    double z = 0, unused = 0;
    {
        int c = s.first_column;
        pixel_to_window(c, row, &unused, &z);
    }
    std::vector<int> open;
    int front = -1, span_start = 0;
    for (size_t i = 0; i < active.size();) {
        const int k = active[i].column;
        size_t j = i;
        int exact_end_of_front = -1;
        for (; j < active.size() && active[j].column == k; ++j) {
            const Edge &e = active[j];
            if (e.face == front) exact_end_of_front = e.error == 0 ? 1 : 0;
            if (e.segment) continue;
            const HlFace *f = static_cast<const HlFace *>(s.faces[size_t(e.face)]->body);
            // A face seen edge-on is filled on every other row only.
            if ((f->flags & kHlFaceNotHider) && (row & 1) == 0) continue;
            char &flag = open_flag[size_t(e.face)];
            flag = !flag;
            if (flag)
                open.push_back(e.face);
            else
                open.erase(std::find(open.begin(), open.end(), e.face));
        }
        const int next = j < active.size() ? active[j].column : k;
        int middle = (k + next) / 2;
        double x = 0, unused_z = 0;
        pixel_to_window(middle, row, &x, &unused_z);
        const int new_front = open.empty() ? -1 : front_face(s, open, x, z);
        if (front >= 0 && new_front < 0) {
            // The last face closes: its span takes the closing edge's column
            // unless the edge meets the row exactly at a pixel centre.
            out.emit(span_start, exact_end_of_front == 1 ? k - 1 : k, row, shade_of(s.faces[size_t(front)]));
            span_start = k + 1;
        } else if (front >= 0 && new_front != front) {
            out.emit(span_start, k - 1, row, shade_of(s.faces[size_t(front)]));
            span_start = k;
        } else if (front < 0 && new_front >= 0) {
            span_start = k;
        }
        front = new_front;
        i = j;
    }
    // Faces left open (their edges run beyond the window): close them here.
    if (front >= 0 && !active.empty()) out.emit(span_start, active.back().column, row, shade_of(s.faces[size_t(front)]));
    for (int f : open) open_flag[size_t(f)] = 0;
}

}  // namespace

int hl_scan_faces(HlObject *objects, ScanSpanSink sink, void *context) {
    try {
        Scan s;
        gather(objects, s);
        if (s.faces.empty()) return 1;
        const PageRectangle &page = page_rectangle();
        int c0, r0, c1, r1;
        window_to_pixel(s.box[0], s.box[1], &c0, &r0);
        window_to_pixel(s.box[2], s.box[3], &c1, &r1);
        s.first_column = std::max(page.x0, c0);
        s.last_column = std::min(page.x1, c1);
        s.first_row = std::max(page.y0, r0);
        s.last_row = std::min(page.y1, r1);
        if (s.last_column < s.first_column || s.last_row < s.first_row) return 1;
        s.starts.resize(size_t(s.last_row - s.first_row + 1));
        add_face_edges(s);
        hl_state().bytes_used += uint32_t(s.starts.size() * sizeof(s.starts[0]));
        std::vector<Edge> active;
        std::vector<char> open_flag(s.faces.size(), 0);
        const SpanOut out{s, sink, context};
        for (int row = s.first_row; row <= s.last_row; ++row) {
            if (end_of_command_reset()) return 1;
            // Edges whose top is this row end; the others step to it.
            size_t kept = 0;
            for (Edge &e : active) {
                if (e.top == row) continue;
                e.advance(1);
                active[kept++] = e;
            }
            active.resize(kept);
            std::vector<Edge> &entering = s.starts[size_t(row - s.first_row)];
            active.insert(active.end(), entering.begin(), entering.end());
            std::vector<Edge>().swap(entering);
            scan_row(s, active, row, open_flag, out);
        }
        return 1;
    } catch (const std::bad_alloc &) {
        return 0;
    }
}

namespace {

void draw_span(const ScanSpan &span, void *) {
    const int flag = 0;
    escan(span.first, span.last, span.row, span.colour, flag);
}

}  // namespace

int hl_scan_shading(HlObject *objects) {
    const int toggle = 1;
    escan(0, 0, 0, 0, toggle);
    const int result = hl_scan_faces(objects, draw_span, nullptr);
    escan(0, 0, 0, 0, toggle);
    return result;
}
