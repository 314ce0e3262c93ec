// The palette of the graphics windows.
#include "gwin/palette.h"
#include "gwin/palette_internal.h"

#include <algorithm>
#include <cmath>

#include "gwin/mixmodes/rop_drawing.h"
#include "gwin/gdi_drawing.h"
#include "kernel/messages/output.h"

namespace gwin_internal {
// Keeps the one palette behind the colour indexes and converts both ways, from index to pixel and
// from colour to nearest index. The table is built on first access, and the display description is
// read only at that moment, so a later change to it needs another GIF2_make_palette. Setting entry
// 0 also refreshes the brushes and pens derived from it. opengl_palette_entries stands apart: it
// computes a separate table from its argument alone.
PaletteDisplay g_palette_display;
}  // namespace gwin_internal
using gwin_internal::g_palette_display;

namespace {

// The initial values double as the reset state, which GIF2_make_palette assigns before filling the
// entries. The background triple is stored apart from entry 0, and setting one does not change the
// other.
struct Palette {
    uint32_t entries[kPaletteMaxSize] = {};
    int size = kPaletteMaxSize;
    int reserved = kReservedColoursAtStart;
    int allocation = 256;  // counts down through 255..16 (GIF2_palette_index_for_rgb)
    int background[3] = {0, 0, 0};
    bool made = false;
};

Palette g_palette;

const uint8_t kBaseColours[16][3] = {
    {0, 0, 0},     {255, 255, 255}, {255, 0, 0},   {0, 255, 0},    {0, 0, 255},    {0, 255, 255},
    {255, 255, 0}, {255, 0, 255},   {114, 159, 255}, {218, 170, 0}, {239, 132, 239}, {150, 82, 45},
    {255, 181, 197}, {255, 69, 0},  {0, 175, 20},  {179, 179, 126},
};

// Components wrap to their low byte instead of being clamped: 256 becomes 0 and -1 becomes 255.
uint32_t pack(int r, int g, int b) { return uint32_t((r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF)); }

void ensure_palette() {
    if (!g_palette.made) GIF2_make_palette();
}

int display_size() {
    const PaletteDisplay &d = g_palette_display;
    const int n = d.has_palette ? d.palette_entries : d.colours;
    // Unknown or oversized counts fall back to the full table, so the size never exceeds the
    // entries array.
    return (n <= 0 || n > kPaletteMaxSize) ? kPaletteMaxSize : n;
}

}  // namespace

extern "C" {

void GIF2_make_palette(void) {
    Palette &p = g_palette;
    p = Palette();
    p.size = display_size();
    for (int i = 0; i < 16 && i < p.size; ++i)
        p.entries[i] = pack(kBaseColours[i][0], kBaseColours[i][1], kBaseColours[i][2]);
    if (p.size > 17) {
        // Rounding the cube root down keeps the cube inside the table: 256 entries give 6 levels,
        // ending at index 231, and 4096 give 15, ending at 3390.
        const int s = int(std::floor(std::exp(std::log(double(p.size - 16)) / 3.0)));
        // A single level would divide by zero, so it gets step 0 and the cube is one black entry.
        const int step = s > 1 ? int(std::floor(float(255) / float(s - 1))) : 0;
        // Blue varies fastest: with 6 levels, (1, 2, 3) lands on 16 + (1 * 6 + 2) * 6 + 3 = 67 and
        // holds 51, 102, 153.
        for (int r = 0; r < s; ++r)
            for (int g = 0; g < s; ++g)
                for (int b = 0; b < s; ++b) p.entries[16 + (r * s + g) * s + b] = pack(r * step, g * step, b * step);
    }
    p.made = true;
}

void GIF2_set_palette_entry(int index, int red, int green, int blue) {
    ensure_palette();
    if (index < 0 || index >= g_palette.size) {
        vel_printf("WARNING ! SetPaletteEntries failed.\n");
        return;
    }
    g_palette.entries[index] = pack(red, green, blue);
    // The entry is already stored at this point, as it must be: the box brushes read it back
    // through palette_pixel.
    if (index == 0) {
        // The brushes and XOR pens made from the background follow it.
        GIF2_make_box_brushes();
        GIF2_forget_cursor_pen();
        GIF2_forget_highlight_pen();
    }
}

void GIF2_nearest_rgb(int index, int *red, int *green, int *blue) {
    const uint32_t p = palette_pixel(index);
    *red = int(p >> 16 & 0xFF);
    *green = int(p >> 8 & 0xFF);
    *blue = int(p & 0xFF);
}

int GIF2_palette_size(void) {
    ensure_palette();
    return g_palette.size;
}

int GIF2_palette_index_for_rgb(int red, int green, int blue) {
    const int nearest = palette_nearest_index(pack(red, green, blue), 0);
    // A low index is returned even when the match is not exact. Going on means the palette has
    // more than 257 entries, so the slots used below exist.
    if (nearest <= 256) return nearest;
    Palette &p = g_palette;
    // The first slot is 255 and, after 16, the turn starts over, so the 241st new colour replaces
    // the first. With 4096 entries, (10, 10, 10) is nearest to cube entry 257 and is stored in
    // 255; while it stays there, asking again finds it exactly and uses no new slot.
    if (--p.allocation < 16) p.allocation = 255;
    GIF2_set_palette_entry(p.allocation, red, green, blue);
    return p.allocation;
}

uint32_t GIF2_rgb_of_index(int index) {
    const uint32_t p = palette_pixel(index);
    // Red and blue trade places around green: 0x00FF4500 becomes 0x000045FF.
    return (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);
}

void GIF2_get_background_rgb(int *red, int *green, int *blue) {
    ensure_palette();
    *red = g_palette.background[0];
    *green = g_palette.background[1];
    *blue = g_palette.background[2];
}

void GIF2_set_background_rgb(int red, int green, int blue) {
    ensure_palette();
    // Truncation rounds down, so 50 percent is stored as 127.
    g_palette.background[0] = int(red * 2.55);
    g_palette.background[1] = int(green * 2.55);
    g_palette.background[2] = int(blue * 2.55);
}

void GIF2_set_reserved_colours(int count) {
    ensure_palette();
    if (count < 16 || count > 216) {
        vel_printf("(E) parameter out of range\n");
        return;
    }
    g_palette.reserved = count;
}

int GIF2_free_palette_colours(void) {
    ensure_palette();
    return g_palette.size - g_palette.reserved;
}

}  // extern "C"

int palette_reserved_count() {
    ensure_palette();
    return g_palette.reserved;
}

uint32_t palette_pixel(int index) {
    ensure_palette();
    if (index == -1) index = 0;
    return (index >= 0 && index < g_palette.size) ? g_palette.entries[index] : 0;
}

int palette_nearest_index(uint32_t pixel, int count) {
    ensure_palette();
    const int n = (count <= 0 || count > g_palette.size) ? g_palette.size : count;
    const int r = int(pixel >> 16 & 0xFF), g = int(pixel >> 8 & 0xFF), b = int(pixel & 0xFF);
    int best = 0;
    long best_distance = -1;
    for (int i = 0; i < n; ++i) {
        const uint32_t e = g_palette.entries[i];
        const long dr = long(e >> 16 & 0xFF) - r, dg = long(e >> 8 & 0xFF) - g, db = long(e & 0xFF) - b;
        const long d = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index on ties, and the negative start value lets
        // the first entry in. An exact match ends the search, as nothing later can be closer.
        if (best_distance < 0 || d < best_distance) {
            best = i;
            best_distance = d;
            if (d == 0) break;
        }
    }
    return best;
}

std::vector<uint32_t> opengl_palette_entries(const GlPaletteFormat &f) {
    std::vector<uint32_t> out;
    if (!f.needs_palette || f.colour_bits <= 0 || f.colour_bits > 8) return out;
    static const int kOneBit[2] = {0, 255};
    static const int kTwoBits[4] = {0, 85, 170, 255};
    static const int kThreeBits[8] = {0, 36, 73, 109, 146, 182, 219, 255};
    const auto component = [](int index, int shift, int bits) {
        // The mask keeps v within the table for its bit count. In the 3-3-2 layout index 83 splits
        // into red 3, green 2 and blue 1, giving 109, 73 and 85.
        const int v = (index >> shift) & ((1 << std::max(bits, 0)) - 1);
        return bits == 1 ? kOneBit[v] : bits == 2 ? kTwoBits[v] : bits == 3 ? kThreeBits[v] : 0;
    };
    const int n = 1 << f.colour_bits;
    for (int i = 0; i < n; ++i)
        out.push_back(pack(component(i, f.red_shift, f.red_bits), component(i, f.green_shift, f.green_bits),
                           component(i, f.blue_shift, f.blue_bits)));
    // The fixed indexes below fit only this exact layout, and its 8 bits guarantee the 256 entries
    // they reach into.
    const bool three_three_two = f.colour_bits == 8 && f.red_bits == 3 && f.red_shift == 0 && f.green_bits == 3 &&
                                 f.green_shift == 3 && f.blue_bits == 2 && f.blue_shift == 6;
    if (three_three_two) {
        static const int kStatic[12][4] = {
            {3, 128, 0, 0},     {24, 0, 128, 0},    {27, 128, 128, 0},  {64, 0, 0, 128},
            {67, 128, 0, 128},  {88, 0, 128, 128},  {173, 192, 192, 192}, {181, 192, 220, 192},
            {236, 166, 202, 240}, {247, 255, 251, 240}, {164, 160, 160, 164}, {91, 128, 128, 128},
        };
        // This runs after the regular entries are filled, so the fixed colours win: entry 3
        // changes from 109, 0, 0 to 128, 0, 0.
        for (const auto &e : kStatic) out[size_t(e[0])] = pack(e[1], e[2], e[3]);
    }
    return out;
}
