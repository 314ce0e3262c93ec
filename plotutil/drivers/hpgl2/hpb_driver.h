// The HP-GL/2 driver (driver family 4): one process-wide state record with
// its 80-byte output buffer, the number and polyline encoders, the plot
// frame (begin-plot sequence, page end, copies), pens and pen colours,
// circles, arcs, fills and texts. Every byte leaves through the buffer and
// the buffer's sink (the output layer's hpb_send, or a test's capture).
// User units are centimetres unless the unit code says otherwise.
#pragma once
// The routines a C program may call as well are declared, with C linkage,
// in velkoplot.h; their descriptions stay here beside the others.
#include "plotutil/drivers/velkoplot.h"
#include <cstdint>
#include <string>

constexpr int kHpbBufferSize = 80;
constexpr int kHpbPaletteSize = 407;

struct HpbDriverState {
    unsigned char buffer[kHpbBufferSize] = {};
    int fill = 0;
    bool pe_open = false;
    bool absolute_next = true;
    int16_t units = 400;
    float units_f = 400;
    float origin_x = 0, origin_y = 0;
    int32_t current_x = 0, current_y = 0;
    int current_pen = 1;
    int fill_pen = -1, fill_mode = 1;
    int copies = 1;
    int character_set = 0;
    bool rtl_enabled = false;
    // Text state: the direction last sent (-9999 unknown), the size last
    // sent, whether the symbol characters are in the device this plot.
    float direction = -9999;
    float last_width = 0, last_height = 0;
    bool symbols_sent = false;
    // Placing a drawing: the drawing scale multiplies every conversion
    // from user units; the data window maps plot codes 10 and above; a
    // scaled window (SC) gives float units that differ from the integer
    // units of the unit code.
    float scale = 1;
    float data_ref_x = 0, data_ref_y = 0, data_factor_x = 1, data_factor_y = 1;
    bool scaled_window = false;
    float window_width = 0, window_height = 0;
    int plot_rotation = 0;
    int cutter_mode = -1;  // -1 none, 0 "EC1", 1 "EC"
    // Fonts: the defaults of hpb_select_font, and how far labels written
    // at the pen have moved it beyond the last known position.
    float default_width = 0, default_height = 0, default_direction = 0;
    int label_origin = 1;
    bool standard_font = true;
    bool text_continues = false;
    float advance_x = 0, advance_y = 0;
    // The most points hpb_polygon sends as one polygon-mode definition;
    // larger polygons are filled band by band.
    int polygon_limit = 512;
};

HpbDriverState &hpb_state();

// Where full buffers go: the output layer's hpb_send unless replaced.

// The output buffer and the number formats.
void hpb_put_char(int byte);
void hpb_put_string(const char *text);
void hpb_put_int(int32_t value);
void hpb_put_real(double value);
void hpb_put_pe_number(int32_t value);
void hpb_end_pe();
void hpb_pe_open();
void hpb_pe_close();
// relative 1: a step (x, y) from the current position, without origin.
void hpb_pe_move(double x, double y, int draw, int relative = 0);
void hpb_pe_move_units(int32_t x, int32_t y, int draw, int relative);
double hpb_floor(double value);
double hpb_ceil(double value);
float hpb_power(int base, int exponent);
// The parametric angle (radians) of the ellipse point at a polar angle
// (degrees), for the axis ratio a / b.
float hpb_ellipse_angle(double polar, double ratio);
// Second derivatives of the cubic spline through (x, y) with the given end
// slopes (above 9.9e29: a free end); 0 when no work space can be had.
int hpb_spline_slopes(const float *x, const float *y, int n, double start_slope, double end_slope, float *second);
// A user coordinate as a plotter-unit integer with its origin.
int32_t hpb_device_x(double x);
int32_t hpb_device_y(double y);

// Parameter senders: each ends an open polyline first.
void hpb_char_parameter(char c);
void hpb_int_parameter(int value);
void hpb_real_parameter(double value);
void hpb_string_parameter(const char *text);
// hpb_instruction: in velkoplot.h.

// Plot control and drawing.
// The begin-plot sequence with every option (page size in user units, a
// data window to scale into, media type 1-5, quality 0-100, rotation 0, 90,
// 180, 270 or below 0 for the stand-alone form, transparency 0 or 1).
// The sequence as the device layer starts a plot.
void hpb_begin_plot(int quality);
void hpb_init(const void *a, const void *b, int character_set, int unit_code, const void *c);
void hpb_set_offset(double x, double y);
void hpb_set_copies(int copies);
void hpb_page_size(const float *length, const float *width);
void hpb_pen_colour(int pen, int red, int green, int blue);
void hpb_pen_colour_index(int pen, int index);
void hpb_circle(double x, double y, double radius, double chord);
void hpb_arc(double x, double y, double radius, double start, double end, double chord);
// Creates the named file as the driver's output note; 0 when it cannot.
int hpb_open_file(const char *name, int character_set, int unit_code);

// The constant colour chart: red, green, blue of entry 0..406.
const unsigned char *hpb_palette(int index);
// "PC pen,r,g,b" for every pen 1..255 with a defined colour (percentages
// of the utility's pen colours turned into 0..255).
void hpb_palette_string(char *buffer, int capacity);

// Line and pen attributes; each ends an open polyline and sends only the
// values within range.
void hpb_define_raster_fill(int index, int width, int height, const int *pens);
void hpb_screened_vectors(int kind, double first, double second);
void hpb_velocity(int pen, int velocity);
// unit kind 1 millimetres, 2 sixteenths of a millimetre, 3 user units;
// negative: the same, not multiplied by the drawing scale.

// Fills.
void hpb_anchor_corner(double x, double y);

// Texts and symbols: a count of 0 or more is a label, below 0 a symbol.

// The by-reference entries of the device operations.
void hpb_circle_f(const float *x, const float *y, const float *radius, const float *chord);
void hpb_arc_f(const float *x, const float *y, const float *radius, const float *start, const float *end,
               const float *chord);
void hpb_plot_f(const float *x, const float *y, const int *code);
void hpb_init_f(const int *a, const int *b, const int *character_set, const int *unit_code, const int *c);
void hpb_text_f(const float *x, const float *y, const float *height, const float *width, const char *text,
                const float *angle, const int *count);
void hpb_pen_colour_f(const int *pen, const int *red, const int *green, const int *blue);
void hpb_instruction_f(const int *kind, const int *ints, const char *chars, const float *reals, const int *count,
                       const int *separator);
void hpb_real_parameter_f(const float *value);
void hpb_int_parameter_f(const int *value);
void hpb_string_f(const char *text);
void hpb_set_mode_f(const int *copies);
void hpb_select_pen_f(const int *pen);
void hpb_pen_colour_index_f(const int *pen, const int *index);
void hpb_fill_type_f(const int *type, const int *pen, const float *first, const float *second);

// A number as a label at (x, y) (999: where the pen is) of height h, at
// angle a degrees: d decimals (at most 5), 0 a whole number and a point,
// -1 a whole number, below -1 the number divided by 10^(-d - 1). The digits
// it sends; and where the pen is in user units, with the drawing scale.
std::string hpb_number_text(double v, int d);
// The font and the defaults later labels use; hpb_label writes a text in
// them at (x, y).
// Moves the label bookkeeping on by c characters of width w (a label or a
// number written at (x, y), 999 for the pen); a symbol when c is below 0.
void hpb_text_advance(bool at_pen, bool absolute_before, int characters, double width);
// "SR" in a scaled window, else "SI": bare, or with two sizes.
void hpb_size_instruction(bool with_sizes, double width, double height);

// Diagrams in user units: a first value and step that fit an axis, stored
// behind the n values (stride k) at n*|k| and (n+1)*|k|; an axis with
// ticks, values and a title; the data as a line and/or marks.

// The nominated raster image through the RTL writer: 0 sent or nothing to
// send, -1 refused or short of memory.
int hpb_raster_plot();
// Row y of the image as the writer takes it: a grey byte (0 or 255) per
// pixel of a bitmap, red, green, blue per pixel of a colour-mapped image.
struct ImageRecord;
void hpb_raster_row(const ImageRecord *image, int y, int width, unsigned char *row);

// Shapes in user units. A polygon's rings lie one after another in x and
// y; ring sizes of 0 or less are dropped from the array. More points than
// the polygon limit (512 unless set; a negative count sets 512) are filled
// band by band. Angles in degrees, counter-clockwise; a spline may drop
// repeated points from its arrays.

// Fills the device operations' routine table of the HP-GL/2 family.
void hpgl2_driver_install();
