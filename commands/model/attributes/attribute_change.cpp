// The attribute-change block of MODIFY and its setters: each stores one
// value with its given flag; bare values continue the arrows, the witness
// lines or the attribute text that the statement is writing.
#include "commands/model/attributes/attribute_change.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/messages/message_lines.h"
#include "kernel/messages/messages.h"

namespace {

// The range check of a setter: false after the range message.
bool in_range(int value, int low, int high) { return check_range_message(value, low, high) != 0; }

// A number as a bare value writes it: at most four decimals, trailing
// zeros and point removed.
std::string number_text(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

void store_attribute(int n, const std::string &text) {
    AttributeChange &a = attribute_change();
    const std::string cut = text.substr(0, kAttributeTextMax);
    a.attribute_text[n - 1] = cut;
    a.attribute_length[n - 1] = int(cut.size());
    a.attribute_given[n - 1] = 1;
}

// A pen part: 0..255; storing 0 raises its zero flag, another value leaves
// the flag as it was.
int set_pen_part(int value, int *stored, int *given, int *zero) {
    if (!in_range(value, 0, 255)) return 0;
    *stored = value;
    *given = 1;
    if (value == 0) *zero = 1;
    return 1;
}

}  // namespace

AttributeChange &attribute_change() {
    static AttributeChange block;
    return block;
}

extern "C" {

void partition_attr_reset(void) { attribute_change() = AttributeChange(); }

int partition_attr_set_fragment(int fragment) {
    if (!in_range(fragment, 0, 256)) return 0;
    attribute_change().fragment = fragment;
    attribute_change().fragment_given = 1;
    return 1;
}

int partition_attr_set_hatch(int hatch) {
    if (!in_range(hatch, 0, 256)) return 0;
    attribute_change().hatch = hatch;
    attribute_change().hatch_given = 1;
    return 1;
}

int partition_attr_set_render(int render) {
    if (!in_range(render, 0, 65535)) return 0;
    attribute_change().render = render;
    attribute_change().render_given = 1;
    return 1;
}

int partition_attr_set_fill(int colour) {
    if (!in_range(colour, 0, 255)) return 0;
    attribute_change().colour = colour;
    attribute_change().fill_given = 1;
    return 1;
}

int partition_attr_set_tile(int tile) {
    if (!in_range(tile, 0, 16)) return 0;
    attribute_change().tile = tile;
    attribute_change().fill_given = 1;
    return 1;
}

int partition_attr_set_pen(int pen) {
    AttributeChange &a = attribute_change();
    return set_pen_part(pen, &a.pen, &a.pen_given, &a.zero_pen);
}

int partition_attr_set_dash(int dash) {
    AttributeChange &a = attribute_change();
    return set_pen_part(dash, &a.dash, &a.dash_given, &a.zero_dash);
}

int partition_attr_set_thickness(int thickness) {
    AttributeChange &a = attribute_change();
    return set_pen_part(thickness, &a.thickness, &a.thickness_given, &a.zero_thickness);
}

int partition_attr_set_font(int font) {
    if (!in_range(font, 1, 16)) return 0;
    attribute_change().font = font;
    attribute_change().font_given = 1;
    return 1;
}

void partition_attr_set_line_subtype(int lin) {
    attribute_change().lin = lin;
    attribute_change().lin_given = 1;
}

void partition_attr_set_symbol(int symbol) {
    attribute_change().symbol = symbol;
    attribute_change().symbol_given = 1;
}

void partition_attr_set_angle(double angle, int as_radians) {
    attribute_change().angle = as_radians ? angle : angle_to_radians(angle);
    attribute_change().angle_given = 1;
}

void partition_attr_set_char_height(double height, int actual) {
    attribute_change().char_height = actual ? -height : height;
    attribute_change().char_height_given = 1;
}

void partition_attr_set_char_ratio(double ratio) {
    attribute_change().ratio = ratio;
    attribute_change().ratio_given = 1;
}

void partition_attr_set_text_position(const double point[3]) {
    std::memcpy(attribute_change().position, point, sizeof attribute_change().position);
    attribute_change().position_given = 1;
}

void partition_attr_set_boxed(int on) {
    attribute_change().boxed = on ? 1 : 0;
    attribute_change().boxed_given = 1;
}

void partition_attr_set_underline(int on) {
    attribute_change().underline = on ? 2 : 0;
    attribute_change().underline_given = 1;
}

void partition_attr_set_transparency(int on) {
    attribute_change().transparency = on ? 1 : 0;
    attribute_change().transparency_given = 1;
}

void partition_attr_set_q(int q) {
    attribute_change().q = q;
    attribute_change().q_given = 1;
}

void partition_attr_set_location(const char *text) {
    AttributeChange &a = attribute_change();
    std::memset(a.location, ' ', 16);
    const size_t n = std::min<size_t>(std::strlen(text), 16);
    std::memcpy(a.location, text, n);
    a.location[16] = '\0';
    a.location_given = 1;
}

void partition_attr_set_hatch_pattern(const char *word) {
    attribute_change().hatch_pattern = word;
    attribute_change().hatch_pattern_given = 1;
}

void partition_attr_set_occurrence(int mask) {
    attribute_change().occurrence = mask;
    attribute_change().occurrence_given = 1;
}

void partition_attr_set_justification_code(int code) {
    attribute_change().justification = code;
    attribute_change().justification_given = 1;
}

void partition_attr_set_vertical_type(int end, int code) {
    if (end < 1 || end > 2) return;
    attribute_change().ar[end - 1] = code;
    attribute_change().ar_given[end - 1] = 1;
}

void partition_attr_set_dim_offset(double offset) {
    attribute_change().offset = offset;
    attribute_change().offset_given = 1;
}

void partition_attr_set_arrow_fill(int fill) {
    attribute_change().arrow_fill = fill;
    attribute_change().arrow_fill_given = 1;
}

void partition_attr_set_text_internal(int internal_text) {
    attribute_change().internal_text = internal_text;
    attribute_change().internal_given = 1;
}

void partition_attr_set_text_position_code(int code) { attribute_change().text_position_code = code; }

void partition_attr_set_text_line(int text_only, int line, const char *text) {
    AttributeChange &a = attribute_change();
    a.text_given = 1;
    a.text_only = text_only ? 1 : 0;
    if (text_only) return;
    a.text_line = line;
    a.text = text;
    a.text_length = int(a.text.size());
}

void partition_attr_set_attribute(int n, const char *text) {
    if (n < 1 || n > kAttributeTexts) return;
    store_attribute(n, text);
    attribute_change().attribute_writing = n;
    attribute_change().value_kind = 3;
}

void partition_attr_set_attribute_number(int n, double value) {
    partition_attr_set_attribute(n, number_text(value).c_str());
}

void partition_attr_select_arrow(int kind) { attribute_change().arrow_kind = kind; }

void partition_attr_set_arrow_type(double value) {
    AttributeChange &a = attribute_change();
    if (a.arrow_kind & 1) a.arrow_first[0] = value;
    if (a.arrow_kind & 2) a.arrow_first[1] = value;
    a.arrow_first_given = 1;
    a.value_kind = 1;
}

void partition_attr_set_arrow_size(double value, int actual) {
    AttributeChange &a = attribute_change();
    const double v = actual ? -value : value;
    if (a.arrow_kind & 1) a.arrow_second[0] = v;
    if (a.arrow_kind & 2) a.arrow_second[1] = v;
    a.arrow_second_given = 1;
    a.arrow_kind = 0;
    a.value_kind = 0;
}

void partition_attr_set_witness_length(double value) {
    AttributeChange &a = attribute_change();
    if (a.value_kind == 2) {
        a.witness[1] = value;
        a.value_kind = 0;
        return;
    }
    a.witness[0] = a.witness[1] = value;
    a.witness_given = 1;
    a.value_kind = 2;
}

int partition_attr_bare_number(double value, int actual) {
    AttributeChange &a = attribute_change();
    switch (a.value_kind) {
        case 1: partition_attr_set_arrow_size(value, actual); return 1;
        case 2: partition_attr_set_witness_length(value); return 1;
        case 3: return partition_attr_bare_text(number_text(value).c_str());
        default: break;
    }
    cmd_report_line("-", kSeverityError, 0, 0, 1, 0);
    return 0;
}

int partition_attr_bare_text(const char *text) {
    AttributeChange &a = attribute_change();
    if (a.value_kind != 3 || a.attribute_writing < 1) {
        cmd_report_line("-", kSeverityError, 0, 0, 1, 0);
        return 0;
    }
    const int n = a.attribute_writing;
    store_attribute(n, a.attribute_text[n - 1] + " " + text);
    return 1;
}

}  // extern "C"
