// The display settings taken from the device answer of the display's open
// call: the named switches and counts the display start-up derives, and
// every word kept under its number (device switch n, device value n) for
// the parts of the display that read them.
#pragma once

constexpr int kDeviceWords = 33;

struct DeviceSettings {
    int no_screen_drawing = 1;   // word 0 is 0: the display has no graphics to draw on
    int digitiser = 0;           // word 1
    int erase = 0;               // word 2: the device can erase
    int highlight = 0;           // word 3: the device can highlight
    int colour = 0;              // word 5 above 1: at least two colours
    int pen_count = 1;           // the larger of itself and word 5, at most 255
    int colour_table = 0;        // word 5 is 32 or more
    int grid_word = 4097;        // word 16 set: 1, else grid style 1 with pen 1
    int output_window = 0;       // word 20: the output window made current
    int switches[kDeviceWords] = {};  // device switch n (0 or 1)
    int values[kDeviceWords] = {};    // device value n
};

DeviceSettings &device_settings();

// Copies a device answer (33 words) into s by the rules of the display
// start-up: a switch is 1 when its word is not 0; word 7's switch is the
// inverse; words 6, 11 and 14 give a value while their switch is on; words
// 15, 18, 19, 20, 27, 28, 31, 32 are kept as values. Word 0 is the
// display's "graphics available" word, so the no-screen-drawing switch is
// on when it is 0. s keeps its pen count as the floor of the new one.
void copy_device_description(const int record[kDeviceWords], DeviceSettings *s);
