// GRID's worker: switches the display grid off, keeps it on (stored in the
// grid settings and drawn with every page refresh) or draws it once without
// storing anything.
#pragma once

// What a GRID statement hands over. Zeros mean "keep" (pen, c, height) or
// "the default spacing" (spacing); marks: 1 labels on, -1 off, 0 keep off.
struct DisplayGridRequest {
    int mode = 3;                // 1 off, 2 on and kept, 3 drawn once
    double spacing[2] = {0, 0};  // horizontal, vertical
    int marks = 0;
    int pen = 0;                 // 1..255 replaces the pen part of the grid word
    double c = 0.0;              // label width factor
    double height = 0.0;         // label size (negative: paper millimetres)
    int box_given = 0;           // the box was typed (its first x may be 0)
    double box[6] = {0, 0, 0, 0, 0, 0};
    int u = 0;                   // with a box: its ranges are not moved to the spacings
};

void grid_worker(const DisplayGridRequest &request);
