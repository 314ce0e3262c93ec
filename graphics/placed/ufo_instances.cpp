// Solid instance drawing (graphics/placed/ufo_instances.h): the placement
// of the item, the solid read from its file when needed, and the loops of
// the explore walk drawn as edges or faces.
#include "graphics/placed/ufo_instances.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/display_hooks.h"
#include "graphics/item_draw.h"
#include "graphics/opengl/grove.h"
#include "graphics/opengl/item_objects.h"
#include "graphics/opengl/ogl_primitives.h"
#include "graphics/opengl/ogl_state.h"
#include "graphics/pen_state.h"
#include "graphics/solids/modeller_hooks.h"
#include "graphics/solids/solid_explore.h"
#include "graphics/view_projection.h"
#include "kernel/output.h"
#include "kernel/pen_word.h"
#include "model/item_access.h"
#include "model/item_layout.h"
#include "model/item_slot3_values.h"

namespace {

const int kLastFileNumber = 100;
const int kMaxLoops = 100000;

SolidPlacement instance_placement(const ItemRecord *item) {
    SolidPlacement at;
    item_point(item, placement_layout::origin, at.translation);
    at.translate = at.translation[0] != 0.0 || at.translation[1] != 0.0 || at.translation[2] != 0.0;
    at.scale = item_int(item, placement_layout::flags1) & 1;
    if (at.scale) item_point(item, placement_layout::scale, at.scales);
    at.rotate = item_int(item, placement_layout::flags2) & 1;
    if (at.rotate)
        for (int r = 0; r < 3; ++r) item_point(item, placement_layout::axes + 24 * size_t(r), at.axes + 3 * r);
    return at;
}

// The live solid of the instance: a number of 100 or less names the solid
// of the item's file, which is read and whose number is kept (number x 2
// plus the axes bit). 0 when it cannot be read.
int32_t live_solid(ItemRecord *item) {
    const int32_t word = item_int(item, placement_layout::flags2);
    const int32_t number = word / 2;
    if (number > kLastFileNumber) return number;
    SolidModellerHooks &h = solid_modeller_hooks();
    if (!h.coread) {
        display_service_missing("solid-object files");
        return 0;
    }
    const int length = item_int(item, placement_layout::name_length);
    const int32_t offset = item_int(item, placement_layout::name);
    if (length <= 0 || offset <= 0) return 0;
    const std::string name(reinterpret_cast<const char *>(item->data) + offset, size_t(length));
    int32_t id = 0, err = 0;
    h.coread(name.c_str(), &id, &err);
    if (err != 0 || id == 0) return 0;
    item_set_int(item, placement_layout::flags2, id * 2 + (word & 1));
    return id;
}

int instance_pen_word(const ItemRecord *item, int forced_pen) {
    int word = item_int(item, placement_layout::pen);
    if (forced_pen > 0) {
        int pen, dash, thickness;
        splpen(&word, &pen, &dash, &thickness);
        word = 0;
        forpen(&word, &forced_pen, &dash, &thickness);
        return word;
    }
    return apply_override_pen(word);
}

// Every loop of the walk; false when the walk failed.
template <class Visit>
bool walk_loops(int32_t id, const SolidPlacement &at, Visit visit, const SolidViewTest *view = nullptr) {
    int32_t err = 0;
    solid_explore_start(id, at, &err, view);
    if (err != 0) return false;
    int32_t follows = 1;
    for (int k = 0; follows && k < kMaxLoops; ++k) {
        const SolidLoop loop = solid_explore_next_loop(&follows, &err);
        if (err != 0) return false;
        visit(loop);
    }
    return true;
}

// GDI: each visible edge of each loop through the view. The drawing is
// made anew at every redraw, so the walk tests the smooth edges against
// the current view: a curved face shows its outline, not its facets.
int draw_edges_gdi(int32_t id, const SolidPlacement &at, int pen_word, int *drawn) {
    const int move = 0;
    const SolidViewTest view = current_view_test();
    const bool ok = walk_loops(id, at, [&](const SolidLoop &loop) {
        const size_t n = loop.points.size();
        if (n < 2) return;
        for (size_t i = 0; i < n; ++i) {
            if (!loop.visible[i]) continue;
            world_move_draw(loop.points[i].data(), &move, drawn);
            world_move_draw(loop.points[(i + 1) % n].data(), &pen_word, drawn);
        }
    }, &view);
    return ok ? 1 : 0;
}

// One face (an outer loop and its holes) into the open polygon object.
void draw_face(const std::vector<SolidLoop> &face, int pen, int fill, int material) {
    if (face.empty()) return;
    const double *n = face[0].normal;
    if (face.size() == 1 && face[0].points.size() < 5) {
        const std::vector<std::array<double, 3>> normals(face[0].points.size(), {n[0], n[1], n[2]});
        OGL_drawPolygon(reinterpret_cast<const double(*)[3]>(face[0].points.data()), int(face[0].points.size()),
                        reinterpret_cast<const double(*)[3]>(normals.data()), pen, fill, material);
        return;
    }
    OGL_beginTessellation();
    for (const SolidLoop &loop : face) {
        const std::vector<std::array<double, 3>> normals(loop.points.size(), {n[0], n[1], n[2]});
        OGL_tessContour(reinterpret_cast<const double(*)[3]>(loop.points.data()), int(loop.points.size()),
                        reinterpret_cast<const double(*)[3]>(normals.data()), pen, fill, material);
    }
    OGL_endTessellation();
}

int draw_opengl(const ItemRecord *item, int32_t id, const SolidPlacement &at, int pen_word, int *drawn) {
    *drawn = 1;
    const int mode = ogl_state().render_mode;
    int pen, dash, thickness;
    splpen(&pen_word, &pen, &dash, &thickness);
    if (mode == 3) pen = 0;
    int first = 0, second = 0, third = 0;
    item_slot3_values(item, &first, &second, &third);
    if (mode == 1) first = third = 0;
    // The walk is read before the object opens so that a failed start
    // leaves no empty list behind.
    std::vector<SolidLoop> loops;
    if (!walk_loops(id, at, [&](const SolidLoop &loop) { loops.push_back(loop); })) {
        vel_printf("\nError in exinit\n");
        return 1;
    }
    // Wireframe edges go into a line object: a polygon object holds its
    // triangle block open for the whole list.
    const int polygon = mode == 1 ? 0 : 2;
    const int opened = mode == 1 ? begin_item_object(item->id, 0, 0, -1, -1, -1, 0, item->layer + 1)
                                 : begin_item_object(item->id, 0, 0, pen, first, third, polygon, item->layer + 1);
    if (opened == 1) return 1;
    if (opened == 0) return grove_has_object(item->id, mode) ? 1 : 0;
    if (mode == 1) {
        for (const SolidLoop &loop : loops)
            for (size_t i = 0; i < loop.points.size() && pen > 0; ++i) {
                if (!loop.visible[i]) continue;
                const auto &a = loop.points[i], &b = loop.points[(i + 1) % loop.points.size()];
                const double segment[2][3] = {{a[0], a[1], a[2]}, {b[0], b[1], b[2]}};
                OGL_drawVector(segment, 2, pen, thickness);
            }
    } else {
        std::vector<SolidLoop> face;
        for (const SolidLoop &loop : loops) {
            if (!loop.hole && !face.empty()) {
                draw_face(face, pen, first, third);
                face.clear();
            }
            if (loop.points.size() >= 3) face.push_back(loop);
        }
        draw_face(face, pen, first, third);
    }
    OGL_endObject(polygon);
    return 1;
}

}  // namespace

extern "C" int draw_ufo_instance(ItemRecord *item, int *drawn, int forced_pen) {
    if (!item || !item->data) return 1;
    if (!solid_explore_ready()) return 0;
    const int32_t id = live_solid(item);
    if (id == 0) return 0;
    const SolidPlacement at = instance_placement(item);
    const int pen_word = instance_pen_word(item, forced_pen);
    if (is_opengl_drawing()) return draw_opengl(item, id, at, pen_word, drawn);
    return draw_edges_gdi(id, at, pen_word, drawn);
}
