// A program drawing a measured curve as a graph through the plotting
// utility's HP-GL/2 library: the plot set up on a page of its own size
// with a data window, a font chosen for the labels, two axes whose first
// value and step are fitted to the data, the data as a line with marks, a
// title and a number placed where the pen stopped, and a second page with
// the cutter's page end. The file is written as the library sends it.
//
//   velko-plotlib-graph [output file]
//
// The output file is graph.plt unless named.
#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "plotutil/drivers/velkoplot.h"

static FILE *g_out = NULL;
static int g_failed = 0;

static void write_out(int count, const char *bytes) {
    if (count > 0 && fwrite(bytes, 1, (size_t)count, g_out) != (size_t)count) g_failed = 1;
}

int main(int argc, char **argv) {
    const char *name = argc > 1 ? argv[1] : "graph.plt";
    g_out = fopen(name, "wb");
    if (!g_out) {
        fprintf(stderr, "(E) Cannot write %s: %s\n", name, strerror(errno));
        return 1;
    }
    hpb_set_sink(write_out);
    // A page of 30 by 21 cm, in centimetres, with the cutter after it.
    hpb_open_device(NULL, 0, 1);
    hpb_set_cutter_mode(0);
    hpb_begin_plot(30, 21, 0, 0, 0, 0, 0, 0, -1, 0, 0);
    hpb_select_pen(1);
    hpb_set_scale(1.0);
    hpb_input_window(0, 0, 30, 21);

    // Twelve months of a measurement, fitted to axes of 20 and 12 cm.
    float months[14], values[14];
    for (int i = 0; i < 12; ++i) {
        months[i] = (float)(i + 1);
        values[i] = (float)(12 + 9 * sin(i * 0.55) + i * 0.8);
    }
    hpb_scale(months, 20, 12, 1);
    hpb_scale(values, 12, 12, 1);
    // The graph's corner 4 cm right of and 3 cm above the page's becomes
    // the origin: the axes start there and the data line is drawn from it
    // by the first values and steps stored behind the data.
    const double x0 = 4, y0 = 3;
    hpb_plot_to(x0, y0, -3);
    hpb_select_font(0, 1, 0, 0.35, 0, 0, 48, 0, 0, 1);
    hpb_axis(0, 0, "Month", -5, 20, 0, months[12], months[13]);
    hpb_axis(0, 0, "Reading", 7, 12, 90, values[12], values[13]);
    hpb_define_symbols();
    hpb_graph_line(months, values, 12, 1, 1, 3);
    // The last reading beside the pen, where the line ended.
    float px = 0, py = 0, scale = 0;
    hpb_where(&px, &py, &scale);
    hpb_number(px + 0.4, py, 0.35, values[11], 0, 1);

    // The year's mean as a dashed line given in the data's own units: the
    // data window maps a value v onto (v - first value) / step.
    double mean = 0;
    for (int i = 0; i < 12; ++i) mean += values[i] / 12.0;
    hpb_set_data_window(months[12], months[13], values[12], values[13]);
    hpb_line_attributes(1, 1, 2);
    hpb_plot_to(1, mean, 13);
    hpb_plot_to(12, mean, 12);
    hpb_line_attributes(1, 1, 0);
    hpb_number((12 - months[12]) / months[13] + 0.5, (mean - values[12]) / values[13], 0.3, mean, 0, 1);

    // A title above the graph, and a note beside it.
    hpb_select_font(0, 1, 0, 0.6, 0, 3, 48, 0, 0, 1);
    /* A label takes printable characters only: others become blanks. */
    char title[] = "Readings of the year";
    for (char *c = title; *c; ++c)
        if (!hpb_label_char_ok((unsigned char)*c)) *c = ' ';
    hpb_label(0, 13.5, title);
    hpb_text(14, 13.5, 0.35, 0.3, "(monthly)", 0, 9);

    // A second page: the same page size again, a border round it.
    hpb_plot_to(-x0, -y0, -3);
    hpb_next_plot(30, 21, 0, 0, 0, 0, 0, 0, -1, 0, 0);
    hpb_select_pen(1);
    hpb_rectangle(1, 1, 29, 20);
    hpb_plot_to(0, 0, 999);
    fclose(g_out);
    if (g_failed) {
        fprintf(stderr, "(E) Writing %s failed\n", name);
        return 1;
    }
    return 0;
}
