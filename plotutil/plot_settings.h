// PlotSettings: the plotting utility's settings for the run, one instance.
// The start-up of the plotting system and the device configuration fill
// them, SET and RESET change them, the commands and the plot run read them.
// Held here are the groups the command loop itself reads and changes.
#pragma once
#include <string>
#include <vector>

constexpr int kTurretPositions = 256;
constexpr int kPenCount = 256;
constexpr int kPaperCodes = 31;
constexpr int kUserPaperSizes = 7;

enum DriverFamily { kFamilyDuz = 1, kFamilyDaro = 2, kFamilyHpgl = 3, kFamilyHpgl2 = 4 };

struct PlotSettings {
    // The driver family of the run and its identification.
    int driver_family = kFamilyHpgl2;
    std::string driver_text;
    std::string maker_word;
    std::string model_name;  // the plotter model (blank until found)
    // Output: 0 offline to a file, 1 online to a device, 2 spooled to a queue.
    int output_mode = 0;
    int output_mode_default = 0;
    bool output_redirected = false;
    std::string output_destination;
    std::string output_file_name;  // with the "," that ends a name
    std::string spool_options;     // at most 80 characters
    std::string default_extension = ".OUT ";
    bool continuous = false;
    bool deferred = false;
    bool device_needs_init = true;
    // Pens and turrets.
    int turret_count = kTurretPositions;
    bool turret_masked[kTurretPositions + 1] = {};
    int first_turret = 1;
    // Circles and arcs drawn by the device, and the chord angle in degrees.
    int hardware_circles = 1;
    int hardware_arcs = 1;
    double chord = 5.0;
    // ENABLE_OVERLAPPING_FILL, read before every prompt.
    int overlapping_fill = 0;

    // The device configuration entry: its model text and type (lengths as
    // the configuration reader counts them), the version letter.
    std::string device_model;
    int device_model_length = 0;
    std::string device_type;
    char version_letter = ' ';
    // The serial line of online output (0 and a blank parity when not set).
    int serial_speed = 0;
    char serial_parity = ' ';
    int serial_data_bits = 0;
    int serial_stop_bits = 0;
    int serial_protocol = 0;
    // Text added to the queue name when a queue is opened, and the length
    // RESET restores.
    int spool_options_length = 0;
    int spool_options_length_default = 0;
    // Defaults of commands given by the configuration.
    bool bestfit = false;
    bool bestfit_default = false;
    bool quiet = false;
    bool rounding = true;
    // Set by SET ROUNDING ON: the strokes of a thick line all run one way.
    bool no_reversal = true;
    bool deferred_default = false;
    // Paper: the 31 codes, the user sizes S1..S7 (width, height and the
    // left, bottom, right and top offsets), the current paper and margins.
    std::string paper_codes[kPaperCodes];
    float user_paper_sizes[kUserPaperSizes][6] = {};
    std::string paper_type;
    std::string paper_code;
    float paper_size[6] = {};
    float margins[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Pens: their plotter colours, the colour and pen-type vocabularies.
    int pen_plot_colour[kPenCount + 1] = {};
    std::vector<std::string> colour_names;
    std::vector<std::string> pen_type_names;
    // Start-up files: the help folder (ending in "/") and the login file.
    std::string help_directory;
    std::string login_file_name;
    // The default font (-99 not set, -1 the device has none).
    int default_font = -99;

    // What SET changes, RESET restores and SHOW prints (lengths in
    // centimetres, pen widths in millimetres, angles in radians).
    int message_level = 0;
    double rotation = 0, rotation_sin = 0, rotation_cos = 1;
    int paper_format = 1;  // 1 LANDSCAPE, 2 PORTRAIT
    bool paper_swap = false;
    float page_size[2] = {};
    float pen_motion[kPenCount + 1][3] = {};  // force, speed, acceleration
    int scale_numerator = 0, scale_denominator = 0;
    float viewport[4] = {0, 1, 0, 1};  // x1, x2, y1, y2
    int copies = 1;
    int pen_colour[kPenCount + 1] = {};  // index into colour_names + 1, 0 none
    int pen_type[kPenCount + 1] = {};    // index into pen_type_names + 1 (and links above 8 bits)
    float pen_width[kPenCount + 1] = {};
    int pen_map[kPenCount + 1] = {};
    int font_map[16] = {};
    int origin_flag = 0;
    int pause_on = 0;
    bool pause_pens[kPenCount + 1] = {};
    int pause_steps[3] = {};
    int elastic = 0, elastic_fixed = 1;
    bool bestfit_note = false;  // the last fit turned the plot
    int colour_pattern = 4;
    int shade_table[kPenCount + 1][15] = {};
    int raster_scale = 4, raster_origin = 1, raster_gamma = 22;
    int raster_balance[3] = {100, 100, 100};
    int raster_interpolation = 1, image_rotation = 0;
    int raster_position[2] = {};
    int under_colour_removal = 1, gcr_level = 2, gcr_threshold = 50;
    float pixel_size[2] = {0.032f, 0.0322f};  // height, width
    float raster_dpi = -999;
    int raster_quality = 0;
    bool inverse = false;
    // The print quality the HP-GL/2 device is asked for (0..100; -1 none).
    int quality = -1;
};

PlotSettings &plot_settings();
