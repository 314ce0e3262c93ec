// Coordinate input: the current point, relative steps along the axes (or
// along the axes of the working plane), polar input, moves along a
// direction, the qualifier flags of point words and the nearest point
// variable.
#include "cmdlang/coordinates/coordinate_input.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/coordinates/last_pick.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/coordinates/nearest_point.h"
#include "cmdlang/coordinates/working_plane.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/functions/value_hooks.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "cmdlang/scanner/word_case.h"
#include "cmdlang/scanner/word_classifier.h"
#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"
#include "kernel/messages/messages.h"

CoordinateState &coordinate_state() {
    static CoordinateState state;
    return state;
}

namespace {

CoordinateState &cs() { return coordinate_state(); }

// The working plane's unit axis i, or the world axis when no plane is set.
bool plane_axis(int i, double axis[3]) {
    const auto hook = kernel_hooks().working_plane_axes;
    // The hook this library fills reads the plane's record: read the one
    // axis from it, not all nine through the call (a point's every
    // direction term asks).
    if (hook == working_plane_axes_of) {
        const WorkingPlane &p = working_plane();
        if (p.active) {
            const double *row = i == 0 ? p.x : i == 1 ? p.y : p.z;
            for (int j = 0; j < 3; ++j) axis[j] = row[j];
            return true;
        }
    } else if (double axes[9]; hook && hook(axes)) {
        for (int j = 0; j < 3; ++j) axis[j] = axes[i * 3 + j];
        return true;
    }
    for (int j = 0; j < 3; ++j) axis[j] = j == i ? 1.0 : 0.0;
    return false;
}

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Moves the point by step along the unit axis: every component, so that
// -0.0 and NaN come out as the three-component sum makes them.
inline void add_along(const double axis[3], double step, double point[3]) {
    for (int j = 0; j < 3; ++j) point[j] += step * axis[j];
}

// Moves the point by step along axis i (of the plane when one is set).
void step_along(int i, double step, double point[3]) {
    double axis[3];
    plane_axis(i, axis);
    add_along(axis, step, point);
}

// The qualifier prefix of an upper-case word: its length.
size_t qualifier_prefix(const char *w) {
    if (w[0] == 'A') return w[1] == 'B' ? 2 : 1;
    if (w[0] == 'B' || w[0] == 'H') return 1;
    return 0;
}

bool is_number_text(const char *t) {
    if (!*t || !(std::isdigit(static_cast<unsigned char>(*t)) || *t == '.')) return false;
    while (std::isdigit(static_cast<unsigned char>(*t)) || *t == '.') ++t;
    if (*t == 'I' || *t == 'F' || *t == 'i' || *t == 'f') ++t;
    return *t == 0;
}

// The latch letter after L of a qualified point word (a blank when none).
int latch_letter(const char *word) {
    const std::string w = upper_copy(word);
    const size_t l = w.find('L', qualifier_prefix(w.c_str()));
    return l != std::string::npos && l + 1 < w.size() ? w[l + 1] : ' ';
}

}  // namespace

extern "C" {

void smt_vec_get_cc(double point[3]) { point_copy(point, cs().current); }

void smt_vec_set_cc(const double point[3]) {
    point_copy(cs().current, point);
    vh_cursor_moved(cs().current);
}

int coord_get_point_a(double point[3]) {
    double other[3];
    return vh_model_box(point, other);
}

int coord_get_point_b(double point[3]) {
    double other[3];
    return vh_model_box(other, point);
}

int coord_get_point_c(double point[3]) { return vh_focus_point(point); }

void point_copy(double out[3], const double point[3]) { std::memmove(out, point, 3 * sizeof(double)); }

void coord_set_first_flag(int flag) { cs().first = flag; }
void coord_set_mode(int mode) { cs().mode = mode; }
int coord_get_mode(void) { return cs().mode; }

int coord_select_axis(int code) {
    if (code >= 1 && code <= 6) {
        cs().axis = (code - 1) / 2;
        cs().sign = (code % 2) ? 1 : -1;
    }
    return code - 1;
}

void coord_set_component(double value, double point[3]) {
    double axis[3];
    if (!plane_axis(cs().axis, axis)) {
        point[cs().axis] = value;
        return;
    }
    const double now = dot(point, axis);
    for (int j = 0; j < 3; ++j) point[j] += (value - now) * axis[j];
}

void coord_set_component_from(const double source[3], double point[3]) {
    double axis[3];
    if (!plane_axis(cs().axis, axis)) {
        point[cs().axis] = source[cs().axis];
        return;
    }
    coord_set_component(dot(source, axis), point);
}

void coord_add_component(double value, double point[3]) {
    if (value == 0.0 && cs().first) value = 1.0;
    cs().first = 0;
    step_along(cs().axis, value * cs().sign, point);
}

void coord_step(int code, double value, double point[3]) {
    coord_select_axis(code);
    cs().first = 0;
    coord_add_component(value, point);
}

}  // extern "C"

// plane_axis for the three axes at once.
bool coord_axes_read(CoordAxes *axes) {
    const auto hook = kernel_hooks().working_plane_axes;
    axes->known = !hook || hook == working_plane_axes_of;
    if (!axes->known) return false;
    const WorkingPlane &p = working_plane();
    if (hook && p.active) {
        std::memcpy(axes->rows[0], p.x, sizeof p.x);
        std::memcpy(axes->rows[1], p.y, sizeof p.y);
        std::memcpy(axes->rows[2], p.z, sizeof p.z);
    } else {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) axes->rows[i][j] = j == i ? 1.0 : 0.0;
    }
    return true;
}

// coord_step with the axis read from the rows: the first-component flag is
// cleared before coord_add_component would test it, so the value stands.
// The sign is read back as coord_add_component reads it: a sign known to
// be -1 here would let the compiler negate instead of multiply, and a NaN
// would come out with its sign bit turned ("-nan" printed for "nan").
void coord_step_along(const CoordAxes &axes, int code, double value, double point[3]) {
    coord_select_axis(code);
    CoordinateState &c = cs();
    c.first = 0;
    const int sign = *static_cast<const volatile int *>(&c.sign);
    add_along(axes.rows[c.axis], value * sign, point);
}

extern "C" {

void coord_polar_to_point(double d, double a1, double a2, double point[3]) {
    const double r1 = angle_to_radians(a1), r2 = angle_to_radians(a2);
    if (d != 0.0) {
        const double steps[3] = {d * std::cos(r1) * std::cos(r2), d * std::sin(r1) * std::cos(r2), d * std::sin(r2)};
        for (int i = 0; i < 3; ++i) {
            coord_select_axis(2 * i + 1);
            coord_add_component(steps[i], point);
        }
        return;
    }
    auto near_right = [](double a) { return a > 89.995 && a < 90.005; };
    if (near_right(a1) || near_right(a2)) {
        char text[300], number[64];
        get_message_text_by_value(3, 10, text);
        format_number(number, near_right(a2) ? a2 : a1);
        std::strcat(text, " ");
        std::strcat(text, number);
        cmd_report_line(text, kSeverityError, 1, 0, 1, 0);
        return;
    }
    const double D = point_distance(cs().current, point);
    step_along(cs().axis, std::tan(r1) * D * cs().sign, point);
    step_along(cs().axis, std::tan(r2) * D * cs().sign, point);
}

void coord_move_along(double d, const double p[3], const double q[3], double r[3]) {
    const double a = angle_to_radians(direction_azimuth(p, q));
    const double b = angle_to_radians(direction_elevation(p, q));
    r[0] += d * std::cos(a) * std::cos(b);
    r[1] += d * std::sin(a) * std::cos(b);
    r[2] += d * std::sin(b);
}

void coord_point_at_distance(double point[3], double d) {
    const double *c = cs().current;
    const double g = point_distance(c, point);
    if (g == 0.0) {
        std::memmove(point, c, 3 * sizeof(double));
        return;
    }
    double out[3];
    for (int i = 0; i < 3; ++i) out[i] = c[i] + (point[i] - c[i]) / g * d;
    std::memmove(point, out, sizeof out);
}

void coord_pick_point_name(double point[3], char *name) {
    smt_vec_get_cc(point);
    coord_set_last_pick(point);
    const double here[3] = {point[0], point[1], point[2]};
    int length = 0, status = 0;
    double distance = 0, found[3];
    nearest_point_variable(name, 33, &length, HUGE_VAL, 0, &distance, here, &status);
    if (status != 0) return;
    // The name found is "NAME" or "NAME[i]".
    std::string variable = name;
    int index = 0;
    const size_t bracket = variable.find('[');
    if (bracket != std::string::npos) {
        index = std::atoi(variable.c_str() + bracket + 1);
        variable.resize(bracket);
    }
    if (hst_get_pnt(variable.c_str(), index, found) == 0) std::memmove(point, found, sizeof found);
}

int coord_parse_qualifier(const char *word) {
    const std::string w = upper_copy(word);
    int *q = cs().qualifiers;
    switch (w.empty() ? 0 : w[0]) {
        case 'A':
            q[1] = 1;
            if (w.size() > 1 && w[1] == 'B') {
                q[3] = 1;
                return 2;
            }
            return 1;
        case 'B': q[3] = 1; return 1;
        case 'H': q[2] = 1; return 1;
        case 'O': q[4] = 1; return 1;
        default: return 0;
    }
}

int coord_qualified_point(double point[3], const char *word) {
    coord_parse_qualifier(word);
    return vh_qualified_point(4, latch_letter(word), point);
}

int coord_qualified_point_b(double point[3], const char *word) {
    coord_parse_qualifier(word);
    const int given = vh_qualified_point(3, latch_letter(word), point);
    coord_set_flag_one();
    return given;
}

int coord_qualified_point_c(double point[3], const char *word) {
    coord_parse_qualifier(word);
    return vh_qualified_point(5, latch_letter(word), point);
}

void coord_push_back_option(const char *word) {
    // Upper-cased in a buffer of the longest token text: every point term
    // of every turn of a loop comes through here.
    char w[256];
    size_t size = 0;
    for (; word && word[size] && size + 1 < sizeof w; ++size) {
        const char c = word[size];
        w[size] = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    }
    w[size] = 0;
    size_t at = qualifier_prefix(w);
    if (at < size && w[at] == 'B') ++at;  // AB, HB: the B of the prefix
    if (at < size) ++at;                  // the direction letter
    cmd_push_back_string(at < size ? w + at : "0");
}

void coord_get_qualifiers(int *one, int *a, int *h, int *b, int *o) {
    const int *q = cs().qualifiers;
    *one = q[0];
    *a = q[1];
    *h = q[2];
    *b = q[3];
    *o = q[4];
}

void coord_set_changed(void) { cs().qualifiers[1] = 1; }
void coord_set_flag_one(void) { cs().qualifiers[0] = 1; }
void coord_set_flag_h(void) { cs().qualifiers[2] = 1; }
void coord_set_flag_b(void) { cs().qualifiers[3] = 1; }

void coord_clear_qualifiers(void) {
    for (int &q : cs().qualifiers) q = 0;
}

int lex_is_direction_word(const char *tail) {
    const std::string t = upper_copy(tail);
    if (t.empty() || t == "V" || t == "P") return 1;
    if (is_number_text(t.c_str())) return 1;
    auto numeric = [](const std::string &n) {
        const int kind = var_kind(n.c_str());
        return kind == kVarNum || kind == kVarNumArray;
    };
    const int kind = var_kind(t.c_str());
    if (kind == kVarNum || kind == kVarNumArray || kind == kVarPnt || kind == kVarPntArray) return 1;
    if ((t[0] == 'V' || t[0] == 'P') && t.size() > 1 && numeric(t.substr(1))) return 1;
    return 0;
}

int lex_point_word_kind(const char *word) {
    switch (qualifier_word_token(upper_copy(word).c_str())) {
        case TK_QUAL_J: return 3;
        case TK_QUAL_G: return 4;
        case TK_QUAL_L: return 5;
        default: return 0;
    }
}

int is_direction_letter(int c) { return c != 0 && std::strchr("DENSUW", std::toupper(c)) != nullptr; }

}  // extern "C"
