/* A plug-in for the transcript tests of the solid modeller's exports:
 * commands that build cylinders, combine them or cut one by a plane with
 * the dispatcher of solid operations, and report the result. */
#include <stdio.h>
#include <string.h>

#include "model/public/velko_api.h"

void Cus_ct_load(int *count, char *list) {
    *count = 2;
    strcpy(list, "CYLOP cylinder_operation 0 CYLCUT cylinder_plane_operation 0 ");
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

/* "CYLCUT code  x1 y1 z1  x2 y2 z2  r  nx ny nz  px py pz": one cylinder
 * (8 facets) handed to the dispatcher with a plane (normal, point): code 3
 * split, 5 mirror, 10 section; prints the three results and the error
 * flag, then releases every solid. */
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
    const int all = 0;
    cokill(&all, &err);
}
