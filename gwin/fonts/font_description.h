// A font as the graphics layer describes it: face name ("" a sans-serif
// face), character height in pixels, weight (400 normal, 700 bold), italic
// and underline.
#pragma once

#include <string>

struct FontDescription {
    std::string face;
    double height = 0.0;
    int weight = 400;
    int italic = 0;
    int underline = 0;
};
