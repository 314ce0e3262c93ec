// The text state that the text, text-block and dimension drawers share (one
// set per program): the 3D text position and its flag, the text direction
// and up vectors, the direction-valid and placed-3D-text flags of the
// dimension drawer, the 3D text switch of the text blocks, the device-text
// and stroke-text switches, the plane-text, aligned-text, upside-down and
// box-only switches, the line spacing, the row shift and the arrowhead
// factors; and the conversion of the five symbol codes of texts
// ("@" diameter, 1 degree, 2 minute, 3 second, 4 plus-minus) to and from
// the device characters of code page 1252.
#pragma once

struct TextState {
    double position_3d[3] = {0, 0, 0};
    int position_3d_flag = 0;
    double direction[3] = {1, 0, 0};
    double up[3] = {0, 0, 1};
    int direction_valid = 0;   // the dimension drawer placed the vectors
    int direction_reversed = 0; // the view's direction was turned half round
    int placed_3d = 0;         // a dimension text placed in 3D is drawn
    int text_3d_switch = 0;    // a text block draws one line
    int device_text = 0;       // texts go to the window layer's device text
    int stroke_text = 0;       // forces stroke fonts although device text is on
    int plane_text = 0;        // texts placed in their own plane (dimension texts)
    int aligned_text = 0;      // the dimension text runs along its line
    double line_spacing = 1.0; // gap between two lines, in text heights
    double row_shift = 0.5;    // shift of aligned texts, in text heights
    // An arrowhead's length and half width per unit of terminator size: the
    // cosine and sine of its half angle (15 degrees; SET da= changes it).
    double arrowhead_length = 0.965926;
    double arrowhead_width = 0.258819;
    int upside_down = 0;       // texts are not turned upright
    int box_only = 0;          // lines are drawn as their outline rectangles
    int transparent = 1;       // device text on a transparent background
};

TextState &text_state();

// The base-line angle of texts in the current viewport's work plane
// (radians, [0, 2 pi)): the angle of its first axis u in the coordinate
// plane it lies in (normal +z: atan2(u.y, u.x), -z: its negative, -y:
// atan2(u.z, u.x), +y: its negative, -x: atan2(u.z, u.y), +x: its
// negative; an axis shorter than 1e-6 gives 0). false without a work plane
// or for one whose normal does not lie along a coordinate axis (each
// component within 0.001 of 0, 1 or -1).
bool work_plane_text_angle(double *angle);
// Device text is used: the device-text switch on and the stroke-text switch off.
bool device_text_in_use();

extern "C" {
void set_text_position_3d(const double p[3]);
void set_text_position_3d_flag(int flag);
void set_plane_text_switch(int value);

// Symbol codes to device characters in place ("@" 0xD8, 1 0xB0, 2 "'", 3
// 0x94, 4 0xB1); a text made of symbol codes only stays as it is. At most
// 255 characters are looked at.
void symbols_to_device(char *text, const int *length);
// Device characters back to symbol codes (for texts read from other
// drawing formats) (0xD8, 0xB0, 0x92, 0x94, 0xB1
// after the first other character), then the first "%%C" to "@" and the
// first "%%D" to code 1; *length is updated.
void symbols_from_device(char *text, int *length);
}
