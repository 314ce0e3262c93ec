// The constant colour chart of the pen colour indexes: white, black, the
// six primaries, white again and a grey ramp, then a chart of tints and
// shades that runs through the hues (rose, red, orange, yellow, yellow
// green, green, cyan, blue, violet) and ends in dark red. Between the
// chart's fixed colours the entries step evenly.
#include <array>
#include <cstddef>

#include "plotutil/drivers/hpgl2/hpb_driver.h"

namespace {

struct Stop {
    int index;
    unsigned char rgb[3];
};

constexpr unsigned char kFirst[28][3] = {
    {255, 255, 255}, {0, 0, 0},       {255, 0, 0},     {0, 255, 0},     {255, 255, 0},   {0, 0, 255},
    {255, 0, 255},   {0, 255, 255},   {255, 255, 255}, {234, 234, 234}, {216, 216, 216}, {201, 201, 201},
    {187, 187, 187}, {174, 174, 174}, {162, 162, 162}, {150, 150, 150}, {140, 140, 140}, {130, 130, 130},
    {121, 121, 121}, {113, 113, 113}, {105, 105, 105}, {98, 98, 98},    {90, 90, 90},    {80, 80, 80},
    {69, 69, 69},    {53, 53, 53},    {31, 31, 31},    {0, 0, 0}};

constexpr Stop kChart[] = {{28, {255, 212, 229}}, {34, {254, 17, 28}},   {61, {255, 94, 0}},
                           {117, {255, 217, 0}},  {167, {140, 255, 0}},  {212, {0, 255, 114}},
                           {249, {27, 248, 255}}, {311, {28, 17, 247}},  {349, {223, 29, 255}},
                           {406, {97, 0, 0}}};

std::array<std::array<unsigned char, 3>, kHpbPaletteSize> build() {
    std::array<std::array<unsigned char, 3>, kHpbPaletteSize> table{};
    for (int i = 0; i < 28; ++i)
        for (int c = 0; c < 3; ++c) table[size_t(i)][size_t(c)] = kFirst[i][c];
    const int stops = int(sizeof kChart / sizeof kChart[0]);
    for (int k = 0; k + 1 < stops; ++k) {
        const Stop &a = kChart[k], &b = kChart[k + 1];
        for (int i = a.index; i <= b.index; ++i)
            for (int c = 0; c < 3; ++c) {
                const int span = b.index - a.index;
                const int v = a.rgb[c] + ((b.rgb[c] - a.rgb[c]) * (i - a.index) + (b.rgb[c] >= a.rgb[c] ? span / 2 : -span / 2)) / span;
                table[size_t(i)][size_t(c)] = static_cast<unsigned char>(v);
            }
    }
    return table;
}

}  // namespace

const unsigned char *hpb_palette(int index) {
    static const auto table = build();
    if (index < 0 || index >= kHpbPaletteSize) index = 0;
    return table[size_t(index)].data();
}
