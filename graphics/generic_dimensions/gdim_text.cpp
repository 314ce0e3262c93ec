// The value text of a g-dimension: the '#' expansion with its cut
// decimals, and the drawer's two words (dimension precision, drag flag)
// (graphics/generic_dimensions/gdims.h).
#include <cstdio>
#include <cstring>
#include <string>

#include "graphics/generic_dimensions/gdims.h"

namespace {

const size_t kMaxText = 255;

struct GdimDrawWords {
    int precision = -1;
    int dragging = 0;
};

GdimDrawWords &words() {
    static GdimDrawWords w;
    return w;
}

// The value printed with "%lf", cut after decimals places (no point at 0).
std::string cut_number(double value, int decimals) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%lf", value);
    std::string s(buffer);
    const size_t point = s.find('.');
    if (point == std::string::npos) return s;
    if (decimals <= 0) return s.substr(0, point);
    return s.substr(0, std::min(s.size(), point + 1 + size_t(decimals)));
}

}  // namespace

void set_dimension_precision(int decimals) { words().precision = decimals; }
int get_dimension_precision(void) { return words().precision; }
void set_gdim_drag_flag(int on) { words().dragging = on ? 1 : 0; }
int get_gdim_drag_flag(void) { return words().dragging; }

std::string gdim_expand_text(const char *text, int length, double value, int decimals) {
    std::string out;
    int places = -1;  // places after the last point; -1 before any point
    for (int k = 0; k < length && text[k]; ++k) {
        const char c = text[k];
        if (c == '#') {
            out += cut_number(value, decimals);
            places = decimals < 0 ? 0 : decimals;
        } else if (places >= 0 && places + 1 > decimals) {
            // Beyond the shown decimals: dropped; a point still starts a new count.
            if (c == '.') places = 0;
        } else {
            out += c;
            places = c == '.' ? 0 : (places >= 0 ? places + 1 : -1);
        }
    }
    if (out.size() > kMaxText) out.resize(kMaxText);
    return out;
}
