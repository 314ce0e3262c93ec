// ItemCreationParams: smt_ite_init, the slot setters, the range-checked
// attribute setters and the text lines of the item being defined.
#include "commands/creation/creation_params.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/messages/print_text.h"
#include "commands/creation/creation_track.h"
#include "commands/creation/kind_hooks.h"
#include "kernel/state/current_attributes.h"
#include "kernel/messages/messages.h"
#include "kernel/state/settings.h"

namespace {

// Fills the single shared record of the item being defined. smt_ite_init must come first, since it
// wipes the slots, attributes and text lines and reloads the defaults from the cursor and the
// current attributes; the setters then overwrite single entries. Slot setters drop a bad slot
// silently, while attribute setters report a bad value, return 0 and leave both the record and the
// current attribute as they were. The state lives in function-level statics, so only one
// definition can be open at a time.
const char kOutOfRange[] = "parameter out of range";

bool slot_ok(int slot) { return slot >= 0 && slot < kCreationSlots; }

bool in(int value, int low, int high) { return low <= value && value <= high; }

// An error line that sets the IF-error flag but, unlike a syntax error,
// lets the statement go on with its other options.
void range_error() { cmd_report_line(kOutOfRange, kSeverityError, 1, 1, 1, 0); }

// Text lines of a dimension of variant 1 move on even when empty unless the
// compatibility switch PATCH3502 is "no" or "NO".
bool empty_line_moves_on() {
    if (creation_params().kind != kKindDimension) return false;
    char *value = vel_getenv("PATCH3502");
    const bool off = value && (std::strcmp(value, "no") == 0 || std::strcmp(value, "NO") == 0);
    std::free(value);
    return off;
}

}  // namespace

ItemCreationParams &creation_params() {
    static ItemCreationParams params;
    return params;
}

CreationSideState &creation_side_state() {
    static CreationSideState state;
    return state;
}

extern "C" {

int smt_ite_init(int kind) {
    ItemCreationParams &p = creation_params();
    // Nothing given for the previous item may leak into this one. CreationSideState lies outside
    // the record, so two of its fields are reset separately below; hollow_word and variant keep
    // their values.
    p = ItemCreationParams{};
    smt_vec_get_cc(p.track.start);
    std::memcpy(p.track.current, p.track.start, sizeof p.track.current);
    clear_qualifier_flags();
    p.kind = kind;
    get_current_fragment(&p.fragment);
    get_current_colour(&p.pen);
    get_current_dash(&p.dash);
    int stored = 0;
    get_current_thickness(&stored);
    // The current thickness is held one lower than the record's number: a stored 0 becomes 1, the
    // lowest thickness the setter accepts.
    p.thickness = stored + 1;
    get_current_hatch(&p.hatch);
    get_secondary_colour(&p.colour);
    get_current_tile(&p.tile);
    get_current_render(&p.render);
    CreationSideState &side = creation_side_state();
    side.pending_number_kind = 0;
    side.cursor_slot = -1;
    // Runs last, so the hook finds the kind and the defaults in place and nothing here overwrites
    // what it sets.
    return smt_ite_kind_init();
}

void smt_ite_set_point(const double point[3], int slot, int given) {
    if (!slot_ok(slot)) return;
    ItemCreationParams &p = creation_params();
    std::memcpy(p.point[slot], point, sizeof p.point[slot]);
    p.point_given[slot] = given;
    if (p.cursor_follows) smt_vec_set_cc(point);
    // With slots 0 and 1 given, setting slot 2 makes cursor_slot 2, and a later slot 8 makes it 8.
    // Slot 4 is left out: an arc keeps its direction there, which is no place for the cursor to
    // go.
    if (p.point_given[0] && p.point_given[1] && p.point_given[2] && slot != 4)
        creation_side_state().cursor_slot = slot;
}

void smt_ite_set_value(double v, int slot, int given) {
    if (!slot_ok(slot)) return;
    creation_params().value[slot] = v;
    creation_params().value_given[slot] = given;
}

void smt_ite_set_integer(int v, int slot, int given) {
    if (!slot_ok(slot)) return;
    creation_params().integer_value[slot] = v;
    creation_params().integer_given[slot] = given;
}

// The second argument is ignored: the fragment goes into the record only, and the current
// attribute stays as it is.
int set_creation_attribute_a(int value, int) {
    if (!check_range_message(value, 0, 256)) return 0;
    creation_params().fragment = value;
    return 1;
}

int set_creation_pen(int value, int also_current) {
    if (!in(value, 1, 255)) {
        cmd_warning(kOutOfRange);
        return 0;
    }
    creation_params().pen = value;
    if (also_current) set_current_pen(&value);
    return 1;
}

int set_creation_attribute_c(int value, int also_current) {
    if (!in(value, 0, 255)) {
        cmd_warning(kOutOfRange);
        return 0;
    }
    creation_params().dash = value;
    if (also_current) set_current_dash(&value);
    return 1;
}

int set_creation_attribute_b(int value, int also_current) {
    if (!in(value, 1, 255)) {
        cmd_warning(kOutOfRange);
        return 0;
    }
    creation_params().thickness = value;
    if (also_current) set_current_thickness(&value);
    return 1;
}

int set_creation_hatch(int value, int also_current) {
    if (!check_range_message(value, 0, 256)) return 0;
    creation_params().hatch = value;
    if (also_current) set_current_hatch(&value);
    return 1;
}

int set_creation_colour(int value, int also_current) {
    if (!in(value, 0, 255)) {
        range_error();
        return 0;
    }
    creation_params().colour = value;
    if (also_current) set_secondary_colour(&value);
    return 1;
}

int set_creation_tile(int value, int also_current) {
    if (!check_range_message(value, 0, 16)) return 0;
    creation_params().tile = value;
    if (also_current) set_current_tile(&value);
    return 1;
}

int set_creation_attribute_e(int value, int also_current) {
    if (!in(value, 0, 65535)) {
        range_error();
        return 0;
    }
    creation_params().render = value;
    if (also_current) set_current_render(&value);
    return 1;
}

int smt_ite_add_text(const char *t) {
    ItemCreationParams &p = creation_params();
    std::string line = t ? t : "";
    const bool file = !line.empty() && line[0] == '$';
    if (file) {
        std::string name = line.substr(1);
        p.text_source_mode = 2;
        // The suffix is cut before the extension is looked for, so "$notes(u)" gives mode 3 and
        // the line "notes.dat,". The length test keeps the substr start from wrapping below zero
        // on shorter names.
        if (name.size() >= 3) {
            const std::string tail = name.substr(name.size() - 3);
            if (tail == "(u)" || tail == "(U)") {
                p.text_source_mode = 3;
                name.erase(name.size() - 3);
            }
        }
        const size_t slash = name.find_last_of("/\\");
        // Only a dot after the last slash counts as an extension: "$lib.v2/notes" still gets
        // ".dat", while "$notes.txt" keeps its own.
        const size_t dot = name.find('.', slash == std::string::npos ? 0 : slash + 1);
        if (dot == std::string::npos) name += ".dat";
        line = name + ",";
    }
    if (p.text_index >= kCreationTextLines) {
        cmd_error("Too many text lines. Maximum is 32.");
        return 0;
    }
    // A line that already holds text (a dialogue wrote it) takes the new
    // text alone.
    std::strncpy(p.text[p.text_index], line.c_str(), kCreationTextBytes - 1);
    // strncpy writes no terminator when the text fills all 132 bytes; a longer line is cut there.
    p.text[p.text_index][kCreationTextBytes - 1] = 0;
    // A typed line gets mode 0 even when an earlier file line left text_source_mode at 2 or 3, so
    // each line keeps its own source.
    p.text_mode[p.text_index] = file ? p.text_source_mode : 0;
    if (!line.empty() || empty_line_moves_on()) ++p.text_index;
    return 1;
}

void smt_ite_back(int n, int all) {
    if (n > 0) smt_ite_kind_back(n, all);
}

int smt_ite_note_interactive(void) {
    cmd_print_text("Interactive vectors");
    return 1;
}

}  // extern "C"
