/* A plug-in built only against the public header: its command VIEWPIXELS
 * prints the pixels that the program's convertwc2sc gives for the model
 * origin and for points ten units along x and along y in the current view,
 * and the y it returns. */
#include "velko_api.h"

void Cus_ct_load(int *count, char *list) {
    const char *rows = "VIEWPIXELS view_pixels 0 ";
    int k = 0;
    while (rows[k]) {
        list[k] = rows[k];
        ++k;
    }
    list[k] = 0;
    *count = 1;
}

void view_pixels(char *text) {
    const double points[3][3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    int k;
    (void)text;
    for (k = 0; k < 3; ++k) {
        int px = -1, py = -1;
        const int returned = convertwc2sc(points[k], &px, &py);
        vel_printf("(%g, %g, %g): pixel %d %d, returned %d\n", points[k][0], points[k][1], points[k][2], px, py,
                   returned);
    }
}
