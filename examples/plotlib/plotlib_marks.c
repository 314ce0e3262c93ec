// A program marking survey points on a site plan through the plotting
// utility's HP-GL/2 library, at the level of its small output routines:
// the plot begun for the device (in inches) and the driver then reset to
// centimetres, or begun for a named note file in centimetres; the plan's
// border drawn as lines; each survey point a triangle whose sides are
// written straight into the open polyline-encoded (PE) instruction, the
// low digits of each number byte by byte; and the building's outline a
// polygon the program opens itself and closes filled and edged.
//
//   velko-plotlib-marks [output file [note file]]
//
// The output file is marks.plt unless named. With a note file the plot is
// begun with that file as the driver's own output note; the instructions
// still leave through the program's sink, so the output is the same and
// the note stays empty.
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "plotutil/drivers/velkoplot.h"

static FILE *g_out = NULL;
static int g_failed = 0;

static void write_out(int count, const char *bytes) {
    if (count > 0 && fwrite(bytes, 1, (size_t)count, g_out) != (size_t)count) g_failed = 1;
}

// One PE number: the value folded (twice its size, plus one when it is
// negative) and written in base 64, least significant digit first. The
// digits before the last are bytes of their own (hpb_pech); the last one,
// which ends the number, goes through hpb_pe_number with the value whose
// folded form is that digit. A last digit of 1 is the folded form of no
// value, so such a number is written whole by hpb_pe_number.
static void put_pe_value(int value) {
    unsigned long folded = value >= 0 ? 2ul * (unsigned long)value : 1ul + 2ul * (unsigned long)(-(long)value);
    unsigned long top = folded;
    while (top > 63) top >>= 6;
    if (folded <= 63 || top == 1) {
        hpb_pe_number(value);
        return;
    }
    while (folded > 63) {
        hpb_pech((int)(folded % 64) + 63);
        folded >>= 6;
    }
    hpb_pe_number(folded % 2 ? -(int)((folded - 1) / 2) : (int)(folded / 2));
}

// A triangle of 0.6 cm sides about (x, y): the pen moves to its lower left
// corner and its three sides follow in plotter units (400 a centimetre),
// as draws of the open PE; they close on the corner, so the driver's pen
// position stays true.
static void survey_mark(double x, double y) {
    static const int sides[3][2] = {{240, 0}, {-120, 208}, {-120, -208}};
    hpb_plot_to(x - 0.3, y - 0.17, 3);
    for (int i = 0; i < 3; ++i) {
        put_pe_value(sides[i][0]);
        put_pe_value(sides[i][1]);
    }
}

int main(int argc, char **argv) {
    const char *name = argc > 1 ? argv[1] : "marks.plt";
    const char *note = argc > 2 ? argv[2] : NULL;
    g_out = fopen(name, "wb");
    if (!g_out) {
        fprintf(stderr, "(E) Cannot write %s: %s\n", name, strerror(errno));
        return 1;
    }
    hpb_set_sink(write_out);
    if (note) {
        hpb_begin_file(0, 1, note);
    } else {
        // The device's plot counts in inches; the plan is in centimetres.
        // The reset drops what the driver still holds, so it is sent first.
        hpb_begin_device(0, 0, NULL);
        hpb_flush();
        hpb_set_units(0, 1);
    }
    hpb_select_pen(1);

    // The plan's border, 20 by 15 cm.
    static const double border[5][2] = {{1, 1}, {21, 1}, {21, 16}, {1, 16}, {1, 1}};
    hpb_plot_to(border[0][0], border[0][1], 3);
    for (int i = 1; i < 5; ++i) hpb_plot_to(border[i][0], border[i][1], 2);

    // The building: an L-shaped outline, filled at 30 per cent in the
    // current pen and edged.
    static const double building[6][2] = {{6, 5}, {14, 5}, {14, 9}, {10, 9}, {10, 12}, {6, 12}};
    hpb_fill_type(10, -1, 30, 0);
    hpb_plot_to(building[0][0], building[0][1], 3);
    hpb_instruction(1, NULL, "PM0", NULL, 3, 1);
    for (int i = 1; i < 6; ++i) hpb_plot_to(building[i][0], building[i][1], 2);
    hpb_plot_to(building[0][0], building[0][1], 2);
    hpb_polygon_end(3);

    // The survey points round it.
    static const double points[4][2] = {{3, 3}, {18, 3.5}, {17, 13}, {4, 14}};
    for (int i = 0; i < 4; ++i) survey_mark(points[i][0], points[i][1]);

    hpb_plot_to(0, 0, 999);
    fclose(g_out);
    if (g_failed) {
        fprintf(stderr, "(E) Writing %s failed\n", name);
        return 1;
    }
    return 0;
}
