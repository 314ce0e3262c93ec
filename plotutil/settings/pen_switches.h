// What the pen, page and overlay commands keep for the next plot: the
// frame pens of MARK, the pens, turrets, fragments and drawing classes that
// ENABLE and DISABLE switch, the page offsets of PAGE, MOVE and FEED, and
// the origin text of OVERLAY.
#pragma once
#include <cstdint>
#include <string>

#include "plotutil/plot_settings.h"

struct PenSwitches {
    int mark_pens[4] = {};  // CORNERS, BORDER, EDGES, VIEWPORT; 0 no frame
    bool pen_enabled[kPenCount + 1];
    bool turret_disabled[kPenCount + 1] = {};
    bool text = true, vectors = true, hatching = true, thickness = true;
    uint32_t fragments_disabled[9] = {};
    float page_offsets[4] = {};  // page origin x, y; largest extent x, y
    bool plotted = false;
    std::string overlay_origin;
    PenSwitches() {
        for (bool &e : pen_enabled) e = true;
    }
};

PenSwitches &pen_switches();
bool fragment_disabled(int fragment);

void cmd_mark();
void cmd_enable(int enable);
void cmd_overlay();
void cmd_page(int advance);
void cmd_feed();
