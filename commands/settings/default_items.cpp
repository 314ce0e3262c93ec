// The actions of DEFAULT's items over the defaults block, with the working
// values that some of them set as well.
#include "commands/settings/default_items.h"

#include <cmath>
#include <utility>
#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/coordinates/working_plane.h"
#include "commands/settings/run_settings.h"
#include "commands/settings/set_options.h"
#include "graphics/projection/view_parameters.h"
#include "kernel/geometry/constants.h"
#include "kernel/text/attribute_codes.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {
int g_arrow_flag = 0;

void copy_attribute(int n, const char *text) {
    std::snprintf(defaults_block().attribute[n - 1], 65, "%.64s", text ? text : "");
}
}  // namespace

void default_begin() { g_arrow_flag = 0; }

void default_angle(double degrees) { defaults_block().angle = degrees * kPi / 180.0; }
void default_char_size(double size) { defaults_block().c = size; }
void default_ratio(double value) { defaults_block().ratio = value; }
void default_ab(int on) { defaults_block().ab = on ? 1 : 0; }
void default_underline(int on) { defaults_block().underline = on ? 2 : 0; }
void default_arrow_size(double size) { defaults_block().d = size; }

void default_justification(const char *text) {
    const int code = parse_justification_code(text ? text : "");
    if (code == -1000) {
        char message[512] = {};
        get_message_text_by_value(14, 2, message);
        const std::string line = std::string(message) + " " + (text ? text : "");
        cmd_report_line(line.c_str(), kSeverityError, 1, 0, 1, 0);
        return;
    }
    set_current_justification(&code);
    defaults_block().justification = code;
}

void default_occurrence(const char *text) {
    const int mask = parse_occurrence_mask(text ? text : "");
    set_default_occurrence(&mask);
}

void default_approximation(int value) {
    if (!check_range_message(value, 4, 500)) return;
    if (value % 2) value -= 1;
    defaults_block().approximation = value;
    set_current_approximation(&value);
}

void order_box_corners(double first[3], double second[3]) {
    for (int i = 0; i < 3; ++i) {
        if (first[i] - second[i] > 1e-14) continue;
        if (second[i] - first[i] > 1e-14) {
            std::swap(first[i], second[i]);
        } else {
            first[i] += 25.0;
            second[i] -= 25.0;
        }
    }
}

void default_box(const double first[3], const double second[3]) {
    double a[3] = {first[0], first[1], first[2]}, b[3] = {second[0], second[1], second[2]};
    order_box_corners(a, b);
    DefaultsBlock &d = defaults_block();
    ViewState &v = view_state();
    for (int i = 0; i < 3; ++i) {
        d.box[0][i] = v.box_max[i] = a[i];
        d.box[1][i] = v.box_min[i] = b[i];
    }
}

void default_box_from_current() {
    const ViewState &v = view_state();
    for (int i = 0; i < 3; ++i) {
        defaults_block().box[0][i] = v.box_max[i];
        defaults_block().box[1][i] = v.box_min[i];
    }
}

void default_attribute(int n, const char *text) {
    if (n >= 1 && n <= 10) copy_attribute(n, text);
}

void default_attributes(const char *const *texts, int count) {
    for (int i = 0; i < count; ++i) {
        if (i >= 10) {
            settings_out_of_range();
            return;
        }
        if (texts[i]) copy_attribute(i + 1, texts[i]);
    }
}

void default_br(double value) { defaults_block().br = value; }

void default_fragment(int value) {
    if (check_range_message(value, 0, 256)) defaults_block().fragment = value;
}

void default_grid(double value) {
    defaults_block().grid = value;
    working_values().grid[0] = working_values().grid[1] = value;
}

void default_io_number(int which, int value) {
    if (value < 0) {
        settings_message_error(14, 3);
        return;
    }
    (which == 0 ? defaults_block().input : defaults_block().output) = value;
}

void default_points(int first, int last) {
    if (first < 0 || last < first) {
        settings_message_error(14, 3);
        return;
    }
    defaults_block().points[0] = first;
    defaults_block().points[1] = last;
}

void default_pd(double value) { defaults_block().pd = value; }
void default_ps(double value) { defaults_block().ps = value < 0 ? 0.0 : value; }

void default_tolerance(double value) {
    const double t = std::fabs(value);
    ToleranceSet &w = tolerance_set_record();
    DefaultsBlock &d = defaults_block();
    w.common = d.tolerance = t;
    for (int i = 0; i < 3; ++i) {
        w.axis[i] = d.tolerance_xyz[i] = t;
        w.point[i] = d.tolerance_point[i] = 0.0;
    }
}

void default_tolerance_from_current() {
    print_text_line("new default tolerance with t");
    const ToleranceSet &w = tolerance_set_record();
    DefaultsBlock &d = defaults_block();
    d.tolerance = w.common;
    for (int i = 0; i < 3; ++i) {
        d.tolerance_xyz[i] = w.axis[i];
        d.tolerance_point[i] = w.point[i];
    }
}

void default_units(int position) {
    char code[5];
    unit_code_of_choice(position, code);
    std::memcpy(defaults_block().units, code, 5);
    set_current_units(code);
}

void default_view(const char *word) {
    static const struct {
        const char *word;
        int code;
    } kViews[] = {{"n", 1}, {"s", 4}, {"e", 2}, {"w", 5}, {"u", 3}, {"p", 6}, {"pp", 0}};
    for (const auto &v : kViews)
        if (std::strcmp(v.word, word ? word : "") == 0) defaults_block().view = v.code;
}

void default_workspace(int size) {
    if (size >= 2048) {
        set_iferr(0);
        return;
    }
    set_iferr(3);
    print_text_line(" Invalid workspace size specified. ");
}

void default_arrow_type(int type, int given) {
    g_arrow_flag = 1;
    if (!given) return;
    if (type < 0 || type > 24) settings_out_of_range();
    else defaults_block().arrow = type;
}

void default_bare_size(double size) {
    if (g_arrow_flag) defaults_block().d = size;
}
