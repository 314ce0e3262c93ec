/* A plug-in built only against the public header: its command HIDEPLUG asks
 * for a hidden-line drawing of the model through hidden_line_ref, first of
 * the empty model, then of a square surface, and prints what came back. */
#include "velko_api.h"

static void hide(const char *what) {
    int kind = 5, zero = 0, one = 1, app = 24, count = -1, error = -1;
    double pix = 2.0, seconds = -1;
    hidden_line_ref(&kind, &zero, "", &zero, &zero, &zero, &one, &one, &app, &pix, &count, &seconds, &error);
    vel_printf("%s: error %d, bytes %s, seconds %s\n", what, error, count > 0 ? "used" : "none",
               seconds >= 0 ? "reported" : "missing");
}

void Cus_ct_load(int *count, char *list) {
    const char *rows = "HIDEPLUG hide_plug 0 ";
    int k = 0;
    while (rows[k]) {
        list[k] = rows[k];
        ++k;
    }
    list[k] = 0;
    *count = 1;
}

void hide_plug(char *text) {
    /* Four 28-byte vertex records: a point and the pen word of its edge. */
    double points[4][3] = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}};
    unsigned char records[4 * 28];
    int size = 28, n = 4, handle = 0, status = 0, first = 1, k, b;
    int layer = 1, flags = 0, style = 0, display[2] = {0, 0}, id = 0, error = 0, pen = 32769;
    double normal[3] = {0, -1, 0};
    (void)text;
    hide("empty model");
    for (k = 0; k < 4; ++k) {
        const unsigned char *p = (const unsigned char *)points[k], *w = (const unsigned char *)&pen;
        for (b = 0; b < 24; ++b) records[28 * k + b] = p[b];
        for (b = 0; b < 4; ++b) records[28 * k + 24 + b] = w[b];
    }
    maallc(&size, &n, &handle, &status);
    mastor(&handle, &first, &n, records);
    addsur(&layer, &n, &handle, normal, &flags, &style, display, &id, &error);
    mafree(&handle);
    hide("a square");
}
