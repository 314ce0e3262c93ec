// The colour file of 8-bit raster files (".col": a pixel offset line, then
// up to 256 lines of red, green and blue percentages) and the built-in
// table of 236 colours with the offset 19 used when there is none.
#include <cstdio>
#include <cstring>
#include <string>

#include "images/raster_file.h"

namespace {

// A percentage as a 16-bit intensity, cut (colour-file and built-in values).
unsigned short percent_intensity(long p) {
    const double v = double(p) * 655.35;
    return static_cast<unsigned short>(v < 0 ? 0 : v > 65535 ? 65535 : v);
}

// The built-in colours as percentages: 16 base colours, a ramp of 14
// shades of each of the base colours 1..15, and 10 light tints.
struct BuiltinColours {
    int rgb[236][3];
    BuiltinColours() {
        static const int base[16][3] = {{0, 0, 0},     {100, 100, 100}, {100, 0, 0},   {0, 100, 0},
                                        {0, 0, 100},   {0, 100, 100},   {100, 100, 0}, {100, 0, 100},
                                        {45, 62, 100}, {85, 67, 0},     {94, 52, 94},  {59, 33, 18},
                                        {100, 71, 77}, {100, 27, 0},    {0, 69, 8},    {70, 70, 50}};
        static const int shade[14] = {96, 91, 87, 83, 79, 74, 70, 66, 61, 57, 53, 49, 44, 40};
        static const int tints[10][3] = {{100, 80, 20}, {100, 80, 40},  {100, 80, 60},  {100, 80, 80},
                                         {100, 80, 100}, {100, 100, 0}, {100, 100, 20}, {100, 100, 40},
                                         {100, 100, 60}, {100, 100, 80}};
        int k = 0;
        for (const auto &c : base) set(k++, c);
        for (int b = 1; b < 16; ++b)
            for (int s : shade) {
                const int c[3] = {base[b][0] * s / 100, base[b][1] * s / 100, base[b][2] * s / 100};
                set(k++, c);
            }
        for (const auto &c : tints) set(k++, c);
    }
    void set(int k, const int c[3]) { std::memcpy(rgb[k], c, sizeof rgb[k]); }
};

}  // namespace

extern "C" int col_read(const char *name, unsigned short *table, int *pixel_offset) {
    std::memset(table, 0, 768 * sizeof(unsigned short));
    const size_t n = std::strlen(name);
    FILE *f = nullptr;
    if (n >= 5 && n < 256 && name[n - 4] == '.') {
        const std::string col = std::string(name, n - 3) + "col";
        f = std::fopen(col.c_str(), "r");
    }
    if (f) {
        char line[134];
        *pixel_offset = 0;
        if (std::fgets(line, sizeof line, f)) std::sscanf(line, "%d", pixel_offset);
        int count = 0;
        while (count < 256 && std::fgets(line, sizeof line, f)) {
            long r = 0, g = 0, b = 0;
            std::sscanf(line, "%ld %ld %ld", &r, &g, &b);
            table[count] = percent_intensity(r);
            table[256 + count] = percent_intensity(g);
            table[512 + count] = percent_intensity(b);
            ++count;
        }
        std::fclose(f);
        return count;
    }
    static const BuiltinColours builtin;
    for (int k = 0; k < 236; ++k) {
        table[k] = percent_intensity(builtin.rgb[k][0]);
        table[256 + k] = percent_intensity(builtin.rgb[k][1]);
        table[512 + k] = percent_intensity(builtin.rgb[k][2]);
    }
    *pixel_offset = 19;
    return 236;
}
