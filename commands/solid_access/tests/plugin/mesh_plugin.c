/* A plug-in built only against the public header: MESHCUBE hands the 12
 * triangles of a unit cube (each side paired with the triangle holding the
 * same corners the other way round) to the program's mesh-to-solid builder
 * and places the solid as an instance item at (2, 0, 0); MESHBAD hands over
 * two triangles of which one names a neighbour past the count. */
#include <math.h>
#include <string.h>

#include "velko_api.h"

static const double kCorner[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                     {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
/* Two triangles per face, counter-clockwise seen from outside. */
static const int kQuads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};

static int same(const double *p, const double *q) {
    return fabs(p[0] - q[0]) + fabs(p[1] - q[1]) + fabs(p[2] - q[2]) < 1e-9;
}

/* Hands n triangles and their neighbour numbers to the builder; the new
 * solid's id or 0. */
static int build(int n, double tris[][9], int links[][3]) {
    const int tsize = 72, lsize = 12;
    const double reference[3] = {0, 0, 0}, tol = 1e-6, base = -1;
    int s1 = 0, s2 = 0, status = 0, id = 0, i;
    mesh_alloc_stack(&tsize, &n, &s1, &status);
    if (status) return 0;
    mesh_alloc_stack(&lsize, &n, &s2, &status);
    if (status) return 0;
    for (i = 1; i <= n; ++i) {
        mesh_put_entry(&s1, &i, tris[i - 1]);
        mesh_put_entry(&s2, &i, links[i - 1]);
    }
    mkmesh(&n, &s1, &s2, reference, &tol, &base, &id, &status);
    mesh_free_stack(&s1);
    mesh_free_stack(&s2);
    return status ? 0 : id;
}

void Cus_ct_load(int *count, char *list) {
    strcpy(list, "MESHCUBE mesh_cube_command 0 MESHBAD mesh_bad_command 0 ");
    *count = 2;
}

void mesh_cube_command(char *text) {
    double tris[12][9];
    int links[12][3];
    int t, k, u, j, c;
    (void)text;
    for (t = 0; t < 6; ++t) {
        const int a[3] = {kQuads[t][0], kQuads[t][1], kQuads[t][2]}, b[3] = {kQuads[t][0], kQuads[t][2], kQuads[t][3]};
        for (c = 0; c < 3; ++c) {
            memcpy(&tris[2 * t][3 * c], kCorner[a[c]], sizeof kCorner[0]);
            memcpy(&tris[2 * t + 1][3 * c], kCorner[b[c]], sizeof kCorner[0]);
        }
    }
    for (t = 0; t < 12; ++t)
        for (k = 0; k < 3; ++k) {
            links[t][k] = 0;
            for (u = 0; u < 12; ++u)
                for (j = 0; j < 3 && u != t; ++j)
                    if (same(&tris[t][3 * k], &tris[u][3 * ((j + 1) % 3)]) &&
                        same(&tris[t][3 * ((k + 1) % 3)], &tris[u][3 * j]))
                        links[t][k] = u + 1;
        }
    {
        const int solid = build(12, tris, links);
        const double origin[3] = {2, 0, 0}, ones[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        const int layer = 1, on = 1, off = 0, pen = 1, flag = 0, integer = 0, length = 0, display[2] = {0, 0};
        double box[6];
        int item = 0, error = 0;
        if (solid)
            addufo(origin, &layer, &on, ones, &off, axes, &pen, &flag, &integer, &length, "", box, display, &solid,
                   &item, &error);
    }
}

void mesh_bad_command(char *text) {
    double tris[2][9] = {{0, 0, 1, 1, 0, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1, 0, 1, 1}};
    int links[2][3] = {{0, 0, 3}, {1, 0, 0}};
    (void)text;
    build(2, tris, links);
}
