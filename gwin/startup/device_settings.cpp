// The display settings taken from the device answer at display start-up.
#include "gwin/startup/device_settings.h"

#include <algorithm>

// The one settings record, built on the first call with the header's defaults; callers share it
// through the reference.
DeviceSettings &device_settings() {
    static DeviceSettings s;
    return s;
}

void copy_device_description(const int record[kDeviceWords], DeviceSettings *s) {
    const auto on = [record](int word) { return record[word] != 0 ? 1 : 0; };
    for (int w : {1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 17, 21, 22, 23, 24, 25, 26, 29, 30})
        s->switches[w] = on(w);
    s->switches[7] = record[7] == 0 ? 1 : 0;
    // A word of 0 leaves the value of an earlier answer in place, so the switch tells whether the
    // value is current.
    for (int w : {6, 11, 14})
        if (s->switches[w]) s->values[w] = record[w];
    for (int w : {15, 18, 19, 20, 27, 28, 31, 32}) s->values[w] = record[w];
    s->no_screen_drawing = record[0] == 0 ? 1 : 0;
    s->switches[0] = s->no_screen_drawing;
    s->digitiser = s->switches[1];
    s->erase = s->switches[2];
    s->highlight = s->switches[3];
    const int colours = record[5];
    s->values[5] = colours;
    if (colours > 1) {
        s->colour = 1;
        // From a count of 1, 16 colours give 16 pens, a later answer of 8 keeps 16, and 300 stops
        // at 255.
        s->pen_count = std::min(std::max(s->pen_count, colours), 255);
        s->colour_table = colours >= 32 ? 1 : 0;
    } else {
        s->colour = 0;
        s->colour_table = 0;
    }
    s->grid_word = record[16] != 0 ? 1 : 4097;
    s->output_window = record[20];
}
