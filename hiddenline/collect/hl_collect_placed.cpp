// The collectors of arcs, shape-layer curves and bodies, and submodels;
// see hl_collect_curved.h.
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "graphics/placed/item_placement.h"
#include "graphics/projection/view_projection.h"
#include "graphics/styles/line_styles.h"
#include "hiddenline/collect/hl_collect_curved.h"
#include "hiddenline/collect/hl_collect_faces.h"
#include "hiddenline/collect/hl_explored_faces.h"
#include "hiddenline/collect/hl_collect_item.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/collect/hl_depth_sort.h"
#include "hiddenline/collect/hl_face_build.h"
#include "hiddenline/collect/hl_polylines.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_stage_hooks.h"
#include "hiddenline/tess/tess_items.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "model/edit/item_edit.h"
#include "model/edit/item_slot3_values.h"
#include "model/edit/placement_transform.h"
#include "model/model_files/model_file_hooks.h"
#include "model/model_files/model_file_read.h"
#include "model/geometry/service_hooks.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/store/layer_state.h"

namespace {

// Turns arcs, shape-layer curves and bodies, and whole submodels into segments and faces on an
// HlItemOut. The shape collectors first set the item placement and then send their points through
// it. The submodel collector reads a file item by item, edits each copy and passes it to
// hl_collect_item, so the contained items share the pen, fragment and item held in hl_collect(). A
// return of 0 stops the collection as failed, while 1 also covers items that are left out, such as
// a submodel without a file name.
const int kReadBufferBytes = 4096;

// An item read from a submodel file, freed whichever way its collection
// ends.
struct ItemFree {
    void operator()(ItemRecord *item) const { item_free(item, 0); }
};
using ReadItem = std::unique_ptr<ItemRecord, ItemFree>;

// The submodel level and the open file, left on every way out.
struct SubmodelLevel {
    // 0 means that no file is open; the destructor closes the file only when this is set.
    int unit = 0;
    SubmodelLevel() { ++hl_collect().submodel_depth; }
    ~SubmodelLevel() {
        if (unit) model_closfile(unit);
        --hl_collect().submodel_depth;
    }
};

// The pen, fragment and item of the item being collected.
struct PenState {
    int colour, dash, thickness, fragment;
    int32_t item;
    // Takes a snapshot of the shared state. Collecting a contained item can overwrite these
    // values, so restore() writes them back before the next one.
    PenState() {
        const HlCollectState &c = hl_collect();
        colour = c.colour;
        dash = c.dash;
        thickness = c.thickness;
        fragment = c.fragment;
        item = c.current_item;
    }
    void restore() const {
        HlCollectState &c = hl_collect();
        c.colour = colour;
        c.dash = dash;
        c.thickness = thickness;
        c.fragment = fragment;
        c.current_item = item;
    }
};

// Works on a copy, so the caller's corner stays in shape coordinates; hl_collect_shape_body still
// needs it that way to match edges.
void placed_view_point(const double model[3], double out[3]) {
    double p[3] = {model[0], model[1], model[2]};
    transform_by_item_placement(p);
    world_to_view(p, out);
}

}  // namespace

int hl_collect_arc(const ItemRecord *item, HlItemOut *out) {
    double centre[3], start[3], normal[3], c[3], s[3], n[3];
    item_point(item, arc_layout::centre, centre);
    item_point(item, arc_layout::start_dir, start);
    item_point(item, arc_layout::normal, normal);
    double sweep = item_real(item, arc_layout::sweep);
    // An arc turning backwards about its normal is the same arc turning forwards about the
    // opposite normal: a quarter turn of -90 degrees about +z equals +90 about -z. From here on
    // the sweep is not negative.
    if (sweep < 0) {
        sweep = -sweep;
        for (double &x : normal) x = -x;
    }
    world_to_view(centre, c);
    // The start and the normal are directions, so they are only rotated, while the centre is
    // projected as a point.
    rotate_to_view(start, s);
    rotate_to_view(normal, n);
    // The fragment is the layer plus one, so layer 0 gives 1 and a layer of -1 gives 0.
    hl_collect().fragment = item->layer + 1;
    if (!tess_arc(c, n, s, item_real(item, arc_layout::radius), sweep, item_int(item, arc_layout::pen), out)) return 0;
    // Index 1 is y, the depth axis of the hidden-line frame, so the segments are sorted over their
    // depth range.
    if (out->segments) hl_sort_edges(out->line_min[1], out->line_max[1], &out->segments);
    return 1;
}

int hl_collect_shape_curve(const ItemRecord *item, HlItemOut *out) {
    const ModelServiceHooks &h = model_service_hooks();
    if (!h.edge_curves) {
        hl_stage_missing("the shape layer's edge curves for hidden-line removal");
        return 0;
    }
    // The placement is shared state that transform_by_item_placement reads, so it has to be set
    // before the points are moved below.
    set_item_transform_from(item);
    std::vector<std::vector<double>> curves;
    if (!h.edge_curves(item_int(item, shape_layout::shape_id), &curves)) return 0;
    const int pen = item_int(item, shape_layout::pen);
    hl_collect().fragment = item->layer + 1;
    for (std::vector<double> &curve : curves) {
        // The curve is a flat list of x, y, z, so 12 values are 4 points. Fewer than two points
        // make no line and the curve is skipped without failing the item.
        const int n = int(curve.size() / 3);
        if (n < 2) continue;
        for (int i = 0; i < n; ++i) transform_by_item_placement(&curve[size_t(3 * i)]);
        if (!hl_collect_polyline(item, out, 1, pen, n, reinterpret_cast<const double(*)[3]>(curve.data()))) return 0;
    }
    return 1;
}

int hl_collect_shape_body(const ItemRecord *item, int shading, HlItemOut *out) {
    const ModelServiceHooks &h = model_service_hooks();
    if (!h.face_triangles) {
        hl_stage_missing("the shape layer's face triangles for hidden-line removal");
        return 0;
    }
    const int pen = item_int(item, shape_layout::body_pen);
    hl_set_current_pen(pen);
    hl_collect().fragment = item->layer + 1;
    // Only the remainder by 256 is the fill: flags of 773 give 5. Without shading the fill is 0,
    // which also skips the shading step for each triangle.
    const int fill = shading ? item_int(item, shape_layout::body_flags) % 256 : 0;
    set_item_transform_from(item);
    std::vector<double> corners, normals;
    if (!h.face_triangles(item_int(item, shape_layout::body_shape_id), &corners, &normals)) return 0;
    // A triangle takes nine values, three corners of three coordinates. If the hook returns too
    // few normals the rest are filled with zeros, so the loops below do not read past the end.
    const size_t count = corners.size() / 9;
    if (normals.size() < 9 * count) normals.resize(9 * count, 0.0);
    std::vector<double> frame(9 * count), frame_normals(9 * count);
    for (size_t k = 0; k < 3 * count; ++k) {
        placed_view_point(&corners[3 * k], &frame[3 * k]);
        double n[3] = {normals[3 * k], normals[3 * k + 1], normals[3 * k + 2]};
        transform_normal_by_item_placement(n);
        rotate_to_view(n, &frame_normals[3 * k]);
    }
    // The triangles carry no edge flags: an edge used by one triangle only
    // bounds the shape and is drawn; a shared one lies inside a face and is
    // drawn only where the corner normals say it is on the silhouette.
    auto key = [&](size_t k) {
        const double *p = &corners[3 * k];
        // Triangles share no corner numbers, so corners are matched by position rounded to a
        // millionth: 1.0 and 1.0000001 both give 1000000.
        return std::make_tuple(std::llround(p[0] * 1e6), std::llround(p[1] * 1e6), std::llround(p[2] * 1e6));
    };
    using Key = std::tuple<long long, long long, long long>;
    std::map<std::pair<Key, Key>, int> uses;
    for (size_t t = 0; t < count; ++t)
        for (int e = 0; e < 3; ++e) {
            Key a = key(3 * t + size_t(e)), b = key(3 * t + size_t((e + 1) % 3));
            // The smaller key goes first, so an edge counts as the same one in whichever direction
            // a triangle runs along it.
            if (b < a) std::swap(a, b);
            // A new entry starts at 0. For a square split into two triangles the four outer edges
            // end at 1 and the diagonal at 2.
            ++uses[{a, b}];
        }
    const HlCollectState &c = hl_collect();
    for (size_t t = 0; t < count; ++t) {
        const double *n0 = &frame_normals[9 * t];
        // y grows away from the viewer, so a positive y component means the triangle is turned
        // away. Only the normal of its first corner is asked.
        double facing = n0[1];
        // In perspective the eye is at the origin of the frame, so the corner itself is the line
        // of sight and the normal is measured along it. A corner exactly at the eye keeps the
        // plain y component.
        if (c.perspective) {
            const double *p = &frame[9 * t];
            const double l = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            if (l > 0) facing = (n0[0] * p[0] + n0[1] * p[1] + n0[2] * p[2]) / l;
        }
        const int backwards = facing > 0;
        HlObject *o = hl_face_object_new(kInstance, true);
        if (!o) return 0;
        HlFace *f = static_cast<HlFace *>(o->body);
        f->flags |= kHlFaceHasDrawnEdge;
        for (int e = 0; e < 3; ++e) {
            const size_t k = 3 * t + size_t(e), next = 3 * t + size_t((e + 1) % 3);
            Key a = key(k), b = key(next);
            if (b < a) std::swap(a, b);
            const bool boundary = uses[{a, b}] == 1;
            // The edge is on the silhouette when one end faces the viewer and the other does not,
            // as with y components of -0.2 and 0.3.
            const bool silhouette = (frame_normals[3 * k + 1] > 0) != (frame_normals[3 * next + 1] > 0);
            HlPoint *p = hl_point_new();
            if (!p) {
                // The object joins the item's list only after its loop is complete, so until then
                // a failure has to release it here.
                hl_object_release(o);
                return 0;
            }
            p->x = frame[3 * k];
            p->y = frame[3 * k + 1];
            p->z = frame[3 * k + 2];
            // The pen belongs to the edge that starts at this corner; 0 keeps the edge in the face
            // without drawing it.
            const int added = hl_loop_add_vertex(o, f->contours, p, boundary || silhouette ? pen : 0, backwards);
            hl_point_release_unused(p);  // a repeated corner only passed its pen on
            if (!added) {
                hl_object_release(o);
                return 0;
            }
        }
        hl_loop_close(f->contours, backwards);
        hl_face_normal(o);
        double d = 0;
        for (int e = 0; e < 3; ++e)
            for (int a = 0; a < 3; ++a) d += f->plane[a] * frame[9 * t + size_t(3 * e + a)] / 3;
        // The plane constant is the mean of the corners' distances along the normal, so
        // hl_face_normal has to run first. With normal (0,1,0) and corner depths 4, 5 and 6 it is
        // 5.
        f->plane[3] = d;
        if (fill >= 1) {
            hl_face_shade(o, fill);
            // Bit 2 records a face that was left unshaded and bit 1 a shaded one; an item can end
            // with both.
            out->status |= (o->status & kHlObjectUnshaded) ? 2 : 1;
        }
        o->next = out->objects;
        out->objects = o;
        hl_widen_face_box(out, o);
    }
    // The hatch number is the style word divided by 8, so 42 gives hatch 5 and the remainder is
    // ignored. With hatching off it is 0.
    const int hatch_number = style_state().hatching ? item_int(item, shape_layout::body_style) / 8 : 0;
    return hl_finish_item_faces(kInstance, 1, hatch_number, hl_item_hatch_frame(hatch_number), out);
}

int hl_collect_submodel(const ItemRecord *item, int remove_hidden, int shading, HlItemOut *out, HlLineSet **lines,
                        double line_box[6]) {
    int name_length = 0;
    const char *name = item_file_name(item, &name_length);
    // A missing name, a name of a wrong length or a file that does not open leaves out just this
    // submodel; returning 1 lets the collection go on.
    if (!name || name_length <= 0) return 1;
    if (name_length < 4 || name_length > kHlSubmodelNameMax) {
        vel_printf("(E) submodel file name of %d characters left out (4 to %d are allowed)\n", name_length,
                   kHlSubmodelNameMax);
        return 1;
    }
    // Created after the name checks, so from here each return lowers the depth again and closes
    // the file if it was opened.
    SubmodelLevel level;
    std::vector<unsigned char> buffer(static_cast<size_t>(kReadBufferBytes));
    int bytes = 0, position = 0, layout = 0, swap = 0;
    if (!model_openfile(name, name_length, buffer.data(), kReadBufferBytes, &level.unit, &bytes, &position, &layout,
                        &swap)) {
        // Cleared so that the destructor does not try to close a file that never opened.
        level.unit = 0;
        return 1;
    }
    double origin[3], scale[3], axes[9];
    item_point(item, placement_layout::origin, origin);
    item_point(item, placement_layout::scale, scale);
    for (int k = 0; k < 9; ++k) axes[k] = item_real(item, placement_layout::axes + 8 * size_t(k));
    // Scale and axes count only when bit 1 of their flag word is set; a null pointer stands for
    // the absent part.
    const double *s = (item_int(item, placement_layout::flags1) & 1) ? scale : nullptr;
    const double *a = (item_int(item, placement_layout::flags2) & 1) ? axes : nullptr;
    ItemTransform placement;
    const bool moved = !placement_is_identity(origin, s, a);
    if (moved && !placement_transform(origin, s, a, &placement)) return 0;
    int fill = 0, second = 0, render = 0;
    item_slot3_values(item, &fill, &second, &render);
    const int pen_override = item_int(item, placement_layout::pen);
    // When the submodel's own layer governs, the layers of the contained items are not tested;
    // otherwise each item on an invisible layer is skipped.
    const bool own_layer = submodel_layer_switch() && item->layer >= 0;
    const PenState pens;
    HlObject *objects = nullptr;
    // Minima come first and maxima last. The box starts inside out, so the first contained item
    // sets both ends.
    double box[6] = {1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
    for (;;) {
        ItemRecord *raw = nullptr;
        if (!model_nextitem(buffer.data(), kReadBufferBytes, &position, &bytes, level.unit, 0, 0, layout, swap, &raw))
            break;
        if (!raw) break;
        // Ownership is taken at once, so the continue and return paths below free the item too.
        ReadItem contained(raw);
        const int type = std::abs(contained->type);
        if (type == kAnnotation || type == kDimension || type == kGdim) continue;
        if (!own_layer && !layer_is_visible(contained->layer)) continue;
        const int fills[2] = {fill, -1};
        // The placement, fill and render edits change only the copy read into memory. A fill or
        // render value of 0 leaves the item's own.
        if ((moved && !placement_apply(contained.get(), placement)) || (fill && !edit_fill(contained.get(), fills, 0)) ||
            (render && !edit_rend(contained.get(), render, 0))) {
            // The objects gathered so far are handed to the caller even on failure, since the
            // local list would otherwise lose them.
            out->objects = objects;
            return 0;
        }
        if (pen_override) item_set_pens(contained.get(), pen_override, 1);
        const int ok =
            hl_collect_item(contained.get(), remove_hidden, shading, &objects, box, lines, line_box, &out->status);
        // Restored before the result is looked at, so the shared state is right on the failure
        // path as well.
        pens.restore();
        if (!ok) {
            out->objects = objects;
            return 0;
        }
        if (end_of_command_reset()) break;
    }
    // With no faces there is nothing more to do, as lines went straight to the caller's set.
    // Otherwise the face box is emptied and hl_add_faces takes the list with the depth range
    // box[1] to box[4].
    out->objects = objects;
    if (!objects) return 1;
    int added = 0;
    hl_box3_empty(out->face_min, out->face_max);
    return hl_add_faces(box[1], box[4], nullptr, nullptr, 0, 0, kSubmodel, 0, nullptr, &out->objects, out->face_min,
                        out->face_max, &added);
}
