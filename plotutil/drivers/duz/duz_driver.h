// The DUZ driver (driver family 1): a printable vector stream. Coordinate
// pairs are folded and written as a descriptor and base-64 digits, values
// are packed into commands (opcode, length, payload), commands into records
// of at most 115 data characters framed by "_=", two length characters and
// "*", each record followed by the end-of-line sequence. All positions are
// relative to the point the previous command reached; attributes are sent
// only when a draw, circle, arc or text needs them.
#pragma once
#include <string>

constexpr int kDuzCommandValues = 65;
constexpr int kDuzRecord = 120;

struct DuzState {
    // Encoder.
    int command[kDuzCommandValues + 1] = {};  // 1-based: opcode, length, payload
    int count = 2;
    bool polyline = false;
    char record[kDuzRecord + 1] = {};  // 1-based
    int record_count = 4;
    std::string eol;
    // Drawing.
    float scale_x = 100, scale_y = 100;
    float current[2] = {};
    double step[2] = {};
    bool down = false;
    int pens_per_turret = 8;
    int pen = 1, last_pen = -1;
    int style = 0, last_style = -1, text_style = 0;
    float dash[16] = {};  // steps
    int dash_count = 0;
    bool dash_changed = false, dashing = false;
    int character_set = 1, font = 2, last_font = -1;
    float aspect = 0.87f, slant = 0;
    long text_cache[3] = {-1, -1, -1}, symbol_cache[3] = {-1, -1, -1};
    bool line_changed = false, text_changed = false, command4_pending = false;
    // Line weight (command 50): width and spacing in steps, sent when
    // pending with the attributes whose weight sending is on.
    float weight_width = 0, weight_spacing = 0;
    bool weight_pending = false, line_weight = false, text_weight = false;
    float scale_factor = 1;
    int frame = 0;
    // Texts arrive in EBCDIC and are translated to ASCII (the EBCDIC
    // option of the configuration).
    bool ebcdic = false;
};

DuzState &duz_state();

// The encoder.
void duz_begin_command(int opcode);
void duz_encode_pair(double x, double y, int pen);
void duz_put_command(int mode);
void duz_close_polyline();
void duz_write_record(int mode);
// Text codes with "@" doubled and shift codes; returns their count.
// With the state's EBCDIC flag every code is first translated to ASCII.
int duz_encode_text(const char *text, int count, int codes[255]);
// The ASCII code of an EBCDIC code (0..255); a blank where there is none.
int duz_translate_char(int code);
double duz_nearest(double v);

// The drawing operations (plot units; angles in degrees).
void duz_begin_plot();
void duz_plot_to(float x, float y, int code);
void duz_select_pen(int pen);
void duz_set_dash_pattern(int type, const float *lengths, int count);
void duz_select_font(int set);
void duz_set_text_shape(float aspect, float slant);
void duz_text(float x, float y, float height, const char *text, float angle, int count);
void duz_circle(float x, float y, float radius);
void duz_arc(float x, float y, float radius, float start, float end);

// For programs drawing with the driver: line weight (type 0 off, 1 and 2
// on; width and spacing in plot units), a factor on both scales, the text
// aspect as given; plot code 998 ends a frame and starts the next one.
void duz_set_line_weight(int type, float width, float spacing);
void duz_set_scale_factor(float factor);
void duz_set_aspect(float aspect);
// The frame separator record; n 1 numbers it from the frame counter.
void duz_write_frame_marker(int n);

// Fills the device operations' routine table of the DUZ family.
void duz_driver_install();
