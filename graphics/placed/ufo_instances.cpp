// Solid instance drawing (graphics/placed/ufo_instances.h): the placement
// of the item, the solid read from its file when needed, and the loops of
// the explore walk drawn as edges or faces.
#include "graphics/placed/ufo_instances.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/display_hooks.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/opengl/grove.h"
#include "graphics/opengl/item_objects.h"
#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/opengl/ogl_primitives.h"
#include "graphics/opengl/ogl_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/styles/hatches.h"
#include "graphics/styles/line_styles.h"
#include "graphics/solid_drawing/modeller_hooks.h"
#include "graphics/solid_drawing/solid_explore.h"
#include "graphics/projection/view_projection.h"
#include "kernel/containers/arrays.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/edit/item_slot3_values.h"

namespace {

const int kLastFileNumber = 100;
const int kMaxLoops = 100000;

}  // namespace

int32_t instance_live_solid(ItemRecord *item) {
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

namespace {

int instance_pen_word(const ItemRecord *item, int forced_pen) {
    int word = item_int(item, placement_layout::pen);
    if (forced_pen > 0) {
        int pen, dash, thickness;
        unpack_pen_word(word, &pen, &dash, &thickness);
        word = 0;
        word = pack_pen_word(forced_pen, dash, thickness);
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
            world_move_draw(loop.points[i].data(), move, drawn);
            world_move_draw(loop.points[(i + 1) % n].data(), pen_word, drawn);
        }
    }, &view);
    return ok ? 1 : 0;
}

// A section cut of the instance at one of the view's depth limits: the
// solid being drawn (the instance's own, or a temporary placed copy that
// earlier cuts left) and its placement.
struct CutSolid {
    int32_t id = 0;
    SolidPlacement at;
    bool temporary = false;
};

const int32_t kSplitCode = 3;
const int kMaxFacePoints = 4096;
const int kFaceElement = 28;  // three doubles and a visibility word

void kill_temporary(const CutSolid &s) {
    if (!s.temporary) return;
    solid_modeller_hooks().ufo_kill(s.id);
}

bool cuts_ready() {
    const SolidModellerHooks &h = solid_modeller_hooks();
    if (h.ufo_place_copy && h.ufo_operate && h.ufo_kill) return true;
    display_service_missing("section cuts of solids");
    return false;
}

enum CutResult { kCutDone, kCutEmpty, kCutFailed };

// Cuts the solid by the plane through the view point (0, depth, 0) whose
// normal is the view's depth axis, turned round with keep_nearer. The cut
// always works on a copy with the placement built in: the split uses up
// its operand, and the instance's solid belongs to the model. Done: *s is
// the kept part (a temporary solid, whole when the plane misses it).
// Empty: nothing lies on the kept side. Failed: the copy or the split
// reported an error after its message; a temporary *s is gone then.
CutResult cut_at_depth(CutSolid *s, double depth, bool keep_nearer, bool section) {
    SolidModellerHooks &h = solid_modeller_hooks();
    int32_t copy = s->id, err = 0;
    if (!s->temporary) {
        h.ufo_place_copy(s->id, s->at.translate, s->at.translation, s->at.scale, s->at.scales, s->at.rotate,
                         s->at.axes, &copy, &err);
        if (err != 0 || copy == 0) return kCutFailed;
    }
    const double on_axis[3] = {0, depth, 0}, axis_end[3] = {0, depth + 1.0, 0};
    double point[3], beyond[3], normal[3];
    view_to_world(on_axis, point);
    view_to_world(axis_end, beyond);
    for (int i = 0; i < 3; ++i) normal[i] = keep_nearer ? point[i] - beyond[i] : beyond[i] - point[i];
    int32_t kept = 0, uncut = 0, in_plane = 0;
    h.ufo_operate(kSplitCode, copy, 0, 1, section ? 1 : 0, normal, point, &kept, &uncut, &in_plane, &err);
    h.ufo_kill(copy);
    s->temporary = kept != 0;
    s->id = kept;
    s->at = SolidPlacement();
    if (err != 0) {
        kill_temporary(*s);
        return kCutFailed;
    }
    return kept ? kCutDone : kCutEmpty;
}

// The faces of a solid cut at the near limit: ordinary faces outlined in
// the pen (the silhouette test of the view decides the edges between
// facets of a curved face), faces the cut made filled with the section
// hatch (none with hatch 0). False when the walk fails.
bool draw_section_faces(const CutSolid &s, int pen_word, int hatch, int *drawn) {
    SolidModellerHooks &h = solid_modeller_hooks();
    const SolidViewTest view = current_view_test();
    const int32_t mode = 2, face = 0;
    // Switches: perspective, no culling, visibility words, silhouettes,
    // section faces marked, holes bridged into their face.
    const int32_t switches[8] = {view.perspective, 0, 1, view.silhouettes, 1, 1, 0, 0};
    int32_t count = 0, err = 0;
    h.ex_init_ufo(s.id, mode, switches, face, s.at.translate, s.at.translation, s.at.scale, s.at.scales, s.at.rotate,
                  s.at.axes, view.view_axes, view.eye, &count, &err);
    if (err != 0) return false;
    int handle = 0, status = 0;
    const int room = kMaxFacePoints;
    kernel_array_alloc(kFaceElement, room, &handle, &status);
    if (status != 0) return false;
    const int move = 0;
    const int32_t visible = 1, limit = kMaxFacePoints;
    int32_t follows = 1;
    bool ok = true;
    for (int k = 0; follows != 0 && k < kMaxLoops; ++k) {
        int32_t points = 0, bridges = 0, marked = 0, hole = 0;
        double normal[3];
        h.ex_next_face_of_ufo(handle, visible, limit, &points, &bridges, normal, &marked, &hole, &follows, &err);
        if (err != 0) {
            ok = false;
            break;
        }
        if (points <= 2) continue;
        std::vector<double> v(3 * size_t(points));
        std::vector<int32_t> words(static_cast<size_t>(points));
        for (int i = 0; i < points; ++i) {
            unsigned char bytes[kFaceElement];
            const int at = i + 1;
            kernel_array_fetch(handle, at, 1, bytes);
            double p[3];
            std::memcpy(p, bytes, sizeof p);
            std::memcpy(&words[size_t(i)], bytes + 24, 4);
            world_to_view(p, &v[3 * size_t(i)]);
        }
        if (marked) {
            if (hatch > 0 && hatch_fill_polygon(v.data(), points, hatch)) *drawn = 1;
            continue;
        }
        for (int i = 0; i < points; ++i) {
            if (words[size_t(i)] <= 0) continue;
            view_move_draw_unclipped(&v[3 * size_t(i)], move, drawn);
            view_move_draw_unclipped(&v[3 * size_t((i + 1) % points)], pen_word, drawn);
        }
    }
    kernel_array_free(handle);
    return ok;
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

// The item's own object: filled faces, or every edge in render mode 1.
int draw_opengl_object(const ItemRecord *item, int32_t id, const SolidPlacement &at, int pen_word, int *drawn) {
    *drawn = 1;
    const int mode = OGL_getRenderMode();
    int pen, dash, thickness;
    unpack_pen_word(pen_word, &pen, &dash, &thickness);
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

// Draws the edges one of the whole-solid walks gives, started on the solid
// with the placement (and, with a view, its silhouette and culling tests),
// as vectors in the pen into the open object. A walk that gives no edge
// (a solid without curved faces, an outline culled away) draws nothing.
template <class Next>
void draw_walked_edges(int32_t id, const SolidPlacement &at, const SolidViewTest *view, Next next, int pen,
                       int thickness) {
    const SolidViewTest none;
    const SolidViewTest &v = view ? *view : none;
    const int32_t mode = view ? 2 : 0, face = 0, marked_only = 0;
    const int32_t switches[8] = {v.perspective, view ? 1 : 0, 0, v.silhouettes, 0, 0, 0, 0};
    int32_t count = 0, err = 0;
    solid_modeller_hooks().ex_init_ufo(id, mode, switches, face, at.translate, at.translation, at.scale, at.scales,
                                       at.rotate, at.axes, v.view_axes, v.eye, &count, &err);
    int32_t more = err == 0 ? 1 : 0;
    for (int k = 0; more && k < kMaxLoops; ++k) {
        int32_t edge = 0, v1 = 0, v2 = 0, visible = 0;
        double segment[2][3];
        next(marked_only, &edge, &v1, &v2, segment[0], segment[1], &visible, &more, &err);
        if (err != 0) break;
        if (visible && pen > 0) OGL_drawVector(segment, 2, pen, thickness);
    }
}

// Silhouettes in OpenGL windows (shaded render modes with OPENGL_SILH on):
// in the line pass (render mode 1) the item's lists of that mode give way
// to a silhouette object with the solid's hard edges; in that pass and in
// the shaded pass (mode 3) a second silhouette object holds the outline
// edges of its curved faces for the current view, made anew at every
// rebuild.
int draw_opengl(const ItemRecord *item, int32_t id, const SolidPlacement &at, int pen_word, int *drawn) {
    const int mode = OGL_getRenderMode();
    if (!silhouettes_active() || (mode != 1 && mode != 3)) {
        drop_stale_silhouette_objects(item->id);
        return draw_opengl_object(item, id, at, pen_word, drawn);
    }
    const SolidModellerHooks &h = solid_modeller_hooks();
    if (!h.ex_next_edge_of_ufo || !h.ex_next_smooth_edge_of_ufo) {
        display_service_missing("the edge walks of the solid modeller");
        return 0;
    }
    int pen, dash, thickness;
    unpack_pen_word(pen_word, &pen, &dash, &thickness);
    if (mode == 1) {
        for (int guard = 0; guard < 1000 && grove_has_object(item->id, 1); ++guard)
            OGL_destroyObjectInMode(item->id, 1);
        if (begin_silhouette_object(item->id, kSilhouetteLayer, 0) == -1) {
            draw_walked_edges(id, at, nullptr, h.ex_next_edge_of_ufo, pen, thickness);
            end_silhouette_object();
        }
    } else if (!draw_opengl_object(item, id, at, pen_word, drawn)) {
        return 0;
    }
    const SolidViewTest view = current_view_test();
    if (begin_silhouette_object(item->id, kSilhouetteLayer, 1) == -1) {
        draw_walked_edges(id, at, &view, h.ex_next_smooth_edge_of_ufo, pen, thickness);
        end_silhouette_object();
    }
    *drawn = 1;
    return 1;
}

// The GDI path: cut at the far and then the near limit where the
// instance's box crosses them, the near cut's faces with the section
// hatch, or the edges of what is left. A cut that fails draws the
// instance uncut.
int draw_gdi(const ItemRecord *item, int32_t id, const SolidPlacement &at, int pen_word, int clip, int *drawn) {
    double near = 0.0, far = 0.0;
    if (!view_depth_range(&near, &far) || (clip & 3) == 0) return draw_edges_gdi(id, at, pen_word, drawn);
    if (!cuts_ready()) return 0;
    const CutSolid whole{id, at, false};
    CutSolid s = whole;
    if (clip & 2) {
        const CutResult r = cut_at_depth(&s, far, true, false);
        if (r == kCutEmpty) return 1;
        if (r == kCutFailed) s = whole;
    }
    if (clip & 1) {
        const int section_word = item_int(item, placement_layout::flags3);
        const int hatch = style_state().hatching ? section_word / 8 : 0;
        const CutResult r = cut_at_depth(&s, near, false, hatch > 0);
        if (r == kCutEmpty) return 1;
        if (r == kCutFailed) {
            s = whole;
        } else if (hatch > 0) {
            const bool ok = draw_section_faces(s, pen_word, (section_word & 1) ? 0 : hatch, drawn);
            kill_temporary(s);
            return ok ? 1 : 0;
        }
    }
    const int done = draw_edges_gdi(s.id, s.at, pen_word, drawn);
    kill_temporary(s);
    return done;
}

}  // namespace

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


extern "C" int draw_ufo_instance(ItemRecord *item, int clip, int *drawn, int forced_pen) {
    if (!item || !item->data) return 1;
    if (!solid_explore_ready()) return 0;
    const int32_t id = instance_live_solid(item);
    if (id == 0) return 0;
    const SolidPlacement at = instance_placement(item);
    const int pen_word = instance_pen_word(item, forced_pen);
    if (is_opengl_drawing()) return draw_opengl(item, id, at, pen_word, drawn);
    return draw_gdi(item, id, at, pen_word, clip, drawn);
}
