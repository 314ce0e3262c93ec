// The HP-GL pen-plotter driver (driver family 3): one process-wide state,
// the instruction assembler with its 72-slot buffer and its own number
// format, the device-control dialogue that brings a plotter into a known
// state and reads its limits back, and the drawing operations. Every byte
// leaves through the state's writer (the output layer's plot_device_write
// unless a test replaces it); replies come through its reader, which
// delivers something only while the output is online.
#pragma once
#include <cstdint>

constexpr int kHpglBufferSlots = 72;
constexpr int kHpglBufferLimit = 71;
constexpr int kHpglReplySlots = 73;
constexpr int kHpglMaxValues = 8;

// Handshake states (the handshake code's last digit).
enum HpglHandshake { kHpglXon = 0, kHpglEnqAck = 1, kHpglHpib = 2, kHpglNone = 3, kHpglHardwire = 4 };

struct HpglState {
    int32_t buffer[kHpglBufferSlots + 1] = {};  // 1-based slots
    int position = 1;                           // next free slot
    int limit = kHpglBufferLimit;
    int pa_continues = 0;
    int handshake = 0;  // the state of the link: 0 enquire before each write
    int setup_flag = 0;  // 999 while the device-control dialogue runs
    int enquiry = 5;
    int pen_down = 0;
    int pen_count = 256;
    float scale = 0;
    float origin[2] = {};
    float reported_origin[2] = {};
    int model = 0;  // the last model number a plotter gave (kept over initialisations)
    int suffix = ' ';
    // The paper and hard-clip limits the plotter gave (lower left, upper right).
    int32_t paper[4] = {};
    int32_t hard_clip[4] = {};
    float text_size[2] = {};
    float text_direction[2] = {};
    int32_t parameters[2][15] = {};
    int32_t general[12] = {};
};

HpglState &hpgl_state();

// The output layer's online flag (output mode 1), as the driver reads it.
bool hpgl_online();

// Instruction output. kind 1/2 characters (2 writes), 3 write then read
// count values into codes, 4/5 integers, 6/7 reals (5, 7 write); a
// negative count gives ";" after characters, and ";"/":" separators for
// values in place of ","/";".
void hpgl_send_instruction(int kind, int32_t *codes, const float *reals, int count);
// Values given as integers, formatted as reals with one decimal from 1.0
// up and three below (decimals dropped for the integer kinds 4 and 5).
void hpgl_send_reals(int kind, const int32_t *ints, const float *reals, int count);
void hpgl_flush(int n);
void hpgl_write_chars(const int32_t *codes, int n);
// One reply: its character codes and a -1 behind them; n the count of
// codes plus that slot (at most max).
void hpgl_read_reply(int32_t *codes, int max, int *n);
// One reply parsed right to left into n values (at most 8).
void hpgl_read_values(int32_t *values, int n);
// The text of a number as the instruction output writes it.
int hpgl_number_text(float value, int decimals, bool whole, char *text);
void hpgl_wrap_value(int32_t value, int32_t *result);
void hpgl_codes_to_text(const int32_t *codes, char *text, int n);
void hpgl_text_code(const char *text, int ignored, int position, int32_t *code);

// Set-up. handshake -1 resets the state only.
void hpgl_initialise(int handshake, int reserved, float steps, int suffix, const float origin[2]);
void hpgl_load_parameter_table();
void hpgl_store_parameters(int mode, int32_t first[15], int32_t second[15], int32_t general[12]);
void hpgl_read_origin();
void hpgl_set_origin(const int32_t xy[2]);
void hpgl_page_size(float width, float height);
// The unit selector the steps factor reads (0 inches, 1 centimetres).
int &hpgl_unit_selector();
void hpgl_set_steps(float factor);
void hpgl_paper_corner(int model, int paper, int32_t corner[2]);

// Drawing (coordinates in plot units; the scale and origin give plotter
// units).
void hpgl_plot_to(float x, float y, int code);
void hpgl_pen_state(int down);
void hpgl_select_pen(int pen);
void hpgl_circle(float radius, float chord);
void hpgl_arc(const float centre[2], float angle, float chord);
void hpgl_text(float x, float y, float height, float width, const char *text, float angle, int count);

// Fills the device operations' routine table of the HP-GL family.
void hpgl_driver_install();
