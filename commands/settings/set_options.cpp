// The actions of SET's options: range checks, the run settings they store
// and the setters of other parts they call.
#include "commands/settings/set_options.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/messages/print_text.h"
#include "cmdlang/variables/query_strings.h"
#include "commands/model/selection/pick_items.h"
#include "commands/model/transforms/pull_params.h"
#include "commands/settings/run_settings.h"
#include "commands/settings/shape_settings.h"
#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/display_hooks.h"
#include "graphics/faces/loops.h"
#include "graphics/faces/slab_clipping.h"
#include "graphics/opengl/render_mode.h"
#include "graphics/picking/highlight_modes.h"
#include "graphics/picking/pick_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/solid_drawing/pipe_wire.h"
#include "graphics/viewports/viewport_view_block.h"
#include "graphics/views/view_operations.h"
#include "graphics/viewports/viewports.h"
#include "graphics/styles/line_styles.h"
#include "graphics/text/text_state.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/lists/list_table.h"
#include "gwin/palette.h"
#include "gwin/panels/readout.h"
#include "gwin/startup/device_settings.h"
#include "kernel/file_layer/file_locations.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"

// Carries out SET's options: each setter checks its value, then stores it in the run settings or
// hands it to the part that keeps it. A value refused by a range check is reported through the
// message lines and leaves the stored setting as it was. Settings of the shape layer go through a
// table of hooks that may be empty. Compound options are collected first in a CompoundRequest by
// the compound_ functions, then written by the matching _apply function, where negative fields,
// and for some fields zero, mean "not given".
void settings_out_of_range() { cmd_report_line("parameter out of range", kSeverityError, 1, 1, 1, 0); }

// Fetches the numbered text into a cleared buffer and reports it as an error line, for errors that
// have their own message instead of the general range text.
void settings_message_error(int group, int number) {
    char text[512] = {};
    get_message_text_by_value(group, number, text);
    cmd_report_line(text, kSeverityError, 1, 0, 1, 0);
}

void set_word_option(int option, int value) {
    RunSettings &s = run_settings();
    // dao= is the unit of angular dimension values; pe= and pipes= are the
    // end-circle and outline switches of the pipe drawing: the drawing keeps them.
    PipeWireSettings &pipes = pipe_wire_settings();
    // Indexed by the option constants, so the order here must match theirs exactly. Entries may
    // point into other parts' records, which lets one function write them all.
    int *const words[] = {&s.angle,  &s.ask,        &s.bell,     &s.classify, &s.time,    &dimension_angle_unit(),
                          &s.date,   &s.dt,         &s.fragmentation, &pipes.end_circles, &pipes.outline, &s.quantify,
                          &s.rubber, &s.sam,        &s.thickening, &s.vmonitor, &s.yesno, &s.tabletecho,
                          &s.wbox};
    // An option number outside the table is ignored without a message.
    if (option < 0 || option >= int(sizeof words / sizeof words[0])) return;
    *words[option] = value;
}

// Any nonzero flag is stored as 1, so yesno holds just 0 or 1.
extern "C" void set_dialog_question(int flag) { set_word_option(kSetYesno, flag ? 1 : 0); }

// The sign tells the two kinds of margin apart: 10 with percent is stored as -10, a plain 10 as
// 10. Zero and values already negative are stored unchanged.
void set_boxborder(double value, int percent) {
    // The margin that BOX and CUBE add to the items' extents keeps it.
    view_ops_state().margin = percent && value > 0 ? -value : value;
}

void set_seltol(double value, int percent) {
    // A percentage becomes a negative fraction: 5 percent gives -0.05. A value that is already
    // negative is not scaled.
    if (percent && value > 0) value *= -0.01;
    // Zero is refused with both a message and error number 3, and the current tolerance stays in
    // force.
    if (value == 0.0) {
        settings_message_error(14, 3);
        set_iferr(3);
        return;
    }
    set_selection_tolerance(value, 0);
}

void set_cursor_kind(int kind) {
    if (kind < 0 || kind > 10) {
        settings_out_of_range();
        return;
    }
    run_settings().cursor = kind;
    // The hook is optional; without it the kind is still recorded.
    if (display_hooks().select_output_window) display_hooks().select_output_window(kind);
}

void set_cs(double value) { defaults_block().cs = value; }

// Stores the cosine and sine of the angle as arrowhead proportions: 30 degrees gives a length of
// about 0.866 and a width of 0.5.
void set_dimension_angle(double degrees) {
    const double r = degrees * kPi / 180.0;
    text_state().arrowhead_length = std::cos(r);
    text_state().arrowhead_width = std::sin(r);
}

void set_delay(double value) { run_settings().delay = std::fabs(value); }

void set_view_up(const double vup[3]) {
    for (int i = 0; i < 3; ++i) run_settings().vup[i] = vup[i];
}

void set_dimension_offset(double value) { run_settings().dim_offset = value; }

void set_dimension_decimals(int value, int trailing) {
    // Accepts -1 to 7 as plain counts and 17 to 23 as counts that already include the 16 for
    // trailing zeros. 16 itself is refused, since zero decimals have no trailing zeros.
    if (!((value >= -1 && value <= 7) || (value >= 17 && value <= 23))) {
        settings_out_of_range();
        return;
    }
    // -1 stands for the current ndp= value, so this must come before the 16 is added. With ndp 4
    // and trailing set, the result is 20.
    if (value == -1) value = run_settings().ndp;
    if (value > 0 && trailing) value += 16;
    run_settings().ds = value;
}

void set_ndp(int value) {
    if (value < 0 || value > 12) {
        settings_out_of_range();
        return;
    }
    // The count is kept in two places, the output routines and the run settings, and both change
    // only after the range check.
    set_decimals(value);
    run_settings().ndp = value;
}

// Each letter sets the bit of its index in kLetters, in either case, and blanks are skipped.
// "XELS" sets bits 0, 1, 4 and 10, which make 1043; with 8192 added the result is 9235, the
// default latch. An empty text gives 0.
int latch_word_of_letters(const char *text) {
    static const char kLetters[] = "XETNL$DCPGSQM";
    int word = 0;
    bool other_than_p_g = false;
    for (const char *c = text; *c; ++c) {
        if (*c == ' ' || *c == '\t') continue;
        const char u = char(std::toupper(static_cast<unsigned char>(*c)));
        int bit = -1;
        for (int i = 0; kLetters[i]; ++i)
            if (kLetters[i] == u) bit = i;
        // One unknown letter rejects the whole text, so no partial word is returned.
        if (bit < 0) return -1;
        word |= 1 << bit;
        if (u != 'P' && u != 'G') other_than_p_g = true;
    }
    // 8 is the bit of N and 2048 the bit of Q; the two exclude each other.
    if ((word & 8) && (word & 2048)) return -2;
    // 8192 is added as soon as a letter other than P or G is present, so "PG" gives plain 768.
    return other_than_p_g ? word | 8192 : word;
}

// Returns 1 when the word was accepted and 0 after an error message, in which case the old latch
// stays.
int set_latch_letters(const char *text) {
    const int word = latch_word_of_letters(text ? text : "");
    if (word == -1) {
        settings_message_error(14, 47);
        return 0;
    }
    if (word == -2) {
        char message[512] = {};
        get_message_text_by_value(14, 48, message);
        const std::string line = std::string(message) + "(N and Q) ";
        cmd_report_line(line.c_str(), kSeverityError, 1, 0, 1, 0);
        return 0;
    }
    run_settings().latch = word;
    // The snapping code reads its own mask, so it is updated together with the setting.
    snap_mask() = unsigned(word);
    return 1;
}

// The size of the number holds the kind and its sign holds on or off. Total then off gives -2, and
// on brings back 2. Choosing partial or total also switches transparency on.
void set_transparency(int word) {
    int &t = run_settings().transparency;
    switch (word) {
        case kTransparencyPartial: t = 1; break;
        case kTransparencyTotal: t = 2; break;
        // Taking the absolute value first keeps a second "off" from switching it on again.
        case kTransparencyOff: t = -std::abs(t); break;
        default: t = std::abs(t); break;
    }
}

void set_glmode(int mode) {
    set_render_mode(&mode);
    run_settings().last_glmode = mode;
}

void set_gramode(int mode) { set_redraw_suppressed(mode); }

void set_windows(int on) {
    // Nothing is done when the state is already the wanted one, so repeating the option does not
    // set up the viewports again.
    if (viewports_are_on() == on) return;
    int status = 0;
    set_viewports_on(&on, &status);
}

// Only the fields of the chosen mode are written, so the target of the other mode is remembered.
void set_tell(int mode, int first, int second) {
    RunSettings &s = run_settings();
    s.tell[0] = mode;
    if (mode == 1) {
        s.tell[1] = first;
        s.tell[2] = second;
    } else if (mode == 2) {
        s.tell[3] = first;
    }
}

// Returns 0 when the panel or list took the text. It returns 1 when the text was not delivered
// there: silently in standard mode, after a message when the target refused it.
int tell_output(const char *text) {
    const RunSettings &s = run_settings();
    if (s.tell[0] == 0) return 1;
    const std::string line = text ? text : "";
    if (s.tell[0] == 1 && GUI_set_control_text(s.tell[1], s.tell[2], line) == 0) return 0;
    if (s.tell[0] == 2) {
        // The list number counts as LIST's w= does, from 1; a list that is
        // not open has no window and refuses the text.
        int status = 0;
        GUI_list_add_text(s.tell[3] - 1, line.c_str(), int(line.size()), -1, &status);
        if (status == 0) return 0;
    }
    print_message_by_value(3, 21);
    return 1;
}

// The hooks live in one static record that the shape layer can fill; until then the setters below
// report the option as not available.
ShapeSettingHooks &shape_setting_hooks() {
    static ShapeSettingHooks hooks;
    return hooks;
}

namespace {

// The option's setter of the shape layer, or its "(E) " line and IF-error
// 3 while there is none.
template <typename Setter>
bool shape_setter(Setter setter, const char *option) {
    // The hook is only tested here, not called; each setter calls it after a true result, so a
    // null pointer is never called.
    if (setter) return true;
    char line[160];
    std::snprintf(line, sizeof line, "SET %s needs the shape layer, which is not available", option);
    cmd_report_line(line, kSeverityError, 1, 0, 1, 0);
    set_iferr(3);
    return false;
}

}  // namespace

void set_cpar(int on) {
    if (shape_setter(shape_setting_hooks().set_cpar, "cpar=")) shape_setting_hooks().set_cpar(on);
}
void set_dtol(int on) {
    if (shape_setter(shape_setting_hooks().set_dtol, "dtol=")) shape_setting_hooks().set_dtol(on);
}
void set_linu(int count) {
    if (shape_setter(shape_setting_hooks().set_linu, "linu=")) shape_setting_hooks().set_linu(count);
}
void set_linv(int count) {
    if (shape_setter(shape_setting_hooks().set_linv, "linv=")) shape_setting_hooks().set_linv(count);
}
void set_ctol(double value) {
    if (shape_setter(shape_setting_hooks().set_ctol, "ctol=")) shape_setting_hooks().set_ctol(value);
}
void set_purgetriang(int on) {
    if (shape_setter(shape_setting_hooks().set_purgetriang, "purgetriang="))
        shape_setting_hooks().set_purgetriang(on);
}
void set_sils(int on) {
    if (shape_setter(shape_setting_hooks().set_sils, "sils=")) shape_setting_hooks().set_sils(on);
}

// Zero is the one accepted value and stores nothing; any other is reported.
void set_ssv(int value) {
    if (value != 0) settings_out_of_range();
}

void set_strict_planarity_option(int on) { set_strict_planarity(on); }
void set_drag_option(int on) { set_drag_mode(&on); }
void set_database_option(int on) { set_database_mode(on); }

void set_bcol(int count) {
    // Outside 16 to 216 the reserved colours are left alone.
    if (!check_range_message(count, 16, 216)) return;
    GIF2_set_reserved_colours(count);
}

void set_home() {
    // Done before the test for suppressed messages, so the work folder is refreshed even when
    // nothing is printed.
    mf_refresh_workdir();
    if (messages_are_suppressed()) return;
    char message[512] = {};
    get_message_text_by_value(6, 29, message);
    char folder[256] = {};
    int location = 1, length = 0, status = 0;
    mf_inquire_location(&location, folder, &length, &status);
    print_text_line((std::string(message) + folder).c_str());
}

void set_lpr() { listing_control(4); }

void set_message_file(const char *name) {
    std::string file = name ? name : "";
    // A name without a dot gets the extension: "texts" becomes "texts.msg". An error below is
    // reported with this completed name.
    if (file.find('.') == std::string::npos) file += ".msg";
    int status = 0;
    message_file_reopen(file.c_str(), &status);
    if (status) report_error_code(file.c_str(), int(file.size()), status, 2);
}

void set_module_option_refused() { report_obsolete_command("Command available only with the ACIS module ", "SET"); }

void set_mouse_placement(int graphic) { GUI_set_poll_cursor_placement(&graphic); }
void set_plot_option(int etch) { set_plot_mode(etch); }
void set_underscore_option(int on) { set_underscore_mode(on); }
void set_mselect_option(int on) { set_multiple_selection(on); }
void set_pulltimeout_option(int value) { set_pull_timeout(value); }

// Keeps two forms: the folder as given, without trailing slashes, and its full path with one.
// "Sym/" is stored as "sym" unless case is kept.
void set_sth_folder(const char *folder) {
    velko::FileLocations &l = velko::file_locations();
    std::string slot = folder ? folder : "";
    while (!slot.empty() && (slot.back() == '/' || slot.back() == '\\')) slot.pop_back();
    // Lowering comes before the full path is built, so both forms are derived from the same
    // spelling.
    if (!l.keep_case)
        for (char &c : slot) c = char(std::tolower(static_cast<unsigned char>(c)));
    l.sth_folder = slot;
    char full[kFullPathBuffer] = {};
    int length = 0;
    mf_full_path(slot.c_str(), full, &length);
    l.sth_path = std::string(full, size_t(length));
    if (!l.sth_path.empty() && l.sth_path.back() != '/') l.sth_path += '/';
}

// The caller decides whether pen 0 is allowed. A refused pen leaves the request's field untouched,
// so a later apply step sees it as before.
void compound_set_pen(CompoundRequest *r, int pen, int pen_from_zero) {
    if (pen < (pen_from_zero ? 0 : 1) || pen > 255) settings_out_of_range();
    else r->pen = pen;
}

void compound_set_dash(CompoundRequest *r, int dash) {
    if (dash < 0 || dash > 255) settings_out_of_range();
    else r->dash = dash;
}

// Unlike dash, thickness starts at 1.
void compound_set_thickness(CompoundRequest *r, int thickness) {
    if (thickness < 1 || thickness > 255) settings_out_of_range();
    else r->thickness = thickness;
}

void cutstyle_apply(const CompoundRequest &r) {
    // The section edges' pen override keeps the cut style.
    EdgePenOverride &c = edge_pen_override();
    // On may be 0, which switches off, so only a negative value means not given. For pen, dash and
    // thickness below, zero also leaves the current value.
    if (r.on >= 0) c.on = r.on;
    if (r.pen > 0) c.pen = r.pen;
    if (r.dash > 0) c.dash = r.dash;
    if (r.thickness > 0) c.thickness = r.thickness;
}

void grid_apply(const CompoundRequest &r) {
    // The grid word keeps the style above a 12-bit pen part, which holds the
    // low nibbles of pen, dash and thickness as splpen reads them.
    int &word = device_settings().grid_word;
    int style = word / 4096;
    int pens = word % 4096;
    int pen = 0, dash = 0, thickness = 0;
    // The present parts are unpacked first, so whatever the request leaves out is put back
    // unchanged.
    unpack_pen_word(pens, &pen, &dash, &thickness);
    if (r.pen >= 0) pen = r.pen;
    if (r.dash >= 0) dash = r.dash;
    // Four bits each: pen 3, dash 2 and thickness 1 give 3 + 32 + 256 = 291, and with style 2 the
    // word is 8192 + 291 = 8483. Higher bits are cut off, so pen 17 is kept as 1.
    pens = (pen & 15) | (dash & 15) << 4 | (thickness & 15) << 8;
    if (r.style >= 0) style = r.style;
    word = style * 4096 + pens;
}

void highlighting_apply(const CompoundRequest &r) {
    RunSettings &s = run_settings();
    LineStyleSetting &h = s.highlighting;
    const int table_size = 255;
    if (r.on >= 0) h.on = r.on;
    // A value outside 0 to 255 is skipped without a message; zero is a valid entry here, unlike in
    // cutstyle_apply.
    if (r.pen >= 0 && r.pen <= table_size) h.pen = r.pen;
    if (r.dash >= 0 && r.dash <= table_size) h.dash = r.dash;
    if (r.thickness >= 0 && r.thickness <= table_size) h.thickness = r.thickness;
    // Sizes above 5.0 are held at 5.0, and zero or less keeps the old size.
    if (r.size > 0) s.highlight_size = std::min(r.size, 5.0);
    // The display highlights in these pens, and marks PARTITION while on.
    int *o = view_block().highlight_options;
    o[0] = h.pen;
    o[1] = h.dash;
    o[2] = h.thickness;
    // The mode is switched only when the request says on or off, so changing a pen alone does not
    // turn highlighting on.
    if (r.on >= 0) highlight_mode_set(1, h.on ? 3 : 4, 1);
}

void protection_item(char who, const char *letters) {
    char mask[64] = {};
    // Works on a bounded copy because the letters are then changed in place; at most 63 characters
    // are taken, and null gives an empty mask.
    std::snprintf(mask, sizeof mask, "%s", letters ? letters : "");
    text_letter_mask(mask, "rwex");
    // Any letter other than 'o' and 'g' is printed as World.
    const char *name = who == 'o' ? "Owner" : who == 'g' ? "Group" : "World";
    print_text_line((std::string(mask) + " " + name).c_str());
}

void protection_all() { print_text_line("Set protection to ALL"); }
void protection_done() { print_text_line("protection set execution"); }
