// The device operations: every drawing request of the plot engine goes
// through them, and each looks at the driver family of the run and calls
// that family's driver routine (or does nothing where the family has no
// such facility). The driver routines themselves are one hook table per
// family (DriverRoutines) that the driver libraries fill; an operation
// whose routine is missing prints an "(E) " line naming the family and the
// routine, so a plot never passes for done when nothing was drawn.
// DeviceState is what the operations keep between calls.
#pragma once

struct DeviceState {
    int current_pen = 0;
    int turret_offset = 0;
    float last_position[2] = {-999, -999};
    float last_text_ratio = 0, last_text_height = 0;
    int current_font = -1;
    float current_daro_font = -1;
    int daro_curve_state = 4;
    int pen_width_emulation = 0;
    float dash[64] = {};
    int dash_count = 0;
    int output_mode = 0;
    float saved_page[2] = {-999, -999};
    bool page_pending = false, feed_pending = false;
    int copies = 1;
    int elastic_capable = 1;
};

DeviceState &device_state();
void device_state_reset();

// The routines of one driver family; a null slot is a routine not built.
struct DriverRoutines {
    void (*plot_to)(float x, float y, int code) = nullptr;
    void (*begin_plot)(int a, int b, int c) = nullptr;  // DUZ, DARO
    void (*select_pen)(int pen) = nullptr;
    // DUZ: kind 0 solid / 1 pattern; DARO: count, or 1000 solid / 1001 the pattern.
    void (*set_line_type)(int kind, const float *elements, int count) = nullptr;
    void (*circle)(float x, float y, float radius, float chord) = nullptr;
    void (*arc)(float cx, float cy, float radius, float angle1, float angle2, float chord) = nullptr;
    void (*text)(float x, float y, float height, float width, const char *text, float angle, int count) = nullptr;
    void (*select_font)(float font) = nullptr;
    // One instruction part: the mnemonic, integer or real values, and the
    // part kind and separator of the HP families.
    void (*send_instruction)(int part, const char *mnemonic, const int *values, const float *reals, int count,
                             int separator) = nullptr;
    void (*set_text_shape)(float ratio, float height) = nullptr;  // DUZ ratio, DARO both
    void (*set_curve_mode)(int index, int state) = nullptr;       // DARO
    void (*define_pen)(int type, int width, int pen) = nullptr;   // DARO width emulation
    void (*define_colour)(float r, float g, float b, int colour, int pattern) = nullptr;  // DARO
    void (*select_fill_pattern)(int pen) = nullptr;                                     // DARO
    void (*select_media)(int copies) = nullptr;                                         // DARO
    void (*define_pen_slot)(int slot, int acceleration, int speed) = nullptr;           // DARO
    void (*flush)() = nullptr;                                                          // DARO buffer
    void (*pen_colour)(int pen, int r, int g, int b) = nullptr;                          // HP-GL/2
    void (*pen_colour_index)(int pen, int colour) = nullptr;                             // HP-GL/2
    void (*pen_state)(int down) = nullptr;                                              // HP-GL
    // HP-GL: one call of the instruction output as it stands (kind 1/2
    // characters, 3 writes then reads count values back into codes, 4/5
    // integers), the driver's plot origin in plotter units, and the origin
    // taken from the plotter's current position.
    void (*hpgl_call)(int kind, int *codes, int count) = nullptr;
    void (*set_origin)(int x, int y) = nullptr;
    void (*read_origin)() = nullptr;
    void (*fill)(int mode, float x, float y, int type, int pen) = nullptr;               // HP-GL/2
    void (*set_copies)(int copies) = nullptr;                                           // HP-GL/2
    void (*set_offset)(float x, float y) = nullptr;                                     // HP-GL/2
    void (*hpb_init)() = nullptr;                                                       // HP-GL/2
    void (*hpgl_initialise)(int handshake, int zero, float units, char letter, float x, float y) = nullptr;
    void (*raster_plot)() = nullptr;
    // HP-GL/2: fills a polygon with more points than the device's polygon
    // buffer takes, band by band in the fill pen; false when it fits.
    bool (*fill_large_polygon)(int count, const float *vertices, int pen) = nullptr;
};

// The table of a family (1..4); other numbers give an empty table.
DriverRoutines &driver_routines(int family);
// The family's name in messages: DUZ, DARO, HP-GL, HP-GL/2.
const char *driver_family_name(int family);
// Forgets which missing routines were reported (each plot start).
void driver_missing_forget();

// The operations (coordinates in cm on the paper).
void dev_plot(float x, float y, int code);
void dev_begin_plot(int a, int b, int c);
void dev_select_pen(int pen);
void dev_send_instruction(int part, const char *mnemonic, const int *values, const float *reals, int count,
                          int separator);
void dev_set_pen_attributes(int pen_code, int line_type);
void dev_draw_to(const float point[2], int pen_down);
void dev_circle(float x, float y, float radius);
void dev_arc(const float start[2], const float centre[2], float radius, float sweep, const float end[2], float angle1,
             float angle2);
void dev_text(const float position[2], float height, float width, float *angle, char *text, int count);
void dev_select_font(int font);
void dev_fill_polygon(int count, const float *vertices, int pen, int tile);
void dev_tile_polygon(int count, const float *vertices, int tile);
void dev_get_colour(int colour, float *red, float *green, float *blue);
void dev_pen_home(int flag);
int get_colour_pattern();
// Writes count characters of the HP-GL/2 driver's output (nothing for a
// count of 0 or less).
void hpb_send(int count, const char *characters);

// The colour table (percentages, -1 undefined) the colour commands fill,
// and the dash patterns the line types give: hooks of their own.
struct DeviceDataHooks {
    void (*colour)(int number, float *red, float *green, float *blue) = nullptr;
    int (*dash_lengths)(int line_type, float *elements) = nullptr;
};
DeviceDataHooks &device_data_hooks();

// The operations that frame a plot.
void driver_banner_reset(int family, int *status);
void dev_set_output_mode(int mode);
void dev_begin_plot_page(float paper_x, float paper_y);
void dev_end_plot();
void dev_new_page(float x, float y);
void dev_feed();
void dev_set_copies(int copies);
void dev_close(int forget);
void dev_forget_position();
void dev_finish();
void hpb_pen_widths();
void hpb_line_attributes(int round);
// The HP device origin of a plot start on paper x by y (plotter units).
void hp_device_origin(float paper_x, float paper_y, const float margins[4], float origin[2]);
