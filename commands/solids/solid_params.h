// The two parameter records of the solids statements: SolidParams for the
// statements that make, combine or load solid objects, ShapeParams for the
// shape-layer and sheet-metal statements. A statement's start action resets
// its record, its setters fill it and its final action reads it; the
// scripting layer calls the same reset, setters and actions in the same
// order, so the setters take plain values and never look at the parser.
#pragma once

#include <string>
#include <cstdint>

constexpr int kSolidNameSize = 136;   // text fields of SolidParams
constexpr int kSolidValueCount = 8;   // numbers a statement may give
constexpr int kSolidAxisPoints = 8;
constexpr int kSolidTokenCount = 50;  // BOOLEAN's expression

// One point range: the first point variable (or point array) and the first
// index and last number (Part of the statement's grammar: P<a>\P<b> gives
// P<a>, 0, b; an array slice its name and both indices).
struct SolidPointRange {
    char name[kSolidNameSize] = {};
    int32_t name_length = 0;
    int32_t index = 0;
    int32_t last = 0;
};

struct SolidParams {
    char ufo_file[kSolidNameSize] = {};  // ends in "," once set
    int32_t ufo_file_length = 0;
    int32_t window = 0, hatch = 0, colour = 0, tile = 0, render = 0;
    int32_t result_item = 0;  // 1: the result also becomes an instance item
    char data_file[2][kSolidNameSize] = {};  // ".dat" default, "," appended
    int32_t data_file_length[2] = {};
    char profile[2][kSolidNameSize] = {};    // texts: flag strings of profiles
    int32_t self_check = 0;
    SolidPointRange range[3];
    int32_t count = 0;                       // "num=" or a bare integer
    double values[1 + kSolidValueCount] = {};  // [0] kind code, [1..8] numbers
    int32_t value_count = 0;
    double axis[kSolidAxisPoints][3] = {};
    int32_t axis_count = 0;
    int32_t tokens[kSolidTokenCount] = {};
    int32_t token_count = 0;
    int32_t direction_given = 0, length_given = 0, angle_given = 0;
    double direction[3] = {};
    double length = 0.0, angle = 0.0;
};

struct ShapeParams {
    char result_var[32] = {};
    int32_t result_var_length = 0;
    int32_t result_var_index = 0;
    int32_t count_var_given = 0;
    int32_t count_var_index = 0;
    char count_var[32] = {};
    int32_t entity = 0;
    int32_t spine = 0;
    int32_t range_index = 0;
    int32_t range_last = 0;
    int32_t body = 0;
    double angle = 0.0;
    char range_name[32] = {};
    double axis1[3] = {}, axis2[3] = {};
};

SolidParams &solid_params();
ShapeParams &shape_params();

extern "C" {
// Clears SolidParams (window, hatch, colour, tile, render and count become
// -1), the file-command parameters, and the point-range, axis, entity,
// spine, body, angle and count-variable fields of ShapeParams.
void solid_params_reset(void);
// The solid file: tabs and newlines dropped, ".ufo" added when the last
// path component has no extension, lower case, "," appended; also given to
// the file-command parameters (which refuse a name over 132 characters).
void solid_params_set_ufo_file(const char *name);
// The first data file (".dat" by default, "," appended), or the second
// once the first is set (a third replaces the second).
void solid_params_set_data_file(const char *name);
// The first profile text, or the second once the first is set.
void solid_params_set_profile(const char *text);
// A point range: the first call fills the first range (and its copy in
// ShapeParams), the second the second, every later one the third.
void solid_params_set_points(const char *name, int32_t index, int32_t last);
void solid_params_add_axis_point(const double point[3]);
// The next number (also ShapeParams' angle). Numbers past the eighth are
// dropped.
void solid_params_add_value(double x);
// The next BOOLEAN token; past the fiftieth: 0 (the list is full).
int solid_params_add_token(int32_t code);
// The options of the setter table. Range-checked ones print "parameter out
// of range" and keep the field.
void solid_params_set_window(int32_t value);  // 0..256
void solid_params_set_colour(int32_t value);  // 1..255, also the file parameters
void solid_params_set_hatch(int32_t value);
void solid_params_set_tile(int32_t value);
void solid_params_set_render(int32_t value);
// UFO's "m=", "$=" and "thi=": file-command parameter words 0, 1 and 2.
void solid_params_set_file_word(int32_t word, int32_t value);
void solid_params_set_count(int32_t value);
void solid_params_set_result_item(void);
void solid_params_set_self_check(int32_t on);  // any non-zero value counts as 1
void solid_params_set_kind(int32_t code);       // BLEND's b, c, h
// EXTRUSION's "dir=" (the relative mode's reference point taken off),
// "len=" and "ang=".
void solid_params_set_direction(const double point[3]);
void solid_params_set_length(double value);
void solid_params_set_angle(double value);

void shape_params_set_entity(int32_t id);
void shape_params_set_spine(int32_t id);
void shape_params_set_body(int32_t flag);
void shape_params_set_result_var(const char *name, int32_t index);
void shape_params_clear_result_var(void);
void shape_params_set_count_var(const char *name, int32_t index);
}

// A point range's index for the workers: an index 0 with a name "P<n>"
// (n > 0) becomes -n; any other name keeps 0.
int32_t solid_point_index(const char *name, int32_t index);

// The outline file a builder writes beside its solid: the solid file's
// name (as the statement gave it) with ".pfi" in place of its extension,
// ended by "," for the file layer.
std::string solid_outline_file_name(const SolidParams &p);
// A result variable's index: 0 with a name "V<n>" becomes -(n + 3).
int32_t solid_result_index(const char *name, int32_t index);
