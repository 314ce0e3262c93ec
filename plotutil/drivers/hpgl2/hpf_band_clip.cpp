// One horizontal band of a large polygon as one polygon-mode definition:
// every ring is cut at the band's top and bottom lines into pieces inside
// the band, the pieces are joined pairwise along each line (sorted by x,
// which joins them by the odd-even rule) into closed cycles, and each
// cycle is sent as a subpolygon; FP fills them all.
#include <vector>

#include "plotutil/drivers/hpgl2/hpb_driver.h"
#include "plotutil/drivers/hpgl2/hpf_fill.h"

namespace {

// Flags of a vertex: what its two links hold. Link a: 4 a position in the
// upper list, 8 one in the lower list, both a vertex; link b likewise with
// 16 and 32.
constexpr int kVisited = 1, kAUpper = 4, kALower = 8, kAVertex = 12, kBUpper = 16, kBLower = 32, kBVertex = 48;

struct Vertex {
    int32_t x, y;
    int32_t a, b;
    int flags;
};

struct Boundary {
    std::vector<int32_t> x, vertex;
};

struct Pieces {
    std::vector<Vertex> vertices;
    Boundary upper, lower;

    void start(bool on_upper, int32_t x, int32_t y) {
        Boundary &list = on_upper ? upper : lower;
        list.x.push_back(x);
        list.vertex.push_back(int32_t(vertices.size()));
        vertices.push_back({x, y, int32_t(list.x.size() - 1), 0, on_upper ? kAUpper : kALower});
    }
    void vertex(int32_t x, int32_t y) {
        const int32_t last = int32_t(vertices.size() - 1);
        vertices[size_t(last)].b = last + 1;
        vertices[size_t(last)].flags |= kBVertex;
        vertices.push_back({x, y, last, 0, kAVertex});
    }
    void end(bool on_upper, int32_t x) {
        Boundary &list = on_upper ? upper : lower;
        const int32_t last = int32_t(vertices.size() - 1);
        list.x.push_back(x);
        list.vertex.push_back(last);
        vertices[size_t(last)].b = int32_t(list.x.size() - 1);
        vertices[size_t(last)].flags |= on_upper ? kBUpper : kBLower;
    }
};

// 1 below, 5 above, 2 on the bottom line, 4 on the top line, 3 inside.
int band_code(int32_t y, int32_t top, int32_t bottom) {
    if (y < bottom) return 1;
    if (y > top) return 5;
    if (y == bottom) return 2;
    if (y == top) return 4;
    return 3;
}

bool enters_band(int transition) {
    switch (transition) {
    case 13: case 14: case 15: case 23: case 24: case 25: case 41: case 42: case 43: case 51: case 52: case 53:
        return true;
    default: return false;
    }
}

// Walks the ring once round from s, the vertex before an edge that enters
// the band, turning each edge into piece starts, vertices and ends.
void clip_ring(int32_t top, int32_t bottom, const int32_t *X, const int32_t *Y, int first, int last, int s,
               Pieces &p) {
    int f = s;
    int e = band_code(Y[f], top, bottom);
    while (true) {
        const int idx = f == last ? first + 1 : f + 1;
        const int l = band_code(Y[idx], top, bottom);
        auto ix = [&](int32_t level) {
            const long double t = static_cast<long double>(level - Y[f]) / static_cast<long double>(Y[idx] - Y[f]);
            return int32_t(static_cast<long double>(X[f]) + t * static_cast<long double>(X[idx] - X[f]));
        };
        switch (e * 10 + l) {
        case 13: p.start(false, ix(bottom), bottom); p.vertex(X[idx], Y[idx]); break;
        case 14: p.start(false, ix(bottom), bottom); p.vertex(X[idx], top); p.end(true, X[idx]); break;
        case 15: p.start(false, ix(bottom), bottom); p.vertex(ix(top), top); p.end(true, ix(top)); break;
        case 23: p.start(false, X[f], bottom); p.vertex(X[idx], Y[idx]); break;
        case 24: p.start(false, X[f], bottom); p.vertex(X[idx], top); p.end(true, X[idx]); break;
        case 25: p.start(false, X[f], bottom); p.vertex(ix(top), top); p.end(true, ix(top)); break;
        case 31: p.vertex(ix(bottom), bottom); p.end(false, ix(bottom)); break;
        case 32: p.vertex(X[idx], bottom); p.end(false, X[idx]); break;
        case 33: p.vertex(X[idx], Y[idx]); break;
        case 34: p.vertex(X[idx], top); p.end(true, X[idx]); break;
        case 35: p.vertex(ix(top), top); p.end(true, ix(top)); break;
        case 41: p.start(true, X[f], top); p.vertex(ix(bottom), bottom); p.end(false, ix(bottom)); break;
        case 42: p.start(true, X[f], top); p.vertex(X[idx], bottom); p.end(false, X[idx]); break;
        case 43: p.start(true, X[f], top); p.vertex(X[idx], Y[idx]); break;
        case 51: p.start(true, ix(top), top); p.vertex(ix(bottom), bottom); p.end(false, ix(bottom)); break;
        case 52: p.start(true, ix(top), top); p.vertex(X[idx], bottom); p.end(false, X[idx]); break;
        case 53: p.start(true, ix(top), top); p.vertex(X[idx], Y[idx]); break;
        default: break;  // outside the band or along one of its lines
        }
        if (idx == s || (idx == last && (s == first || s == last))) return;
        f = idx;
        e = l;
    }
}

// Sorts a line's entries by x and tells each vertex its new position: the
// last vertex of a piece keeps it in link b, the first in link a.
void sort_boundary(Boundary &list, std::vector<Vertex> &v) {
    hpf_sort_crossings(list.x.data(), list.vertex.data(), int(list.x.size()));
    for (size_t j = 0; j < list.x.size(); ++j) {
        Vertex &w = v[size_t(list.vertex[j])];
        if ((w.flags & kAVertex) == kAVertex)
            w.b = int32_t(j);
        else
            w.a = int32_t(j);
    }
}

// Joins the entries pairwise (0 with 1, 2 with 3, ...); an odd last entry,
// which closed rings do not give, stays unjoined.
void join_boundary(const Boundary &list, std::vector<Vertex> &v, int start_flag) {
    for (size_t j = 0; j + 1 < list.x.size(); j += 2) {
        const int32_t one = list.vertex[j], other = list.vertex[j + 1];
        for (const auto &[u, w] : {std::pair{one, other}, std::pair{other, one}}) {
            Vertex &vertex = v[size_t(u)];
            if ((vertex.flags & kAVertex) == start_flag) {
                vertex.a = w;
                vertex.flags |= kAVertex;
            } else {
                vertex.b = w;
                vertex.flags |= kBVertex;
            }
        }
    }
}

void send_first_point(int32_t x, int32_t y) {
    HpbDriverState &s = hpb_state();
    hpb_end_pe();
    hpb_put_string("PM1PD");
    hpb_put_int(x + int32_t(s.origin_x));
    hpb_put_char(',');
    hpb_put_int(y + int32_t(s.origin_y));
    s.absolute_next = true;
}

void send_cycles(const Boundary &list, std::vector<Vertex> &v) {
    for (size_t j = 0; j < list.x.size(); j += 2) {
        const int32_t start = list.vertex[j];
        if (v[size_t(start)].flags & kVisited) continue;
        send_first_point(v[size_t(start)].x, v[size_t(start)].y);
        v[size_t(start)].flags |= kVisited;
        if ((v[size_t(start)].flags & kBVertex) != kBVertex) continue;
        int32_t prev = start, cur = v[size_t(start)].b;
        while (!(v[size_t(cur)].flags & kVisited)) {
            Vertex &c = v[size_t(cur)];
            hpb_pe_move_units(c.x, c.y, 1, 0);
            c.flags |= kVisited;
            const bool b_is_prev = (c.flags & kBVertex) == kBVertex && c.b == prev;
            const bool a_ok = (c.flags & kAVertex) == kAVertex, b_ok = (c.flags & kBVertex) == kBVertex;
            int32_t next;
            if (b_is_prev) {
                if (!a_ok) break;
                next = c.a;
            } else {
                if (!b_ok) break;
                next = c.b;
            }
            prev = cur;
            cur = next;
        }
    }
}

}  // namespace

void hpf_band_clip(int32_t top, int32_t bottom, const HpfPolygon &polygon) {
    Pieces pieces;
    hpb_end_pe();
    hpb_put_string("PUPAPM0");
    hpb_state().absolute_next = true;
    const int32_t *X = polygon.x.data(), *Y = polygon.y.data();
    int first = 0;
    for (int32_t size : polygon.ring_sizes) {
        const int last = first + size - 1;
        int e = band_code(Y[first], top, bottom), start = -1;
        bool inside = false;
        for (int k = first + 1; k <= last && start < 0; ++k) {
            if (e == 3) inside = true;
            const int l = band_code(Y[k], top, bottom);
            if (enters_band(e * 10 + l)) start = k - 1;
            e = l;
        }
        if (start >= 0) {
            clip_ring(top, bottom, X, Y, first, last, start, pieces);
        } else if (inside) {
            send_first_point(X[first], Y[first]);
            for (int k = first + 1; k <= last; ++k) hpb_pe_move_units(X[k], Y[k], 1, 0);
        }
        first = last + 1;
    }
    sort_boundary(pieces.upper, pieces.vertices);
    sort_boundary(pieces.lower, pieces.vertices);
    join_boundary(pieces.upper, pieces.vertices, kAUpper);
    join_boundary(pieces.lower, pieces.vertices, kALower);
    send_cycles(pieces.upper, pieces.vertices);
    send_cycles(pieces.lower, pieces.vertices);
    hpb_end_pe();
    hpb_put_string("PUPM2FP");
    hpb_state().absolute_next = true;
}
