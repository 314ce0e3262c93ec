/* A plug-in built only against the public header: its command POLYOPS
 * makes square surfaces in the plane z = 0, combines them with the
 * program's polyop, commits the new surfaces with parlst and prints what
 * came back. */
#include <string.h>

#include "velko_api.h"
#include "tests/plugin_square.h"

/* Prints a surface's vertices with their pen words. */
static void show(int id) {
    int selector = -id, layer, count = 0, vertices = 0, hatch, flags, display[2], attr, error = 0, k;
    double normal[3];
    if (!inqsur(&selector, &layer, normal, &count, &vertices, &hatch, &flags, display, &attr, &error)) {
        vel_printf("surface %d: not found\n", id);
        return;
    }
    vel_printf("surface %d: %d vertices\n", id, count);
    for (k = 1; k <= count; ++k) {
        unsigned char record[28];
        double p[3];
        int pen, one = 1;
        maretr(&vertices, &k, &one, record);
        memcpy(p, record, 24);
        memcpy(&pen, record + 24, 4);
        vel_printf("  (%g, %g, %g) %d\n", p[0], p[1], p[2], pen < 0 ? -1 : 1);
    }
    mafree(&vertices);
}

/* Runs one operation and commits its new surfaces; the next free id is
 * *next, moved on by the number of new items. */
static void run(const char *what, int a, int b, int operation, int *next) {
    struct ItemList *replaced = 0, *made = 0;
    int sa = -a, sb = -b, error = 0, n_replaced = 0, n_made = 0, k;
    polyop(&sa, &sb, &operation, &replaced, &made, &error);
    if (error) {
        vel_printf("\n%s: failed\n", what);
        return;
    }
    lislen(&replaced, &n_replaced);
    lislen(&made, &n_made);
    vel_printf("%s: %d replaced, %d new\n", what, n_replaced, n_made);
    if (n_made) {
        parlst(&made, &error);
        for (k = 0; k < n_made; ++k) show((*next)++);
        lisdel(&made);
    }
    if (replaced) lisdel(&replaced);
}

void Cus_ct_load(int *count, char *list) {
    const char *rows = "POLYOPS polygon_ops 0 ";
    strcpy(list, rows);
    *count = 1;
}

void polygon_ops(char *text) {
    int next, a, b;
    (void)text;
    a = square(0, 0, 2, 2);
    b = square(1, 1, 3, 3);
    next = b + 1;
    run("union", a, b, 0, &next);
    a = square(0, 0, 2, 2);
    b = square(5, 5, 6, 6);
    next = b + 1;
    run("intersection with a disjoint square", a, b, 2, &next);
    a = square(0, 0, 2, 2);
    b = square(0.5, 0.5, 1.5, 1.5);
    next = b + 1;
    run("difference with an inner square", a, b, 1, &next);
    a = square(0, 0, 2, 2);
    run("operation 5", a, b, 5, &next);
}
