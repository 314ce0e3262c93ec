// The shared text state and the symbol conversions (graphics/text/text_state.h).
#include "graphics/text/text_state.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "graphics/views/view_operations.h"
#include "kernel/geometry/constants.h"

namespace {

// Holds the one text state that the text drawers share and converts symbol characters to and from
// their device codes in place. It also derives the base-line angle of the viewport's work plane,
// which draw_text_block adds to its own.
const int kMaxSymbolText = 255;
// The three tables run in parallel: a symbol and its device codes share one index, so entries must
// be added or moved in all of them, along with the loop bound 5.
const char kSymbols[] = {'@', 1, 2, 3, 4};
const unsigned char kToDevice[] = {0xD8, 0xB0, 0x27, 0x94, 0xB1};
const unsigned char kFromDevice[] = {0xD8, 0xB0, 0x92, 0x94, 0xB1};

int symbol_index(char c) {
    for (int k = 0; k < 5; ++k)
        if (c == kSymbols[k]) return k;
    return -1;
}

int device_index(char c) {
    for (int k = 0; k < 5; ++k)
        if (static_cast<unsigned char>(c) == kFromDevice[k]) return k;
    return -1;
}

// Replaces the first occurrence of from by the one character to.
void replace_first(std::string &s, const char *from, char to) {
    const size_t at = s.find(from);
    if (at != std::string::npos) s.replace(at, std::strlen(from), 1, to);
}

}  // namespace

TextState &text_state() {
    static TextState s;
    return s;
}

// Succeeds only for a work plane whose normal lies along a coordinate axis. With u = (0, 1, 0) and
// v = (-1, 0, 0) the normal is (0, 0, 1), so the angle is atan2(1, 0) = 90 degrees. On failure
// *angle is not written.
bool work_plane_text_angle(double *angle) {
    double axes[6];
    if (!current_viewport_work_plane(axes)) return false;
    const double *u = axes, *v = axes + 3;
    double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (length <= 0.0) return false;
    int axis = -1;
    double sign = 0.0;
    for (int i = 0; i < 3; ++i) {
        n[i] /= length;
        const double a = std::fabs(n[i]);
        // Each normal component must be about 0 or about 1 in size; anything between means a
        // slanted plane.
        if (a > 0.001 && std::fabs(a - 1.0) > 0.001) return false;
        if (std::fabs(a - 1.0) <= 0.001) axis = i, sign = n[i] > 0 ? 1.0 : -1.0;
    }
    if (axis < 0) return false;
    const double ul = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    double a = 0.0;
    if (ul >= 1e-6) {
        const double x = u[0] / ul, y = u[1] / ul, z = u[2] / ul;
        if (axis == 2) a = sign * std::atan2(y, x);
        if (axis == 1) a = -sign * std::atan2(z, x);
        if (axis == 0) a = -sign * std::atan2(z, y);
    }
    // atan2 gives -pi to pi; negative angles are moved up a full turn.
    if (a < 0.0) a += 2.0 * kPi;
    *angle = a;
    return true;
}

bool device_text_in_use() { return text_state().device_text && !text_state().stroke_text; }

extern "C" {

void set_text_position_3d(const double p[3]) { std::memcpy(text_state().position_3d, p, 3 * sizeof(double)); }
void set_text_position_3d_flag(int flag) { text_state().position_3d_flag = flag; }
void set_plane_text_switch(int value) { text_state().plane_text = value; }

void symbols_to_device(char *text, const int *length) {
    const int n = std::min(*length, kMaxSymbolText);
    // A text made up of symbols alone is left as it is: "@" stays, while in "5@" the "@" is
    // converted. Bytes past the first 255 are neither checked nor changed.
    bool only_symbols = n > 0;
    for (int i = 0; i < n && only_symbols; ++i) only_symbols = symbol_index(text[i]) >= 0;
    if (only_symbols) return;
    for (int i = 0; i < n; ++i) {
        const int k = symbol_index(text[i]);
        if (k >= 0) text[i] = char(kToDevice[k]);
    }
}

void symbols_from_device(char *text, int *length) {
    std::string s(text, size_t(std::max(*length, 0)));
    // Device characters at the very start stay: they are the text itself.
    size_t i = 0;
    while (i < s.size() && device_index(s[i]) >= 0) ++i;
    // Starts one past the first ordinary character, which is already known not to be a device
    // code.
    for (++i; i < s.size(); ++i) {
        const int k = device_index(s[i]);
        if (k >= 0) s[i] = kSymbols[k];
    }
    // Only the first occurrence is replaced, three bytes by one, so the result always fits in the
    // caller's buffer. No terminator is written; *length carries the new size.
    replace_first(s, "%%C", '@');
    replace_first(s, "%%D", '\1');
    std::memcpy(text, s.data(), s.size());
    *length = int(s.size());
}
}
