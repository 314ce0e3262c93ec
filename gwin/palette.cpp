// The palette of the graphics windows.
#include "gwin/palette.h"

#include <cmath>

#include "kernel/output.h"

namespace {

uint32_t g_entries[kPaletteSize];
bool g_made = false;

const uint8_t kBaseColours[16][3] = {
    {0, 0, 0},     {255, 255, 255}, {255, 0, 0},   {0, 255, 0},    {0, 0, 255},    {0, 255, 255},
    {255, 255, 0}, {255, 0, 255},   {114, 159, 255}, {218, 170, 0}, {239, 132, 239}, {150, 82, 45},
    {255, 181, 197}, {255, 69, 0},  {0, 175, 20},  {179, 179, 126},
};

uint32_t pack(int r, int g, int b) { return uint32_t((r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF)); }

void ensure_palette() {
    if (!g_made) GIF2_make_palette();
}

}  // namespace

extern "C" {

void GIF2_make_palette(void) {
    for (uint32_t &e : g_entries) e = 0;
    for (int i = 0; i < 16; ++i) g_entries[i] = pack(kBaseColours[i][0], kBaseColours[i][1], kBaseColours[i][2]);
    const int s = int(std::floor(std::exp(std::log(double(kPaletteSize - 16)) / 3.0)));
    const int step = int(std::floor(float(255) / float(s - 1)));
    for (int r = 0; r < s; ++r)
        for (int g = 0; g < s; ++g)
            for (int b = 0; b < s; ++b) g_entries[16 + (r * s + g) * s + b] = pack(r * step, g * step, b * step);
    g_made = true;
}

void GIF2_set_palette_entry(int index, int red, int green, int blue) {
    ensure_palette();
    if (index < 0 || index >= kPaletteSize) {
        vel_printf("WARNING ! SetPaletteEntries failed.\n");
        return;
    }
    g_entries[index] = pack(red, green, blue);
}

void GIF2_nearest_rgb(int index, int *red, int *green, int *blue) {
    const uint32_t p = palette_pixel(index);
    *red = int(p >> 16 & 0xFF);
    *green = int(p >> 8 & 0xFF);
    *blue = int(p & 0xFF);
}

int GIF2_palette_size(void) { return kPaletteSize; }

}  // extern "C"

uint32_t palette_pixel(int index) {
    ensure_palette();
    if (index == -1) index = 0;
    return (index >= 0 && index < kPaletteSize) ? g_entries[index] : 0;
}
