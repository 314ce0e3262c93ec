// The DARO plotter driver (driver family 2): the stream encoder that packs
// instructions into blocks of at most 128 characters in radix 95 (the one
// producer of bytes of the family), the plot start, pens and line types,
// and the attribute and mode instructions. Every block leaves through the
// encoder's writer (the output layer's plot_device_write unless a test
// replaces it).
#pragma once
// The routines a C program may call as well are declared, with C linkage,
// in velkoplot.h; their descriptions stay here beside the others.
#include "plotutil/drivers/velkoplot.h"
#include <cstdint>
#include <string>
#include <vector>

constexpr int kDaroBlock = 128;
constexpr int kDaroRadix = 95;

struct DaroStreamState {
    unsigned char block[kDaroBlock + 1] = {};  // 1-based slots
    int position = 1;                          // next free slot; 0 closed
    int header_end = 0;
    unsigned char end_character = 0;
    int pen_state = 3;
    int32_t x = 0, y = 0;
    int origin_action = 0;
    int last_request = 0;  // code of the last move or draw request
    int segment_mode = 0;
    int segment = 2;
    int pen = 1;
    int factor = 1;
    int max_step = 32767;
    float scale_x = 0, scale_y = 0, base_scale = 0;
    float configured[3] = {};
    float offset_x = 0, offset_y = 0;
    int saved = 0;
    int kept = 0;
};

DaroStreamState &daro_stream();
// The configured scales (the STEPS value of the configuration, in steps
// per user unit) and the three working scales set to them.


// The encoder's three entries.
void daro_call_raster(const int *values, const int *count, const int *digits, const void *ignored);

// Plot start, pens and line types.
void daro_begin_plot(int p, int q, int r);
void daro_select_pen(int pen);
// Elements (up to 16, user units) for a definition of code 2..16 elements;
// 0 and 1 select the line kind; above 16 the device line type code - 1000.
void daro_set_line_type(const float *elements, int code);
int &daro_last_pen();

// Attribute and mode instructions (state kept between plots).
struct DaroAttributes {
    float size = 0, aspect = 16, slant = 0, angle = 0, mode = 0;
    float font = -999;
    int curve[2] = {7, 2};
};
DaroAttributes &daro_attributes();
void daro_set_text_attributes(float *size, float *aspect, float *slant, float *angle, float *mode);
void daro_select_font(float *font);
void daro_set_curve_mode(int *first, int *second);
void daro_define_pen(int type, int width, int pen);
void daro_select_media(int count);
// The acceleration code a (0..4) and speed b (0..132) of a pen slot.
void daro_define_pen_slot(const int *slot, const int *a, const int *b);

// Circles (code 6) and arcs (code 7) about (x, y), angles in degrees.
void daro_arc(float x, float y, float a3, float a4, float radius, int code);

// Texts: h is the cell height without a font, the width factor with one.
// A count below 0 draws the single symbol numbered by symbol at (x, y),
// reached with the pen up for -1 and drawn to below -1; a count of 0
// draws nothing.
struct DaroTextState {
    float height = 0;
    float last_end[2] = {};
    bool known = false;  // a font set-up has been remembered
    float setup[4] = {};  // attribute size, aspect code, slant code, angle
    float setup_h = 0, setup_angle = 0;
    bool reuse = false;
    int spacing = 16;
    bool single_advance = false;
    int last_cell[2] = {};
    int last_font_cell[2] = {};
};
DaroTextState &daro_text_state();

// Colours as halftone patterns. The pattern caches and the downward
// pattern-number counter are kept for the whole run.
struct DaroColourState {
    int next = 240;
    int coverage[4] = {0, 0, 0, 255};
    int dots[64] = {};    // entry 64 is full coverage
    int percent[100] = {};  // entry 100 is full coverage
    DaroColourState() { dots[63] = percent[99] = 255; }
};
DaroColourState &daro_colour_state();
// Models 1 inks, 2 RGB, 3 HLS, 4 HSV, 5 YIQ; selector the colour pattern
// number; patterns black, yellow, magenta, cyan; sent when send is not 0.
void daro_define_colour(int model, float c1, float c2, float c3, int index, int selector, int patterns[4],
                        int send);
void daro_send_colour_definition(int black, int yellow, int magenta, int cyan, int index);
int daro_ink_pattern(int percentage, int levels);
void daro_dither_cell_8(int percentage, int levels, int values[128]);
void daro_dither_cell_16(int percentage, int levels, int values[128]);
void daro_define_fill_pattern(const int values[128], int rows, int pattern);
void daro_select_fill_pattern(int pattern);
void rgb_to_inks(float r, float g, float b, float inks[3]);
void hls_to_rgb(float h, float l, float s, float rgb[3]);
float hls_value(float low, float high, float h);
void hsv_to_rgb(float h, float s, float v, float rgb[3]);
void yiq_to_rgb(float y, float i, float q, float rgb[3]);

// A number as a text of the height at the angle: decimals -9..9 (0 ends
// in a point, -1 a whole number, below -1 drops -decimals - 1 digits); the
// characters it writes.
std::string daro_number_text(double value, int decimals);

// The first value and step (1, 2, 4, 5, 8, 10 or 20 times a power of ten)
// for n values read every |k|-th on an axis of the given length, stored
// at n*|k| and (n+1)*|k|; k below 1 runs the axis downward. The plotting
// factor for every later coordinate, and the pen position in user units
// with the factor.
// The n points of two scaled arrays (every k-th value, first value and
// step behind the data) as a line, with the symbol at every |j|-th point
// (j > 0), symbols only (j < 0) or none (j = 0); drawn from the end nearer
// the pen.
// An axis from (x, y) at the angle (degrees) with a tick every unit,
// values every second unit and a title of |nc| characters, on the
// counter-clockwise side for nc >= 0.

// Filled polygons (vertex counts one per polygon; a negative polygon
// count draws the outlines too). A pattern 1..1024 is filled by the
// device, pattern 0 hatched at the angle (degrees) and spacing; a first
// count below 1 sets the pattern from its magnitude instead.
// The hatch lines, as pairs of points (from, to) line after line.
struct DaroHatch {
    float x, y;
};
std::vector<DaroHatch> daro_hatch_segments(const float *x, const float *y, const int *counts, int polygons,
                                           float angle, float spacing);

// The nominated raster image: 0 plotted or refused by the size check, -1
// not plottable or short of memory. One raster block of rows x columns
// colour numbers at the two pixel sizes (cm).
int daro_raster_plot();
void daro_raster_row(const float *pixel_x, const float *pixel_y, const int *rows, const int *columns,
                     const int *values);

// Plots packed along roll paper (sizes in cm). daro_sheet_layout places a
// plot of the given length and width on the smallest A-series sheet that
// holds it, on a roll of about 60, 90 or 110 cm (other widths: the 60 cm
// layout); frame mode 0 place only, 1 and the window, 2 and the frame, 3
// or more both. A length of 0 or less closes the roll. daro_set_rotation
// turns the device by delta degrees from the angle kept by pen request
// 1103; daro_set_window sets the device window (mode 1000 stores it).

// Fills the device operations' routine table of the DARO family.
void daro_driver_install();
