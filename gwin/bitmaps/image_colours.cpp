// The colours of images in the palette: an image's colour map merged into
// (or written over) the entries above the reserved ones, and the colour
// questions of the image and drawing code (nearest index, faded colour).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "gwin/palette.h"
#include "gwin/public/velko_gwin.h"
#include "kernel/state/settings.h"

namespace {

// Components run from 0 to 255; the 16-bit values of a colour map are divided by 257 to get there,
// so 65535 becomes 255.
struct ImageColour {
    int red = 0, green = 0, blue = 0;
};

struct ImageColourTable {
    ImageColour entries[kPaletteMaxSize];
    int mode = -1;  // -1 not decided yet, 0 off, 1 on
};

// Kept between calls, so that merged images add to the colours of earlier ones. Entry j here
// belongs to palette entry reserved + j.
ImageColourTable g_table;

// The setting is read on the first call only and the result kept. OLD in any letter case turns
// loading off; any other value, or none, leaves it on.
bool loading_on() {
    if (g_table.mode < 0) {
        std::string v = setting_text_or("VOZI_DIBCOLS", "", 131);
        for (char &c : v) c = char(std::toupper(static_cast<unsigned char>(c)));
        g_table.mode = v == "OLD" ? 0 : 1;
    }
    return g_table.mode == 1;
}

// The entries image colours may take: up to the palette's end, so that a
// small palette is never written past.
int image_room() { return std::max(0, GIF2_palette_size() - palette_reserved_count()); }

// The count must not exceed image_room(); both calls below pass a value held to it.
void write_to_palette(int count) {
    const int reserved = palette_reserved_count();
    for (int j = 0; j < count; ++j) {
        const ImageColour &c = g_table.entries[j];
        GIF2_set_palette_entry(reserved + j, c.red, c.green, c.blue);
    }
}

}  // namespace

extern "C" {

// The result depends on the mode: a merge gives the number of image colours now held, without the
// reserved entries, which can be passed back as loaded; a plain load gives the entries written
// plus the reserved ones. With loading off it is 0.
int GIF2_load_image_colours(int merge, int tolerance, int loaded, int n, const unsigned short *red,
                            const unsigned short *green, const unsigned short *blue) {
    if (!loading_on()) return 0;
    const int room = image_room();
    if (!red || !green || !blue) n = 0;
    if (merge) {
        int f = std::clamp(loaded, 0, room);
        if (f == 0) std::fill(std::begin(g_table.entries), std::end(g_table.entries), ImageColour());
        for (int i = 0; i < n; ++i) {
            const int r = red[i] / 257, g = green[i] / 257, b = blue[i] / 257;
            bool found = false;
            // The entries added by this call are searched too, so a colour repeated in the map
            // takes one entry. With a tolerance of 8, reds of 100 and 108 match while 100 and 109
            // do not.
            for (int j = 0; j < f && !found; ++j) {
                const ImageColour &c = g_table.entries[j];
                found = std::abs(r - c.red) <= tolerance && std::abs(g - c.green) <= tolerance &&
                        std::abs(b - c.blue) <= tolerance;
            }
            // Once the room is used up, a colour without a match is dropped.
            if (!found && f < room) g_table.entries[f++] = ImageColour{r, g, b};
        }
        write_to_palette(room);
        return f;
    }
    const int written = std::clamp(n, 0, room);
    for (int j = 0; j < written; ++j) g_table.entries[j] = ImageColour{red[j] / 257, green[j] / 257, blue[j] / 257};
    write_to_palette(written);
    return written + palette_reserved_count();
}

// The arguments are on a scale of 0 to 1. The distance is the sum of the three channel
// differences, a tie goes to the lower index, and index 255 is never returned.
int GIF2_nearest_index_rgb(double red, double green, double blue) {
    int best = 0;
    double best_distance = 999999.9;
    const int last = std::min(254, GIF2_palette_size() - 1);
    for (int i = 0; i <= last; ++i) {
        int r, g, b;
        GIF2_nearest_rgb(i, &r, &g, &b);
        const double d = std::fabs(r / 255.0 - red) + std::fabs(g / 255.0 - green) + std::fabs(b / 255.0 - blue);
        if (d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return best;
}

int GIF2_dimmed_colour(int index) {
    int br, bg, bb, r, g, b;
    GIF2_nearest_rgb(0, &br, &bg, &bb);
    GIF2_nearest_rgb(index, &r, &g, &b);
    // About two thirds background, entry 0, and one third colour, cut to a whole number: black on
    // a background of 255 gives 170.
    const auto faded = [](int background, int colour) {
        return std::min(255, int(0.67 * background + 0.33 * colour));
    };
    const uint32_t c = uint32_t(faded(br, r)) << 16 | uint32_t(faded(bg, g)) << 8 | uint32_t(faded(bb, b));
    return palette_nearest_index(c, 0);
}

}  // extern "C"
