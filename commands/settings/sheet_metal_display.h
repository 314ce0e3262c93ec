// The display settings of sheet-metal parts as the settings store gives
// them: whether laminas are shown and coloured, and the pen (with an
// optional dash 1..8) of each kind of sheet-metal line. They are read at
// start-up and again by SANE, so that a changed settings file takes effect
// without restarting the program.
#pragma once

// The kinds of sheet-metal lines, in the order of their settings.
enum SheetMetalLine {
    kShmBend,
    kShmThickness,
    kShmSharp,
    kShmSplit,
    kShmOffset,
    kShmFixed,
    kShmContour,
    kShmLineKinds
};

struct SheetMetalDisplay {
    int lamina_display = 0;   // SHEET_LAMINA_DISPLAY: laminas shown
    int coloured_lamina = 0;  // COLOURED_LAMINA: laminas filled in colour
    int pen[kShmLineKinds] = {};   // 0: not set
    int dash[kShmLineKinds] = {};  // 1..8, 0: solid
};

const SheetMetalDisplay &sheet_metal_display();
// Reads the settings again (SANE). A switch is on when its value begins
// with y or Y; a pen setting is "pen" or "pen,dash": a pen outside 1..255
// leaves the line without a pen of its own, a dash outside 1..8 solid.
void shm_settings_reload();
