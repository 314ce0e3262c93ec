// What the drawing of a plot keeps between records, files and pen passes:
// the current point and pending move, the pen triple and thickness, the
// dash table with the dash phase, the polyline buffer, and the record
// types the run of a polyline depends on. Points are drawing centimetres.
#pragma once
#include <cstdint>

constexpr int kDashPatterns = 256;
constexpr int kPolylinePoints = 100;

struct DashPattern {
    float elements[6] = {};
    int count = 0;  // 1..6 in use; 0 solid; -1 points only; -2 none
};

struct DrawState {
    double current[2] = {};
    bool move_pending = false;
    int logical_pen = -1, dash = 0, physical_pen = -1;
    int thickness = 1;
    // The element being drawn (1-based, 0 none started) and what is left of it.
    int phase = 0;
    double remaining = 0;
    // A circle or arc starts its pattern at its first element.
    bool on_curve = false;
    DashPattern dashes[kDashPatterns + 1];
    double buffer[kPolylinePoints][2] = {};
    int buffered = 0;
    int32_t type = 0, previous_type = 0;
    int pen_pass = 0;  // the turret position being drawn, 0 for frames
    int fragment = 0;
    bool fragment_excluded = false;
    double min_size = 0;
};

DrawState &draw_state();
void draw_state_reset();

// Splits a plot file's pen word: thickness 1..256 (1 a single stroke), pen
// and dash; all three 0 for a word of 0 or below.
void pen_word_split(int32_t word, int *thickness, int *pen, int *dash);
// Packs pen, dash and thickness (as given) into a pen word; -1 for a
// negative pen.
int32_t pen_word_pack(int pen, int dash, int thickness);
