// The run settings of the settings statements: the words SET writes and
// other parts of the program read (RunSettings), the creation defaults that
// DEFAULT writes and RESET reads back (DefaultsBlock), and the working values
// a reset restores from those defaults (WorkingValues: current units, box,
// grid spacing, tolerance box and work axes). Nothing here is written to the
// settings store: every value lasts for the run.
#pragma once

// Highlighting of SET's compound options.
struct LineStyleSetting {
    int on = 0;
    int pen = 0;
    int dash = 0;
    int thickness = 0;
};

struct RunSettings {
    int angle = 0;            // 1 full, 0 half
    int ask = 1;              // 1 all, 0 kb
    int bell = 1;
    int classify = 0;
    int wbox = 0;
    int cursor = 0;
    int time = 0;             // 1 long, 0 short
    int date = 1;             // 1 numeric, 2 verbose
    double delay = 2.0;
    double vup[3] = {0, 0, 1};
    double dim_offset = 0.5;  // do=
    int ds = -1;              // decimal places, +16 for trailing zeros
    int dt = 1;               // 1 standard, 0 free
    int fragmentation = 1;    // 1 total, 0 partial
    int latch = 9235;         // the letters X E L S
    int ndp = 4;
    int quantify = 1;
    int rubber = 0;
    int sam = 1;
    int tell[4] = {0, 0, 0, 0};  // mode (0 std, 1 panel, 2 list), panel, control, list
    int thickening = 0;       // 1 left, 0 middle, -1 right
    int transparency = 1;     // 1 partial, 2 total; negative: switched off
    int vmonitor = 1;
    int yesno = 0;            // 1 popup, 0 kb
    int tabletecho = 0;
    LineStyleSetting highlighting;
    double highlight_size = 0.0;
    int last_glmode = 0;
};

// The creation defaults (DEFAULT) that a reset restores the working values
// from. Sizes: negative means actual size.
struct DefaultsBlock {
    int view = 0;                 // 1 n, 4 s, 2 e, 5 w, 3 u, 6 p, 0 pp (eye point)
    char units[5] = "MM  ";
    int approximation = 16;
    int arrow = 6;
    double box[2][3] = {{1025, 1025, 1025}, {-25, -25, -25}};
    double tolerance = 10.0;
    double tolerance_xyz[3] = {10, 10, 10};
    double tolerance_point[3] = {0, 0, 0};
    double c = 100.0;
    double d = 100.0;
    double grid = 100.0;
    double pd = 100.0;
    double br = 1.5;
    double cs = 1.0;
    int input = 1;
    int output = 2;
    int justification = 0;
    double ratio = 1.0;
    double angle = 0.0;           // radians
    int fragment = 0;
    int ab = 0;
    int underline = 0;            // 2 on, 0 off
    int points[2] = {1, 200};
    char attribute[10][65] = {};  // sources of attributes 1 to 10
    double ps = 100.0;            // size scale of texts, markers, hatches, dimensions
};

// The working values that RESET brings back from the defaults and that no
// other part keeps (the current box is the view's model box, the tolerance
// box and work axes are the working plane's records).
struct WorkingValues {
    char units[5] = "MM  ";
    double unit_factor = 1.0;  // one model unit in current units
    double grid[2] = {100.0, 100.0};
};

RunSettings &run_settings();
DefaultsBlock &defaults_block();
WorkingValues &working_values();

// The unit code of a 1-based position in |mm|cm|dm|m|dc|hc|km|mi|ft|in|yd|;
// "PP  " for any other position. code holds five bytes.
void unit_code_of_choice(int position, char code[5]);
// Current units := code; the unit factor is computed again unless the 3D
// view flag is on.
void set_current_units(const char code[5]);
// The four bytes of a unit code (blank padded) as one word, the form the
// model records use.
int unit_word_of(const char *code);
// The model's unit and the current unit as unit words (always 1).
int settings_unit_words(int *model_unit, int *current_unit);
