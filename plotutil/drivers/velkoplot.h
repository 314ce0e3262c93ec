/* The plotting driver libraries' interface for C and C++ programs: the
 * HP-GL/2 routines (hpb_) and the DARO routines (daro_) a program draws
 * with, with C linkage. Their meaning is given beside the rest of each
 * family's routines (hpgl2/hpb_driver.h, daro/daro_driver.h) and in the
 * user guide's driver-library page.
 *
 * The archive holds C++ code: a C program is linked with the flags of
 * velkoplot.pc, which name the C++ and maths run-times after it,
 *     cc prog.c $(pkg-config --cflags --libs velkoplot)
 * that is -lvelkoplot -lstdc++ -lm.
 *
 * Lengths are user units (centimetres unless the unit code says
 * otherwise) for HP-GL/2 and centimetres for DARO; angles are degrees.
 */
#ifndef VELKOPLOT_H
#define VELKOPLOT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* HP-GL/2: where the output goes (null: the utility's output layer). */
typedef void (*HpbSink)(int count, const char *bytes);
HpbSink hpb_set_sink(HpbSink sink);
void hpb_flush(void);

/* HP-GL/2 set-up, scaling and small output routines. */
void hpb_set_units(int character_set, int unit_code);
void hpb_open_device(const void *ignored, int character_set, int unit_code);
void hpb_begin_plot(double length, double width, int window, double x0, double y0, double x1, double y1,
                    int media, int quality, int rotation, int transparency);
void hpb_begin_file(int character_set, int unit_code, const char *name);
void hpb_begin_device(int, int, const void *);
void hpb_next_plot(double length, double width, int window, double x0, double y0, double x1, double y1,
                   int media, int quality, int rotation, int transparency);
void hpb_set_cutter_mode(int mode);
void hpb_set_scale(double scale);
void hpb_set_data_window(double ref_x, double factor_x, double ref_y, double factor_y);
void hpb_input_window(double x0, double y0, double x1, double y1);
/* An instruction of the caller's: kind 1/2 characters, 4/5 integers, 6/7
 * reals (2, 5 and 7 flush after it); separator 0 none, 1 ";" after the
 * values, 2 ":". An open PE is ended first. */
void hpb_instruction(int kind, const int *ints, const char *chars, const float *reals, int count, int separator);
/* A PE number (folded, base-64 digits), and one non-terminal PE digit
 * byte (63..126), appended to an open PE without ending it. */
void hpb_pe_number(int value);
void hpb_pech(int value);
void hpb_page_end(void);
/* code 2 draw, 3 move, -3 move and make the point the origin, 12 and 13
 * the same in the data window, 999 the end of the plot. */
void hpb_plot_to(double x, double y, int16_t code);
void hpb_select_pen(int pen);

/* HP-GL/2 lines and fills. */
void hpb_line_attributes(int ends, int joins, int type);
void hpb_pen_width(int pen, double width, int kind);
void hpb_set_fill_mode(int mode);
void hpb_fill_type(int type, int pen, double shading, double second);
void hpb_polygon_end(int mode);

/* HP-GL/2 fonts, labels, numbers and the pen position. */
void hpb_text(double x, double y, double height, double width, const char *text, double angle, int count);
void hpb_define_symbols(void);
int hpb_label_char_ok(int byte);
void hpb_number(double x, double y, double h, double v, double a, int d);
void hpb_where(float *x, float *y, float *scale);
void hpb_select_font(int symbol_set, int spacing, double width, double height, int posture, int stroke,
                     int typeface, double slant, double direction, int label_origin);
void hpb_label(double x, double y, const char *text);

/* HP-GL/2 graph axes and data lines. */
void hpb_scale(float *values, double length, int n, int k);
void hpb_axis(double x, double y, const char *title, int n, double length, double angle, double first,
              double step);
void hpb_graph_line(const float *x, const float *y, int n, int k, int j, int mark);

/* HP-GL/2 polygons, shapes and curves. */
void hpb_set_polygon_limit(int count);
void hpb_polygon(const float *x, const float *y, int *ring_sizes, int rings);
void hpb_rectangle(double x0, double y0, double x1, double y1);
void hpb_wedge(double x, double y, double radius, double start, double end);
void hpb_ellipse(double x, double y, double rotation, double a, double b);
void hpb_elliptic_arc(double x, double y, double rotation, double a, double b, double start, double end);
void hpb_spline(float *x, float *y, int n);
void hpb_polyline(const float *x, const float *y, int n);

/* DARO: where the blocks go (null: the output layer), the steps per
 * centimetre, and the encoder's entries (operation 1 opens the plot, 5
 * writes the buffer out; code 999 of a move ends the plot). */
typedef void (*DaroWriter)(const char *bytes, int count);
DaroWriter daro_set_writer(DaroWriter writer);
void daro_configure_scales(const float steps[6]);
void daro_call_move(float *x, float *y, const int *code);
void daro_call_op(int *a1, int *a2, const int *operation, const char *text);

/* DARO axes, scale, numbers, texts and symbols. */
void daro_text(float x, float y, float h, const char *text, int symbol, float angle, int n);
void daro_number(float x, float y, float height, float value, float angle, int decimals);
void daro_scale(float *values, float length, int n, int k);
void daro_set_factor(float factor);
void daro_where(float *x, float *y, float *factor);
void daro_polyline_data(const float *xs, const float *ys, int n, int k, int j, int symbol);
void daro_axis(float x, float y, const char *title, int nc, float length, float angle, float first,
               float increment);

/* DARO polygon fill and hatching. */
void daro_set_polygon_fill(const int *pattern);
int daro_polygon_fill(void);
void daro_fill_polygons(const float *x, const float *y, const int *counts, const float *angle, const float *spacing,
                        const int *polygons);

/* DARO sheets on roll paper. */
void daro_sheet_layout(const float *roll_width, const float *length, const float *width, const int *frame_mode);
void daro_set_rotation(int delta);
void daro_set_window(int mode, float x1, float y1, float x2, float y2);

#ifdef __cplusplus
}
#endif

#endif
