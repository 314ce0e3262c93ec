// The services around interactive input in the graphics windows: the
// rubber-band kind a request chooses, the band that follows the pointer
// and its erasing, finishing a running poll with a caller's event, the
// snap cursor of pick mode, the switches each poll sets, the hint and
// status texts, the parameters of the dynamic-input box, and the start of
// the coordinate hook library. Owns the snap-cursor state and the
// dynamic-input parameters.
#pragma once

// The dynamic-input parameters (the box itself is gwin/dyninput/).
struct DynamicInputParameters {
    int fields = 0;                // 0 none, 1 or 2 edit fields
    int width1 = 0, width2 = 0;    // pixels
    int background[3] = {255, 255, 255};
    int text_colour[3] = {0, 0, 0};
    double hook_value = 0;         // handed to the hook library with every update
    int anchor_x = 0, anchor_y = 0;
    int current_field = 0;         // 0 none, 1 or 2 has the focus
};

// The snap cursor (kind 1 circle, 2 square, 3 circle with cross, 4 square
// with cross) at a device position, y downward.
struct SnapCursorState {
    int drawn = 0;
    int kind = 0;
    int x = 0, y = 0, x_size = 0;
    int colour = -1;
};

DynamicInputParameters &dynamic_input_parameters();
SnapCursorState &snap_cursor_state();

// The coordinate hook library: DynHook gets the pointer's world point, its
// distance and angle from the last event position and the hook value, and
// fills three texts of at most 132 characters (the first two are the
// dynamic-input fields); DynHookInitialize_1_2 starts it. The program's own
// library writes the distance and the angle; a plug-in may replace it.
struct CoordinateHookLibrary {
    int (*dyn_hook)(double x, double y, double z, double distance, double angle, double value, char *text1,
                    char *text2, char *text3, int flag) = nullptr;
    int (*initialize)(int code, const char *text) = nullptr;
};
CoordinateHookLibrary &coordinate_hook_library();

// The figures XOR-drawn over the window's picture (the band on show, the
// snap cursor) are taken off before the window's pixels are copied from a
// picture and put back after, so that they stay on show and a later erase
// restores the new picture exactly. Calls nest; only the outermost pair
// draws.
void gwin_overlays_hide();
void gwin_overlays_show();

// The second point of an interactive rectangle (mode 1) or pair of points
// (any other mode) from (x1, y1), pipeline pixels with y upward: a box or
// line band follows the pointer from the first point while the window
// waits for the second. 0 with (x2, y2) when given; 1 when cancelled (the
// key F or the cancel button) or when no input can come.
int gwin_rubber_second_point(int mode, int x1, int y1, int *x2, int *y2);

// The rubber bands drawn from the first point to the pointer. The plane
// kinds draw in the working plane (kBandPlane alone draws nothing and
// only puts the later bands there); kBandCircleInView is the circle, in
// the working plane while the view is not a plain orthographic one.
enum RubberBand : int {
    kBandNone = 0,
    kBandBox = 1,
    kBandCircle = 2,
    kBandLine = 3,
    kBandHorizontal = 4,
    kBandVertical = 5,
    kBandLineThrough = 6,
    kBandPlane = 7,
    kBandPlaneLine = 8,
    kBandPlaneBox = 9,
    kBandCircleInView = 10,
    kBandOrthogonal = 11,
};

extern "C" {
// Ends a running poll with the caller's event: a shown band erased, the
// pointer position recorded with the code, LN, RN, MN, BN from the
// arguments, WT 5 and the text (length characters); the poll cursor of code
// 68 in pick mode; the input reset; the answer left for the waiting input
// as a pointer event. 1 when an input was running and is answered, else 0.
int GIF2_finish_poll(int code, int mn, int bn, const char *text, int length, int ln, int rn);
// The band drawn at the pointer's position when the pointer is over the
// graphics window, marked shown, and the dynamic input moved to it.
void GIF2_follow_pointer(void);
// While an input runs and the band is shown: the band erased, marked
// hidden, the last pointer position (0, 0).
void GIF2_erase_band(void);
// The band kind of a request, a RubberBand; every other n clears all
// shapes.
void GIF2_set_band_kind(int n);
// The cross at the pointer on (non-zero) or off.
void GIF2_set_pointer_cross(int on);
// Draws the snap cursor at (x, y) (y upward) in the palette colour and
// kind; a snap cursor already drawn is erased first. Erasing draws it once
// more when drawn.
void GIF2_draw_snap_cursor(int x, int y, int colour, int kind);
void GIF2_erase_snap_cursor(void);
// The switches of the graphics input state that each poll sets.
void GIF2_set_ctrl_pan(int value);
void GIF2_set_shift_zoom(int value);
void GIF2_set_ctrl_shift_spin(int value);
void GIF2_set_exit_on_activation(int value);
void GIF2_set_pending_focus_moves(int value);
// The hint text (at most 132 characters): shown in the status bar when
// hints go there and no dynamic input is open.
void GIF2_set_hint_text(const char *text);
int GIF2_hints_shown(void);
void GIF2_show_status_text(const char *text);
// The dynamic-input parameters, in the order the GUI statements set them.
void GIF2_set_dynainput_fields(int n);
void GIF2_set_dynainput_width1(int w);
void GIF2_set_dynainput_width2(int w);
void GIF2_set_dynainput_background(int red, int green, int blue);
void GIF2_set_dynainput_text_colour(int red, int green, int blue);
void GIF2_set_dynainput_hook_value(double value);
// The box's place beside the pointer (x, y): 20 pixels right and down,
// moved to the other side when the box would reach the drawing area's edge.
void GIF2_place_near_cursor(int *x, int *y);
// Moves the focus between the dynamic-input fields (x -1: the anchor
// stays, else (x, y) becomes the anchor).
void GIF2_dynamic_input_focus(int x, int y);
// Starts the hook library; its answer (-1 when there is none).
int GIF_initializeHook(int code, const char *text);
}
