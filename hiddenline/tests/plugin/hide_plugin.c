/* A plug-in built only against the public header: its command HIDEPLUG asks
 * for a hidden-line drawing of the model through hidden_line_ref, first of
 * the empty model, then of a square surface, and prints what came back;
 * then for the hidden-line and the shaded drawing of a list holding the
 * square (hidden_line_items_ref, hidden_line_list_ref), and of no list. */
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
    {
        struct ItemList *items = 0, *none = 0;
        struct ItemRecord *square = 0;
        int slot = 1, kind = 1, last = 1, zero = 0, one = 1, more = 0, got = 0, type = 0, lay = 0, joined = 0;
        int cont = 0, named = 0, position = 0, bytes = -1, ms = -1, app = 24, tiles[2] = {2, 1};
        double pix = 2.0;
        travin(&slot, &kind, &last, &one, "", &zero, &more, &error);
        travnx(&slot, &got, &square, &type, &lay, &joined, &cont, &named, &more, &error);
        liscre(&items);
        lisadd(&items, &square, &position);
        hidden_line_items_ref(&zero, &zero, &items, tiles, 0, 0, &zero, &one, &app, &pix, &bytes, &ms, &error);
        vel_printf("hidden lines of a list of %d: error %d, bytes %s, milliseconds %s\n", position, error,
                   bytes > 0 ? "used" : "none", ms >= 0 ? "reported" : "missing");
        bytes = -1;
        hidden_line_list_ref(&one, &zero, &items, 0, &zero, 0, &app, &pix, &bytes, &ms, &error);
        vel_printf("shading of the list: error %d, bytes %s\n", error, bytes > 0 ? "used" : "none");
        hidden_line_list_ref(&one, &zero, &none, 0, &zero, 0, &app, &pix, &bytes, &ms, &error);
        vel_printf("shading of no list: error %d\n", error);
        lisdel(&items);
    }
}
