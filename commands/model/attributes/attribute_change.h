// AttributeChange: the attributes MODIFY (and the scripting layer's Modify
// methods) change on the items of the current partition, each with a given
// flag beside its value; the range-checked setters that fill it, and the
// apply step that writes every given attribute into the partition's items.
#pragma once

#include <string>

constexpr int kItemAttributeTexts = 10;   // attribute slots 6..15 of an item
constexpr int kAttributeTexts = 11;       // a1= ... a10= and one more from as=
constexpr int kAttributeTextMax = 532;
constexpr double kAutomaticAngle = 12345.0;

// AttributeChange
struct AttributeChange {
    int angle_given = 0;
    double angle = 0;             // radians, or kAutomaticAngle
    int char_height_given = 0;
    double char_height = 0;       // negative: an actual size
    int fragment_given = 0, fragment = 0;
    int hatch_given = 0, hatch = 0;
    int lin_given = 0, lin = 0;
    int render_given = 0, render = 0;
    int fill_given = 0, colour = -1, tile = -1;
    int location_given = 0;
    char location[17] = "                ";
    int transparency_given = 0, transparency = 0;
    int pen_given = 0, pen = 0, zero_pen = 0;
    int dash_given = 0, dash = 0, zero_dash = 0;
    int thickness_given = 0, thickness = 0, zero_thickness = 0;
    int symbol_given = 0, symbol = 0;
    int q_given = 0, q = 0;                    // 1 a, 2 r
    int arrow_kind = 0;                        // 1 start, 2 end, 3 both
    int arrow_first_given = 0;
    double arrow_first[2] = {-1, -1};
    int arrow_second_given = 0;
    double arrow_second[2] = {0, 0};           // negative: an actual size
    int occurrence_given = 0, occurrence = 0;
    int justification_given = 0, justification = 0;
    int ar_given[2] = {0, 0}, ar[2] = {0, 0};
    int offset_given = 0;
    double offset = 0;
    int arrow_fill_given = 0, arrow_fill = 0;
    int text_position_code = 0;                // no given flag of its own
    int internal_given = 0, internal_text = 0;
    int position_given = 0;
    double position[3] = {0, 0, 0};
    int ratio_given = 0;
    double ratio = 0;
    int text_given = 0, text_only = 0, text_line = -1, text_length = -1;
    std::string text;
    int witness_given = 0;
    double witness[2] = {0, 0};
    int boxed_given = 0, boxed = 0;
    int underline_given = 0, underline = 0;    // 2 on, 0 off
    int font_given = 0, font = 0;
    int attribute_given[kAttributeTexts] = {};
    int attribute_length[kAttributeTexts] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::string attribute_text[kAttributeTexts];
    int attribute_writing = 0;                 // 1..11: the text a bare value continues
    int hatch_pattern_given = 0;
    std::string hatch_pattern;
    int value_kind = 0;                        // 0 none, 1 arrows, 2 witness lines, 3 attribute text
};

AttributeChange &attribute_change();

extern "C" {
// Every given flag 0, every value its default.
void partition_attr_reset(void);

// Range-checked setters: a value outside its range prints the range
// message, stores nothing and gives 0; 1 when stored.
int partition_attr_set_fragment(int fragment);   // 0..256
int partition_attr_set_hatch(int hatch);         // 0..256
int partition_attr_set_render(int render);       // 0..65535
int partition_attr_set_fill(int colour);         // 0..255, with the fill given flag
int partition_attr_set_tile(int tile);           // 0..16, with the fill given flag
int partition_attr_set_pen(int pen);             // 0..255; 0 also sets the zero-pen flag
int partition_attr_set_dash(int dash);           // 0..255; 0 also sets the zero-dash flag
int partition_attr_set_thickness(int thickness); // 0..255; 0 also sets the zero-thickness flag
int partition_attr_set_font(int font);           // 1..16

// Setters that store what they get.
void partition_attr_set_line_subtype(int lin);
void partition_attr_set_symbol(int symbol);
// In the current angle unit; as_radians 1 takes it as radians already.
void partition_attr_set_angle(double angle, int as_radians);
void partition_attr_set_char_height(double height, int actual);
void partition_attr_set_char_ratio(double ratio);
void partition_attr_set_text_position(const double point[3]);
void partition_attr_set_boxed(int on);
void partition_attr_set_underline(int on);
void partition_attr_set_transparency(int on);
void partition_attr_set_q(int q);
void partition_attr_set_location(const char *text);
void partition_attr_set_hatch_pattern(const char *word);
void partition_attr_set_occurrence(int mask);
void partition_attr_set_justification_code(int code);
// Vertical-line type of dimension end 1 or 2 (code 0..8).
void partition_attr_set_vertical_type(int end, int code);
void partition_attr_set_dim_offset(double offset);
void partition_attr_set_arrow_fill(int fill);
void partition_attr_set_text_internal(int internal_text);
void partition_attr_set_text_position_code(int code);
// text_only 1: only the text flags; else line n (-1 all lines) := text.
void partition_attr_set_text_line(int text_only, int line, const char *text);
// Attribute text n (1..11) := text (cut to 532 characters); it becomes
// the text a bare value continues.
void partition_attr_set_attribute(int n, const char *text);
// The same with a number written with at most four decimals, trailing
// zeros and point removed.
void partition_attr_set_attribute_number(int n, double value);

// The arrows of "<=", ">=" and "<>=" (kind 1 start, 2 end, 3 both): the
// first value, then the second (negated for an actual size).
void partition_attr_select_arrow(int kind);
void partition_attr_set_arrow_type(double value);
void partition_attr_set_arrow_size(double value, int actual);
// The witness-line lengths: the first call sets both, the second the second.
void partition_attr_set_witness_length(double value);

// A bare value of the statement: continues the current value kind (the
// arrows' second value, the second witness length, or the attribute text
// being written, which gets a blank and the value; a number formatted with
// at most four decimals). Prints the error line "-" and gives 0 when no
// kind is open.
int partition_attr_bare_number(double value, int actual);
int partition_attr_bare_text(const char *text);

// Writes every given attribute into each item of the current partition and
// redraws them. Attributes the items cannot take here are named in one
// "(E) " line with the IF-error flag set; the others are still applied.
// 0 when the partition is off or empty (message (13,13)).
int partition_apply_attribute(void);
}
