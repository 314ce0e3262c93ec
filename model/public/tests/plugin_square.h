/* What the test plug-ins built against the public header share: a square
 * surface made through the exported interface. Each plug-in includes it
 * once. */
#ifndef VELKO_PLUGIN_SQUARE_SURFACE_H
#define VELKO_PLUGIN_SQUARE_SURFACE_H

#include <string.h>

#include "velko_api.h"

/* A square surface (x0, y0)-(x1, y1) at z = 0, counter-clockwise, pen 1. */
static int square(double x0, double y0, double x1, double y1) {
    double pts[4][3] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    unsigned char records[4 * 28];
    int size = 28, count = 4, handle = 0, status = 0, first = 1, layer = 1, flags = 0, style = 0, id = 0, error = 0,
        k;
    int display[2] = {0, 0};
    double normal[3] = {0, 0, 1};
    for (k = 0; k < 4; ++k) {
        int pen = 1;
        memcpy(records + 28 * k, pts[k], 24);
        memcpy(records + 28 * k + 24, &pen, 4);
    }
    maallc(&size, &count, &handle, &status);
    mastor(&handle, &first, &count, records);
    addsur(&layer, &count, &handle, normal, &flags, &style, display, &id, &error);
    mafree(&handle);
    return id;
}

#endif
