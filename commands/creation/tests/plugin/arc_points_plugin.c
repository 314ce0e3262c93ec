/* A plug-in built only against the public header: its command ARCPOINTS
 * asks the program for the points of a quarter arc and of an arc of no
 * turn, and prints what it gets. */
#include <stdio.h>

#include "velko_api.h"

void Cus_ct_load(int *count, char *list) {
    snprintf(list, 64, "%s", "ARCPOINTS arc_points_command 0 ");
    *count = 1;
}

void arc_points_command(char *text) {
    double centre[3] = {1, 1, 0}, start[3] = {5, 1, 0}, up[3] = {0, 0, 1};
    double radius = 2, quarter = 1.5707963267948966, none = 0;
    double points[3 * 257];
    int count = 0, status = -1;
    (void)text;
    create_points_from_arc(centre, start, &radius, &quarter, up, &count, points, &status);
    vel_printf("status %d, %d points, first %.4f %.4f, last %.4f %.4f\n", status, count, points[0], points[1],
               points[3 * (count - 1)], points[3 * (count - 1) + 1]);
    create_points_from_arc(centre, start, &radius, &none, up, &count, points, &status);
    vel_printf("no turn: status %d\n", status);
}
