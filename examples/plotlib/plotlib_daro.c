// A program drawing through the plotting utility's DARO library into a
// file: a plot placed on an A4 sheet of a 90 cm roll with its window and
// frame, the device turned and its window set; a data plot with axes
// fitted by the scale routine, the data as a line with symbols, numbers
// and a text; a square filled by the device's pattern and a triangle with
// a hole hatched at 45 degrees, both outlined; the plotting factor halving
// a last small copy of the square; then the roll closed.
//
//   velko-plotlib-daro [output file]
//
// The output file is daro.plt unless named; it holds the DARO blocks as
// the library writes them, 800 steps per centimetre.
#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "plotutil/drivers/velkoplot.h"

static FILE *g_out = NULL;
static int g_failed = 0;

static void write_out(const char *bytes, int count) {
    if (count > 0 && fwrite(bytes, 1, (size_t)count, g_out) != (size_t)count) g_failed = 1;
}

static void move(float x, float y, int code) { daro_call_move(&x, &y, &code); }

static void op(int a1, int a2, int operation) { daro_call_op(&a1, &a2, &operation, NULL); }

int main(int argc, char **argv) {
    const char *name = argc > 1 ? argv[1] : "daro.plt";
    g_out = fopen(name, "wb");
    if (!g_out) {
        fprintf(stderr, "(E) Cannot write %s: %s\n", name, strerror(errno));
        return 1;
    }
    daro_set_writer(write_out);
    const float steps[6] = {800, 800, 800, 800, 800, 800};
    daro_configure_scales(steps);
    op(1, 0, 1);  // the plot opens

    // A plot of 28 by 19 cm on the roll: its A4 sheet, window and frame.
    float roll = 90, length = 28, width = 19;
    int frame = 3;
    daro_sheet_layout(&roll, &length, &width, &frame);
    daro_set_rotation(0);
    daro_set_window(1, 0, 0, 28, 19);

    // Ten readings on axes of 12 and 8 cm from (3, 3).
    float xs[12], ys[12];
    for (int i = 0; i < 10; ++i) {
        xs[i] = (float)(i * 5);
        ys[i] = (float)(20 + 15 * sin(i * 0.6));
    }
    daro_scale(xs, 12, 10, 1);
    daro_scale(ys, 8, 10, 1);
    move(3, 3, -3);  // the data plot's corner becomes the origin
    daro_axis(0, 0, "Time", -4, 12, 0, xs[10], xs[11]);
    daro_axis(0, 0, "Level", 5, 8, 90, ys[10], ys[11]);
    daro_polyline_data(xs, ys, 10, 1, 1, 2);
    float px = 0, py = 0, factor = 0;
    daro_where(&px, &py, &factor);
    daro_number(px + 0.3f, py, 0.3f, ys[9], 0, 1);
    daro_text(0, 9, 0.5f, "Levels", 0, 0, 6);

    // A square filled by the device's pattern 30, outlined; a triangle
    // with a square hole hatched at 45 degrees every 0.3 cm, outlined.
    const float sx[4] = {15, 19, 19, 15}, sy[4] = {0, 0, 4, 4};
    const int square[1] = {4};
    const float angle = 45, spacing = 0.3f;
    int pattern = 30, polygons = -1;
    daro_set_polygon_fill(&pattern);
    daro_fill_polygons(sx, sy, square, &angle, &spacing, &polygons);
    const float tx[7] = {15, 23, 19, 18, 20, 20, 18}, ty[7] = {6, 6, 12, 7, 7, 9, 9};
    const int rings[2] = {3, 4};
    pattern = 0;
    polygons = -2;
    daro_set_polygon_fill(&pattern);
    daro_fill_polygons(tx, ty, rings, &angle, &spacing, &polygons);

    // The plotting factor: the same square again at half its size.
    daro_set_factor(0.5f);
    const float hx[4] = {50, 58, 58, 50}, hy[4] = {0, 0, 8, 8};
    pattern = 0;
    polygons = -1;
    daro_fill_polygons(hx, hy, square, &angle, &spacing, &polygons);
    daro_set_factor(1);

    // The end of the plot, and the roll closed behind it.
    move(-3, -3, -3);
    length = 0;
    daro_sheet_layout(&roll, &length, &width, &frame);
    move(0, 0, 999);
    op(0, 0, 5);  // the buffer written out
    fclose(g_out);
    if (g_failed) {
        fprintf(stderr, "(E) Writing %s failed\n", name);
        return 1;
    }
    return 0;
}
