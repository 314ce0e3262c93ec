// A number written as a text: a library routine of the driver for
// programs that draw graphs.
#include <algorithm>
#include <cmath>
#include <string>

#include "plotutil/drivers/daro/daro_driver.h"

std::string daro_number_text(double value, int decimals) {
    decimals = std::max(-9, std::min(9, decimals));
    std::string out = value < 0 ? "-" : "";
    double rounded = std::fabs(value) + 0.5 * std::pow(10.0, decimals >= 0 ? -decimals : -decimals - 1);
    int f = rounded > 0 ? int(std::trunc(std::log10(rounded) + 1)) : 0;
    if (f < 0) f = 0;
    int kept = decimals < -1 ? f - (-decimals - 1) : f;
    if (kept + std::max(decimals, 0) > 18) decimals = -1;
    if (f > 19) f = 19, kept = std::min(kept, 19);
    // Digits by position, most significant first, each taken off before
    // the next.
    auto digit = [&](int position) {
        int d = int(std::trunc(rounded * std::pow(10.0, position - f)));
        d = std::max(0, std::min(9, d));
        rounded -= d * std::pow(10.0, f - position);
        return char('0' + d);
    };
    if (kept <= 0) {
        out += '0';
    } else {
        for (int p = 1; p <= kept; ++p) out += digit(p);
    }
    if (decimals >= 0) {
        out += '.';
        for (int p = f + 1; p <= f + decimals; ++p) out += digit(p);
    }
    return out;
}

void daro_number(float x, float y, float height, float value, float angle, int decimals) {
    const std::string text = daro_number_text(value, decimals);
    daro_text(x, y, height, text.c_str(), 0, angle, int(text.size()));
}
