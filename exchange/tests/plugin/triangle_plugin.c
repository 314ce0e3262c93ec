/* A plug-in built only against the public header: its command TRIPLUG
 * walks the model (traversal slot 1, the whole chain) and steps the
 * triangulation of each body through SAL_GetFaceTriangulation and of each
 * surface item's face through SAL_NextFaceTriangle, printing the count,
 * the area and the signed volume of the triangles it was handed. */
#include <math.h>

#include "velko_api.h"

void Cus_ct_load(int *count, char *list) {
    const char *rows = "TRIPLUG triangle_plug 0 ";
    int k = 0;
    while (rows[k]) {
        list[k] = rows[k];
        ++k;
    }
    list[k] = 0;
    *count = 1;
}

static double area_of(double c[3][3]) {
    const double u[3] = {c[1][0] - c[0][0], c[1][1] - c[0][1], c[1][2] - c[0][2]};
    const double v[3] = {c[2][0] - c[0][0], c[2][1] - c[0][1], c[2][2] - c[0][2]};
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    return sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
}

static double volume_of(double c[3][3]) {
    return (c[0][0] * (c[1][1] * c[2][2] - c[1][2] * c[2][1]) - c[0][1] * (c[1][0] * c[2][2] - c[1][2] * c[2][0]) +
            c[0][2] * (c[1][0] * c[2][1] - c[1][1] * c[2][0])) /
           6;
}

void triangle_plug(char *text) {
    const int slot = 1, kind = 9, zero = 0, filter = 0;
    int more = 0, error = 0;
    (void)text;
    if (!travin(&slot, &kind, &zero, &zero, 0, &filter, &more, &error) || error) return;
    while (more) {
        struct ItemRecord *item = 0;
        int id = 0, type = 0, layer = 0, joined = 0, continues = 0, named = 0, count = 0, walk = 0;
        double corners[3][3], own[3][3], neighbour[3][3], area = 0, volume = 0;
        int flags[3];
        travnx(&slot, &id, &item, &type, &layer, &joined, &continues, &named, &more, &error);
        if (error) break;
        if (type == 23) {
            walk = SAL_BeginShapeTriangulation(item, 1);
            while (walk && SAL_GetFaceTriangulation(corners, flags, own, neighbour)) {
                ++count;
                area += area_of(corners);
                volume += volume_of(corners);
            }
            vel_printf("body: walk %d, %s, area %.6f, volume %.6f\n", walk, count > 0 ? "triangles" : "none", area,
                       volume);
        } else if (type == 25) {
            walk = SAL_BeginFaceTriangulation(item, 0);
            while (walk && SAL_NextFaceTriangle(corners, flags, own, neighbour)) {
                ++count;
                area += area_of(corners);
            }
            vel_printf("surface: walk %d, %s, area %.6f\n", walk, count > 0 ? "triangles" : "none", area);
        } else {
            /* Neither walk starts on another kind of item. */
            vel_printf("type %d: walks %d %d\n", type, SAL_BeginShapeTriangulation(item, 0),
                       SAL_BeginFaceTriangulation(item, 0));
        }
    }
}
