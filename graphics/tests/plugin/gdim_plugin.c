/* A plug-in built only against the public header: its command GDIMS makes
 * generic dimensions between points and lines it creates, draws them and
 * prints what the program evaluated (the ends of the dimension line, the
 * measured value and where the text was put), and shows the messages of
 * references that do not suit a kind. */
#include "velko_api.h"

static int point(double x, double y) {
    const int layer = 1, pen = 1, marker = 0;
    const double p[3] = {x, y, 0};
    int id = 0, error = 0;
    addpoi(&layer, &pen, &marker, p, &id, &error);
    return id;
}

static int line(double x, double y, double dx, double dy) {
    const int layer = 1, pen = 32769;
    const double p[3] = {x, y, 0}, d[3] = {dx, dy, 0};
    int id = 0, error = 0;
    addlin(&layer, &pen, 0, p, d, &id, &error);
    return id;
}

/* Builds a g-dimension of the kind between a and b with its text "#" at
 * (tx, ty); 0 after printing its error. */
static int gdim(const char *name, int kind, int a, int b, double tx, double ty) {
    const int refs[4] = {a, b, 0, 0}, elements[4] = {0, 0, 0, 0}, modes[2] = {1, 1};
    const double t[3] = {tx, ty, 0}, values[7] = {2.5, 2.5, 1, 0, 0, 0, 0};
    int id = 0, error = 0;
    if (!gdim_check_and_add(kind, refs, elements, t, values, 1, 2.0, 1, 1023, 32770, modes, 0, 1, "#", &id, &error)) {
        vel_printf("%s: refused with %d", name, error);
        gdim_error_message(error);
        vel_printf("\n");
        return 0;
    }
    return id;
}

/* Draws the g-dimension and prints its dimension line's ends, the value
 * they measure and the text position the drawing left. */
static void report(const char *name, int id) {
    int selector = -id, layer, refs[8], occurrence, kind, pen, mode1, mode2, pen2, text_pen, font, anchor;
    int zeros[4], text, length;
    double arrow, gap1, gap2, points[9], values[5];
    draw_item_by_id(id);
    if (!inq_gdim(&selector, &layer, &arrow, &gap1, &gap2, points, &values[0], &values[1], &values[2], &values[3],
                  &values[4], &refs[0], &refs[1], &refs[2], &refs[3], &refs[4], &refs[5], &refs[6], &refs[7],
                  &occurrence, &kind, &pen, &mode1, &mode2, &pen2, &text_pen, &font, &anchor, &zeros[0], &zeros[1],
                  &zeros[2], &zeros[3], &text, &length)) {
        vel_printf("%s: not read back\n", name);
        return;
    }
    vel_printf("%s: line %.2f,%.2f to %.2f,%.2f; value %.6f; text at %.2f,%.2f\n", name, points[0], points[1],
               points[3], points[4], gdim_measured_value(kind, points, points + 3, points, points + 3), points[6],
               points[7]);
}

void Cus_ct_load(int *count, char *list) {
    const char *rows = "GDIMS gdims 0 ";
    int k = 0;
    while (rows[k]) {
        list[k] = rows[k];
        ++k;
    }
    list[k] = 0;
    *count = 1;
}

void gdims(char *text) {
    const int a = point(100, 100), b = point(400, 500);
    const int x_axis = line(0, 0, 1, 0), y_axis = line(0, 0, 0, 1);
    const double c[3] = {0, 0, 0}, on_x[3] = {100, 0, 0}, on_y[3] = {0, 100, 0};
    int id;
    (void)text;
    if ((id = gdim("distance", 1, a, b, 400, 200))) report("distance", id);
    if ((id = gdim("projection", 14, a, b, 700, 300))) report("projection", id);
    vel_printf("right angle: %.6f\n", gdim_measured_value(2, c, on_x, c, on_y));
    gdim("parallel", 4, a, x_axis, 0, 0);
    gdim("no kind", 0, a, b, 0, 0);
    gdim("projection of a line", 14, a, y_axis, 0, 0);
    gdim("missing", 1, a, 9999, 0, 0);
}
