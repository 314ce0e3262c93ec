// 3D faces and 2D solids as surface items whose edges keep their visibility.
#include <cmath>
#include <vector>

#include "commands/creation/commit.h"
#include "exchange/dxf/import/import_context.h"
#include "exchange/dxf/import/import_conversions.h"
#include "exchange/dxf/ocs.h"
#include "kernel/containers/arrays.h"
#include "kernel/geometry/point_records.h"
#include "kernel/messages/output.h"
#include "model/build/item_builders.h"
#include "model/public/velko_api.h"

// Builds one surface item from three or four corners, with the normal taken from the first three.
// The corners go into a temporary kernel array as point and pen records, the item is built from
// the array's handle, and the array is freed afterwards. Layer and pen come from the import
// context, which must already be set for the entity. Each failure prints a warning.
void dwg_face_add(const kit::Point3 p[4], const int visible[4]) {
    const kit::Point3 a{p[1].x - p[0].x, p[1].y - p[0].y, p[1].z - p[0].z};
    const kit::Point3 b{p[2].x - p[0].x, p[2].y - p[0].y, p[2].z - p[0].z};
    const kit::Point3 n = ocs_cross(a, b);
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // Corners that coincide or lie on one line span no plane, and the length is a divisor further
    // down, so the face is given up before anything is allocated.
    if (length < 1e-7) {
        vel_printf("WARNING : error in calculating the normal at (%lf,%lf,%lf).\n", p[0].x, p[0].y, p[0].z);
        return;
    }
    const ImportEntityContext &c = import_context();
    const double dx = p[3].x - p[2].x, dy = p[3].y - p[2].y, dz = p[3].z - p[2].z;
    // A fourth corner within 1e-7 of the third is taken as its repetition, and the face is stored
    // as a triangle.
    int count = std::sqrt(dx * dx + dy * dy + dz * dz) < 1e-7 ? 3 : 4;
    int size = kPointPenRecordSize, handle = 0, status = 0;
    kernel_array_alloc(size, count, &handle, &status);
    if (status != 0) {
        vel_printf("Warning ! No space for translating the face.\n");
        return;
    }
    std::vector<unsigned char> bytes(size_t(count) * kPointPenRecordSize);
    for (int k = 0; k < count; ++k) {
        PointPen r;
        context_point(p[k], r.point);
        // Record k carries edge k; a triangle closes with edge 3, its edge
        // 2 (third corner to the repeated one) having no length.
        r.word = visible[count == 3 && k == 2 ? 3 : k] ? c.pen : 0;
        point_pen_write(bytes.data(), k, r);
    }
    kernel_array_store(handle, 1, count, bytes.data());
    record_last_item_info();
    const double normal[3] = {n.x / length, n.y / length, n.z / length};
    int layer = c.layer, kind = 2, fill = 0, id = 0;
    const int pair[2] = {0, 0};
    if (build_surface_item(layer, count, handle, normal, kind, fill, pair, &id) != 1) vel_printf("Warning ! Failed adding face to the workspace face.\n");
    // Reached whether or not the item was built, so the array is released in both cases.
    kernel_array_free(handle);
}
