// The working-state reset of RESET and the graphics reset.
#include "commands/settings/working_reset.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/statements/statement_services.h"
#include "cmdlang/variables/variable_store.h"
#include "commands/files/recovery_copy.h"
#include "cmdlang/coordinates/working_plane.h"
#include "commands/settings/run_settings.h"
#include "commands/settings/shape_settings.h"
#include "commands/settings/single_statements.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/faces/loops.h"
#include "graphics/graphics_startup.h"
#include "graphics/opengl/grove.h"
#include "graphics/opengl/ogl_context.h"
#include "graphics/opengl/ogl_lights.h"
#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/styles/hatches.h"
#include "graphics/projection/view_projection.h"
#include "graphics/views/point_markers.h"
#include "graphics/views/view_operations.h"
#include "graphics/projection/window_mapping.h"
#include "gwin/terminal_services.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/state/journal.h"
#include "kernel/file_layer/model_cache.h"
#include "kernel/messages/output.h"
#include "kernel/state/startup.h"
#include "model/store/item_chain.h"
#include "model/api/api_settings.h"
#include "model/store/model_stack.h"
#include "model/public/velko_api.h"
#include "model/index/undo.h"

namespace {

// The first dash-table entry whose second value is not 0 or whose first
// value is 0; 1 when there is none.
int first_usable_dash() {
    const DashTable &t = dash_table();
    for (int i = 1; i <= kDashMax; ++i)
        if (t.pattern[i][1] != 0.0f || t.pattern[i][0] == 0.0f) return i;
    return 1;
}

// Centre lines suppressed and rub-out on, submodels shown.
void restore_switches() {
    ProgramSwitches &p = program_switches();
    p.option[kStatementCentreline] = 1;
    p.option[kStatementRubout] = 1;
    p.option[kStatementSubmodel] = 0;
}

void restore_view() {
    const DefaultsBlock &d = defaults_block();
    ViewParameters &v = view_parameters();
    ViewState &s = view_state();
    for (int i = 0; i < 3; ++i) {
        s.box_max[i] = d.box[0][i];
        s.box_min[i] = d.box[1][i];
        v.eye[i] = 0.0;
    }
    const double extent = 450.0 * patch1515_factor();
    v.window_width = extent;
    v.direction[0] = 0.0;
    v.direction[1] = 0.8660254;
    v.direction[2] = -0.5;
    v.view_angle = 1.047198;
    v.projection_distance = 0.5 * extent / std::tan(0.523599);
    v.far_value = 1e20;
    reset_viewport_work_planes();
    if (d.view == 0) {
        const double box[6] = {s.box_min[0], s.box_min[1], s.box_min[2], s.box_max[0], s.box_max[1], s.box_max[2]};
        const double distance = std::max(focus_on_box(box), extent);
        for (int i = 0; i < 3; ++i) v.eye[i] = v.focus[i] - distance * v.direction[i];
        set_view_from_eye();
    } else {
        const int view = d.view, isometric = 1;
        set_requested_view(view, isometric);
        setup_view_projection();
    }
}

// The whole model goes, as at the program's end: items, indexes, chain
// mark, the id counter back to its start, solids and display lists. The
// emptied model counts as unchanged, so that leaving the program does not
// offer to save it over its file; a workspace with undo on notes the change,
// so that UNDO brings the model back.
void delete_the_model() {
    ModelStack *stack = active_stack();
    if (!stack) return;
    const int whole_model = 9;
    items_delete_by_mode(whole_model, 0, 0, "");
    undo_note_change(1);
    stack->modified = 0;
}

// GRESET: the node-marker settings read again (the digit timer held while
// they are), the paging flags, the page and its mapping set up again, and
// the screen redrawn.
void graphics_reset() {
    const int digit_timer = gwin_digit_timer_state();
    if (digit_timer) GIF2_set_digit_timer(0);
    reread_node_marker_options();
    if (digit_timer) GIF2_set_digit_timer(1);
    set_output_started_flags();
    const PageRectangle page = page_rectangle();
    set_page_rectangle(&page.x0, &page.x1, &page.y0, &page.y1);
    const ViewParameters &v = view_parameters();
    const double xmin = v.xmin, xmax = v.xmax, ymin = v.ymin, ymax = v.ymax;
    compute_window_mapping(xmin, xmax, ymin, ymax);
    const int kind = 1;
    redraw_screen(1);
    display_flush(kind);
}

}  // namespace

void exchange_settings_reset() {
    if (shape_setting_hooks().reset) shape_setting_hooks().reset();
}

int reset_working_state(int mode) {
    set_strict_planarity(0);
    if (mode == 1) {
        graphics_reset();
        return 0;
    }
    if (!confirm_journal_file()) {
        const int kind = 1;
        display_flush(kind);
        return 0;
    }
    // The reset deletes the whole model below: unsaved changes go to the
    // recovery copy first when it is kept.
    if (active_stack() && active_stack()->modified) recovery_save_at_abort();
    // Relative point input starts again from the origin.
    const double origin[3] = {0.0, 0.0, 0.0};
    smt_vec_set_cc(origin);
    // Display lists are built again from the model after the reset.
    if (ogl_context_current()) {
        OGL_resetGrove();
        OGL_setStackModified(1);
    }
    const DefaultsBlock &d = defaults_block();
    const int pen = 1, thickness_number = 1, font_number = 1, dash = first_usable_dash();
    set_current_pen(&pen);
    set_current_dash(&dash);
    set_current_thickness(&thickness_number);
    set_current_font(&font_number);
    run_settings().vup[0] = run_settings().vup[1] = 0.0;
    run_settings().vup[2] = 1.0;
    int approximation = d.approximation;
    set_current_approximation(&approximation);

    ToleranceSet &t = tolerance_set_record();
    t.common = d.tolerance;
    for (int i = 0; i < 3; ++i) {
        t.axis[i] = d.tolerance_xyz[i];
        t.point[i] = d.tolerance_point[i];
    }
    set_current_units(d.units);
    working_values().grid[0] = working_values().grid[1] = d.grid;
    set_working_plane(1);
    restore_switches();
    std::memset(defaults_block().attribute, 0, sizeof defaults_block().attribute);
    var_clear_restore_stacks();
    // Lights and materials come back as their defaults at the next pass;
    // cached model files are read from disk again; raster images placed in
    // windows are dropped.
    free_light_material_tables();
    model_cache_close_all();
    if (display_hooks().cloth_reset) display_hooks().cloth_reset();
    hatch_display_set(0, 1);
    const int every_array = -1;
    kernel_array_free(every_array);
    delete_the_model();
    set_iferr(0);
    // Messages stay off only where the start-up option or the running
    // command file keeps them off.
    set_messages_suppressed(kernel_flags().quiet_switch || messages_suppressed_in_macro());
    run_settings().wbox = 0;
    restore_view();
    exchange_settings_reset();
    if (statement_services().forget_window_title) statement_services().forget_window_title();
    // The cursor in the current pen and the point markers drawn again.
    int cursor_pen = pen;
    newcur(&cursor_pen);
    display_state().markers_stale = 1;
    const int in_current_viewport = 0;
    display_point_variables(in_current_viewport);
    const int kind = 1;
    display_flush(kind);
    return 0;
}
