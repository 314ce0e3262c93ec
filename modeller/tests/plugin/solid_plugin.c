/* A plug-in for the transcript tests of the solid modeller's exports:
 * commands that build cylinders, combine them or cut one by a plane with
 * the dispatcher of solid operations, and report the result; and commands
 * that build solids through the modeller's entries, combine them, walk the
 * result, write it to a solid file and add it to the model as a
 * solid-instance item; the pieces of a section's outline and the polygon
 * of an ellipse. */
#include <stdio.h>
#include <string.h>

#include "model/public/velko_api.h"

void Cus_ct_load(int *count, char *list) {
    *count = 4;
    strcpy(list, "CYLOP cylinder_operation 0 CYLCUT cylinder_plane_operation 0 UFOBOX box_cylinder_item 0 "
                 "ELLIPSE ellipse_points 0 ");
}

void Cus_ct_unload(int *status) { *status = 1; }

/* "CYLOP code  x1 y1 z1  x2 y2 z2  r  X1 Y1 Z1  X2 Y2 Z2  R": the first
 * cylinder from (x1 y1 z1) to (x2 y2 z2) with radius r, the second from
 * (X1 ...) with radius R, both with 8 facets, combined by operation code;
 * prints the result id and the error flag, then releases every solid. */
void cylinder_operation(char *text) {
    double p[14];
    int code;
    if (sscanf(text, "%d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", &code, &p[0], &p[1], &p[2], &p[3],
               &p[4], &p[5], &p[6], &p[7], &p[8], &p[9], &p[10], &p[11], &p[12], &p[13]) != 15) {
        vel_printf("(E) CYLOP needs a code and two cylinders\n");
        return;
    }
    const int facets = 8, none = 0;
    int a = 0, b = 0, err = 0, result = 0, second = 0, third = 0;
    const double zero[3] = {0, 0, 0};
    MAKCYL(&p[0], &p[3], &p[6], &facets, &a, &err);
    if (!err) MAKCYL(&p[7], &p[10], &p[13], &facets, &b, &err);
    if (!err) ufo_operation(&code, &a, &b, &none, &none, zero, zero, &result, &second, &third, &err);
    vel_printf("result %d error %d\n", result, err);
    const int all = 0;
    cokill(&all, &err);
}

/* How many whole circles, arcs and lines the outline of a section has. */
static void report_section(int id) {
    const int mode = 0, face = 0, off = 0, switches[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    const double zero[3] = {0, 0, 0}, ones[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int count = 0, err = 0, more = 1, circles = 0, arcs = 0, lines = 0;
    exinit(&id, &mode, switches, &face, &off, zero, &off, ones, &off, axes, axes, zero, &count, &err);
    while (!err && more) {
        double p1[3], p2[3], p3[3];
        int full, arc, new_loop, new_face;
        ex_next_section_curve(p1, p2, p3, &full, &arc, &new_loop, &new_face, &more, &err);
        if (err || (!new_face && circles + arcs + lines == 0)) break; /* no cut face */
        circles += full;
        arcs += arc;
        lines += !full && !arc;
    }
    vel_printf("circles %d arcs %d lines %d error %d\n", circles, arcs, lines, err);
}

/* "CYLCUT code  x1 y1 z1  x2 y2 z2  r  nx ny nz  px py pz": one cylinder
 * (8 facets) handed to the dispatcher with a plane (normal, point): code 3
 * split, 5 mirror, 10 section; prints the three results and the error
 * flag (after a section also how many whole circles, arcs and lines its
 * outline has), then releases every solid. */
void cylinder_plane_operation(char *text) {
    double p[13];
    int code;
    if (sscanf(text, "%d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", &code, &p[0], &p[1], &p[2], &p[3],
               &p[4], &p[5], &p[6], &p[7], &p[8], &p[9], &p[10], &p[11], &p[12]) != 14) {
        vel_printf("(E) CYLCUT needs a code, a cylinder and a plane\n");
        return;
    }
    const int facets = 8, none = 0;
    int a = 0, err = 0, result = 0, second = 0, third = 0;
    MAKCYL(&p[0], &p[3], &p[6], &facets, &a, &err);
    if (!err) ufo_operation(&code, &a, &none, &none, &none, &p[7], &p[10], &result, &second, &third, &err);
    vel_printf("result %d uncut %d in plane %d error %d\n", result > 0 ? 1 : 0, second, third, err);
    if (code == 10 && result > 0 && !err) report_section(result);
    const int all = 0;
    cokill(&all, &err);
}

/* The faces and the box of a solid through the explore walk. */
static void report_walk(int id) {
    const int mode = 0, face = 0, off = 0, switches[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    const double zero[3] = {0, 0, 0}, ones[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int count = 0, err = 0, follows = 1, faces = 0, loops = 0;
    exinit(&id, &mode, switches, &face, &off, zero, &off, ones, &off, axes, axes, zero, &count, &err);
    while (!err && follows) {
        int word, hole, more = 1;
        double normal[3];
        exnxlo(&word, normal, &hole, &follows, &err);
        if (err) break;
        ++loops;
        if (!hole) ++faces;
        while (more && !err) {
            int e, v1, v2, visible;
            double p[3], n[3];
            exnxed(&e, &v1, &v2, p, n, &visible, &more, &err);
        }
    }
    double lo[3], hi[3];
    if (!err) exbbox(lo, hi, &err);
    if (err) {
        vel_printf("(E) the walk failed\n");
        return;
    }
    vel_printf("faces %d loops %d box %g %g %g to %g %g %g\n", faces, loops, lo[0], lo[1], lo[2], hi[0], hi[1],
               hi[2]);
}

/* "UFOBOX code facets name": the box from (0 0 0) to (10 10 10), made from
 * profile arrays, and a cylinder of radius 2 with the facets given from
 * (5 5 -5) to (5 5 15), combined by the operation code; the result is
 * walked, written to the solid file of that name and added to the model as
 * a solid-instance item on layer 1. */
void box_cylinder_item(char *text) {
    int code, facets;
    char name[200];
    if (sscanf(text, "%d %d %199s", &code, &facets, name) != 3) {
        vel_printf("(E) UFOBOX needs a code, a facet count and a file name\n");
        return;
    }
    const double square[4][4] = {{0, 0, 0, 1}, {10, 0, 0, 1}, {10, 10, 0, 1}, {0, 10, 0, 1}};
    double lifted[4][4];
    memcpy(lifted, square, sizeof square);
    for (int k = 0; k < 4; ++k) lifted[k][2] = 10;
    const int size = 32, four = 4, first = 1, regular = 0, none = 0;
    int bottom = 0, top = 0, status = 0;
    maallc(&size, &four, &bottom, &status);
    maallc(&size, &four, &top, &status);
    mastor(&bottom, &first, &four, square);
    mastor(&top, &first, &four, lifted);
    const double up[3] = {0, 0, 1}, c1[3] = {5, 5, -5}, c2[3] = {5, 5, 15}, r = 2, zero[3] = {0, 0, 0};
    int box = 0, cyl = 0, result = 0, second = 0, third = 0, err = 0;
    make_extruded_solid(&bottom, &top, up, &four, &regular, &box, &err);
    mafree(&bottom);
    mafree(&top);
    if (!err) MAKCYL(c1, c2, &r, &facets, &cyl, &err);
    if (!err) ufo_operation(&code, &box, &cyl, &none, &none, zero, zero, &result, &second, &third, &err);
    if (err || result == 0) {
        vel_printf("(E) no solid: result %d error %d\n", result, err);
        return;
    }
    report_walk(result);
    cowrit(name, &result, &err);
    if (err) return;
    const double ones[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const int layer = 1, pen = 1, flag = 0, integer = 0, length = (int)strlen(name), display[2] = {0, 0};
    double box_out[6];
    int item = 0;
    addufo(zero, &layer, &none, ones, &none, axes, &pen, &flag, &integer, &length, name, box_out, display, &result,
           &item, &err);
    vel_printf("item %d error %d\n", item, err);
}

/* "ELLIPSE steps cx cy ax ay ratio a0 a1": the polygon of the ellipse with
 * that many steps per quarter; prints its point count and first and last
 * points. */
void ellipse_points(char *text) {
    double e[7];
    int steps;
    if (sscanf(text, "%d %lf %lf %lf %lf %lf %lf %lf", &steps, &e[0], &e[1], &e[2], &e[3], &e[4], &e[5], &e[6]) != 8 ||
        steps < 1 || steps > 64) {
        vel_printf("(E) ELLIPSE needs steps (1 to 64), a centre, a major axis, a ratio and two angles\n");
        return;
    }
    ellipse_quarter_steps = steps;
    double points[3 * (4 * 64 + 3)];
    int count = 0;
    ellipse_polygon(e[0], e[1], e[2], e[3], e[4], e[5], e[6], 0, points, &count);
    ellipse_quarter_steps = 0;
    vel_printf("points %d from %g %g to %g %g\n", count, points[0], points[1], points[3 * (count - 1)],
               points[3 * (count - 1) + 1]);
}
