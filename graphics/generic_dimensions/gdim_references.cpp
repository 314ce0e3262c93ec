// Reading the geometry of the items a g-dimension refers to, and the type
// rules of the constraint kinds (graphics/generic_dimensions/gdim_references.h).
#include "graphics/generic_dimensions/gdim_references.h"

#include "graphics/generic_dimensions/gdims.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"

namespace {

// Turns a referenced item into plain geometry and, separately, decides from type numbers whether a
// constraint kind suits its references. The reader picks a branch by item type; the point,
// submodel, line and arc branches check the data block against the fixed size of that type before
// they take fields at layout offsets, so a short block fails instead of being read past its end.
// The rule function looks at no item: it compares the types exactly as passed, without dropping a
// sign as the reader does.
bool fits(const ItemRecord *item, size_t fixed) { return item->data && item->size >= fixed; }

bool is_point_like(int type) { return type == kPoint || type == kSubmodel; }
bool is_straight(int type) { return type == kVectorSeries || type == kLine; }

}  // namespace

// Clears the result first, so nothing from an earlier read survives. The shape is set last in each
// branch, which means a failed read leaves it at kOther even when the type, or a first vertex, has
// already been stored.
bool gdim_read_reference(const ItemRecord *item, GdimRef *ref) {
    *ref = GdimRef();
    if (!item) return false;
    // The sign is dropped, so an item whose type is stored negated is read like its positive
    // counterpart, and callers see the positive type.
    ref->type = item->type < 0 ? -item->type : item->type;
    switch (ref->type) {
        case kPoint:
            if (!fits(item, point_layout::fixed)) return false;
            item_point(item, point_layout::position, ref->a);
            ref->shape = GdimShape::kPoint;
            return true;
        case kSubmodel:
            if (!fits(item, placement_layout::fixed)) return false;
            item_point(item, placement_layout::origin, ref->a);
            ref->shape = GdimShape::kPoint;
            return true;
        case kVectorSeries: {
            const int n = item_vertex_count(item);
            if (n < 1 || !item_vertex(item, kFirstPolygon, 0, ref->a)) return false;
            if (n == 1) {
                ref->shape = GdimShape::kPoint;
                return true;
            }
            if (!item_vertex(item, kFirstPolygon, 1, ref->b)) return false;
            // Only the first two vertices are kept. With five vertices the shape is kPolyline and
            // a to b is just the first edge, so b is not the far end.
            ref->shape = n == 2 ? GdimShape::kSegment : GdimShape::kPolyline;
            return true;
        }
        case kLine: {
            if (!fits(item, line_layout::fixed)) return false;
            double direction[3];
            item_point(item, line_layout::point, ref->a);
            item_point(item, line_layout::direction, direction);
            // The direction is added as stored, without normalising: point (1, 2, 0) with
            // direction (0, 3, 0) gives b = (1, 5, 0). The distance from a to b therefore says
            // nothing about the extent of the line.
            for (int i = 0; i < 3; ++i) ref->b[i] = ref->a[i] + direction[i];
            ref->shape = GdimShape::kLine;
            return true;
        }
        case kArc:
            if (!fits(item, arc_layout::fixed)) return false;
            item_point(item, arc_layout::centre, ref->a);
            item_point(item, arc_layout::start_dir, ref->start);
            item_point(item, arc_layout::normal, ref->normal);
            ref->radius = item_real(item, arc_layout::radius);
            ref->sweep = item_real(item, arc_layout::sweep);
            ref->shape = GdimShape::kArc;
            return true;
        default:
            // An item type without geometry here still counts as a successful read. Callers have
            // to look at the shape, which stays kOther, and not only at the result.
            return true;
    }
}

int gdim_constraint_rule(int kind, const int types[4]) {
    const int a = types[0], b = types[1];
    switch (kind) {
        case kGdimParallel:
            return is_straight(a) && is_straight(b) ? 0 : kGdimParallelNotApplicable;
        case kGdimPerpendicular:
            return is_straight(a) && is_straight(b) ? 0 : kGdimPerpendicularNotApplicable;
        case kGdimConcentric:
            // A point-like item with an arc passes in either order, and so do two arcs, but two
            // point-like items do not.
            return (is_point_like(a) && b == kArc) || (a == kArc && (is_point_like(b) || b == kArc))
                       ? 0
                       : kGdimConcentricNotApplicable;
        case kGdimTangent:
            return (a == kArc && (is_straight(b) || b == kArc)) || (is_straight(a) && b == kArc)
                       ? 0
                       : kGdimTangentNotApplicable;
        case kGdimEqualRadius:
            return a == kArc && b == kArc ? 0 : kGdimEqualRadiusNotApplicable;
        case kGdimEqualDistance:
            // All four types are tested, not just the first two. Submodels are refused here,
            // although the concentric rule accepts them as points.
            for (int k = 0; k < 4; ++k)
                if (!is_straight(types[k]) && types[k] != kPoint) return kGdimEqualDistanceNotApplicable;
            return 0;
        case kGdimSymmetric:
            return a == b || is_straight(types[2]) ? 0 : kGdimSymmetricNotApplicable;
        default:
            // Coincidence, fixing, kind 13 and the kinds above 14 take any items.
            return 0;
    }
}
