// The program's start-up sequence: the layers above fill the hook tables of
// the layers below, the end sequence is told what to release, and the
// off-screen graphics window of the text-only mode is opened.
#include "apps/velko-occ/sound_output.h"
#include "links/dde/dde_client.h"
#include "links/printing/device_statements.h"
#include "links/tool_settings.h"
#include "apps/velko-occ/program_startup.h"
#include "apps/velko-occ/offscreen_size.h"
#include "apps/velko-occ/script_layer.h"
#include "apps/velko-occ/shape_layer.h"

#include <cstring>

#include "apps/velko-occ/dynamic_view_services.h"
#include "apps/velko-occ/polygon_services.h"
#include "apps/velko-occ/solid_services.h"
#include "apps/velko-occ/window_calls.h"
#include "apps/velko-occ/yes_no_question.h"

#include "cmdlang/input/end_sequence.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/interp_attach.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/statements/statement_services.h"
#include "kernel/geometry/polygon_region.h"
#include "kernel/state/journal.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/functions/value_hooks.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/creation/creation_attach.h"
#include "commands/files/files_attach.h"
#include "commands/files/pictures/cameo_files.h"
#include "commands/files/pictures/picture_files.h"
#include "commands/files/utilities/worker_context.h"
#include "commands/gui/picture_statements.h"
#include "commands/gui/document/document_services.h"
#include "commands/gui/gui_attach.h"
#include "commands/panel/panel_attach.h"
#include "commands/panel/polling_start.h"
#include "commands/files/recovery_copy.h"
#include "commands/model/housekeeping/model_file_ops.h"
#include "model/store/item_chain.h"
#include "model/text/token_reader_hooks.h"
#include "commands/model/selection/cursor_point.h"
#include "cmdlang/grammar/aux_grammar.h"
#include "commands/creation/strips/star_expressions.h"
#include "commands/display/display_attach.h"
#include "commands/solids/solids_attach.h"
#include "rasters/rasters_attach.h"
#include "modeller/blends/fillet/fillet_edge.h"
#include "commands/model/modelcmds_attach.h"
#include "commands/settings/settings_attach.h"
#include "commands/files/exchange_actions.h"
#include "commands/model/measure/point_tests.h"
#include "commands/solid_access/solid_access.h"
#include "graphics/graphics_startup.h"
#include "shell/core/kernel_port.h"
#include "graphics/display_hooks.h"
#include "graphics/picking/mouse_views.h"
#include "graphics/picking/pick_front.h"
#include "graphics/picking/snap_settings.h"
#include "graphics/picking/pick_state.h"
#include "graphics/picking/point_input.h"
#include "graphics/picking/tablet.h"
#include "gwin/window_table.h"
#include "gwin/input/input_services.h"
#include "gwin/menus/menu_layer.h"
#include "gwin/startup/help_files.h"
#include "gwin/startup/panel_settings.h"
#include "gwin/startup/startup_configuration.h"
#include "graphics/redraw/redraw.h"
#include "graphics/styles/line_styles.h"
#include "graphics/value_hooks_attach.h"
#include "graphics/views/view_hooks_attach.h"
#include "graphics/projection/view_projection.h"
#include "gwin/graphics_targets.h"
#include "gwin/input/event_store.h"
#include "gwin/input/input_polls.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "graphics/window_layer.h"
#include "gwin/panels/panel_definition.h"
#include "gwin/panels/panel_values.h"
#include "gwin/terminal_services.h"
#include "hiddenline/hl_fronts.h"
#include "gwin/transfer/drop_file.h"
#include "gwin/transfer/window_print.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"
#include "kernel/file_layer/menu_files.h"
#include "kernel/messages/output.h"
#include "kernel/state/signal_handler.h"
#include "kernel/state/startup.h"
#include "model/api/api_settings.h"
#include "model/api/api_utilities.h"
#include "model/model_files/model_files_attach.h"
#include "model/store/model_stack.h"
#include "model/index/partitions.h"
#include "model/public/velko_api.h"
#include "model/geometry/service_hooks.h"
#include "model/index/undo.h"
#include "shell/bridge.h"
#include "shell/core/text/command_text.h"
#include "shell/core/controls/message_box_layout.h"
#include "shell/core/window_facade.h"

namespace {

// Menu, option and choice files run as generated text (level kind 2).
int run_generated_text(const char *text) { return cmd_execute_text(text, kLevelGenerated); }

// The model layer's part of the end: the whole model deleted (mode 9).
void delete_whole_model() {
    const int whole_model = 9;
    items_delete_by_mode(whole_model, 0, 0, "");
}

// Services of the model layer that the statements of the command language
// reach through their hook tables.
int set_program_option(int code, int value) {
    set_option_flag(code, value);
    return 0;
}

// SUPPRESS and UNSUPPRESS of the display, the view updates and the messages.
template <int kCode>
int suppress_switch(int on) {
    const int code = kCode;
    if (on) suppress_on(code);
    else suppress_off(code);
    return 0;
}

// The document switch also holds the drawing of the text document.
int suppress_document(int on) {
    suppress_switch<3>(on);
    set_document_suppressed(on);
    return 0;
}

int date_text(char *text) {
    int length = 0;
    getdat(text, &length);
    text[length > 0 && length < 133 ? length : 0] = 0;
    return 1;
}

int time_of_day_text(char *text) {
    int length = 0;
    time_text(text, &length);
    text[length > 0 && length < 133 ? length : 0] = 0;
    return 1;
}

// The current point of the command language is the model's cursor point;
// there always is one.
int current_point(double point[3]) {
    cursor_get_point(point);
    return 1;
}

// The command-language variables the model's routines store their results
// in: index 1 or more an array element, else the variable. 0 done.
int store_number(const char *name, int length, int index, double value) {
    int status = 0;
    if (index >= 1) modnar(name, length, index, value, &status);
    else modnva(name, length, value, &status);
    return status;
}

int store_point(const char *name, int length, int index, const double point[3]) {
    int status = 0;
    if (index >= 1) modpaa(name, &length, &index, point, &status);
    else modpva(name, &length, point, &status);
    return status;
}

int store_text(const char *name, int length, int index, const char *text, int text_length) {
    char copy[133];
    int n = text_length < 0 ? 0 : text_length > 131 ? 131 : text_length;
    std::memcpy(copy, text, size_t(n));
    copy[n] = 0;
    int status = 0;
    if (index >= 1) modsar(name, &length, &index, copy, &n, &status);
    else modsva(name, &length, copy, &n, &status);
    return status;
}

// Element index of a point array: 1 when it is defined.
int point_element(const char *name, int length, int index, double point[3]) {
    int level = 0, count = 0, status = 0;
    keppar(name, &length, &index, point, &level, &count, &status);
    return status == 0 ? 1 : 0;
}

// A new item of the model is drawn into the graphics window.
void show_new_item(int id) { draw_item_by_id(id); }

// The redraw request for the partitions: they are switched on when they
// are off, then the window is drawn again.
void redraw_partitions() {
    if (!active_stack()->partitions_on) partition_on();
    redraw_screen(1);
}

// The model services that the command language, the file commands and the
// display provide to the model database and the kernel.
void attach_model_services() {
    ModelServiceHooks &m = model_service_hooks();
    m.store_number = store_number;
    m.store_point = store_point;
    m.store_text = store_text;
    m.point_element = point_element;
    m.cursor_point = current_point;
    m.set_cursor_point = cursor_set_point;
    m.show_item = show_new_item;
    m.polygon_region_point = point_in_polygon_region;
    m.polygon_region_segment = segment_crosses_polygon_region;
    model_store_hooks().partitions_refresh = redraw_partitions;
    signal_hooks().save_model_at_abort = recovery_save_at_abort;
}

}  // namespace

OffscreenSize &program_offscreen_size() {
    static OffscreenSize size;
    return size;
}

// The view of a fresh start: the plan view of the default box (-25 to 1025
// on every axis) fitted to the window, so that a model drawn anywhere in
// that box is seen whole.
void default_view_setup() {
    const double minimum[3] = {-25, -25, -25}, maximum[3] = {1025, 1025, 1025};
    set_view_model_box(minimum, maximum);
    const int plan = 6, isometric = 1;
    set_requested_view(plan, isometric);
    setup_view_projection();
}

namespace {

// CAMEO's block handed to the cameo worker.
void run_cameo(int operation, const CameoParams *block, const char *file, int length) {
    CameoRequest request;
    request.width = block->width;
    request.height = block->height;
    request.keep_aspect = block->proportional;
    request.placement = block->placement;
    for (int k = 0; k < 3; ++k) request.point[k] = block->point[k];
    cameo_file(operation, request, length > 0 ? velko::worker_name(file, length) : std::string());
}

void open_offscreen_graphics() {
    if (!gwin_open_offscreen(1, program_offscreen_size().width, program_offscreen_size().height)) return;
    int status = 0;
    GUI_display_startup(&status);
    default_view_setup();
}

}  // namespace

void program_attach_services() {
    static bool attached = false;
    if (attached) return;
    attached = true;
    // Typed lines go to the interpreter's line entry.
    cmdlang_attach();
    model_files_attach();
    creation_attach();
    // A starred point of a creation statement is the face strip's width.
    aux_hooks().construction_point = creation_construction_point;
    files_attach();
    gui_attach();
    // DISPLAY, REFRESH, PICTURE and CAMEO reach the picture-file workers.
    picture_file_hooks().cameo_worker = run_cameo;
    picture_file_hooks().raster_file_picture = save_window_picture;
    picture_file_hooks().raster_file_display = show_image_file;
    panel_attach();
    modelcmds_attach();
    settings_attach();
    // The shape layer (model files' shapes, the workspaces' shape lists,
    // drawing, SET's shape options, POINTINSHAPE and INTERSECTION of its
    // items) and the DWG/DXF layer on it: loaded when first needed.
    shape_layer_install();
    display_attach();
    solids_attach();
    // Cloths under the viewports' drawing, their statements and the
    // raster frame sequences.
    rasters_attach();
    // FILLET reaches the modeller's edge fillet and the loop blend.
    blend_engine_attach();
    // The statements KOLVAR and PYTHON, the polling wait and the status
    // listing reach the interpreter host; the shell offers typed lines to
    // its console and runs ".py" actions as script files.
    // The layer (and Python) is loaded when a script is first asked for.
    script_layer_install();
    // The variables the scripts' methods exchange values through exist
    // before the command language starts, in the window and in the
    // text-only mode alike.
    declare_script_exchange_vars();
    attach_solid_services();
    // The HIDE and SHADE requests of the by-reference interface.
    hl_attach_services();
    attach_polygon_services();
    char envchar = 0;
    file_units_init(&envchar);
    // The tool settings, the process channels and the macro-thread slots
    // start from their settings; the fatal-signal handler goes in.
    int tool_status = 0;
    tool_settings_init(&tool_status, &kernel_flags().global_status);
    bridge_set_line_entry(cmd_line_entry);
    end_hooks().delete_model = delete_whole_model;
    end_hooks().reset_model_stacks = MUSTK_resetStacks;
    end_hooks().reset_undo_bookmarks = undo_reset_all;
    // The off-screen window and the drawing library's font caches (a device
    // font loaded for a node marker) are given back at the end.
    end_hooks().restore_window_colours = gwin_release_static_data;
    // The bell of BEEP and of messages sounds while the windows are shown.
    kernel_hooks().beep = GIF2_beep;
    // The kernel's message boxes open as the program's message box on the
    // installed shell (lines of text without a screen).
    kernel_hooks().message_box = shell_kernel_message_box;
    // A statement's yes/no question (replace an existing file, overwrite
    // the journal's file) is answered in a box, at the terminal, or taken
    // as yes when no one is there to answer.
    file_opener_hooks().ask_yes_no = ask_yes_no_question;
    answer_hooks().ask_line = ask_typed_line;
    file_opener_hooks().can_answer = questions_can_be_answered;
    statement_services().set_option_flag = set_program_option;
    statement_services().set_suppress = suppress_switch<0>;
    statement_services().set_suppress_view = suppress_switch<1>;
    statement_services().set_suppress_message = suppress_switch<2>;
    statement_services().set_suppress_document = suppress_document;
    // VERSION and FAULTS ? are file operations 8 and 5.
    statement_services().file_operation = run_file_operation;
    statement_services().journal_skip_clear = journal_skip_clear;
    // The values of the last polling event (VB, WT, LN, RN, MN, BN, ST)
    // come from the graphics windows' event store; long commands read the
    // break key (Esc) from the windows' event queues; a function key's
    // text is entered as a typed line.
    value_hooks().polling_value = gwin_polling_value;
    // PARAM reads the program's named arguments; the prompt texts go to the
    // status bar of the windowed shell (nowhere without a window).
    value_hooks().parameter_text = shell_parameter_text;
    interp_hooks().shell_show_prompt = shell_set_status_text;
    // Keys typed in a graphics window while an input waits show in the
    // command edit (nowhere without a window).
    interp_hooks().set_command_edit_text = shell_set_command_edit_text;
    value_hooks().polling_text = gwin_polling_text;
    kernel_hooks().poll_break_key = gwin_break_key_pressed;
    set_break_polling(1);
    gwin_input_hooks().enter_line = bridge_enter_line;
    // A tree node's path and a list row's text answer a POLLING wait's os=.
    gwin_input_hooks().store_answer_text = polling_store_answer_text;
    // A file dropped on a graphics window runs its configured command file;
    // PRINT without files prints the graphics window as a bitmap.
    gwin_input_hooks().drop_file = GIF2_drop_file;
    // PRINT cmd= runs its command line while the printer page is open.
    gwin_input_hooks().run_line = prs_eparser_batline;
    statement_services().print_files = gwin_print_files;
    // DDE on local sockets: the client, and the service served from the
    // event loop's waits once started.
    statement_services().dde_run = velko::dde_statement;
    // The device statements list, select and report the print server's
    // printers through the print manager.
    statement_services().device_list = velko::printer_query_list;
    statement_services().device_setup = velko::printer_select;
    statement_services().device_info = velko::printer_query_settings;
    // SOUND plays through the sound slots' mixer.
    sound_output_attach();
    // A command line run for an event (a control, a menu) ends a pending
    // input of the graphics windows.
    interp_hooks().reset_input_state = GIF2_reset_input_state;
    // Points of the display's interactive input are waited for in the
    // current graphics window.
    window_layer_hooks().input_point = gwin_input_point;
    // The second point of a rectangle or pair of points is given with a
    // rubber band from the first.
    display_hooks().rubber_second_point = gwin_rubber_second_point;
    // Point words (G, J, L with a latch letter) take a click made a model
    // point; L and the pick qualifiers snap it to the geometry under the
    // cursor by a ray through the view; SL is the key of the last point.
    value_hooks().qualified_point = cursor_qualified_point;
    value_hooks().locator_last_char = locator_last_character;
    value_hooks().locator_vb_char = locator_vb_character;
    // The cursor cross follows the current point at the next flush.
    value_hooks().cursor_moved = set_cursor_point;
    point_pick_hooks().pick_by_raytrace = raytrace_pick_hook;
    display_hooks().pick_by_raytrace = raytrace_pick_hook;
    // While a snapping point input waits, the pointer is snapped as it
    // moves and the cursor shows the kind of snap.
    window_layer_hooks().set_pick_mode = GIF2_set_pick_mode;
    window_layer_hooks().set_band_kind = GIF2_set_band_kind;
    window_layer_hooks().start_input_time_out = gwin_input_time_out;
    window_layer_hooks().answer_text = gwin_answer_text;
    gwin_input_hooks().pick_front = pick_front;
    // SNAP on: a marker shows the snapped point under the pointer.
    gwin_input_hooks().draw_snap_marker = draw_snap_marker;
    window_layer_hooks().draw_snap_cursor = GIF2_draw_snap_cursor;
    // The vector-drawing commands take their points from the graphics
    // window (a tablet has no device here and says so).
    display_hooks().input_point_or_item = digitize_command_point;
    // Dragging with Ctrl pans, with Shift (or the wheel) zooms, with both
    // orbits the view of the window.
    gwin_input_hooks().pan_view = pan_view;
    gwin_input_hooks().zoom_at = zoom_view;
    gwin_input_hooks().spin_view = orbit_view;
    // The panel layer's start-up settings; rows of menu files become popup
    // menus (the shell's popups are modal: nothing is left pending for the
    // command loop); HELP shows the user guide.
    int panel_status = 0;
    GUI_startup(&panel_status);
    kernel_hooks().read_startup_configuration = GUI_read_startup_configuration;
    menu_hooks().popup_row = GUI_menu_file_row;
    interp_hooks().popup_menu = GUI_popup_housekeeping;
    statement_services().help_show = gwin_help_show;
    value_hooks().date_text = date_text;
    value_hooks().time_text = time_of_day_text;
    // Option files (".tab") run as generated text; their rows are the
    // entries of the panel definition being loaded, their closing line
    // builds it. PANEL(a, b) and INFOPANEL(n) read the panel table.
    menu_hooks().run_command_text = run_generated_text;
    menu_hooks().option_row = gwin_option_row;
    statement_hooks().options_finish = gwin_options_finish;
    value_hooks().panel_handle = gwin_panel_handle_value;
    value_hooks().infopanel_values = gwin_infopanel_values;
    // INFOGUI(n) asks the shell where its control bars are.
    value_hooks().infogui_values = gwin_infogui_values;
    // INVOKE calls a method of an ActiveX control: there are none here.
    value_hooks().invoke_control = gwin_invoke_control;
    attach_view_value_hooks();
    attach_view_operations();
    attach_dynamic_view_services();
    attach_model_services();
    // Dashed and thick lines on the screen, hatches and fills, and the
    // tables the plot file describes them with.
    attach_line_styles();
    // The message window, paging, the question box, the command line and
    // choice lists in the main window (the text-only shell answers as
    // without a window).
    attach_window_calls();
    open_offscreen_graphics();
}
