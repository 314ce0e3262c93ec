// Surface items on the GDI path and the words about the surface being
// drawn.
#include "graphics/placed/surface_items.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <cstring>
#include <vector>

#include "graphics/redraw/item_draw.h"
#include "graphics/styles/hatch_patterns.h"
#include "graphics/styles/hatches.h"
#include "graphics/styles/line_styles.h"
#include "graphics/projection/view_projection.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/pen_word.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/edit/hatch_description.h"
#include "model/edit/item_slot3_values.h"

namespace {

// Shared between draw_surface_item and the query functions at the end, which take no item
// argument. The surface pointer is borrowed and set only while an item is being drawn; hatch_value
// keeps the last drawn item's value afterwards.
struct SurfaceDrawState {
    const ItemRecord *surface = nullptr;  // the surface being drawn
    int named_hatch = 0;
    int hatch_value = 0;
};

SurfaceDrawState &state() {
    static SurfaceDrawState s;
    return s;
}

// Element of the outline array: a point (window x, y and the depth) and
// its pen word, 28 bytes as the kernel's point loops keep them.
const int kElementSize = 28;

// Alignment can pad this struct beyond 28 bytes, so it is packed field by field into the kernel
// array element and not copied whole.
struct OutlinePoint {
    double p[3];
    int word;
};

// The pen word an edge is drawn with.
int edge_word(int word, int forced_pen) {
    // Words of 0 or below are moves. They pass through before any pen is applied, otherwise a
    // forced or override pen would make the bridges to the holes visible.
    if (word <= 0) return word;
    if (forced_pen > 0) {
        int pen, dash, thickness, out = 0;
        unpack_pen_word(word, &pen, &dash, &thickness);
        out = pack_pen_word(forced_pen, dash, thickness);
        return out;
    }
    return apply_override_pen(word);
}

// The loops of the outline as one closed ring for filling: the outer loop,
// then each hole entered from the outer loop's last point and left back to
// it along the same line (the two passes cancel in the fill).
std::vector<OutlinePoint> fill_ring(const std::vector<std::vector<OutlinePoint>> &loops) {
    // An outer loop A B C D with a hole P Q R gives A B C D P Q R P D: the hole is closed by
    // repeating P, and D leads back to the outer loop.
    std::vector<OutlinePoint> ring;
    if (loops.empty()) return ring;
    ring = loops[0];
    for (size_t k = 1; k < loops.size() && !ring.empty(); ++k) {
        // Taken by value, since the insert below may reallocate the ring. Each hole ends by
        // pushing this point again, so every further hole also starts from the outer loop's last
        // point.
        const OutlinePoint bridge = ring.back();
        ring.insert(ring.end(), loops[k].begin(), loops[k].end());
        ring.push_back(loops[k].front());
        ring.push_back(bridge);
    }
    return ring;
}

}  // namespace

// Splits the outline into loops of point indices; words[i] belongs to the edge from point i to the
// next, and -1 there ends a run. The loop holding point 0 comes first and starts with it:
// fill_ring takes loop 0 as the outer one, and the hatch axes come from its first edge. Example:
// points 0-3 outer, 4-7 a hole with 7 equal to 4, 8 equal to 3, and -1 at 3 and 7, give {0, 1, 2,
// 8} and {4, 5, 6}.
std::vector<std::vector<size_t>> outline_loops(const std::vector<std::array<double, 3>> &points,
                                               const std::vector<int> &words) {
    const size_t n = points.size();
    std::vector<std::vector<size_t>> loops;
    if (n == 0) return loops;
    size_t start = 0;
    bool moves = false;
    for (size_t i = 0; i < n && !moves; ++i)
        if (words[i] == -1) {
            moves = true;
            // Starting just after a move keeps a loop that wraps past the end of the array in one
            // run. In the example above the start is 4, and the second run is 8 0 1 2 3.
            start = (i + 1) % n;
        }
    auto same = [&](size_t a, size_t b) {
        return std::fabs(points[a][0] - points[b][0]) < 1e-9 && std::fabs(points[a][1] - points[b][1]) < 1e-9 &&
               std::fabs(points[a][2] - points[b][2]) < 1e-9;
    };
    std::vector<size_t> run;
    for (size_t k = 0; k < n; ++k) {
        const size_t i = (start + k) % n;
        run.push_back(i);
        // The second test closes the last run, which is the whole outline when no word is -1.
        if (words[i] == -1 || k + 1 == n) {
            loops.push_back(run);
            run.clear();
        }
    }
    for (std::vector<size_t> &l : loops)
        if (l.size() > 1 && same(l.back(), l.front())) l.pop_back();
    // Runs of fewer than three points (the outline's point between two
    // holes' bridges) hold no area.
    if (loops.size() > 1)
        loops.erase(std::remove_if(loops.begin(), loops.end(),
                                   [](const std::vector<size_t> &l) {
                                       // A short run holding point 0 is kept, because the ordering
                                       // below puts that loop first.
                                       return l.size() < 3 && std::find(l.begin(), l.end(), 0) == l.end();
                                   }),
                    loops.end());
    size_t first = 0;
    for (size_t k = 0; k < loops.size(); ++k) {
        std::vector<size_t> &l = loops[k];
        const auto zero = std::find(l.begin(), l.end(), 0);
        if (zero == l.end()) continue;
        std::rotate(l.begin(), zero, l.end());
        first = k;
    }
    // Moves loop number first to the front and shifts those before it back by one, keeping their
    // order.
    std::rotate(loops.begin(), loops.begin() + long(first), loops.begin() + long(first) + 1);
    return loops;
}

extern "C" {

// Returns 0 when the vertices cannot be read or the fill array cannot be allocated, otherwise 1,
// even if nothing visible was drawn. A forced_pen above 0 replaces the pen number of the pattern
// strokes and outline edges but keeps their dash and thickness.
int draw_surface_item(const ItemRecord *item, int *drawn, int forced_pen) {
    *drawn = 0;
    SurfaceDrawState &s = state();
    s.named_hatch = 0;
    const int fill_word = item_int(item, surface_layout::style);
    // The hatch index sits above the low three bits of the style word: 43 gives 5.
    const int fill_index = fill_word / 8;
    // The loops: pen-up edges (word -1) lead into and out of the holes.
    std::vector<std::array<double, 3>> points;
    std::vector<int> words;
    if (!item_vertices_and_words(item, kFirstPolygon, kFirstWords, &points, &words)) return 0;
    std::vector<std::vector<OutlinePoint>> loops;
    for (const std::vector<size_t> &l : outline_loops(points, words)) {
        loops.emplace_back();
        for (size_t i : l) {
            OutlinePoint o;
            std::memcpy(o.p, points[i].data(), sizeof o.p);
            o.word = words[i];
            loops.back().push_back(o);
        }
    }
    // loops[0] is read below without a further test, so an empty outline gets one empty loop.
    if (loops.empty()) loops.emplace_back();
    s.surface = item;
    const int move = 0;
    int first = 0, second = 0, third = 0;
    item_slot3_values(item, &first, &second, &third);
    s.hatch_value = third;

    // A named pattern takes the place of the hatch index's lines.
    std::vector<std::array<std::array<double, 3>, 2>> pattern_strokes;
    int pattern_word = 0;
    std::string description;
    if (style_state().hatching && format_hatch_description(item, &description)) {
        std::vector<std::vector<std::array<double, 3>>> world_loops;
        for (const auto &loop : loops) {
            world_loops.emplace_back();
            for (const OutlinePoint &o : loop) world_loops.back().push_back({o.p[0], o.p[1], o.p[2]});
        }
        double normal[3];
        item_point(item, surface_layout::normal, normal);
        s.named_hatch = hatch_named_in_plane(world_loops, normal, description.c_str(),
                                             [&](const double a[3], const double b[3], int word) {
                                                 pattern_strokes.push_back({{{a[0], a[1], a[2]}, {b[0], b[1], b[2]}}});
                                                 // The strokes are collected first and drawn later
                                                 // with a single word, that of the last stroke; it
                                                 // stays 0 when there are none, and the stroke
                                                 // drawing is then skipped.
                                                 pattern_word = word;
                                             });
    }
    // The fill first, the outline over it.
    const int hatch = style_state().hatching && !s.named_hatch ? fill_index : 0;
    if (hatch > 0 || first > 0 || second > 0) {
        std::vector<OutlinePoint> ring = fill_ring(loops);
        const int count = int(ring.size());
        int handle = 0, status = 0;
        kernel_array_alloc(kElementSize, count, &handle, &status);
        if (status != 0) {
            s.surface = nullptr;
            return 0;
        }
        for (int i = 0; i < count; ++i) {
            double v[3], e[7] = {};
            world_to_view(ring[size_t(i)].p, v);
            view_xy(v, &e[0], &e[1]);
            unsigned char bytes[kElementSize] = {};
            std::memcpy(bytes, e, 24);
            std::memcpy(bytes + 24, &ring[size_t(i)].word, 4);
            // Kernel array elements count from 1, so ring point 0 goes into element 1.
            const int at = i + 1;
            kernel_array_store(handle, at, 1, bytes);
        }
        double normal[3], u[3], v[3];
        item_point(item, surface_layout::normal, normal);
        hatch_plane_axes(normal, u, v);
        // The first edge needs two points; with fewer, u and v stay as derived from the normal
        // alone.
        if (loops[0].size() >= 2) hatch_axes_from_first_edge(hatch, normal, loops[0][0].p, loops[0][1].p, u, v);
        const int spec[3] = {hatch, first, 0};
        draw_hatch_pattern(count, handle, spec, 1.0, 1, u, v);
        kernel_array_free(handle);
        *drawn = 1;
    }
    if (pattern_word > 0) {
        const int word = edge_word(pattern_word, forced_pen);
        for (const auto &stroke : pattern_strokes) {
            world_move_draw(stroke[0].data(), move, drawn);
            world_move_draw(stroke[1].data(), word, drawn);
        }
    }
    s.named_hatch = 0;
    for (const auto &loop : loops) {
        if (loop.size() < 2) continue;
        world_move_draw(loop[0].p, move, drawn);
        // Runs up to and including loop.size() so that the modulo closes the loop: with four
        // points, i = 4 draws from point 3 to point 0. The word comes from the edge's start point,
        // i - 1.
        for (size_t i = 1; i <= loop.size(); ++i) {
            const int word = edge_word(loop[i - 1].word, forced_pen);
            world_move_draw(loop[i % loop.size()].p, word > 0 ? word : move, drawn);
        }
    }
    // Nothing may read the item through this word once it is drawn (it can
    // be freed right after).
    s.surface = nullptr;
    return 1;
}

// Finds the vertex with the smallest y, and among those level within 1e-7 the one with the smaller
// x: (5, 0), (2, 0), (3, 1) gives (2, 0). With no vertices it returns 0 and leaves point
// untouched.
int lowest_outline_point(const ItemRecord *item, double point[3]) {
    const int n = item_vertex_count(item);
    bool found = false;
    for (int i = 0; i < n; ++i) {
        double p[3];
        if (!item_vertex(item, kFirstPolygon, i, p)) return 0;
        if (!found || p[1] < point[1] - 1e-7 || (std::fabs(p[1] - point[1]) < 1e-7 && p[0] < point[0])) {
            std::memcpy(point, p, sizeof p);
            found = true;
        }
    }
    return found ? 1 : 0;
}

// Gives the box of the surface being drawn, in the item's stored coordinates. It answers 0 when no
// draw is in progress, so it is meant for code called from within draw_surface_item.
int current_surface_bbox(double min[3], double max[3]) {
    const ItemRecord *item = state().surface;
    if (!item) return 0;
    const int n = item_vertex_count(item);
    for (int i = 0; i < n; ++i) {
        double p[3];
        if (!item_vertex(item, kFirstPolygon, i, p)) return 0;
        for (int k = 0; k < 3; ++k) {
            // Vertex 0 seeds both corners, so the caller need not initialise min and max.
            if (i == 0 || p[k] < min[k]) min[k] = p[k];
            if (i == 0 || p[k] > max[k]) max[k] = p[k];
        }
    }
    return n > 0 ? 1 : 0;
}

int is_hatch_pattern_active(void) { return state().named_hatch; }
int get_surface_hatch_value(void) { return state().hatch_value; }

}  // extern "C"
