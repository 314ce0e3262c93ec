// The single-purpose settings statements: range checks and the owners'
// actions they call.
#include "commands/settings/single_statements.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/statements/statement_services.h"
#include "cmdlang/coordinates/working_plane.h"
#include "commands/settings/run_settings.h"
#include "commands/settings/set_options.h"
#include "commands/display/view_orthos.h"
#include "graphics/graphics_startup.h"
#include "graphics/opengl/render_mode.h"
#include "graphics/primitives/pattern_slots.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/styles/hatches.h"
#include "graphics/styles/line_styles.h"
#include "graphics/text/text_display.h"
#include "commands/model/attributes/attribute_change.h"
#include "commands/model/housekeeping/kill_items.h"
#include "graphics/views/view_operations.h"
#include "gwin/gdi_drawing.h"
#include "gwin/graphics_targets.h"
#include "gwin/bitmaps/bitmap_scaling.h"
#include "gwin/transfer/window_preview.h"
#include "images/targa_file.h"
#include "gwin/glwindow/gl_child_window.h"
#include "gwin/glwindow/window_services.h"
#include "kernel/state/current_attributes.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "model/api/api_settings.h"

// Carries out the single-purpose settings statements once their values have been read: it checks
// ranges, fills in defaults and calls the part of the program that owns the setting. Most actions
// are one call deep, and bad values are reported rather than passed on where a check is made.
// HATCH definitions are the exception: the hatch_request functions collect fill, families and
// their attributes in a HatchRequest, and hatch_define_request then turns it into a table entry.
// TILE and PREVIEW resolve a file name first and report failures through refuse.
void statement_switch(int statement, int word) {
    if (statement == kStatementLocation) {
        // LOCATION without on or off changes nothing, whereas the other switches pass even kNoWord
        // on to set_option_flag.
        if (word != kNoWord) location_switch(word == kWordOn);
        return;
    }
    set_option_flag(statement, word);
}

void statement_approximation(double value) {
    const int n = gv_int(value);
    set_current_approximation(&n);
}

void set_current_pen_checked(int pen) {
    if (pen < 1 || pen > 255) {
        settings_out_of_range();
        return;
    }
    set_current_pen(&pen);
}

void statement_dash(int n) {
    if (check_range_message(n, 0, 255)) set_current_dash(&n);
}

void statement_dash_define(int n, const double *values, int count, int actual) {
    // Entries not given stay 0 and values past the sixth are ignored. With actual, the values 3
    // and 1 become -3, -1, 0, 0, 0, 0.
    float pattern[6] = {};
    for (int i = 0; i < count && i < 6; ++i) pattern[i] = float(actual ? -values[i] : values[i]);
    dash_set(n, pattern);
}

void statement_font(int n) {
    if (n < 1 || n > 15) {
        settings_out_of_range();
        return;
    }
    set_current_font(&n);
}

void statement_font_load(int n, const char *name) { font_slot_load(n, name); }

void statement_thickness(int n, int value_or_minus_one) { thickness_set(n, value_or_minus_one); }

void statement_units(int position) {
    char code[5];
    unit_code_of_choice(position, code);
    set_current_units(code);
}

void statement_tolerance(const double *const values[3], const double *point) {
    int given[3] = {0, 0, 0};
    double v[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (!values[i]) continue;
        // A negative value is reported and treated as not given, but the rest still count: x=-1
        // with y=0.5 passes given = {0, 1, 0}.
        if (*values[i] < 0) {
            settings_out_of_range();
            continue;
        }
        given[i] = 1;
        v[i] = *values[i];
    }
    tolerance_set(given, v, point);
}

void statement_axes(const double *x, const double *y, const double *z) {
    // AXES alone selects the default plane and leaves the stored axes untouched. With any
    // direction given, the old axes are cleared before the new ones are stored, so directions from
    // two statements do not mix.
    if (!x && !y && !z) {
        set_working_plane(1);
        return;
    }
    axes_clear();
    if (x) axes_store(0, x);
    if (y) axes_store(1, y);
    if (z) axes_store(2, z);
    set_working_plane(0);
}

void statement_vane(int word, const double *position, int m) {
    // A position overrides the word: it makes mode 3, which sets kind 2 and reaches vane_settings
    // as 1, the value for on. Thus off without a position passes 2, while off with a position
    // still passes 1.
    const int mode = position ? 3 : word;
    vane_set_pen(m);
    vane_set_kind(mode < 3 ? 1 : 2);
    vane_set_position(position);
    vane_settings(mode == 3 ? 1 : mode, position, m);
}

void statement_classify(int on) { set_word_option(kSetClassify, on); }

void statement_drawing_by(int what, int program) { set_display_switch(what, program); }

void statement_sfb() { print_text_line("This Command is not available at this installation"); }

void statement_python(const char *name) {
    // The name goes to the scripting layer as data: it opens and runs the
    // file itself, so no script text is ever built from what was typed.
    if (statement_services().script_run_file) {
        statement_services().script_run_file(name ? name : "");
        return;
    }
    const std::string line = std::string("Python scripting is not available in this program: ") +
                             (name && *name ? name : "(no file)");
    cmd_report_line(line.c_str(), kSeverityError, 1, 0, 1, 0);
    set_iferr(3);
}

void statement_text(int mode, int redraw_now) { text_display(mode, redraw_now, partition_active() != 0); }

void statement_hatch_display(int n, int on) {
    if (!check_range_message(n, 0, kHatchEntries)) return;
    // Hatch 0 stands for the display of hatches as a whole, so it sets the common flag instead of
    // a table entry.
    if (n == 0) style_state().hatching = on;
    else hatch_display_set(n, on);
}

void statement_hatch_apply(int n) {
    if (!check_range_message(n, 0, kHatchEntries)) return;
    // The attribute set is shared state: it is reset first so that only the hatch is applied, and
    // again afterwards so that the hatch does not linger for the next user of the set.
    partition_attr_reset();
    partition_attr_set_hatch(n);
    partition_apply_attribute();
    partition_attr_reset();
}

void statement_command_window(int on) { GIF2_show_command_window(on); }

void statement_double_buffer(int on) {
    // The window keeps the picture of the last flush while flushes copy nothing.
    if (on) gwin_settle_window();
    set_graphics_option_word(&on);
}

void statement_dialogue(int request, int lines) {
    // Only the request that sets the number of lines uses the range; toggle, show and hide go
    // through whatever lines holds.
    if (request == kDialogueLines && !check_range_message(lines, 1, 64)) return;
    int value = lines;
    window_switch(&request, &value);
}

void opengl_switch(int on) {
    if (on) force_display_rebuild();
    GIF2_clear_offscreen();
    // Refresh is held while the window changes its drawing path, and is resumed after orthos has
    // run. If the cursor is already held, both steps are skipped, so a hold set by someone else is
    // not released here.
    const bool suspended_here = !redraw_state().cursor_held;
    const int hold = 0, resume = 1;
    if (suspended_here) set_refresh_mode(hold);
    GIF_silentGwind(on);
    const int redraw = 0;
    orthos(redraw, redraw, redraw);
    if (suspended_here) set_refresh_mode(resume);
}

namespace {
// An error line for the statement, with IF-error 3.
void refuse(const std::string &line) {
    cmd_report_line(line.c_str(), kSeverityError, 1, 0, 1, 0);
    set_iferr(3);
}
}  // namespace

void statement_tile(int n, const char *name, const TileRequest &request) {
    if (!check_range_message(n, 1, kPatternSlots)) return;
    char file[kFileNameMax + 1] = {};
    // The extension is added before the load, so the error line below names the file that was
    // actually tried.
    efname(file, name ? name : "", ".bmp");
    const int reuse = 0, length = int(std::strlen(file));
    int status = 0;
    define_pattern_slot(&n, &reuse, file, &length, &request.m, &request.b, &request.fit, &request.keyed, &status);
    if (status != 0) refuse(std::string("The bitmap could not be loaded as a tile: ") + file);
}

void statement_preview(const PreviewRequest &request) {
    if (request.file.empty()) {
        refuse("PREVIEW needs a file name (file=)");
        return;
    }
    const int kWindowSurface = 0;
    int width = 0, height = 0;
    // The window is asked for its size even when both sides are given, because without a window
    // there is nothing to picture.
    if (!gwin_target_size(kWindowSurface, &width, &height)) {
        refuse("There is no graphics window to take a preview of");
        return;
    }
    // Each side is replaced on its own, without keeping the proportions: a 1200 x 800 window with
    // width=600 gives 600 x 800. The size check follows, so it covers sides taken from the window
    // too.
    if (request.width > 0) width = request.width;
    if (request.height > 0) height = request.height;
    // The picture's header holds 16-bit sizes: a larger request is refused
    // before any buffer is made.
    if (!dib24_size_ok(width, height)) {
        refuse("PREVIEW width and height must lie between 1 and " + std::to_string(kDibSideMax));
        return;
    }
    char file[kFileNameMax + 1] = {};
    efname(file, request.file.c_str(), "");
    if (!GIF2_save_window_preview(file, width, height))
        refuse(std::string("The preview could not be written: ") + file);
}

void tile_table_list() {
    begin_paged_output(1);
    // Stopping the paged output ends the loop early, but control still reaches the closing
    // begin_paged_output(0).
    for (int n = 1; n <= kPatternSlots && !paged_output_stopped(); ++n) {
        const PatternSlot &slot = pattern_slot(n);
        if (!slot.defined) continue;
        char line[96];
        std::snprintf(line, sizeof line, "%3d m=%d b=%d%s%s", n, slot.foreground, slot.background,
                      slot.placement ? " keyed" : "", slot.stretch ? " fit" : "");
        message_line_out(line, int(std::strlen(line)));
    }
    begin_paged_output(0);
}

void hatch_request_clear(HatchRequest *r) { *r = HatchRequest{}; }

void hatch_request_fill(HatchRequest *r, int mode) {
    // A refused mode leaves the request as it was; if it has no family either,
    // hatch_define_request will then refuse it too.
    if (mode < 1 || mode > 255) {
        settings_out_of_range();
        return;
    }
    r->fill_flag = 1;
    r->fill_mode = mode;
}

// Completes a family. Its pen, thickness and dash were stored beforehand under the same index, and
// raising families at the end moves later attributes on to the next one: pen 5, family, pen 7 puts
// 5 in pen[0] and 7 in pen[1]. More than four values are reported, yet the first four are kept and
// the family still counts.
void hatch_request_family(HatchRequest *r, double angle, const double *values, int count, int actual) {
    if (r->families >= 2) {
        cmd_report_line("", kSeverityError, 1, 0, 1, 0);
        return;
    }
    const int f = r->families;
    r->angle[f] = angle;
    if (count > 4) {
        settings_out_of_range();
        count = 4;
    }
    for (int i = 0; i < count; ++i) r->values[f][i] = values[i];
    r->value_count[f] = count;
    r->actual[f] = actual;
    r->families = f + 1;
}

namespace {
// The family the next attribute belongs to, -1 (with the error line) after two.
int next_family(HatchRequest *r) {
    // The count of complete families is also the index of the one being written, so 2 means both
    // places are taken.
    if (r->families < 2) return r->families;
    cmd_report_line("", kSeverityError, 1, 0, 1, 0);
    return -1;
}
}  // namespace

void hatch_request_pen(HatchRequest *r, int pen) {
    const int f = next_family(r);
    if (f < 0) return;
    // A refused pen leaves the entry at 0, which hatch_define_request reads as pen 1.
    if (pen < 1 || pen > 255) settings_out_of_range();
    else r->pen[f] = pen;
}

void hatch_request_thickness(HatchRequest *r, int thickness) {
    const int f = next_family(r);
    if (f < 0) return;
    if (thickness < 1 || thickness > 255) settings_out_of_range();
    else r->thickness[f] = thickness;
}

void hatch_request_dash(HatchRequest *r, int dash) {
    const int f = next_family(r);
    if (f < 0) return;
    if (dash < 0 || dash > 255) settings_out_of_range();
    else r->dash[f] = dash;
}

void hatch_request_r(HatchRequest *r) { r->r_flag = 1; }

void hatch_define_request(int n, const HatchRequest &r) {
    if (!check_range_message(n, 1, 256)) return;
    if (!r.fill_flag && r.families == 0) {
        settings_out_of_range();
        return;
    }
    int pens[2] = {0, 0};
    // Both angles start as kNoFamily, so a family that was not given stays marked as absent in the
    // table.
    double angles[2] = {kNoFamily, kNoFamily};
    double gaps[8] = {};
    for (int f = 0; f < r.families; ++f) {
        int pen = r.pen[f] ? r.pen[f] : 1;
        // Thicknesses are written from 1 but packed from 0: t3 becomes 2, and t1 gives the same 0
        // as no thickness at all.
        int thickness = r.thickness[f] ? r.thickness[f] - 1 : 0;
        int dash = r.dash[f];
        pens[f] = pack_pen_word(pen, dash, thickness);
        angles[f] = r.angle[f];
        // Each family owns four places in gaps: the third value of the second family lands at 1 *
        // 4 + 2 = 6. With actual, a value of 5 is stored there as -5.
        for (int i = 0; i < r.value_count[f]; ++i) gaps[f * 4 + i] = r.actual[f] ? -r.values[f][i] : r.values[f][i];
    }
    // A negative first pen word marks a fill: mode 12 is stored as -12. This must follow the loop,
    // which would otherwise overwrite it with the pen of the first family.
    if (r.fill_flag) pens[0] = -r.fill_mode;
    hatch_table_set(n, pens, angles, gaps);
    if (HatchEntry *e = hatch_entry_at(n)) e->angle_from_first_edge = r.r_flag;
}
