// Export of shape-layer bodies, shells and surfaces as 3D faces: the
// triangles of their faces, placed as the item places its shape, with the
// edges along a face's boundary visible and those inside it hidden.
// (Normal mode 1 is the one that tells the edges apart.)
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <cmath>

#include "exchange/dxf/export/dwg_entity_writers.h"
#include "exchange/dxf/export/dwg_export_items.h"
#include "exchange/dxf/export/dwg_export_state.h"
#include "exchange/shape/face_triangulation.h"
#include "exchange/shape/items/shape_placement.h"
#include "exchange/shape/shape_selection.h"
#include "model/store/item_access.h"

int dwg_export_shape_faces() {
    const ItemRecord *item = dwg_export_conversion_state().item;
    if (!item) return 0;
    const int type = std::abs(item->type);
    if (type != kShapeBody && type != kShapeShell && type != kShapeSurface) return 0;
    ShapePlacement placement;
    if (!item_shape_placement(item, &placement)) return 0;
    const gp_Trsf place = placement_trsf(placement);
    const bool one_face = type == kShapeSurface;
    if (!(one_face ? SAL_BeginFaceTriangulation(item, 1) : SAL_BeginShapeTriangulation(item, 1))) return 0;
    dwg_export_pen(item_int(item, shape_layout::body_pen));
    double corners[3][3], own[3][3], neighbour[3][3];
    int flags[3];
    int written = 0;
    while (one_face ? face_triangle_next(corners, flags, own, neighbour)
                    : shape_triangle_next(corners, flags, own, neighbour)) {
        kit::Point3 p[4];
        for (int k = 0; k < 3; ++k) {
            gp_Pnt q(corners[k][0], corners[k][1], corners[k][2]);
            q.Transform(place);
            p[k] = kit::Point3{q.X(), q.Y(), q.Z()};
            dwg_export_extents_add(p[k]);
        }
        p[3] = p[0];
        const int visible[4] = {flags[0] ? 1 : 0, flags[1] ? 1 : 0, flags[2] ? 1 : 0, 0};
        dwg_write_face(p, visible);
        ++written;
    }
    return written > 0 ? 1 : 0;
}
