// The solids statements' parameter records, their reset and their setters.
#include "commands/solids/solid_params.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/numbered_variables.h"
#include "commands/files/file_params.h"
#include "kernel/file_layer/file_names.h"

namespace {

// Keeps the two process-wide parameter records that the solids statements share, and fills them
// one setter call at a time. A statement runs solid_params_reset first, then its setters, then an
// action that reads the records. Several setters choose their slot by what is already filled, so
// the order of calls decides the meaning of a value and a skipped reset would let old values take
// the first slots. Some values are also copied to ShapeParams or the file-command parameters. The
// functions at the end turn stored names into indices and file names.
void range_error() { cmd_report_line("parameter out of range", kSeverityError, 1, 1, 1, 0); }

// A null text is stored as an empty string, and text too long for the field is cut with its
// terminator kept.
void copy_text(char *out, size_t size, const char *text) {
    std::snprintf(out, size, "%s", text ? text : "");
}

// name + "," into a field (cut so that the comma always fits); its length.
int32_t store_with_comma(char *field, const std::string &name) {
    // At most 134 characters of the name are kept; with the comma and the terminator that fills
    // the 136 bytes exactly. The returned length counts the comma, so an empty name gives 1.
    std::string s = name.substr(0, size_t(kSolidNameSize - 2)) + ",";
    std::memcpy(field, s.c_str(), s.size() + 1);
    return int32_t(s.size());
}

void copy_range_to_shape(const SolidPointRange &r) {
    ShapeParams &sp = shape_params();
    // The shape copy of the name has room for 31 characters, fewer than the 135 of the range
    // itself, so a long name is cut here only.
    copy_text(sp.range_name, sizeof sp.range_name, r.name);
    sp.range_index = r.index;
    sp.range_last = r.last;
}

}  // namespace

SolidParams &solid_params() {
    // One object for the whole process, built on the first call; every caller gets a reference to
    // it, so a change made through one is seen by the others.
    static SolidParams params;
    return params;
}

ShapeParams &shape_params() {
    static ShapeParams params;
    return params;
}

extern "C" {

void solid_params_reset(void) {
    SolidParams &p = solid_params();
    p = SolidParams{};
    // -1 marks an option as not given, since 0 can be a real value: window accepts 0.
    p.window = p.hatch = p.colour = p.tile = p.render = -1;
    p.count = -1;
    file_params_reset();
    // The shape record is cleared field by field because its result variable must survive;
    // shape_params_clear_result_var empties that one separately.
    ShapeParams &s = shape_params();
    s.count_var_given = 0;
    s.count_var_index = 0;
    s.count_var[0] = 0;
    s.entity = s.spine = 0;
    s.range_index = s.range_last = 0;
    s.body = 0;
    s.angle = 0.0;
    s.range_name[0] = 0;
    for (int k = 0; k < 3; ++k) s.axis1[k] = s.axis2[k] = 0.0;
}

void solid_params_set_ufo_file(const char *name) {
    std::string clean;
    for (const char *c = name ? name : ""; *c; ++c)
        if (*c != '\t' && *c != '\n') clean += *c;
    char buffer[kFileNameMax + 1];
    // A name that fits the buffer gets its extension from the file layer, and a negative answer
    // leaves it as it was. A longer one is handled by hand: only the part after the last slash is
    // searched for a dot, so a dot in a directory name does not count as an extension.
    if (clean.size() <= size_t(kFileNameMax)) {
        std::memcpy(buffer, clean.c_str(), clean.size() + 1);
        if (add_default_extension(buffer, ".ufo") >= 0) clean = buffer;
    } else {
        const size_t slash = clean.find_last_of('/');
        const std::string last = slash == std::string::npos ? clean : clean.substr(slash + 1);
        if (last.find('.') == std::string::npos) clean += ".ufo";
    }
    // Lower case is applied to the whole path, directories included. The cast matters because
    // tolower is undefined for negative char values.
    for (char &c : clean) c = char(std::tolower(static_cast<unsigned char>(c)));
    SolidParams &p = solid_params();
    p.ufo_file_length = store_with_comma(p.ufo_file, clean);
    file_params_set_name(p.ufo_file, 0);
}

void solid_params_set_data_file(const char *name) {
    char built[kFileNameMax + 1] = "";
    efname(built, name ? name : "", ".dat");
    SolidParams &p = solid_params();
    // Even an empty name is stored with its comma and takes the slot, so the next call goes to the
    // second file.
    const int slot = p.data_file_length[0] > 0 ? 1 : 0;
    p.data_file_length[slot] = store_with_comma(p.data_file[slot], built);
}

void solid_params_set_profile(const char *text) {
    SolidParams &p = solid_params();
    // The slot is judged by its first character, so an empty text does not use it up: the next
    // text lands in the same place. A third text replaces the second.
    copy_text(p.profile[p.profile[0][0] ? 1 : 0], kSolidNameSize, text);
}

void solid_params_set_points(const char *name, int32_t index, int32_t last) {
    SolidParams &p = solid_params();
    // The third slot is the default, so a fourth range overwrites the third. A range with an empty
    // name leaves its length at 0, and the next call fills that slot again.
    int slot = 2;
    if (p.range[0].name_length == 0)
        slot = 0;
    else if (p.range[1].name_length == 0)
        slot = 1;
    SolidPointRange &r = p.range[slot];
    copy_text(r.name, sizeof r.name, name);
    r.name_length = int32_t(std::strlen(r.name));
    r.index = index;
    r.last = last;
    if (slot == 0) copy_range_to_shape(r);
}

void solid_params_add_axis_point(const double point[3]) {
    SolidParams &p = solid_params();
    // Points past the eighth are dropped silently. The first two also go to ShapeParams as its
    // axis ends, so the copies must be made before the count is raised.
    if (p.axis_count >= kSolidAxisPoints) return;
    for (int k = 0; k < 3; ++k) p.axis[p.axis_count][k] = point[k];
    ShapeParams &s = shape_params();
    if (p.axis_count == 0) std::memcpy(s.axis1, point, sizeof s.axis1);
    if (p.axis_count == 1) std::memcpy(s.axis2, point, sizeof s.axis2);
    ++p.axis_count;
}

void solid_params_add_value(double x) {
    SolidParams &p = solid_params();
    // The angle is set before the check for a full list, so it follows the latest number even when
    // that number is dropped. After 10, 20 and 30, values[1] to values[3] hold them, value_count
    // is 3 and angle is 30.
    shape_params().angle = x;
    if (p.value_count >= kSolidValueCount) return;
    p.values[++p.value_count] = x;
}

int solid_params_add_token(int32_t code) {
    SolidParams &p = solid_params();
    if (p.token_count >= kSolidTokenCount) return 0;
    p.tokens[p.token_count++] = code;
    return 1;
}

void solid_params_set_window(int32_t value) {
    if (value < 0 || value > 256) return range_error();
    solid_params().window = value;
}

void solid_params_set_colour(int32_t value) {
    // The check comes before both writes, so a refused colour changes neither this record nor the
    // file parameters.
    if (value < 1 || value > 255) return range_error();
    solid_params().colour = value;
    file_params_set_range(3, value);
}

void solid_params_set_hatch(int32_t value) { solid_params().hatch = value; }
void solid_params_set_tile(int32_t value) { solid_params().tile = value; }
void solid_params_set_render(int32_t value) { solid_params().render = value; }
void solid_params_set_file_word(int32_t word, int32_t value) { file_params_set_range(word, value); }
void solid_params_set_count(int32_t value) { solid_params().count = value; }
void solid_params_set_result_item(void) { solid_params().result_item = 1; }
void solid_params_set_self_check(int32_t on) { solid_params().self_check = on != 0; }
// The code goes into values[0] without touching value_count, so it is not counted as one of the
// statement's numbers.
void solid_params_set_kind(int32_t code) { solid_params().values[0] = code; }

void solid_params_set_direction(const double point[3]) {
    SolidParams &p = solid_params();
    // The subtraction works on a local copy, leaving the caller's point unchanged. In mode 1, a
    // point (10, 0, 5) with reference (10, 0, 0) is stored as (0, 0, 5).
    double d[3] = {point[0], point[1], point[2]};
    if (coord_get_mode() == 1) {
        double ref[3];
        smt_vec_get_cc(ref);
        for (int k = 0; k < 3; ++k) d[k] -= ref[k];
    }
    std::memcpy(p.direction, d, sizeof d);
    p.direction_given = 1;
}

void solid_params_set_length(double value) {
    solid_params().length = value;
    // The separate flag lets an action tell a given length of 0 from none; shape_extrusion refuses
    // its points and file forms on this flag, not on the value.
    solid_params().length_given = 1;
}

void solid_params_set_angle(double value) {
    solid_params().angle = value;
    solid_params().angle_given = 1;
}

void shape_params_set_entity(int32_t id) { shape_params().entity = id; }
void shape_params_set_spine(int32_t id) { shape_params().spine = id; }
void shape_params_set_body(int32_t flag) { shape_params().body = flag; }

void shape_params_set_result_var(const char *name, int32_t index) {
    ShapeParams &s = shape_params();
    copy_text(s.result_var, sizeof s.result_var, name);
    s.result_var_length = int32_t(std::strlen(s.result_var));
    s.result_var_index = index;
}

void shape_params_clear_result_var(void) {
    ShapeParams &s = shape_params();
    s.result_var[0] = 0;
    s.result_var_length = 0;
    s.result_var_index = 0;
}

void shape_params_set_count_var(const char *name, int32_t index) {
    ShapeParams &s = shape_params();
    copy_text(s.count_var, sizeof s.count_var, name);
    s.count_var_index = index;
    s.count_var_given = 1;
}

}  // extern "C"

int32_t solid_point_index(const char *name, int32_t index) {
    int n = 0;
    // An index the statement gave itself is kept, as is 0 for a name that is not a P number. P7
    // with index 0 gives -7, while P0 stays 0 because n must be positive.
    if (index == 0 && parse_p_name(name, &n) && n > 0 && (name[0] == 'P' || name[0] == 'p')) return -n;
    return index;
}

int32_t solid_result_index(const char *name, int32_t index) {
    int m = 0;
    // Only 0 is replaced, so an explicit index passes through, as does one already converted to a
    // negative number.
    if (index == 0 && parse_v_name(name, &m)) return -m;
    return index;
}

std::string solid_outline_file_name(const SolidParams &p) {
    std::string base(p.ufo_file, size_t(p.ufo_file_length > 0 ? p.ufo_file_length : 0));
    // The comma goes first so that it cannot end up in the middle of the new name: "part.ufo,"
    // becomes "part.ufo", then "part", then "part.pfi,".
    if (!base.empty() && base.back() == ',') base.pop_back();
    const size_t dot = base.rfind('.');
    return (dot == std::string::npos ? base : base.substr(0, dot)) + ".pfi,";
}
