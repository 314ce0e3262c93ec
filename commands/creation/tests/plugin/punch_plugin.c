/* A plug-in built only against the public header: its command POLYPUNCH
 * makes square surfaces in the plane z = 0 and combines pairs of them with
 * the program's exported punch in mode 3, after storing their ids and the
 * operation; the program's own listing shows what the model then holds. */
#include <string.h>

#include "velko_api.h"
#include "tests/plugin_square.h"

static void combine(int a, int b, unsigned operation) {
    int mode = 3, sub = 0;
    set_polygon_id(1, a);
    set_polygon_id(2, b);
    set_polygon_operation(operation);
    punch(&mode, &sub);
}

void Cus_ct_load(int *count, char *list) {
    const char *rows = "POLYPUNCH polygon_punch_command 0 ";
    strcpy(list, rows);
    *count = 1;
}

/* The union of two overlapping squares, then the difference of a square
 * and an inner one. */
void polygon_punch_command(char *text) {
    (void)text;
    combine(square(0, 0, 2, 2), square(1, 1, 3, 3), 0);
    combine(square(10, 0, 14, 4), square(11, 1, 12, 2), 1);
}
