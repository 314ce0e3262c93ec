// The point-data words of outlines that are not points: side pens, the
// point-file trace, storing the cursor, interactive digitising and arcs
// inside outlines.
#include "commands/creation/outline_words.h"

#include <cctype>
#include <cstring>
#include <string>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/messages/print_text.h"
#include "cmdlang/statements/statement_services.h"
#include "cmdlang/functions/value_hooks.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/creation_track.h"
#include "commands/creation/point_buffer.h"
#include "graphics/display_hooks.h"
#include "kernel/state/current_attributes.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"

namespace {

// The block's pen, dash and thickness from the current attributes.
void reread_pens() {
    ItemCreationParams &p = creation_params();
    get_current_colour(&p.pen);
    get_current_dash(&p.dash);
    int stored = 0;
    get_current_thickness(&stored);
    p.thickness = stored + 1;
}

// One call of the display's point input; an input this program lacks ends
// at once with its "(E) " line (printed when the input starts).
void point_input(int mode, int *pen_word, int input_mode, int *end_status, double point[3]) {
    DisplayHooks &h = display_hooks();
    if (!h.input_point_or_item) {
        if (mode == 1) display_service_missing("input_point_or_item");
        *end_status = 1;
        return;
    }
    h.input_point_or_item(mode, pen_word, 1, input_mode, end_status, point);
}

// The item point nearest the digitised point; 0 when a pick found one.
int pick_item_point(double point[3]) {
    DisplayHooks &h = display_hooks();
    if (!h.pick_by_raytrace) {
        display_service_missing("pick_by_raytrace");
        return 1;
    }
    int status = 1;
    h.pick_by_raytrace(point, 0, 1, &status);
    return status;
}

int button_value() {
    double value = 0;
    if (value_hooks().polling_value && value_hooks().polling_value(kPollVB, &value)) return int(value);
    return 0;
}

}  // namespace

extern "C" {

void smt_ite_side_pen(int pen, int dash) {
    const ItemCreationParams &p = creation_params();
    set_side_pen(pen == -1 ? p.pen : pen, dash == -1 ? p.dash : dash);
}

void smt_ite_apply_side_pens(int count) { apply_side_pens(count); }

void pfile_trace(const char *name) {
    const std::string line = std::string("Read point from pfile ") + (name ? name : "");
    cmd_print_text(line.c_str());
}

int smt_ite_store_cursor(const char *name) {
    std::string upper = name ? name : "";
    for (char &c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    double cursor[3];
    smt_vec_get_cc(cursor);
    if (upper.empty() || !var_is_pnt_name(upper.c_str()) || hst_set_pnt(upper.c_str(), 0, cursor) != 0) {
        print_message_by_value(9, 7);
        message_text_out_separated(upper.c_str(), -1);
        message_flush();
        return 1;
    }
    return 0;
}

void smt_ite_interactive_vectors(int mode) {
    ItemCreationParams &p = creation_params();
    int saved_word = 0;
    get_current_pen_word(&saved_word);
    // The first reading decides the pen offered; the second goes into the
    // track and clears the flags.
    int dashed = 0, move = 0, hidden = 0, box = 0;
    creation_get_qualifiers(&dashed, &move, &hidden, &box);
    int offered = move ? 0 : saved_word;
    creation_get_qualifiers(&p.track.dashed, &p.track.move, &p.track.hidden, &p.track.box);
    clear_qualifier_flags();
    int call = 1;
    for (;;) {
        int end_status = 0, pen_word = offered;
        double point[3] = {0, 0, 0};
        point_input(call, &pen_word, mode, &end_status, point);
        call = 0;
        if (end_status != 0) break;
        if (mode == 2 && pick_item_point(point) != 0) break;
        p.track.move = button_value() == 3 ? 1 : 0;
        if (pen_word != 0) {
            set_current_pen_word(&pen_word);
            reread_pens();
            set_current_pen_word(&saved_word);
        } else {
            coord_set_changed();
        }
        smt_ite_track_point(point);
    }
    p.track.dashed = p.track.move = p.track.hidden = p.track.box = 0;
    int end_status = 0, pen_word = 0;
    double unused[3] = {0, 0, 0};
    if (display_hooks().input_point_or_item) point_input(2, &pen_word, mode, &end_status, unused);
    set_current_pen_word(&saved_word);
    reread_pens();
}

}  // extern "C"
