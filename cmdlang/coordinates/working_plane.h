// The working plane of AXES and the settings actions behind VANE,
// THICKNESS, DASH, FONT, TOLERANCE and LOCATION: the plane's unit axes
// (read by coordinate input and geometry through the kernel's
// working_plane_axes hook), the vane's display record, the thickness and
// dash tables, the per-axis tolerances and the location name. Owns
// WorkingPlane, VaneDisplay, ThicknessTable, DashTable, ToleranceSet and
// LocationName. Drawing goes through WorkingPlaneHooks, which the display
// fills; while an entry is empty there is no screen and nothing is drawn.
#pragma once

struct WorkingPlane {
    int active = 0;
    double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
};

struct VaneDisplay {
    int shown = 0;
    double position[3] = {0, 0, 0};
    double size = -1;
    int placement = 0;  // 3: at the given position
};

constexpr int kThicknessMax = 255;
constexpr int kDashMax = 255;
constexpr int kFontSlots = 15;
constexpr int kLocationMax = 16;

// At start every one of the 255 thicknesses is defined with width 1.
struct ThicknessTable {
    double value[kThicknessMax + 1] = {};  // 1..255 used
    int entries = kThicknessMax;  // defined entries
    int current = 1;
    ThicknessTable() {
        for (int n = 1; n <= kThicknessMax; ++n) value[n] = 1;
    }
};

struct DashTable {
    float pattern[kDashMax + 1][6] = {};  // 1..255 used
};

struct ToleranceSet {
    double axis[3] = {0, 0, 0};
    double common = 0;
    double point[3] = {0, 0, 0};
};

struct LocationName {
    char text[kLocationMax + 1] = {};
    int length = 0;
    int flag = 0;
};

struct WorkingPlaneHooks {
    // Draws the vane (erase 1: in the highlight mode that takes it away).
    void (*draw_vane)(int erase) = nullptr;
    // Asks for a refresh and draws the cursor mark again.
    void (*refresh)() = nullptr;
    // Loads a stroke font file (name ended by ",") into slot 1..15; 1 done.
    int (*load_font)(int slot, const char *name) = nullptr;
};

WorkingPlaneHooks &working_plane_hooks();
WorkingPlane &working_plane();
VaneDisplay &vane_display();
ThicknessTable &thickness_table();
DashTable &dash_table();
ToleranceSet &tolerance_set_record();
LocationName &location_name();

extern "C" {
// AXES collects its axis points here; axes_clear runs when the word AXES is
// recognised (it also sets the first-component flag of coordinate input).
void axes_clear(void);
// Axis 0 x, 1 y, 2 z: the point the axis points towards.
void axes_store(int axis, const double point[3]);
// With reset 0, the collected axes become directions from the current
// point and define the plane: x and y, y (with z or the default z), or x
// (with z or the default z). Message (4,51) for an axis point on the
// current point, (1,62) with neither x nor y, (1,31) for nearly parallel
// axes, each with IF-error 3 and the plane kept. With reset 1 the plane is
// the world axes, inactive. The first-component flag is cleared at the end.
void set_working_plane(int reset);
// Mode 1 shows the vane (at point, placement 3, when point is given), 2
// hides it, 0 only draws it again; size is stored as given.
void vane_settings(int mode, const double *point, double size);
// THICKNESS n = m (value m), THICKNESS n (value -1: n becomes current, in
// the table and as the current thickness of new items). "parameter out of
// range" for n or m outside 1..255; n beyond the defined entries changes
// nothing.
void thickness_set(int n, int value);
// THICKNESS ?: the table, one entry a line, with paged output.
void thickness_list(void);
// DASH n: six values; negated first when the setting DASH_SIGN is on.
void dash_set(int n, const float values[6]);
// DASH ?: one line for each dash with a pattern ("  4 2, 1, 0.5"), the
// current dash marked " *"; it stops when paged output is ended. The caller
// starts and ends the paged output.
void dash_list(void);
// FONT n = name: n in 1..15; (9,22) and the name when it cannot be loaded.
void font_slot_load(int n, const char *name);
// TOLERANCE: given flags for x, y, z and the point (null: zero).
void tolerance_set(const int given[3], const double values[3], const double *point);
// LOCATION text: at most 16 characters, upper-cased; the flag is set.
void location_set(const char *text);
// LOCATION ON / OFF.
void location_switch(int on);
// The plane's x, y and z axes, 0 when no plane is set: the kernel's
// working_plane_axes hook, which working_plane_attach fills.
int working_plane_axes_of(double axes[9]);
void working_plane_attach(void);
}
