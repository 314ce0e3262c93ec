// The state blocks that the display statements fill while they are parsed,
// with the range-checked setters their option rules call. Each block is
// reset by its statement's command word (display_blocks_reset); a refused
// value prints its error line, stays unset and the statement goes on.
#pragma once

// SHOW and FIT.
struct ShowFitSelection {
    int all = 0, partition = 0, background = 0;
    int number = 0;  // SHOW n (0: none)
};

// The arguments of the six standard views: kind 0 none, 1 number, 3 point;
// a number sits in the first double of its value.
struct ViewDirectionArgs {
    int given = 0;
    int kind[2] = {0, 0};
    double value[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

// Layers chosen by SEE, IGNORE, TREAT and UNTREAT: entries 1..256 mark
// layers, entry 0 asks for the changed layers to be drawn at once.
constexpr int kLayerSelectionSize = 257;
struct LayerSelection {
    int marked[kLayerSelectionSize] = {};
};

// DISORDER's list of layers (-999: empty).
struct DisplayOrderList {
    int layers[kLayerSelectionSize];
    int count = 0;
    int given = 0;
    DisplayOrderList() {
        for (int &layer : layers) layer = -999;
    }
};

struct RotatedViewRequest {
    double x_axis[3] = {0, 0, 0}, y_axis[3] = {0, 0, 0};
    int x_given = 0, y_given = 0;
    int window = 0;  // 0: not given
    int off = 0;
};

struct ZoomWindowRequest {
    int input_window = 0, output_window = 0;  // 0: not given
    int partition = 0, background = 0;
    int offsets_given = 0;
    double horizontal = 0.0, vertical = 0.0;  // right and up positive
};

struct HideShadeOptions {
    int pen = 0, thick = 0, dash = 0;
    int tiles_x = 1, tiles_y = 1;
    char statistics_name[32] = "";
    int statistics_index = 0;
    int statistics = 0;
    int alg = 0;
    int app = 0;
    double pix = 2.0;
    int light = 0;
};

// The current point and the eye (EYE) or focus (FOCUS) when the statement
// began.
struct EyeFocusSave {
    double current[3] = {0, 0, 0};
    double previous[3] = {0, 0, 0};
};

ShowFitSelection &show_fit_selection();
ViewDirectionArgs &view_direction_args();
LayerSelection &layer_selection();
DisplayOrderList &display_order_list();
RotatedViewRequest &rotated_view_request();
ZoomWindowRequest &zoom_window_request();
HideShadeOptions &hide_shade_options();
EyeFocusSave &eye_focus_save();
int &spin_object();  // 0, or 1 box, 2 model, 3 curcor, 4 selected

// The blocks of a statement's command word back to their defaults (the
// view arguments are set by their own rules; EYE and FOCUS save the
// present current point and eye or focus).
void display_blocks_reset(int command);

// A refused value's error line (with the statement as typed); the rest of
// the statement is still read.
void display_refusal(const char *text);

// --- setters of the option rules ---
void dsp_view_args_clear(void);
void dsp_view_arg_number(int slot, double number);
void dsp_view_arg_point(int slot, const double point[3]);
void dsp_layer_select_range(int first, int last);
void dsp_layer_select_all(void);
void dsp_layer_select_display(void);
void dsp_order_add_range(int first, int last);
void dsp_rotated_axis(int axis, const double point[3]);
void dsp_rotated_window(int window);
void dsp_set_input_window(int window);
void dsp_set_output_window(int window);
void dsp_set_pan_horizontal(double offset);
void dsp_set_pan_vertical(double offset);
void dsp_hide_pen(int pen);
void dsp_hide_thick(int thick);
void dsp_hide_dash(int dash);
// axis 0: columns (x=), 1: rows (y=).
void dsp_hide_tiles(int axis, int tiles);
void dsp_hide_pix(double pix);
void dsp_hide_app(int app);
void dsp_hide_statistics(const char *name, int index);
