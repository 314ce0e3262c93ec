// Model items into shapes, by item type.
#include "exchange/shape/items/item_to_shapes.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <gp_Circ.hxx>
#include <gp_GTrsf.hxx>

#include "exchange/shape/items/item_convert.h"
#include "exchange/shape/items/item_edges.h"
#include "exchange/shape/items/shape_builders.h"
#include "exchange/shape/items/shape_placement.h"
#include "exchange/shape/items/sweeps.h"
#include "exchange/shape/items/export_solids.h"
#include "exchange/shape/items/ufo_faces.h"
#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "model/model_files/model_file_read.h"
#include "model/store/item_access.h"
#include "model/store/item_record.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"

namespace {

// Builds Open CASCADE shapes from model items, with sal_item_to_shapes choosing a builder by item
// type. The builders turn stored dimensions into points and directions, and the shapes they make
// land on the shared registry's lists. For solids, instances and bodies the length of the export
// list before the item marks where its faces begin, so that as_solid sews those alone. A submodel
// loads its file and sends the items through the same switch, with a temporary export list in
// place of the outer one. sal_export_model_items begins the list, turns collecting on and then
// feeds in the active model's items.
struct V3 {
    double x = 0, y = 0, z = 0;
};
V3 at(const ItemRecord *item, size_t offset) {
    double p[3];
    item_point(item, offset, p);
    return {p[0], p[1], p[2]};
}
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(double s, V3 a) { return {s * a.x, s * a.y, s * a.z}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double length(V3 a) { return std::sqrt(dot(a, a)); }
V3 unit(V3 a) {
    const double l = length(a);
    // A vector of 1e-12 or shorter has no usable direction and gives the zero vector instead of a
    // division by zero.
    return l > 1e-12 ? (1.0 / l) * a : V3{};
}
// Relies on x, y and z lying side by side in this order, so V3 must stay three plain doubles. The
// pointer to a temporary lasts until the end of the full expression, which is enough for passing
// it to a call but not for storing it.
const double *raw(const V3 &v) { return &v.x; }

// A unit vector normal to D (in the plane y = 0 where it can be).
V3 perpendicular(V3 d) {
    // c is the length of d seen in the plane y = 0. For d = (3, 5, 4) it is 5 and the result is
    // (0.8, 0, -0.6), whose product with d is 2.4 - 2.4 = 0. When d runs along y, c vanishes and
    // the x axis is taken.
    const double c = std::sqrt(d.x * d.x + d.z * d.z);
    if (c < 1e-6) return {1, 0, 0};
    return {d.z / c, 0, -d.x / c};
}

// Gives a pointed end a tiny rim of 0.001, since a disc or circle cannot be made with radius 0.
double radius_or_floor(double r) { return r < kCoincidence ? 0.001 : r; }

int pipe(const ItemRecord *item, int type) {
    const V3 p1 = at(item, pipe_layout::start), p2 = at(item, pipe_layout::end), d = at(item, pipe_layout::vector);
    double r1 = item_real(item, pipe_layout::size1), r2 = item_real(item, pipe_layout::size2);
    // Tests the stored sizes before the floor is applied; afterwards neither would be near 0. An
    // item with just one vanishing radius goes on as a cone with a tiny end.
    if (r1 < kCoincidence && r2 < kCoincidence) return 0;
    r1 = radius_or_floor(r1);
    r2 = radius_or_floor(r2);
    // Both are unit vectors across the axis and at right angles to each other. The rim points at
    // perp, side and -perp are thus a quarter turn apart and fix each end disc.
    const V3 perp = perpendicular(d), side = cross(perp, unit(d));
    const bool apart = length(p2 - p1) > kCoincidence;
    int id = 0, made = 0;
    if (type == 6) {
        if (!apart) return 0;
        if (length(d) <= kCoincidence) return 0;
        // Both circles take d as their normal, so the line between the centres may slant against
        // it. That is why type 6 needs both a distance between the ends and a direction of its
        // own.
        if (!two_circle_sweep_make(raw(p1), raw(d), raw(p1 + r1 * perp), raw(p2), raw(d), raw(p2 + r2 * perp), &id))
            return 0;
        made = 1;
        const int flag1 = item_int(item, pipe_layout::word1), flag2 = item_int(item, pipe_layout::word2);
        // A word of 0 closes its end with a disc; any other value leaves that end open.
        if (flag1 == 0)
            made += disc_face_make(raw(p1 + r1 * perp), raw(p1 + r1 * side), raw(p1 - r1 * perp), &id);
        if (flag2 == 0)
            made += disc_face_make(raw(p2 + r2 * perp), raw(p2 + r2 * side), raw(p2 - r2 * perp), &id);
        return made ? 1 : 0;
    }
    // With the two centres together there is no side face, and only the end discs are made.
    if (apart) {
        // Equal radii need a cylinder, because a cone with no opening angle is not a valid
        // surface.
        if (std::fabs(r1 - r2) < kCoincidence)
            made += cylinder_face_make(raw(p1), raw(p2), raw(p1 + r1 * perp), &id);
        else
            made += cone_face_make(raw(p1), raw(p2), r1, r2, &id);
    }
    made += disc_face_make(raw(p1 + r1 * perp), raw(p1 + r1 * side), raw(p1 - r1 * perp), &id);
    made += disc_face_make(raw(p2 + r2 * perp), raw(p2 + r2 * side), raw(p2 - r2 * perp), &id);
    // One face is enough for success, so a side face that fails does not discard the discs.
    return made ? 1 : 0;
}

// A dished end: the head from P1 towards P2 with its rim at r1 from the
// axis. A rim as far from P1 as the apex is moved 0.001 outwards, so the
// ellipse never turns into a circle.
int dished_end(const ItemRecord *item) {
    const V3 p1 = at(item, pipe_layout::start), p2 = at(item, pipe_layout::end), d = at(item, pipe_layout::vector);
    const double r1 = item_real(item, pipe_layout::size1);
    // The axis as a unit vector (the stored direction, or P1 to P2 without
    // one), so the apex lies at the item's depth whatever D's length.
    const V3 axis = length(d) > kCoincidence ? unit(d) : unit(p2 - p1);
    const V3 perp = perpendicular(axis);
    V3 rim = p1 + r1 * perp;
    // perp has length 1, so the rim lies r1 from P1. A depth of 500 with an r1 of 500 puts it at
    // 500.001.
    if (std::fabs(length(p2 - p1) - length(rim - p1)) < kCoincidence) rim = rim + 0.001 * perp;
    int id = 0;
    return dished_head_make(raw(p1), raw(p2), raw(rim), raw(axis), &id);
}

int bend(const ItemRecord *item) {
    V3 q[4];
    for (int k = 0; k < 4; ++k) q[k] = at(item, bend_layout::points + 24 * size_t(k));
    const double s1 = item_real(item, bend_layout::size1), s2 = item_real(item, bend_layout::size2);
    // Points from the corner q[1] back to q[0], along the tangent at the start of the arc, which
    // makes it the normal of the cross-section there.
    const V3 u = unit(q[0] - q[1]);
    // The middle point of the arc, s2 from q[3] towards the corner. With q[3] at the origin, s2 =
    // 2, q[0] = (2, 0, 0), q[1] = (2, 2, 0) and q[2] = (0, 2, 0) it is about (1.414, 1.414, 0), on
    // the circle through both ends.
    const V3 r = q[3] + s2 * unit(q[1] - q[3]);
    int id = 0;
    return pipe_circle_along_arc(raw(q[0]), raw(u), s1, raw(q[0]), raw(r), raw(q[2]), &id);
}

int tee(const ItemRecord *item) {
    const V3 a = at(item, tee_layout::point), u = unit(at(item, tee_layout::u)), v = unit(at(item, tee_layout::v));
    double r1 = item_real(item, tee_layout::size1), r2 = item_real(item, tee_layout::size2);
    const double c = dot(u, v);
    // How far along u the first cylinder must reach for its whole wall to pass the side of the
    // second. At a right angle c is 0 and k equals r2; with both radii 1 and 60 degrees between
    // the axes it is 1.5 / 0.866, about 1.73.
    const double k = (std::fabs(c) * r1 + r2) / std::sqrt(std::fabs(1 - c * c));
    // Starts the second cylinder 10 times r1 behind the point. Its length below is twice that
    // distance, so it is centred on a: an r1 of 50 gives a start 500 back and a length of 1000.
    const V3 base2 = a - (10 * r1) * v;
    // Two crossing cylinders of equal radius meet in curves that touch each other, a hard case for
    // a cut. Taking 0.001 off one radius avoids it.
    if (std::fabs(r1 - r2) < kCoincidence) r1 -= 0.001;
    // At a right angle k equals r2, and the first cylinder's end plane would just touch the
    // second's side along a line. The smaller r2 keeps them apart.
    if (std::fabs(r2 - k) < kCoincidence) r2 -= 0.001;
    int id = 0;
    return cylinder_cut_make(raw(a), raw(u), r1, k, raw(base2), raw(v), r2, 2 * length(a - base2), &id);
}

int arc(const ItemRecord *item) {
    const V3 a = at(item, arc_layout::centre), u = at(item, arc_layout::start_dir), v = at(item, arc_layout::normal);
    const double r = item_real(item, arc_layout::radius), angle = item_real(item, arc_layout::sweep);
    const V3 w = cross(v, u);
    int id = 0;
    // The end of a full circle would repeat its start, so the points at 0, 180 and 270 degrees are
    // passed instead, with the last argument telling the builder to close the circle.
    if (std::fabs(2 * M_PI - angle) < 1e-7)
        return arc_edge_make(raw(a + r * u), raw(a - r * u), raw(a + r * cross(u, v)), 0, &id, 1);
    auto point = [&](double t) { return a + r * (std::cos(t) * u + std::sin(t) * w); };
    return arc_edge_make(raw(point(0)), raw(point(angle / 2)), raw(point(angle)), 0, &id, 0);
}

int series(const ItemRecord *item) {
    const int n = item_vertex_count(item);
    int made = 0;
    double previous[3];
    for (int k = 0; k < n; ++k) {
        double p[3];
        int32_t pen = 0;
        if (!item_vertex(item, kFirstPolygon, k, p)) break;
        item_vertex_word(item, kFirstWords, k, &pen);
        int id = 0;
        // The test on k comes first because previous holds nothing until one vertex has been read.
        // A segment that cannot be made is left out and the rest go on.
        if (k > 0 && pen > 0 && segment_edge_make(previous, p, &id)) {
            const Handle(TopTools_HSequenceOfShape) &list = shape_registry().wire_edges;
            // The new edge is the last one on the wire edge list, so it has to be fetched before
            // another is added.
            register_target_shape(list->Value(list->Length()));
            ++made;
        }
        // Runs for undrawn vertices too, so a segment drawn after a move starts where the move
        // ended.
        for (int i = 0; i < 3; ++i) previous[i] = p[i];
    }
    return made ? 1 : 0;
}

// A surface's loops: a negative vertex word starts the next one (the
// first is the outline, the others holes); each loop becomes a closed
// polygon of segment edges and the face is cut by the holes.
int surface(const ItemRecord *item) {
    const int n = item_vertex_count(item);
    std::vector<std::vector<std::vector<double>>> loops;
    for (int k = 0; k < n; ++k) {
        double p[3];
        int32_t word = 0;
        if (!item_vertex(item, kFirstPolygon, k, p)) return 0;
        item_vertex_word(item, kFirstWords, k, &word);
        // The first vertex opens the outline whatever its word, so a negative word there does not
        // leave an empty loop. Words 1, 1, 1, -1, 1, 1 give two loops of three points.
        if (loops.empty() || (word < 0 && !loops.back().empty())) loops.emplace_back();
        loops.back().push_back({p[0], p[1], p[2]});
    }
    wire_edge_list_reset();
    // Edge counts at the loop borders: a loop owns the edges after one entry up to the next. A
    // square with a triangular hole gives 0, 4, 7.
    std::vector<int> bounds = {0};
    for (const auto &loop : loops) {
        const size_t m = loop.size();
        for (size_t k = 0; k < m; ++k) {
            int id = 0;
            // The remainder leads the last point back to the first and closes the loop. The result
            // is not tested here; the count below is taken from the list, so a segment that was
            // not made is not counted.
            segment_edge_make(loop[k].data(), loop[(k + 1) % m].data(), &id);
        }
        const int edges = shape_registry().wire_edges->Length();
        // A loop of fewer than three edges bounds nothing: dropped.
        if (edges - bounds.back() < 3) {
            while (shape_registry().wire_edges->Length() > bounds.back())
                shape_registry().wire_edges->Remove(shape_registry().wire_edges->Length());
            // Only the starting 0 is in bounds, so the dropped loop was the outline, and without
            // it the holes have nothing to cut. A dropped hole is merely left out.
            if (bounds.size() == 1) return 0;
            continue;
        }
        bounds.push_back(edges);
    }
    int id = 0;
    return bounds.size() > 1 && planar_face_from_edge_groups(bounds.data(), int(bounds.size()) - 1, &id);
}

int placed_faces(const ItemRecord *item) {
    ShapePlacement placement;
    const TopoDS_Shape *shape = item_shape_placement(item, &placement) ? shape_registry_lookup(item_shape_id(item))
                                                                       : nullptr;
    if (!shape) return 0;
    TopoDS_Shape placed;
    try {
        // The geometry is duplicated before placing, so the faces put on the target list are
        // independent of the registered shape.
        if (!place_shape(BRepBuilderAPI_Copy(*shape).Shape(), placement, &placed)) return 0;
        int made = 0;
        for (TopExp_Explorer f(placed, TopAbs_FACE); f.More(); f.Next(), ++made) register_target_shape(f.Current());
        return made ? 1 : 0;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int placed_shape(const ItemRecord *item) {
    ShapePlacement placement;
    if (!item_shape_placement(item, &placement)) return 0;
    const int shape_id = item_shape_id(item);
    if (placement_is_identity(placement)) {
        if (!shape_registry_lookup(shape_id)) return 0;
        // Nothing needs moving, so the registered shape itself goes on the list by its id and no
        // transformed one is made.
        export_list_append_shape(shape_id, 0);
        return 1;
    }
    const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
    TopoDS_Shape placed;
    if (!shape || !place_shape(*shape, placement, &placed)) return 0;
    register_target_shape(placed);
    return 1;
}

// The items of a submodel's file, converted and placed by the submodel's
// placement (scale factors, then axes, then origin, as the model places a
// submodel's items). A file that cannot be read contributes nothing.
int submodel(const ItemRecord *item) {
    int length = 0;
    const char *name = item_file_name(item, &length);
    if (!name || length <= 0) return 0;
    ItemRecord *first = nullptr;
    int bytes = 0, count = 0;
    if (!model_file_load_items(name, length, 0, 0, 0, &first, &bytes, &count) || !first) return 0;
    double origin[3], scale[3], axes[9];
    item_point(item, placement_layout::origin, origin);
    item_point(item, placement_layout::scale, scale);
    for (int k = 0; k < 9; ++k) axes[k] = item_real(item, placement_layout::axes + 8 * size_t(k));
    // A clear lowest bit means that the item carries no scale factors, and the stored numbers are
    // replaced by 1. The axes are handled the same way, with 0, 4 and 8 as the diagonal of the
    // unit matrix.
    if (!(item_int(item, placement_layout::flags1) & 1)) scale[0] = scale[1] = scale[2] = 1.0;
    if (!(item_int(item, placement_layout::flags2) & 1))
        for (int k = 0; k < 9; ++k) axes[k] = k % 4 == 0 ? 1.0 : 0.0;
    // The shapes of the file's items are gathered apart, then placed into
    // the target list.
    ShapeRegistry &r = shape_registry();
    // The handle keeps the outer list alive while the registry points elsewhere. Each level of
    // nested submodels holds its own, so the lists come back in the right order.
    const Handle(TopTools_HSequenceOfShape) outer = r.export_list;
    const int collecting = r.export_collecting;
    r.export_list = new_shape_list();
    r.export_collecting = 1;
    for (ItemRecord *i = first; i; i = i->next) sal_item_to_shapes(i);
    const Handle(TopTools_HSequenceOfShape) made = r.export_list;
    // Restored before the placing loop, so the placed shapes join the outer export and not the
    // temporary list being read.
    r.export_list = outer;
    r.export_collecting = collecting;
    item_free(first, 0);
    // Only the sizes are compared, so a mirrored scale such as (2, -2, 2) counts as uniform.
    // gp_Trsf can hold one scale factor, mirrored or not, and keeps planes and cylinders what they
    // are; unequal factors need the general transformation, which does not.
    const bool uniform = std::fabs(std::fabs(scale[0]) - std::fabs(scale[1])) < kCoincidence &&
                         std::fabs(std::fabs(scale[0]) - std::fabs(scale[2])) < kCoincidence;
    int placed = 0;
    try {
        gp_GTrsf general;
        for (int row = 0; row < 3; ++row) {
            // Scaling the columns applies the factors before the axes. With unit axes, scale (2,
            // 1, 1) and origin (10, 0, 0), the point (1, 0, 0) goes to (12, 0, 0).
            for (int col = 0; col < 3; ++col) general.SetValue(row + 1, col + 1, axes[3 * row + col] * scale[col]);
            general.SetValue(row + 1, 4, origin[row]);
        }
        for (int k = 1; k <= made->Length(); ++k) {
            TopoDS_Shape shape;
            if (uniform) {
                double m[12];
                for (int row = 0; row < 3; ++row) {
                    for (int col = 0; col < 3; ++col) m[4 * row + col] = axes[3 * row + col] * scale[col];
                    m[4 * row + 3] = origin[row];
                }
                gp_Trsf rigid;
                rigid.SetValues(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11]);
                BRepBuilderAPI_Transform t(made->Value(k), rigid, Standard_True);
                // A shape that cannot be transformed is left out and the others are still placed.
                if (!t.IsDone()) continue;
                shape = t.Shape();
            } else {
                BRepBuilderAPI_GTransform t(made->Value(k), general, Standard_True);
                if (!t.IsDone()) continue;
                shape = t.Shape();
            }
            register_target_shape(shape);
            ++placed;
        }
    } catch (const Standard_Failure &) {
        // Shapes placed before the exception stay on the list, so even one of them counts as
        // success.
        return placed ? 1 : 0;
    }
    return placed ? 1 : 0;
}

}  // namespace

extern "C" {

int pipe_circle_along_arc(const double centre[3], const double normal[3], double radius, const double a[3],
                          const double b[3], const double c[3], int *id) {
    if (radius <= kCoincidence) return 0;
    try {
        const gp_Vec n(normal[0], normal[1], normal[2]);
        // gp_Dir throws on a vector without length, and three points on a line or on top of each
        // other give no arc, so both cases are turned away first.
        if (n.Magnitude() <= kCoincidence || !points_fix_circle(a, b, c)) return 0;
        GC_MakeArcOfCircle spine(gp_Pnt(a[0], a[1], a[2]), gp_Pnt(b[0], b[1], b[2]), gp_Pnt(c[0], c[1], c[2]));
        if (!spine.IsDone()) return 0;
        const TopoDS_Wire path = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(spine.Value()).Edge()).Wire();
        gp_Circ circle(gp_Ax2(gp_Pnt(centre[0], centre[1], centre[2]), gp_Dir(n)), radius);
        const TopoDS_Wire rim = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire();
        // The cross-section as a disc: the tube comes closed at both ends.
        BRepBuilderAPI_MakeFace disc(rim, Standard_True);
        if (!disc.IsDone()) return 0;
        // The disc is swept from where it lies, so centre and normal must fit the start of the
        // arc. The bend passes q[0] both as centre and as the first arc point.
        BRepOffsetAPI_MakePipe tube(path, disc.Face());
        tube.Build();
        if (!tube.IsDone()) return 0;
        int made = 0;
        // A tube gives several faces, each registered on its own; *id ends as that of the last
        // one.
        for (TopExp_Explorer f(tube.Shape(), TopAbs_FACE); f.More(); f.Next(), ++made)
            *id = register_target_shape(f.Current());
        return made ? 1 : 0;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

// The faces of one solid, sewn into solids on the export list.
static int as_solid(int made, int from) {
    // The result stays that of the faces: when they do not close into a solid they remain on the
    // list, and the item still counts as converted.
    if (made) export_list_make_solids(from);
    return made;
}

int sal_item_to_shapes(const ItemRecord *item) {
    if (!item) return 0;
    const int type = std::abs(item->type);
    // Must be taken before the builder adds anything. With 7 shapes on the list from is 7, and
    // sewing looks at entries 8 onwards, leaving earlier items alone.
    const int from = shape_registry().export_list.IsNull() ? 0 : shape_registry().export_list->Length();
    switch (type) {
        case kSurface: return surface(item);
        case kSolid: case kIrregular: return as_solid(solid_item_faces(item), from);
        case kInstance: return as_solid(sal_ufo_to_faces(const_cast<ItemRecord *>(item), 0), from);
        case kVectorSeries: return series(item);
        case 4: case 5: case 6: return pipe(item, type);
        case 7: return dished_end(item);
        case kBend: return bend(item);
        case kTee: return tee(item);
        case kArc: return arc(item);
        case kSubmodel: return submodel(item);
        case kProfile: {
            ShapePlacement placement;
            if (!item_shape_placement(item, &placement) || !shape_registry_lookup(item_shape_id(item))) return 0;
            // The copies go to the edges list as well as the target list, and the reset leaves
            // only this profile's edges on the former.
            edges_list_reset();
            return item_edges_copy_to_edges_list(item_shape_id(item), placement);
        }
        // Only a body is sewn into a solid. A shell may be open, so its faces stay as they are.
        case kShapeBody: return as_solid(placed_faces(item), from);
        case kShapeShell: return placed_faces(item);
        case kShapeSurface: case kShapeCurve: return placed_shape(item);
        default: return 0;
    }
}

void sal_export_model_items(void) {
    export_list_begin();
    // Set before the first item, because sewing does nothing while the export is not collecting.
    // The flag is still on when this returns.
    shape_registry().export_collecting = 1;
    // Results are not looked at: an item that gives no shape is simply absent from the export.
    for (ItemRecord *r = active_stack()->head; r; r = r->next) sal_item_to_shapes(r);
}

}  // extern "C"
