// The construction entries of extrusions, revolutions and sweeps.
#include "exchange/shape/items/sweep_fronts.h"

#include <cmath>
#include <cstdlib>

#include <BRep_Tool.hxx>
#include <Geom_Curve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>

#include "exchange/shape/items/items_from_shapes.h"
#include "exchange/shape/items/shape_builders.h"
#include "exchange/shape/items/sweeps.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "exchange/shape/shape_state.h"
#include "kernel/geometry/constants.h"
#include "kernel/messages/output.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"

namespace {

// Degrees to radians as the construction commands have always turned them.

struct Placed {
    // The id names the unmoved shape in the registry; the placement beside it has to be applied
    // before its points are compared with model points.
    int shape_id = 0;
    ShapePlacement placement;
};

// The item of the id when it is of the type, else the check's message.
bool checked(int item_id, int type, const char *wrong_type, Placed *placed) {
    // The layer is started before the item is looked up, so the entries that call this need not do
    // it themselves.
    shape_layer_start();
    const ItemRecord *item = item_find_by_id(item_id);
    if (!item) {
        vel_printf("(E) Invalid item ID. \n");
        return false;
    }
    // The sign of the type is ignored. An item of the right type whose placement cannot be read
    // gets the wrong-type message too.
    if (std::abs(item->type) != type || !item_shape_placement(item, &placed->placement)) {
        vel_printf("%s", wrong_type);
        return false;
    }
    placed->shape_id = item_shape_id(item);
    return true;
}

const char *const kNotCurve = "(E) Invalid item type. It must be a Curve entity. \n";
const char *const kNotProfile = "(E) Invalid item type. It must be a Profile entity. \n";

// Surfaces come from curves; shells or bodies come from profiles, and only a solid value of
// exactly 1 gives a body. The new item's id is dropped, so callers learn only whether the item was
// added.
int add_made(int shape_id, bool shells, int solid) {
    int item = 0;
    if (!shells) return SAL_AddSurface(shape_id, &item);
    return solid == 1 ? SAL_AddBody(shape_id, &item) : SAL_AddShell(shape_id, &item);
}

// The point of the item's placed shape that sets the revolution's radial
// direction: the first edge end away from the axis start, brought into the
// plane through p1 across the axis's main direction; the origin when the
// whole item lies on p1.
gp_Pnt reference_point(const Placed &item, const gp_Pnt &p1, const gp_Pnt &p2) {
    gp_Pnt r(0, 0, 0);
    const TopoDS_Shape *shape = shape_registry_lookup(item.shape_id);
    if (shape) {
        // The axis points are in model coordinates, so the edge ends are placed before they are
        // measured against p1.
        const gp_Trsf place = placement_trsf(item.placement);
        bool found = false;
        for (TopExp_Explorer e(*shape, TopAbs_EDGE); e.More() && !found; e.Next()) {
            const TopoDS_Edge &edge = TopoDS::Edge(e.Current());
            double first = 0, last = 0;
            const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
            // An edge without a 3D curve has no ends to evaluate here and is passed over.
            if (curve.IsNull()) continue;
            const bool reversed = edge.Orientation() == TopAbs_REVERSED;
            // A reversed edge is run from its last parameter to its first, so its start is tried
            // first either way.
            for (double t : {reversed ? last : first, reversed ? first : last}) {
                const gp_Pnt p = curve->Value(t).Transformed(place);
                if (p.Distance(p1) > kCoincidence) {
                    r = p;
                    found = true;
                    break;
                }
            }
        }
    }
    // Z is tested first, then Y, and X is what remains. For an axis from (0, 0, 0) to (0, 0, 10)
    // the point (5, 0, 3) becomes (5, 0, 0).
    if (std::fabs(p1.Z() - p2.Z()) > kCoincidence)
        r.SetZ(p1.Z());
    else if (std::fabs(p1.Y() - p2.Y()) > kCoincidence)
        r.SetY(p1.Y());
    else
        r.SetX(p1.X());
    return r;
}

// The start, middle and end of the spine arc of a revolution by the angle.
bool revolution_arc(const Placed &item, const double a[3], const double b[3], double angle, double s[3],
                    double m[3], double e[3]) {
    const gp_Pnt p1(a[0], a[1], a[2]), p2(b[0], b[1], b[2]);
    // The length of the axis segment also serves as the radius of the spine arc, so the arc's size
    // does not depend on how far the item lies from the axis.
    const double reach = p1.Distance(p2);
    if (reach <= kCoincidence) return false;
    const gp_Vec axis = gp_Vec(p1, p2).Normalized();
    gp_Vec radial(p1, reference_point(item, p1, p2));
    // A reference point that falls on p1 gives no radial direction, and normalising a zero vector
    // would throw.
    if (radial.Magnitude() <= kCoincidence) return false;
    radial.Normalize();
    // Axis, radial and w form a right-handed set, so a positive angle turns counterclockwise seen
    // against the axis direction. With the axis (0, 0, 0) to (0, 0, 10), radial along x and 90
    // degrees, the arc starts at (10, 0, 0), passes (7.07, 7.07, 0) and ends at (0, 10, 0).
    const gp_Vec w = axis.Crossed(radial);
    const double turn = angle * kTableRadiansPerDegree;
    auto put = [&](double t, double out[3]) {
        const gp_Pnt p = p1.Translated(reach * (std::cos(t) * radial + std::sin(t) * w));
        out[0] = p.X();
        out[1] = p.Y();
        out[2] = p.Z();
    };
    put(0, s);
    // After a full turn the end falls on the start, so all three points are given as the start
    // point and no longer tell the angle.
    if (std::fabs(2 * M_PI - turn) < kCoincidence) {
        put(0, m);
        put(0, e);
    } else {
        put(turn / 2, m);
        put(turn, e);
    }
    return true;
}

}  // namespace

extern "C" {

int sal_extrude_curve(int item_id, const double p1[3], const double p2[3]) {
    Placed c;
    if (!checked(item_id, kShapeCurve, kNotCurve, &c)) return 0;
    int id = 0;
    // The item is added only when the sweep has given a shape id; a failure of either step gives
    // 0.
    return sweep_curve_along_segment(c.shape_id, c.placement, p1, p2, &id) && add_made(id, false, 0);
}

int sal_extrude_profile(int item_id, const double p1[3], const double p2[3], int solid) {
    Placed p;
    if (!checked(item_id, kProfile, kNotProfile, &p)) return 0;
    int id = 0;
    return sweep_profile_along_segment(p.shape_id, p.placement, p1, p2, solid, &id) && add_made(id, true, solid);
}

int sal_revolve_curve(int item_id, const double p1[3], const double p2[3], double angle) {
    Placed c;
    if (!checked(item_id, kShapeCurve, kNotCurve, &c)) return 0;
    double s[3], m[3], e[3];
    // The three points are filled only on success. It fails for an axis without length or when no
    // radial direction can be found.
    if (!revolution_arc(c, p1, p2, angle, s, m, e)) {
        vel_printf("(E) Error retrieving geom info from entity ...\n");
        return 0;
    }
    // The angle is in degrees. The flag tells a full turn apart from an arc whose points coincide;
    // 359.9995 and -360 both count as full.
    const int full = std::fabs(std::fabs(angle) - 360.0) < 0.001;
    int id = 0;
    return revolve_curve(c.shape_id, c.placement, s, m, e, full, &id) && add_made(id, false, 0);
}

int sal_revolve_profile(int item_id, const double p1[3], const double p2[3], double angle, int solid) {
    Placed p;
    if (!checked(item_id, kProfile, kNotProfile, &p)) return 0;
    double s[3], m[3], e[3];
    if (!revolution_arc(p, p1, p2, angle, s, m, e)) {
        vel_printf("(E) Error retrieving geom info from entity ...\n");
        return 0;
    }
    int id = 0;
    return revolve_profile(p.shape_id, p.placement, s, m, e, solid, &id) && add_made(id, true, solid);
}

// Both ids are looked up before either type is tested, so a missing item is reported as a bad id
// even if the other one has the wrong type.
int sal_sweep_curve(int item_id, int spine_id) {
    shape_layer_start();
    const ItemRecord *profile = item_find_by_id(item_id), *spine = item_find_by_id(spine_id);
    if (!profile || !spine) {
        vel_printf("(E) Invalid item ID. \n");
        return 0;
    }
    Placed c, s;
    // Both placements are read as part of the test, so past this point c and s are filled.
    if (std::abs(profile->type) != kShapeCurve || std::abs(spine->type) != kShapeCurve ||
        !item_shape_placement(profile, &c.placement) || !item_shape_placement(spine, &s.placement)) {
        vel_printf("(E) Invalid item type. Both entities must be Curve entities. \n");
        return 0;
    }
    int id = 0;
    return sweep_curve_along_curve(item_shape_id(profile), c.placement, item_shape_id(spine), s.placement, &id) &&
           add_made(id, false, 0);
}

int sal_sweep_profile(int item_id, int spine_id, int solid) {
    shape_layer_start();
    const ItemRecord *profile = item_find_by_id(item_id), *spine = item_find_by_id(spine_id);
    if (!profile || !spine) {
        vel_printf("(E) Invalid item ID. \n");
        return 0;
    }
    Placed p, s;
    // The profile and the spine need different types here: the spine has to be a curve, as in the
    // curve sweep.
    if (std::abs(profile->type) != kProfile || std::abs(spine->type) != kShapeCurve ||
        !item_shape_placement(profile, &p.placement) || !item_shape_placement(spine, &s.placement)) {
        vel_printf("(E) Invalid item type. \n");
        return 0;
    }
    int id = 0;
    return sweep_profile_along_curve(item_shape_id(profile), p.placement, item_shape_id(spine), s.placement, solid,
                                     &id) &&
           add_made(id, true, solid);
}

// Chooses the entry by the item's type. An unknown id or any other type goes to the curve entry,
// whose check prints the message and gives 0; solid has no meaning there and is dropped.
int shape_item_extrude(int item_id, const double p1[3], const double p2[3], int solid) {
    const ItemRecord *item = item_find_by_id(item_id);
    if (item && std::abs(item->type) == kProfile) return sal_extrude_profile(item_id, p1, p2, solid);
    return sal_extrude_curve(item_id, p1, p2);
}

// Dispatches as the extrusion does, so a wrong type is reported as not being a curve, even if a
// profile was meant.
int shape_item_revolve(int item_id, const double p1[3], const double p2[3], double angle, int solid) {
    const ItemRecord *item = item_find_by_id(item_id);
    if (item && std::abs(item->type) == kProfile) return sal_revolve_profile(item_id, p1, p2, angle, solid);
    return sal_revolve_curve(item_id, p1, p2, angle);
}

// Only the swept item decides the entry; the spine's type is left for that entry to check.
int shape_item_sweep(int item_id, int spine_id, int solid) {
    const ItemRecord *item = item_find_by_id(item_id);
    if (item && std::abs(item->type) == kProfile) return sal_sweep_profile(item_id, spine_id, solid);
    return sal_sweep_curve(item_id, spine_id);
}

}  // extern "C"
