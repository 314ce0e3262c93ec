// Item placement of shape-layer items and its composition with the
// model's transforms.
#include "exchange/shape/items/shape_placement.h"

#include <cmath>
#include <cstdlib>

#include <BRepBuilderAPI_Transform.hxx>
#include <Standard_Failure.hxx>
#include <gp_Ax2.hxx>

#include "model/store/item_access.h"
#include "model/store/item_layout.h"

namespace {

// Reads the placement stored in an item, turns it into a transformation or a placed shape, and
// folds a further 4 x 4 matrix back into the item. placement_trsf and place_shape apply the same
// steps in the same order, one to points and the other to a shape, so a change to either has to be
// made in both. The presence flags decide whether axes and translation are applied at all;
// item_shape_placement derives them from the stored numbers with the tolerance below.
// shape_item_transform works the other way round, splitting a combined matrix into scale, axes and
// origin.
const double kTolerance = 1e-7;

// A gp_Ax2 makes SetMirror reflect in a plane, where a gp_Ax1 would give a half turn about a line.
// Axis 1 sends (1, 2, 3) to (1, -2, 3).
gp_Trsf mirror(int axis) {
    gp_Trsf t;
    const gp_Dir normal(axis == 0 ? 1 : 0, axis == 1 ? 1 : 0, axis == 2 ? 1 : 0);
    // The plane through the origin normal to the axis.
    t.SetMirror(gp_Ax2(gp_Pnt(0, 0, 0), normal));
    return t;
}

// Without the copy the result may share geometry with the input. On failure the shape is left as
// it was.
bool apply(const gp_Trsf &t, bool copy, TopoDS_Shape *shape) {
    BRepBuilderAPI_Transform transform(*shape, t, copy ? Standard_True : Standard_False);
    if (!transform.IsDone()) return false;
    *shape = transform.Shape();
    return true;
}

double determinant(const double m[9]) {
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
           m[2] * (m[3] * m[7] - m[4] * m[6]);
}

}  // namespace

bool item_shape_placement(const ItemRecord *item, ShapePlacement *p) {
    if (!item || !item->data || !item_is_shape_type(item->type)) return false;
    *p = ShapePlacement{};
    item_point(item, shape_layout::origin, p->translation);
    item_point(item, shape_layout::scale, p->scale);
    // The nine reals lie eight bytes apart, row by row.
    for (int k = 0; k < 9; ++k) p->axes[k] = item_real(item, shape_layout::axes + 8 * size_t(k));
    p->translation_present =
        std::sqrt(p->translation[0] * p->translation[0] + p->translation[1] * p->translation[1] +
                  p->translation[2] * p->translation[2]) > kTolerance;
    // Indices 0, 4 and 8 are the diagonal, where the identity has 1.
    for (int k = 0; k < 9; ++k)
        if (std::fabs(p->axes[k] - (k % 4 == 0 ? 1.0 : 0.0)) > kTolerance) p->axes_present = 1;
    return true;
}

// The scale is compared with its sign, so a mirror factor of -1 is not an identity.
bool placement_is_identity(const ShapePlacement &p) {
    if (p.translation_present || p.axes_present) return false;
    for (double s : p.scale)
        if (std::fabs(s - 1.0) > kTolerance) return false;
    return true;
}

// Each step is multiplied on from the left, so it acts after those before it. With scale (-2, 2,
// 2) and translation (10, 0, 0) the point (1, 0, 0) goes to (-1, 0, 0), then (-2, 0, 0), then (8,
// 0, 0).
gp_Trsf placement_trsf(const ShapePlacement &p) {
    gp_Trsf total;
    for (int axis = 0; axis < 3; ++axis)
        if (p.scale[axis] < 0) total = mirror(axis) * total;
    if (p.axes_present) {
        gp_Trsf axes;
        const double *a = p.axes;
        axes.SetValues(a[0], a[1], a[2], 0, a[3], a[4], a[5], 0, a[6], a[7], a[8], 0);
        total = axes * total;
    }
    if (std::fabs(std::fabs(p.scale[0]) - 1.0) > kTolerance) {
        gp_Trsf scale;
        scale.SetScale(gp_Pnt(0, 0, 0), std::fabs(p.scale[0]));
        total = scale * total;
    }
    if (p.translation_present) {
        gp_Trsf move;
        move.SetTranslation(gp_Vec(p.translation[0], p.translation[1], p.translation[2]));
        total = move * total;
    }
    return total;
}

bool place_shape(const TopoDS_Shape &shape, const ShapePlacement &p, TopoDS_Shape *placed) {
    try {
        TopoDS_Shape result = shape;
        // The first step copies, so the registered shape is never changed.
        apply(p.scale[0] < 0 ? mirror(0) : gp_Trsf(), true, &result);
        if (p.scale[1] < 0 && !apply(mirror(1), false, &result)) return false;
        if (p.scale[2] < 0 && !apply(mirror(2), false, &result)) return false;
        if (p.axes_present) {
            gp_Trsf axes;
            const double *a = p.axes;
            // SetValues throws on a singular matrix; the catch below turns that into false.
            axes.SetValues(a[0], a[1], a[2], 0, a[3], a[4], a[5], 0, a[6], a[7], a[8], 0);
            if (!apply(axes, false, &result)) return false;
        }
        if (std::fabs(std::fabs(p.scale[0]) - 1.0) > kTolerance) {
            gp_Trsf scale;
            scale.SetScale(gp_Pnt(0, 0, 0), std::fabs(p.scale[0]));
            if (!apply(scale, false, &result)) return false;
        }
        if (p.translation_present) {
            gp_Trsf move;
            move.SetTranslation(gp_Vec(p.translation[0], p.translation[1], p.translation[2]));
            if (!apply(move, false, &result)) return false;
        }
        *placed = result;
        return true;
    } catch (const Standard_Failure &) {
        return false;
    }
}

extern "C" {

// The flags are taken as given: a translation with its flag at 0 is not applied.
int sal_place_shape(const TopoDS_Shape *shape, int translation_present, const double translation[3],
                    int axes_present, const double axes[9], const double scale[3], TopoDS_Shape *placed) {
    if (!shape || !placed) return 0;
    ShapePlacement p;
    for (int k = 0; k < 3; ++k) {
        p.translation[k] = translation[k];
        p.scale[k] = scale[k];
    }
    for (int k = 0; k < 9; ++k) p.axes[k] = axes[k];
    p.translation_present = translation_present;
    p.axes_present = axes_present;
    return place_shape(*shape, p, placed) ? 1 : 0;
}

int shape_item_transform(ItemRecord *item, const double m[16]) {
    ShapePlacement p;
    if (!item_shape_placement(item, &p)) return 0;
    // The placed frame: column c of the linear part is axis c times scale c.
    double linear[9];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double v = 0;
            for (int k = 0; k < 3; ++k) v += m[4 * r + k] * p.axes[3 * k + c] * p.scale[c];
            linear[3 * r + c] = v;
        }
    // The bottom row must carry no perspective, and its last term is a divisor further down.
    if (std::fabs(m[12]) > kTolerance || std::fabs(m[13]) > kTolerance || std::fabs(m[14]) > kTolerance ||
        std::fabs(m[15]) <= kTolerance)
        return 0;
    double length[3];
    for (int c = 0; c < 3; ++c)
        length[c] = std::sqrt(linear[c] * linear[c] + linear[3 + c] * linear[3 + c] + linear[6 + c] * linear[6 + c]);
    if (length[0] <= kTolerance) return 0;
    // Only one uniform factor can be stored, so the three columns must be equally long. This also
    // refuses an item whose own factors differ in size, such as (2, 1, 1).
    for (int c = 1; c < 3; ++c)
        if (std::fabs(length[c] - length[0]) > 1e-9 * (1.0 + length[0])) return 0;
    // The new axes are the unit columns with the old mirror signs; a
    // transform that mirrors moves the mirror onto the x factor, so that
    // the axes stay a rotation.
    double sign[3] = {p.scale[0] < 0 ? -1.0 : 1.0, p.scale[1] < 0 ? -1.0 : 1.0, p.scale[2] < 0 ? -1.0 : 1.0};
    double axes[9];
    // A negative determinant means a mirror is left in the axes; flipping the x sign negates
    // column 0 and takes it out. For a mirror in y, diag(1, -1, 1), the second pass gives axes
    // diag(-1, -1, 1) and x sign -1.
    for (int pass = 0; pass < 2; ++pass) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) axes[3 * r + c] = linear[3 * r + c] / (length[c] * sign[c]);
        if (determinant(axes) > 0) break;
        sign[0] = -sign[0];
    }
    // Orthogonality: a shear cannot be carried by the placement.
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            const double dot = axes[a] * axes[b] + axes[3 + a] * axes[3 + b] + axes[6 + a] * axes[6 + b];
            if (std::fabs(dot) > 1e-9) return 0;
        }
    double origin[3];
    // The old translation is moved as a point, so the matrix's own translation and divisor apply
    // to it.
    for (int r = 0; r < 3; ++r)
        origin[r] = (m[4 * r] * p.translation[0] + m[4 * r + 1] * p.translation[1] + m[4 * r + 2] * p.translation[2] +
                     m[4 * r + 3]) /
                    m[15];
    const double scale[3] = {sign[0] * length[0] / m[15], sign[1] * length[1] / m[15], sign[2] * length[2] / m[15]};
    // Rounding remains, such as 6e-17 for the cosine of a right angle, are stored as plain zeros.
    for (int k = 0; k < 9; ++k) axes[k] = std::fabs(axes[k]) < 1e-15 ? 0.0 : axes[k];
    // Writing starts only after the last refusal, so a refused item keeps its old placement whole.
    item_set_point(item, shape_layout::origin, origin);
    item_set_point(item, shape_layout::scale, scale);
    for (int k = 0; k < 9; ++k) item_set_real(item, shape_layout::axes + 8 * size_t(k), axes[k]);
    return 1;
}

}  // extern "C"
