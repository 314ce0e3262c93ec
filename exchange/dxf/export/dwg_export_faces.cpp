// Export of surfaces, solids, irregular solids, pipes, bends and solid
// instances as 3D faces. A polygon of up to four corners is one face;
// larger ones are cut into triangles, whose edges along the outline keep
// the outline's visibility while the diagonals inside it are hidden.
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "exchange/dxf/export/dwg_entity_writers.h"
#include "exchange/dxf/export/dwg_export_items.h"
#include "exchange/dxf/export/dwg_export_state.h"
#include "graphics/placed/ufo_instances.h"
#include "graphics/solid_drawing/modeller_hooks.h"
#include "graphics/solid_drawing/pipe_solids.h"
#include "graphics/solid_drawing/solid_explore.h"
#include "graphics/solid_drawing/solid_faces.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "kernel/state/pen_word.h"
#include "model/store/item_access.h"

using kit::Point3;
using P = std::array<double, 3>;

namespace {

constexpr int kMaxVertices = 4096;

Point3 point_of(const P &p) { return Point3{p[0], p[1], p[2]}; }

int pen_of(int word) {
    if (word <= 0) return word < 0 ? -1 : 0;
    int pen = 0, dash = 0, thickness = 0;
    unpack_pen_word(word, &pen, &dash, &thickness);
    return pen;
}

void warn(const char *format, int n) {
    if (!messages_are_suppressed()) vel_printf(format, n);
}

// The faces of one planar polygon (points with the pen word of the edge
// that leaves each); edge_pens decides visibility. False when nothing could
// be written.
bool polygon_faces(const std::vector<P> &points, const std::vector<int> &words) {
    const int n = static_cast<int>(points.size());
    if (n > kMaxVertices) {
        warn(" \n **** Too many vertices in the Velko item **** \n", n);
        return false;
    }
    if (n < 3) return false;
    if (n <= 4) {
        Point3 corners[4];
        int visible[4] = {1, 1, 1, 1};
        for (int i = 0; i < 4; ++i) corners[i] = point_of(points[i < n ? i : 0]);
        for (int i = 0; i < n; ++i) visible[i] = pen_of(words[i]) > 0 ? 1 : 0;
        dwg_write_face(corners, visible);
        return true;
    }
    std::vector<std::array<int, 3>> triangles;
    if (!triangulate_outline(points, words, &triangles) || triangles.empty()) return false;
    // An edge between neighbours of the outline is the outline's own edge;
    // any other edge of a triangle runs inside it.
    auto outline_edge = [&](int a, int b) {
        if ((a + 1) % n == b) return pen_of(words[a]) > 0;
        if ((b + 1) % n == a) return pen_of(words[b]) > 0;
        return false;
    };
    for (const auto &t : triangles) {
        const Point3 corners[4] = {point_of(points[t[0]]), point_of(points[t[1]]), point_of(points[t[2]]),
                                   point_of(points[t[0]])};
        const int visible[4] = {outline_edge(t[0], t[1]), outline_edge(t[1], t[2]), outline_edge(t[2], t[0]), 0};
        dwg_write_face(corners, visible);
    }
    return true;
}

bool read_polygon(const ItemRecord *item, VertexArray array, WordArray word_array, int n, std::vector<P> *points,
                  std::vector<int> *words) {
    points->assign(static_cast<size_t>(n), P{0, 0, 0});
    words->assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        int32_t w = 0;
        if (!item_vertex(item, array, i, (*points)[i].data()) || !item_vertex_word(item, word_array, i, &w))
            return false;
        (*words)[i] = w;
        dwg_export_extents_add((*points)[i].data());
    }
    return true;
}

// Colour and linetype of a polygon: the pen word of its second vertex.
void polygon_pen(const std::vector<int> &words) {
    const int word = words.size() > 1 ? words[1] : 0;
    dwg_export_pen(word > 0 ? word : 0);
}

int export_surface(const ItemRecord *item) {
    const int n = item_vertex_count(item);
    if (n <= 2) {
        warn(" \n **** A Face with only [%d] vertices has been ignored **** \n", n);
        return 0;
    }
    std::vector<P> points;
    std::vector<int> words;
    if (!read_polygon(item, kFirstPolygon, kFirstWords, n, &points, &words)) return 0;
    bool any = false;
    for (int w : words) any = any || pen_of(w) > 0;
    // Every edge hidden: only a fill is there to see.
    if (!any) return dwg_export_surface_hatch(item);
    polygon_pen(words);
    const bool faces = polygon_faces(points, words);
    const bool hatched = dwg_export_surface_hatch(item) != 0;
    return faces || hatched ? 1 : 0;
}

// Bottom and top polygons joined by side faces of four visible edges.
int export_prism(const std::vector<P> &bottom, const std::vector<P> &top, const std::vector<int> &words) {
    polygon_pen(words);
    polygon_faces(bottom, words);
    polygon_faces(top, words);
    const size_t n = bottom.size();
    const int visible[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const double dx = bottom[j][0] - bottom[i][0], dy = bottom[j][1] - bottom[i][1], dz = bottom[j][2] - bottom[i][2];
        if (std::sqrt(dx * dx + dy * dy + dz * dz) < 1e-7) continue;  // no side over a point
        const Point3 corners[4] = {point_of(bottom[i]), point_of(bottom[j]), point_of(top[j]), point_of(top[i])};
        dwg_write_face(corners, visible);
    }
    return 1;
}

int export_solid(const ItemRecord *item) {
    const int n = item_vertex_count(item);
    if (n <= 2) {
        warn(" \n **** A Solid with only [%d] vertices has been ignored **** \n", n);
        return 0;
    }
    std::vector<P> bottom, top;
    std::vector<int> words;
    if (!read_polygon(item, kFirstPolygon, kFirstWords, n, &bottom, &words)) return 0;
    double direction[3];
    item_point(item, solid_layout::direction, direction);
    const double depth = item_real(item, solid_layout::depth);
    top = bottom;
    for (P &p : top) {
        for (int k = 0; k < 3; ++k) p[k] += depth * direction[k];
        dwg_export_extents_add(p.data());
    }
    return export_prism(bottom, top, words);
}

int export_irregular(const ItemRecord *item) {
    const int n = item_vertex_count(item);
    if (n <= 2) {
        warn(" \n **** An Irregular Solid with only [%d] vertices has been ignored **** \n", n);
        return 0;
    }
    std::vector<P> bottom, top;
    std::vector<int> words, top_words;
    if (!read_polygon(item, kFirstPolygon, kFirstWords, n, &bottom, &words)) return 0;
    if (!read_polygon(item, kSecondPolygon, kSecondWords, n, &top, &top_words)) return 0;
    return export_prism(bottom, top, words);
}

// The faces of a modeller solid, loop by loop: a face's holes are bridged
// into its outline (pen -1 on the moves into and out of the hole).
void solid_faces(int32_t id, const SolidPlacement &at) {
    int32_t err = 0;
    solid_explore_start(id, at, &err);
    if (err != 0) return;
    std::vector<P> points;
    std::vector<int> words;
    auto flush = [&]() {
        if (points.size() >= 3) polygon_faces(points, words);
        points.clear();
        words.clear();
    };
    int32_t follows = 1;
    for (int loops = 0; follows && loops < 1000000; ++loops) {
        const SolidLoop loop = solid_explore_next_loop(&follows, &err);
        if (err != 0) break;
        if (!loop.hole) {
            flush();
            if (loop.points.size() >= 256) break;  // a face beyond the limit ends the body
            for (size_t i = 0; i < loop.points.size(); ++i) {
                points.push_back(loop.points[i]);
                words.push_back(1);
            }
            continue;
        }
        if (points.empty() || loop.points.empty()) continue;
        if (points.size() + loop.points.size() + 2 >= 256) break;
        // Outline's last vertex -> hole (the move marked) -> around the hole
        // -> its first vertex again -> back to the outline's last vertex.
        const P back = points.back();
        words.back() = -1;
        for (size_t i = 0; i < loop.points.size(); ++i) {
            points.push_back(loop.points[i]);
            words.push_back(1);
        }
        points.push_back(loop.points.front());
        words.push_back(-1);
        points.push_back(back);
        words.push_back(1);
    }
    flush();
}

// The solid's number in a plain copy of the item: the display solid's
// builder keeps it in the item, and the model must stay as it was.
int32_t pipe_solid(const ItemRecord *item, int code) {
    std::vector<unsigned char> block(item->data, item->data + item->size);
    ItemRecord copy = *item;
    copy.data = block.data();
    copy.next = copy.prev = nullptr;
    if (!build_pipe_solid(&copy, 0, 0, 0, 1, 0)) return 0;
    const size_t at = (code == kBend ? bend_layout::pen : pipe_layout::pen) + 4;
    return block_get_int(block.data(), at);
}

void kill_solid(int32_t id) {
    SolidModellerHooks &h = solid_modeller_hooks();
    if (h.ufo_kill && id > 0) h.ufo_kill(id);
}

int export_pipe(const ItemRecord *item, int code) {
    double a[3], b[3];
    if (code != kBend) {
        item_point(item, pipe_layout::start, a);
        item_point(item, pipe_layout::end, b);
        const double d = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                                   (a[2] - b[2]) * (a[2] - b[2]));
        if (code == 4 && d < 1e-7) return 0;
        dwg_export_extents_add(a);
        dwg_export_extents_add(b);
    } else {
        item_point(item, bend_layout::points, a);
        item_point(item, bend_layout::points + 48, b);
        dwg_export_extents_add(a);
        dwg_export_extents_add(b);
    }
    if (!pipe_solid_available(code) || !solid_explore_ready()) return 0;
    const int32_t id = pipe_solid(item, code);
    if (id <= 0) return 0;
    dwg_export_pen(item_int(item, code == kBend ? bend_layout::pen : pipe_layout::pen));
    solid_faces(id, SolidPlacement());
    kill_solid(id);
    return 1;
}

int export_instance(const ItemRecord *item) {
    if (!solid_explore_ready()) return 0;
    const int32_t number = item_int(item, placement_layout::flags2) / 2;
    int32_t id = number;
    bool temporary = false;
    if (number <= 100) {
        // Read from its file into a solid of our own, deleted afterwards.
        SolidModellerHooks &h = solid_modeller_hooks();
        int length = 0;
        const char *name = item_file_name(item, &length);
        int32_t err = 0;
        id = 0;
        if (h.coread && name && length > 0) h.coread(std::string(name, static_cast<size_t>(length)).c_str(), &id, &err);
        if (err != 0 || id <= 0) {
            vel_printf("\n ERROR creating a temporary instance for the Ufo.\n");
            return 0;
        }
        temporary = true;
    }
    double corner[3];
    item_point(item, placement_layout::box_first, corner);
    dwg_export_extents_add(corner);
    item_point(item, placement_layout::box_second, corner);
    dwg_export_extents_add(corner);
    dwg_export_pen(item_int(item, placement_layout::pen));
    solid_faces(id, instance_placement(item));
    if (temporary) kill_solid(id);
    return 1;
}

}  // namespace

int dwg_export_faces() {
    const ItemRecord *item = dwg_export_conversion_state().item;
    if (!item) return 0;
    switch (std::abs(item->type)) {
        case kSurface: return export_surface(item);
        case kSolid: return export_solid(item);
        case kIrregular: return export_irregular(item);
        default: return 0;
    }
}

int dwg_export_body() {
    const ItemRecord *item = dwg_export_conversion_state().item;
    if (!item) return 0;
    const int code = std::abs(item->type);
    if (code >= 4 && code <= kBend) return export_pipe(item, code);
    if (code == kInstance) return export_instance(item);
    return 0;
}
