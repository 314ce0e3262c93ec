// Digitized point input: the calibrated regions and menu areas of a
// digitizing tablet, the mapping of tablet positions to model points and
// menu cells, the key that comes with a digitized point (pen choice or end),
// and the point input of the vector-drawing commands, which takes its points
// from the graphics window or from the tablet. No tablet device is read
// here: the tablet's events would arrive through the locator.
#pragma once

#include <vector>

// Calibrated regions a tablet holds at most (the digitiser set-up's areas).
constexpr int kTabletRegions = 4;

struct TabletRegion {
    int x = 0, y = 0;           // origin (tablet units)
    double c = 1.0, s = 0.0;    // axis direction (cos, sin)
    double length = 0.0, width = 0.0;
    int view_code = 1;          // 1 X,Y  2 X,Z  3 Y,Z; negative: the affine map
    double offset[2] = {0, 0}, range[2] = {1, 1};
    double affine[6] = {1, 0, 0, 0, 1, 0};  // u = a1 x + a2 y + a3, v = b1 x + b2 y + b3
};

struct TabletMenuArea {
    int x = 0, y = 0;
    double c = 1.0, s = 0.0;
    double length = 0.0, width = 0.0;
};

struct TabletTables {
    int configured = 0;       // a tablet is configured and calibrated
    int region_count = 0;     // at most kTabletRegions
    TabletRegion regions[kTabletRegions];
    int area_count = 0;       // at most 20
    TabletMenuArea areas[20];
    int has_main_menu = 0;
    TabletMenuArea main_menu;
    // The function pad's characters by pad code 1..81 (index 0 unused; 0
    // no character) and, for each menu area, its echo word and field
    // entries: an entry above 0, added to the area's text base, is the
    // 1-based position in the text store of a length byte followed by that
    // many character codes.
    unsigned char pad_chars[82] = {};
    int area_echo[20] = {};
    int area_text_base[20] = {};
    int area_fields[20][20] = {};
    std::vector<unsigned char> text_store;
};
TabletTables &tablet_tables();

// True when 0 <= along <= length and 0 <= across < width, with along =
// c dx + s dy and across = c dy - s dx from the box origin.
bool point_in_oriented_box(double px, double py, int ox, int oy, double c, double s, double length, double width,
                           double *along, double *across);
// The first menu area containing the point and its cell 1..20 (row nearest
// the axis 16..20); 0 when none.
int find_hot_area(double px, double py, int *cell);
// The cell 1..80 of the main menu (71..80 along the axis); 0 outside.
int find_main_menu_cell(double px, double py);
// Maps a tablet position into the model point through the region holding
// it (the third coordinate kept); the region number, 0 when outside all.
int tablet_to_model(double x, double y, double point[3]);

// One tablet point for a command: a locator event mapped through the
// calibrated area holding it into point (which starts as the current
// point); its key, IF-yes 1. A cancel or a position in no area gives the
// key F and IF-yes -1; without a tablet switched on and calibrated also
// message (12,28) and IF-error 3.
int input_point_command(double point[3]);

// SET tracking=: request 0 off, 1 on, 2 two points digitised on the
// tablet, 3 the two points given. No tablet device is read by this
// program: every request gets message (12,28) and IF-error 3.
void tablet_tracking(int request, const double *first, const double *second);

// The key of a digitized point applied to the pen word: F ends (returns 1);
// A or 0 lifts the pen; 1..9 choose that pen (dash and thickness kept); $
// the current pen word of new items; a blank keeps it. A tablet point knows
// only F, A and $.
int apply_digitised_key(int key, int *pen_word, int from_tablet);

// The point input of the vector-drawing commands (mode 1 starts, 0 goes
// on, 2 ends): a point from the graphics window (window_flag set) or the
// tablet, its key applied to the pen word; the same point twice in a row,
// F or a cancelled input end it (*end_status 1). The point becomes the
// current point.
void digitize_command_point(int mode, int *pen_word, int window_flag, int input_mode, int *end_status,
                            double point[3]);
