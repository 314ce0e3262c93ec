// The roll's sheet layout state, for the layout itself and its test
// support (the programs reach it only through daro_driver.h).
#pragma once
#include "plotutil/drivers/daro/daro_driver.h"

// Where the layout's pen requests go.
using DaroPenRequest = void (*)(float *x, float *y, int code);

struct DaroSheet {
    float length, width;
    bool turned;
    float extent;  // along the roll; 0: the plot's own length
    int places;
    float across;  // the step between places across the roll
};

// A4, A3, A2, A1, A0: the smallest first.
inline constexpr DaroSheet kDaroWideSheets[5] = {{21.0f, 29.7f, true, 29.7f, 4, 21.0f},
                                                 {42.0f, 29.7f, true, 29.7f, 2, 42.0f},
                                                 {59.4f, 42.0f, false, 59.4f, 2, 42.0f},
                                                 {84.1f, 59.4f, true, 59.4f, 1, 0.0f},
                                                 {118.9f, 84.1f, false, 0.0f, 1, 0.0f}};
inline constexpr DaroSheet kDaroNarrowSheets[4] = {{21.0f, 29.7f, false, 21.0f, 2, 29.7f},
                                                   {42.0f, 29.7f, false, 42.0f, 2, 29.7f},
                                                   {59.4f, 42.0f, true, 42.0f, 1, 0.0f},
                                                   {84.1f, 59.4f, false, 84.1f, 1, 0.0f}};

// A free place on an earlier sheet: its x from the current origin, and
// for A4 sheets the next free quarter (0 none).
struct DaroSheetPending {
    bool free = false;
    float x = 0;
    int quarter = 0;
};

struct DaroSheetLayout {
    DaroSheetLayout(const DaroSheet *t, int n) : table(t), sizes(n) {}
    const DaroSheet *table;
    int sizes;
    int current = -1;        // the current sheet, -1 none (a new roll)
    int used = 0;            // places used across it
    float advance = 0;       // its extent along the roll
    float back_x = 0, back_y = 0;  // from the plot's origin back to the sheet's
    DaroSheetPending pending[3];   // A4, A3, A2
};

struct DaroSheetMemory {
    int roll_mode = 0;  // 0 not chosen, 1 60 cm, 2 90 cm, 3 110 cm
    float window[4] = {};
    float window_ratio = 1;
    int rotation = 0;
};

struct DaroSheetsState {
    DaroSheetLayout narrow{kDaroNarrowSheets, 4};
    DaroSheetLayout wide{kDaroWideSheets, 5};
    DaroSheetMemory memory;
    DaroPenRequest mover = nullptr;  // null: daro_move_request
};

DaroSheetsState &daro_sheets_state();
