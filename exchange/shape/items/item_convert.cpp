// Conversions between curve representations and the profile builder.
#include "exchange/shape/items/item_convert.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Tool.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>

#include "commands/creation/statements/interpolation_actions.h"
#include "exchange/shape/items/edge_readout.h"
#include "exchange/shape/items/items_from_shapes.h"
#include "exchange/shape/items/shape_builders.h"
#include "exchange/shape/items/shape_placement.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "kernel/messages/output.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "model/api/api_draw.h"
#include "model/index/partitions.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"

namespace {

// Turns curve items from one representation into another and joins drawn curves into profiles.
// Items bound for the shape layer first become edges on the shared wire edge list through
// item_to_shape_edges, and those edges are then added as curve items or connected into wires.
// Shape curves going the other way are read as points, placed, and added as an arc or a vector
// series. item_to_shape_edges only appends to the list, so convert_series_or_arc and profile_build
// reset it first. Old items are deleted last, once the step that replaces them has reported
// success.
struct SeriesPoints {
    std::vector<double> points;
    std::vector<int> pens;
};

SeriesPoints series_points(const ItemRecord *item) {
    SeriesPoints s;
    const int n = item_vertex_count(item);
    for (int k = 0; k < n; ++k) {
        double p[3];
        int32_t word = 0;
        // points and pens grow together, so pens.size() is the number of vertices really read,
        // even when reading stops early.
        if (!item_vertex(item, kFirstPolygon, k, p)) break;
        item_vertex_word(item, kFirstWords, k, &word);
        s.points.insert(s.points.end(), p, p + 3);
        s.pens.push_back(word);
    }
    return s;
}

// The start, middle and end point of an arc item (start and two further
// points of the circle for a full one).
void arc_points(const ItemRecord *item, double p[3][3], bool *full) {
    double a[3], u[3], v[3];
    item_point(item, arc_layout::centre, a);
    item_point(item, arc_layout::start_dir, u);
    item_point(item, arc_layout::normal, v);
    const double r = item_real(item, arc_layout::radius), sweep = item_real(item, arc_layout::sweep);
    // The normal crossed with the start direction: the direction in the arc's plane a quarter turn
    // on. With u = (1, 0, 0) and v = (0, 0, 1) it is (0, 1, 0), so the sweep runs counterclockwise
    // seen from the tip of the normal.
    const double w[3] = {v[1] * u[2] - v[2] * u[1], v[2] * u[0] - v[0] * u[2], v[0] * u[1] - v[1] * u[0]};
    *full = std::fabs(2 * M_PI - sweep) < 1e-7;
    // The end of a full circle would fall on its start, so the angles 0, 90 and 180 degrees are
    // used there. An arc with a sweep of 90 degrees is read at 0, 45 and 90.
    const double at[3] = {0.0, *full ? M_PI / 2 : sweep / 2, *full ? M_PI : sweep};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i) p[k][i] = a[i] + r * (std::cos(at[k]) * u[i] + std::sin(at[k]) * w[i]);
}

// Placed copies of the edges of a shape item into the wire edge list and
// the target list.
int placed_item_edges(const ItemRecord *item, int reverse, int *id, int *count) {
    ShapePlacement placement;
    const TopoDS_Shape *shape = item_shape_placement(item, &placement) ? shape_registry_lookup(item_shape_id(item))
                                                                       : nullptr;
    if (!shape) return 0;
    try {
        TopoDS_Shape placed;
        // The shape is placed once as a whole and the edges are taken from the result. count is
        // only raised here; item_to_shape_edges sets it to 0 beforehand.
        if (!place_shape(*shape, placement, &placed)) return 0;
        for (TopExp_Explorer e(placed, TopAbs_EDGE); e.More(); e.Next()) {
            TopoDS_Shape edge = reverse ? e.Current().Reversed() : e.Current();
            shape_registry().wire_edges->Append(edge);
            *id = register_target_shape(edge);
            ++*count;
        }
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

// first is a 1-based position. A failure stops the loop, and curve items added before it stay in
// the model.
int add_curves_of_edge_list(int first) {
    const Handle(TopTools_HSequenceOfShape) &list = shape_registry().wire_edges;
    for (int k = first; k <= list->Length(); ++k) {
        int item_id = 0;
        if (!SAL_AddCurve(shape_id_of(list->Value(k)), &item_id)) return 0;
    }
    return 1;
}

int convert_series_or_arc(ItemRecord *item) {
    // Emptying the list makes position 1 the first edge of this item, so edges left by earlier
    // work do not become curve items.
    wire_edge_list_reset();
    int id = 0, count = 0;
    if (!item_to_shape_edges(item, 0, &id, &count) || !add_curves_of_edge_list(1)) return 0;
    item_delete(item, 1);
    return 1;
}

int convert_curve(ItemRecord *item) {
    // Room for 4096 points of three doubles, the most that the readout writes.
    std::vector<double> points(3 * size_t(kEdgePointRoom));
    int kind = 0, count = 0, closed = 0;
    // The readout takes only single edges, so an item whose shape is a wire ends here with 0.
    if (!edge_polyline_points(item_shape_id(item), &kind, points.data(), &count, &closed)) return 0;
    // Another kind of curve has no ordinary item to become; the item stays and the call counts as
    // done.
    if (kind != 3 && kind != 11 && kind != 26) return 1;
    ShapePlacement placement;
    item_shape_placement(item, &placement);
    // The points are those of the stored edge. They must be placed before the new item is made,
    // because the placement goes away with the old one.
    const gp_Trsf trsf = placement_trsf(placement);
    for (int k = 0; k < count; ++k) {
        gp_Pnt p(points[3 * size_t(k)], points[3 * size_t(k) + 1], points[3 * size_t(k) + 2]);
        p.Transform(trsf);
        points[3 * size_t(k)] = p.X();
        points[3 * size_t(k) + 1] = p.Y();
        points[3 * size_t(k) + 2] = p.Z();
    }
    // Kind 11 has exactly three points, at offsets 0, 3 and 6. The other two kinds pass however
    // many were read.
    const int made = kind == 11 ? sal_add_arc_item(&points[0], &points[3], &points[6], closed)
                                : sal_add_vector_series(points.data(), count);
    if (!made) return 0;
    item_delete(item, 1);
    return 1;
}

}  // namespace

extern "C" {

int item_to_shape_edges(const ItemRecord *item, int reverse, int *id, int *count) {
    *count = 0;
    // The sign of the type plays no part, and a null item takes type 0 to reach the default case.
    switch (item ? std::abs(item->type) : 0) {
        case kArc: {
            double p[3][3];
            bool full = false;
            arc_points(item, p, &full);
            if (!arc_edge_make(p[0], p[1], p[2], reverse, id, full ? 1 : 0)) return 0;
            *count = 1;
            return 1;
        }
        case kVectorSeries: {
            const SeriesPoints s = series_points(item);
            // Vertex k owns the segment that leads to it, so the word of the first vertex is not
            // used. Words 0, 1, 0, 1 give two edges, from vertex 0 to 1 and from 2 to 3.
            for (size_t k = 1; k < s.pens.size(); ++k) {
                if (s.pens[k] <= 0) continue;
                // Points are packed, so the address of vertex k - 1 also covers vertex k as the
                // second point.
                if (!polyline_edges_make(&s.points[3 * (k - 1)], 2, reverse, id)) return 0;
                ++*count;
            }
            return 1;
        }
        case kShapeCurve: case kProfile: return placed_item_edges(item, reverse, id, count);
        default: return 0;
    }
}

int sal_convert_item(ItemRecord *item) {
    if (!item) return 0;
    switch (std::abs(item->type)) {
        case kVectorSeries: {
            const SeriesPoints s = series_points(item);
            const int n = int(s.pens.size());
            int shape = 0, item_id = 0;
            // The curve runs through all the vertices whatever their pen words. If it cannot be
            // made, the series falls through to straight edges; if it is made but cannot be added,
            // the result is 0 and the series stays.
            if (n >= 3 && interpolate_curve(n, s.points.data(), 0, 0, nullptr, 0, nullptr, &shape)) {
                if (!SAL_AddCurve(shape, &item_id)) return 0;
                item_delete(item, 1);
                return 1;
            }
            return convert_series_or_arc(item);
        }
        case kArc: return convert_series_or_arc(item);
        case kShapeCurve: return convert_curve(item);
        default: return 1;
    }
}

int convert_item_by_id(int id) {
    ItemRecord *item = item_find_by_id(id);
    if (!item) {
        vel_printf("Incorrect ID for the item \n");
        return 0;
    }
    return sal_convert_item(item);
}

void profile_build(int fragment, int mode) {
    // Ids are kept rather than pointers, and each item is looked up again when needed, so no
    // pointer is held while items are added and deleted.
    std::vector<int> used;
    for (ItemRecord *r = first_partition_item(); r; r = next_partition_item()) {
        const int type = std::abs(r->type);
        if (type == kVectorSeries || type == kArc || type == kShapeCurve) used.push_back(r->id);
    }
    wire_edge_list_reset();
    for (int id : used) {
        int edge = 0, count = 0;
        item_to_shape_edges(item_find_by_id(id), 0, &edge, &count);
    }
    int made = 0;
    try {
        Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape;
        edges->Append(shape_registry().wire_edges);
        Handle(TopTools_HSequenceOfShape) wires;
        if (edges->Length() > 0) {
            // A setting of 0 still joins ends up to 1e-7 apart, while a setting of 0.01 is used as
            // it is.
            const double tolerance = std::max(get_profile_tolerance(), 1e-7);
            // Standard_False lets edges join when their ends lie within the tolerance. With true
            // they would have to share a vertex, which separately made edges do not.
            ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, tolerance, Standard_False, wires);
        }
        int saved_fragment = 0;
        get_current_fragment(&saved_fragment);
        if (fragment >= 0) set_current_fragment(&fragment);
        // Without edges there are no wires: the handle stays null and the loop is passed over,
        // which ends in the message below.
        for (int k = 1; !wires.IsNull() && k <= wires->Length(); ++k) {
            const TopoDS_Shape &wire = wires->Value(k);
            // sal_add_profile gets only an id, and ids are looked up in the active list, so the
            // wire has to be there first.
            active_list()->Append(wire);
            int item_id = 0;
            made += sal_add_profile(shape_id_of(wire), BRep_Tool::IsClosed(wire) ? 1 : 0, &item_id);
        }
        set_current_fragment(&saved_fragment);
    } catch (const Standard_Failure &) {
        made = 0;
    }
    if (!made) {
        vel_printf("(E) No lines, arcs or curves in the partition make a profile\n");
        set_iferr(1);
        return;
    }
    if (mode == 1)
        for (int id : used)
            if (ItemRecord *item = item_find_by_id(id)) item_delete(item, 1);
}

}  // extern "C"
