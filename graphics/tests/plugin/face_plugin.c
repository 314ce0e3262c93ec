/* A plug-in built only against the public header: its command FACES2D
 * triangulates a square with a square hole and a bow-tie through the
 * program's triangIt and prints what came back. */
#include "velko_api.h"

static void report(const char *what, double (*points)[3], int n, int *pens) {
    int dashes[16] = {0}, thick[16] = {0}, corners[96] = {0}, count = -1, k;
    triangIt(points, n, pens, dashes, thick, corners, &count);
    vel_printf("%s: %d triangles\n", what, count);
    for (k = 0; k < count; ++k) {
        int *t = corners + 3 * k;
        int c;
        for (c = 0; c < 3; ++c)
            if (t[c] == 4 || t[c] == 9 || t[c] < 1 || t[c] > 10) vel_printf("bad corner %d\n", t[c]);
    }
}

void Cus_ct_load(int *count, char *list) {
    const char *rows = "FACES2D faces_2d 0 ";
    int k = 0;
    while (rows[k]) {
        list[k] = rows[k];
        ++k;
    }
    list[k] = 0;
    *count = 1;
}

void faces_2d(char *text) {
    double square[10][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {3, 3, 0},
                            {3, 7, 0}, {7, 7, 0},  {7, 3, 0},   {3, 3, 0},  {0, 10, 0}};
    int pens[10] = {1, 1, 1, -1, 1, 1, 1, 1, -1, 1};
    double bow[4][3] = {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}};
    int bow_pens[4] = {1, 1, 1, 1};
    (void)text;
    report("square with a hole", square, 10, pens);
    report("bow-tie", bow, 4, bow_pens);
}
