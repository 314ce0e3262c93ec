// The hook-slot table: one line per slot of every hook table. A slot the
// program's start-up fills says kStartup; an empty one names the part of the
// system it waits for (the same words the README's "What the system does not do" section
// uses). Filling a slot at start-up means changing its line to kStartup; a
// new slot or hook table needs its line here (the hook-slot test names what
// is missing).
#include "apps/testing/hook_slots.h"

#include "cmdlang/grammar/aux_grammar.h"
#include "cmdlang/coordinates/box_corners.h"
#include "cmdlang/statements/column_editor.h"
#include "cmdlang/input/end_sequence.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/io/io_units.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/statements/statement_services.h"
#include "cmdlang/families/token_array.h"
#include "cmdlang/functions/value_hooks.h"
#include "cmdlang/io/var_statements.h"
#include "cmdlang/variables/variable_hooks.h"
#include "cmdlang/coordinates/working_plane.h"
#include "commands/creation/pipes/pipe_fitting.h"
#include "commands/creation/statements/shape_curve_hooks.h"
#include "commands/files/exchange_actions.h"
#include "commands/files/listing/status_listing.h"
#include "commands/gui/picture_statements.h"
#include "commands/model/selection/cursor_point.h"
#include "commands/model/measure/point_tests.h"
#include "commands/settings/shape_settings.h"
#include "commands/solid_access/solid_access.h"
#include "commands/solids/statements/image_params.h"
#include "graphics/display_hooks.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/plot/plot_writer.h"
#include "graphics/styles/hatch_patterns.h"
#include "graphics/solid_drawing/modeller_hooks.h"
#include "graphics/solid_drawing/solid_pick_hooks.h"
#include "graphics/views/dynamic_view.h"
#include "graphics/window_layer.h"
#include "gwin/input/input_state.h"
#include "gwin/menus/menu_layer.h"
#include "hiddenline/hl_stage_hooks.h"
#include "images/image_hooks.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/state/hooks.h"
#include "kernel/file_layer/menu_files.h"
#include "kernel/state/signal_handler.h"
#include "model/api/api_hooks.h"
#include "model/api/api_settings.h"
#include "model/model_files/model_file_hooks.h"
#include "model/store/model_stack.h"
#include "model/text/name_services.h"
#include "model/geometry/service_hooks.h"
#include "model/geometry/tagged_lookup.h"
#include "model/text/token_reader_hooks.h"
#include "modeller/operations/blend_engine_hooks.h"

// Lists the slots of the program's hook tables as plain data and tells whether a given slot
// currently holds anything. The two macros turn a struct type, its accessor function and a member
// name into a HookSlot record, which locates the member by byte offset and carries a text for its
// expected state. hook_slots() builds the records once and hands out the same list from then on;
// hook_slot_filled() takes one record, fetches the live struct through it and looks at the
// member's bytes. The state text is a claim and the bytes are the fact: nothing here compares the
// two, so that is left to the caller, who must ask after start-up has run for kStartup lines to
// hold.
const char *const kStartup = "filled at start-up";
// The state text for a slot that is meant to stay empty for good. It says that the caller copes
// with the empty slot by itself, so a row may use it only when that is true of the caller; a slot
// that merely has not been filled yet should name what it waits for, as kSolidCommands does. The
// constants below that are set from this one copy its pointer, so they must stay beneath it.
const char *const kEmptyByDesign = "empty by design: the caller's built-in default is the behaviour";

namespace {

// The parts of the system that slots wait for, in the words of the README.
// The next-hit search along a line or arc calls it with each hit; no
// statement the system names runs that search, so nothing can reach it.
const char *const kNoNextHitStatement = "empty by design: no statement runs the next-hit search";
// Unlike the texts that start with "empty by design", this one names a part of the system that is
// still awaited, so its rows are empty now but are expected to move to kStartup. In the table it
// marks sweep_build and solid_self_check of ModelServiceHooks, while solid_kill and solid_box
// beside them are already marked kStartup: the state is judged slot by slot, not for a whole
// subject.
const char *const kSolidCommands = "the solid commands";
// Cloths are drawn from the current window mapping at each refresh, so a
// new zoom needs no record of its own.
const char *const kClothsFromMapping = kEmptyByDesign;
// Another name for kEmptyByDesign, as kClothsFromMapping and kPointInputClearsItself are. The
// three hold the same pointer and so give the same text at run time; the separate names serve only
// the reader of the table, who can follow a name back to the reason given beside it. Code that
// reads a HookSlot can't tell which of them a row used. To make a reason visible in the output,
// give the constant its own text, as kNoNextHitStatement has.
const char *const kDefault = kEmptyByDesign;
// A point input here waits for its answer to the end and clears its own
// stage, band and pick mode when it ends, so no point-input flag outlives
// it for the default prompt to clear.
const char *const kPointInputClearsItself = kEmptyByDesign;

}  // namespace

// Builds the record for a slot that is a member of its own. The # operator turns Type and name
// into text exactly as they are typed in the row, while offsetof and sizeof use the same words as
// code, so the printed name and the measured member can't drift apart. If a member is renamed or
// removed, its row stops compiling. A newly added member gives no such error, because nothing here
// walks the struct to find it.
#define VELKO_HOOK_SLOT(Type, accessor, name, state)                                                              \
    HookSlot {                                                                                                    \
        #Type, #name, offsetof(Type, name), sizeof(Type::name), sizeof(Type),                                     \
            [] { return static_cast<const void *>(&accessor()); }, state                                         \
    }
// Does the same for one element of an array member, so that each element gets a record and a state
// of its own. Listed as one slot, the whole array would count as filled as soon as any single
// element was set, and an element left empty would go unnoticed. The name is pasted together from
// adjacent string literals: family_grammar with kFamilyFile becomes "family_grammar[kFamilyFile]",
// showing the constant's name and not its value, because # does not expand its argument.
#define VELKO_HOOK_ELEMENT(Type, accessor, name, index, state)                                                    \
    HookSlot {                                                                                                    \
        #Type, #name "[" #index "]", offsetof(Type, name) + (index) * sizeof(Type::name[0]), sizeof(Type::name[0]), \
            sizeof(Type), [] { return static_cast<const void *>(&accessor()); }, state                           \
    }

// Returns the whole table by reference; callers share one read-only list and should not copy it
// merely to loop over it. The reference, and pointers to its records, stay good until the
// program's static objects are destroyed, because the vector is never changed after it is built.
// The records describe where slots are and what is expected of them, not what they hold at the
// moment, so the list doesn't go stale when a hook is set or cleared later. For the present
// content, pass a record to hook_slot_filled().
const std::vector<HookSlot> &hook_slots() {
    // Being a local static, the vector is built the first time the function is called and not
    // while the program loads, and the language makes sure that two threads arriving together
    // still build it only once. Later calls skip straight to the return. Since the lambdas in the
    // rows are merely stored, this first call may come before start-up has filled any hook; only
    // the answers of hook_slot_filled() depend on the moment of asking.
    static const std::vector<HookSlot> slots = {
        // AuxHooks (aux_hooks)
        VELKO_HOOK_SLOT(AuxHooks, aux_hooks, construction_point, kStartup),
        // BoxCornerHooks (box_corner_hooks)
        VELKO_HOOK_SLOT(BoxCornerHooks, box_corner_hooks, view_box_corners, kStartup),
        // ColumnEditHooks (column_edit_hooks)
        VELKO_HOOK_SLOT(ColumnEditHooks, column_edit_hooks, read_edit_line, kStartup),
        // EndHooks (end_hooks)
        VELKO_HOOK_SLOT(EndHooks, end_hooks, dwg_buffer_free, kStartup),
        VELKO_HOOK_SLOT(EndHooks, end_hooks, end_child_links, kStartup),
        VELKO_HOOK_SLOT(EndHooks, end_hooks, restore_window_colours, kStartup),
        VELKO_HOOK_SLOT(EndHooks, end_hooks, free_display_items, kStartup),
        VELKO_HOOK_SLOT(EndHooks, end_hooks, dwg_kit_uninitialise, kStartup),
        VELKO_HOOK_SLOT(EndHooks, end_hooks, delete_model, kStartup),
        VELKO_HOOK_SLOT(EndHooks, end_hooks, reset_model_stacks, kStartup),
        VELKO_HOOK_SLOT(EndHooks, end_hooks, reset_undo_bookmarks, kStartup),
        // InterpHooks (interp_hooks)
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, parse_main_statement, kDefault),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, statement_check, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, statement_end, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, goto_label, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, answer_text, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, var_kind, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, alias_text, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, trace_get, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, trace_set, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, lex_expand_carets, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, popup_menu, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, set_command_edit_text, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, shell_set_command_text, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, shell_show_prompt, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, command_window_shown, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, gwin_busy, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, restore_input_focus, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, reset_input_state, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, clear_point_input, kPointInputClearsItself),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, deferred_action, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, command_tick, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, event_flag, kStartup),
        VELKO_HOOK_SLOT(InterpHooks, interp_hooks, question_box, kStartup),
        // IoChannelHooks (io_channel_hooks)
        VELKO_HOOK_SLOT(IoChannelHooks, io_channel_hooks, open, kStartup),
        VELKO_HOOK_SLOT(IoChannelHooks, io_channel_hooks, close, kStartup),
        VELKO_HOOK_SLOT(IoChannelHooks, io_channel_hooks, is_open, kStartup),
        VELKO_HOOK_SLOT(IoChannelHooks, io_channel_hooks, read_line, kStartup),
        VELKO_HOOK_SLOT(IoChannelHooks, io_channel_hooks, write_line, kStartup),
        VELKO_HOOK_SLOT(IoChannelHooks, io_channel_hooks, at_end, kStartup),
        VELKO_HOOK_SLOT(IoChannelHooks, io_channel_hooks, db_separator, kStartup),
        // StatementHooks (statement_hooks)
        VELKO_HOOK_ELEMENT(StatementHooks, statement_hooks, family_grammar, kFamilyFile, kStartup),
        VELKO_HOOK_ELEMENT(StatementHooks, statement_hooks, family_grammar, kFamilyDisplay, kStartup),
        VELKO_HOOK_ELEMENT(StatementHooks, statement_hooks, family_grammar, kFamilyModel, kStartup),
        VELKO_HOOK_ELEMENT(StatementHooks, statement_hooks, family_grammar, kFamilySettings, kStartup),
        VELKO_HOOK_ELEMENT(StatementHooks, statement_hooks, family_grammar, kFamilyCreation, kStartup),
        VELKO_HOOK_ELEMENT(StatementHooks, statement_hooks, family_grammar, kFamilyPanel, kStartup),
        VELKO_HOOK_ELEMENT(StatementHooks, statement_hooks, family_grammar, kFamilyGui, kStartup),
        VELKO_HOOK_ELEMENT(StatementHooks, statement_hooks, family_grammar, kFamilySolids, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, if_block, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, skip_block, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, set_else_flag, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, else_flag, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, iferror_test, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, ifyes_test, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, ifno_test, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, ifok_test, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, for_loop, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, next_loop, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, add_value_argument, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, add_argument, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, answer_number, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, answer_text, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, var_save_file, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, var_load_file, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, var_add_item, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, var_run, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, var_choose_file, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, var_fetch, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, var_store, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, options_finish, kStartup),
        VELKO_HOOK_SLOT(StatementHooks, statement_hooks, tell_redirect, kStartup),
        // StatementServices (statement_services)
        VELKO_HOOK_SLOT(StatementServices, statement_services, set_funkey, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, funkey_from_file, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, funkey_to_file, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, set_suppress, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, set_suppress_view, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, set_suppress_document, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, set_suppress_message, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, directory_list, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, catalog_list, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, search_path_set, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, library_set, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, alias_show, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, settings_reset, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, model_layer_reset, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, forget_window_title, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, set_option_flag, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, journal_skip_clear, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, model_file_manage, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, command_file_merge, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, protection_inquire, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, data_file_case, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, text_page_show, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, data_file_sort, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, line_editor, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, file_operation, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, help_show, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, print_files, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, device_info, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, device_list, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, device_setup, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, dde_run, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, script_run_file, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, script_control, kStartup),
        VELKO_HOOK_SLOT(StatementServices, statement_services, keldro_run, kStartup),
        // TokenValueHooks (token_value_hooks)
        VELKO_HOOK_SLOT(TokenValueHooks, token_value_hooks, value_expression_read, kStartup),
        // ValueHooks (value_hooks)
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, model_box, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, focus_point, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, eye_point, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, view_code, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, view_plane_point, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, cursor_moved, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, qualified_point, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, polling_value, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, polling_text, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, locator_vb_char, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, locator_last_char, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, curve_point, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, surface_point, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, derivatives, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, inquire_values, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, inquire_points, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, inquire_text, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, fragment_bits, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, colour_rgb, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, time_text, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, date_text, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, panel_handle, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, parameter_text, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, infogui_values, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, infopanel_values, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, invoke_control, kStartup),
        VELKO_HOOK_SLOT(ValueHooks, value_hooks, significance_changed, kStartup),
        // VarFileHooks (var_file_hooks)
        VELKO_HOOK_SLOT(VarFileHooks, var_file_hooks, mark_point_variables, kStartup),
        // VariableHooks (variable_hooks)
        VELKO_HOOK_SLOT(VariableHooks, variable_hooks, set_label_redraw, kStartup),
        VELKO_HOOK_SLOT(VariableHooks, variable_hooks, cursor_off, kStartup),
        VELKO_HOOK_SLOT(VariableHooks, variable_hooks, set_highlight_word, kStartup),
        VELKO_HOOK_SLOT(VariableHooks, variable_hooks, draw_point_label, kStartup),
        VELKO_HOOK_SLOT(VariableHooks, variable_hooks, odbc_execute_text, kStartup),
        VELKO_HOOK_SLOT(VariableHooks, variable_hooks, process_write, kStartup),
        VELKO_HOOK_SLOT(VariableHooks, variable_hooks, process_read_line, kStartup),
        // WorkingPlaneHooks (working_plane_hooks)
        VELKO_HOOK_SLOT(WorkingPlaneHooks, working_plane_hooks, draw_vane, kStartup),
        VELKO_HOOK_SLOT(WorkingPlaneHooks, working_plane_hooks, refresh, kStartup),
        VELKO_HOOK_SLOT(WorkingPlaneHooks, working_plane_hooks, load_font, kStartup),
        // ExchangeHooks (exchange_hooks)
        VELKO_HOOK_SLOT(ExchangeHooks, exchange_hooks, dxf_import, kStartup),
        VELKO_HOOK_SLOT(ExchangeHooks, exchange_hooks, dxf_export, kStartup),
        VELKO_HOOK_SLOT(ExchangeHooks, exchange_hooks, dwg_import, kStartup),
        VELKO_HOOK_SLOT(ExchangeHooks, exchange_hooks, dwg_export, kStartup),
        VELKO_HOOK_SLOT(ExchangeHooks, exchange_hooks, iges_import, kStartup),
        VELKO_HOOK_SLOT(ExchangeHooks, exchange_hooks, iges_export, kStartup),
        VELKO_HOOK_SLOT(ExchangeHooks, exchange_hooks, brep_import, kStartup),
        VELKO_HOOK_SLOT(ExchangeHooks, exchange_hooks, brep_export, kStartup),
        VELKO_HOOK_SLOT(ExchangeHooks, exchange_hooks, sat_export, kStartup),
        // ImageHooks (image_hooks)
        VELKO_HOOK_SLOT(ImageHooks, image_hooks, background_percent, kStartup),
        // ImageStatementHooks (image_statement_hooks)
        VELKO_HOOK_SLOT(ImageStatementHooks, image_statement_hooks, cloth_operation, kStartup),
        VELKO_HOOK_SLOT(ImageStatementHooks, image_statement_hooks, frame_compose, kStartup),
        VELKO_HOOK_SLOT(ImageStatementHooks, image_statement_hooks, cloth_numbers, kStartup),
        VELKO_HOOK_SLOT(ImageStatementHooks, image_statement_hooks, cloth_points, kStartup),
        VELKO_HOOK_SLOT(ImageStatementHooks, image_statement_hooks, cloth_texts, kStartup),
        // PipeFittingHooks (pipe_fitting_hooks)
        VELKO_HOOK_SLOT(PipeFittingHooks, pipe_fitting_hooks, place, kStartup),
        // ShapeCurveHooks (shape_curve_hooks)
        VELKO_HOOK_SLOT(ShapeCurveHooks, shape_curve_hooks, make_bezier_curve, kStartup),
        VELKO_HOOK_SLOT(ShapeCurveHooks, shape_curve_hooks, make_bspline_curve, kStartup),
        VELKO_HOOK_SLOT(ShapeCurveHooks, shape_curve_hooks, interpolate, kStartup),
        VELKO_HOOK_SLOT(ShapeCurveHooks, shape_curve_hooks, make_ellipse_curve, kStartup),
        VELKO_HOOK_SLOT(ShapeCurveHooks, shape_curve_hooks, convert_curve_item, kStartup),
        VELKO_HOOK_SLOT(ShapeCurveHooks, shape_curve_hooks, curve_point, kStartup),
        VELKO_HOOK_SLOT(ShapeCurveHooks, shape_curve_hooks, project_curve_on_surface, kStartup),
        VELKO_HOOK_SLOT(ShapeCurveHooks, shape_curve_hooks, profile_build, kStartup),
        VELKO_HOOK_SLOT(ShapeCurveHooks, shape_curve_hooks, split_profile, kStartup),
        VELKO_HOOK_SLOT(ShapeCurveHooks, shape_curve_hooks, extrude_item, kStartup),
        VELKO_HOOK_SLOT(ShapeCurveHooks, shape_curve_hooks, revolve_item, kStartup),
        VELKO_HOOK_SLOT(ShapeCurveHooks, shape_curve_hooks, sweep_item, kStartup),
        // PointPickHooks (point_pick_hooks)
        VELKO_HOOK_SLOT(PointPickHooks, point_pick_hooks, pick_by_raytrace, kStartup),
        // PointTestHooks (point_test_hooks)
        VELKO_HOOK_SLOT(PointTestHooks, point_test_hooks, point_in_body, kStartup),
        VELKO_HOOK_SLOT(PointTestHooks, point_test_hooks, point_in_shape, kStartup),
        // DisplayHooks (display_hooks)
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, draw_styled_segment, kStartup),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, plot_put_vector, kStartup),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, draw_stroke_text, kStartup),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, draw_document, kStartup),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, draw_xor_box, kStartup),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, cloth_count, kStartup),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, cloth_draw_window, kStartup),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, cloth_zoom_update, kClothsFromMapping),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, cloth_reset, kStartup),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, cloth_placement, kStartup),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, cloth_set_zoom, kClothsFromMapping),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, text_page_shown, kStartup),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, redraw_text_page, kStartup),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, text_page_find_field, kStartup),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, text_page_pick_field, kStartup),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, rubber_second_point, kStartup),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, select_output_window, kStartup),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, input_point_or_item, kStartup),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, pick_by_raytrace, kStartup),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, python_run_line, kStartup),
        VELKO_HOOK_SLOT(DisplayHooks, display_hooks, display_mode_picture, kStartup),
        VELKO_HOOK_SLOT(DynamicViewHooks, dynamic_view_hooks, read_locator, kStartup),
        VELKO_HOOK_SLOT(DynamicViewHooks, dynamic_view_hooks, pan, kStartup),
        VELKO_HOOK_SLOT(DynamicViewHooks, dynamic_view_hooks, zoom, kStartup),
        VELKO_HOOK_SLOT(DynamicViewHooks, dynamic_view_hooks, orbit, kStartup),
        VELKO_HOOK_SLOT(DynamicViewHooks, dynamic_view_hooks, stop_poll_timer, kStartup),
        VELKO_HOOK_SLOT(DynamicViewHooks, dynamic_view_hooks, set_event_code, kStartup),
        VELKO_HOOK_SLOT(DynamicViewHooks, dynamic_view_hooks, last_pointer, kStartup),
        VELKO_HOOK_SLOT(DynamicViewHooks, dynamic_view_hooks, record_button_event, kStartup),
        // ItemObjectHooks (item_object_hooks)
        VELKO_HOOK_SLOT(ItemObjectHooks, item_object_hooks, draw_item_object, kStartup),
        VELKO_HOOK_SLOT(SolidModellerHooks, solid_modeller_hooks, MAKCYL, kStartup),
        VELKO_HOOK_SLOT(SolidModellerHooks, solid_modeller_hooks, MAKCON, kStartup),
        VELKO_HOOK_SLOT(SolidModellerHooks, solid_modeller_hooks, make_dished_end, kStartup),
        VELKO_HOOK_SLOT(SolidModellerHooks, solid_modeller_hooks, make_torus, kStartup),
        VELKO_HOOK_SLOT(SolidModellerHooks, solid_modeller_hooks, ex_init_ufo, kStartup),
        VELKO_HOOK_SLOT(SolidModellerHooks, solid_modeller_hooks, exnxlo, kStartup),
        VELKO_HOOK_SLOT(SolidModellerHooks, solid_modeller_hooks, exnxed, kStartup),
        VELKO_HOOK_SLOT(SolidModellerHooks, solid_modeller_hooks, ex_next_face_of_ufo, kStartup),
        VELKO_HOOK_SLOT(SolidModellerHooks, solid_modeller_hooks, ex_next_edge_of_ufo, kStartup),
        VELKO_HOOK_SLOT(SolidModellerHooks, solid_modeller_hooks, ex_next_smooth_edge_of_ufo, kStartup),
        VELKO_HOOK_SLOT(SolidModellerHooks, solid_modeller_hooks, ufo_place_copy, kStartup),
        VELKO_HOOK_SLOT(SolidModellerHooks, solid_modeller_hooks, ufo_operate, kStartup),
        VELKO_HOOK_SLOT(SolidModellerHooks, solid_modeller_hooks, coread, kStartup),
        VELKO_HOOK_SLOT(SolidModellerHooks, solid_modeller_hooks, ufo_kill, kStartup),
        VELKO_HOOK_SLOT(SolidModellerHooks, solid_modeller_hooks, ufo_exists, kStartup),
        // SolidPickHooks (solid_pick_hooks)
        VELKO_HOOK_SLOT(SolidPickHooks, solid_pick_hooks, pick_hit, kStartup),
        VELKO_HOOK_SLOT(SolidPickHooks, solid_pick_hooks, pick_faces, kStartup),
        // SolidCommandHooks (solid_command_hooks)
        VELKO_HOOK_SLOT(SolidCommandHooks, solid_command_hooks, mesh_build_solid, kStartup),
        VELKO_HOOK_SLOT(SolidCommandHooks, solid_command_hooks, mesh_stack_reserve, kStartup),
        VELKO_HOOK_SLOT(SolidCommandHooks, solid_command_hooks, mesh_entry_put, kStartup),
        VELKO_HOOK_SLOT(SolidCommandHooks, solid_command_hooks, mesh_entry_get, kStartup),
        VELKO_HOOK_SLOT(SolidCommandHooks, solid_command_hooks, mesh_stack_release, kStartup),
        VELKO_HOOK_SLOT(SolidCommandHooks, solid_command_hooks, ufo_insert, kStartup),
        VELKO_HOOK_SLOT(SolidCommandHooks, solid_command_hooks, advop_append_options, kStartup),
        VELKO_HOOK_SLOT(SolidCommandHooks, solid_command_hooks, surface_plane_centroid, kStartup),
        VELKO_HOOK_SLOT(SolidCommandHooks, solid_command_hooks, shape_intersect_items, kStartup),
        // BlendEngineHooks (blend_engine_hooks)
        VELKO_HOOK_SLOT(BlendEngineHooks, blend_engine_hooks, blend_select_segment, kStartup),
        VELKO_HOOK_SLOT(BlendEngineHooks, blend_engine_hooks, blend_selection_undo, kStartup),
        VELKO_HOOK_SLOT(BlendEngineHooks, blend_engine_hooks, blend_loop, kStartup),
        VELKO_HOOK_SLOT(BlendEngineHooks, blend_engine_hooks, fillet_edge, kStartup),
        // NamedHatchHooks (named_hatch_hooks)
        VELKO_HOOK_SLOT(NamedHatchHooks, named_hatch_hooks, select, kStartup),
        // PlotFileHooks (plot_file_hooks)
        VELKO_HOOK_SLOT(PlotFileHooks, plot_file_hooks, open_close, kStartup),
        // GwinInputHooks (gwin_input_hooks)
        VELKO_HOOK_SLOT(GwinInputHooks, gwin_input_hooks, pan_view, kStartup),
        VELKO_HOOK_SLOT(GwinInputHooks, gwin_input_hooks, zoom_at, kStartup),
        VELKO_HOOK_SLOT(GwinInputHooks, gwin_input_hooks, spin_view, kStartup),
        // The mouse views redraw the whole window at every step, so no view
        // change is ever left unfinished for this slot to complete.
        VELKO_HOOK_SLOT(GwinInputHooks, gwin_input_hooks, finish_view_change, kEmptyByDesign),
        VELKO_HOOK_SLOT(GwinInputHooks, gwin_input_hooks, pick_front, kStartup),
        VELKO_HOOK_SLOT(GwinInputHooks, gwin_input_hooks, draw_snap_marker, kStartup),
        VELKO_HOOK_SLOT(GwinInputHooks, gwin_input_hooks, drop_file, kStartup),
        VELKO_HOOK_SLOT(GwinInputHooks, gwin_input_hooks, enter_line, kStartup),
        VELKO_HOOK_SLOT(GwinInputHooks, gwin_input_hooks, run_line, kStartup),
        VELKO_HOOK_SLOT(GwinInputHooks, gwin_input_hooks, script_running, kStartup),
        VELKO_HOOK_SLOT(GwinInputHooks, gwin_input_hooks, store_answer_text, kStartup),
        // WindowLayerHooks (window_layer_hooks)
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, drawing_area, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, palette_size, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, set_palette_entry, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, nearest_rgb, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, set_pen_colour, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, forget_cursor_pen, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, forget_highlight_pen, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, line, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, arc, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, circle, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, fill_polygon, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, flush_polyline, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, text_out, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, device_text, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, xor_line, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, invert_area, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, clear_area, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, partial_clear, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, clear_window, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, clear_offscreen, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, offscreen_buffer, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, flush_area, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, save_under, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, restore_full_image, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, create_sprite, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, clear_sprite, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, delete_sprite, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, load_pattern_bitmap, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, delete_object, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, set_title, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, set_cursor_shape, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, restore_system_colours, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, os_version_text, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, input_point, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, set_pick_mode, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, set_band_kind, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, start_input_time_out, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, answer_text, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, set_xor_colour, kStartup),
        VELKO_HOOK_SLOT(WindowLayerHooks, window_layer_hooks, draw_snap_cursor, kStartup),
        // FileOpenerHooks (file_opener_hooks)
        VELKO_HOOK_SLOT(FileOpenerHooks, file_opener_hooks, ask_yes_no, kStartup),
        VELKO_HOOK_SLOT(FileOpenerHooks, file_opener_hooks, can_answer, kStartup),
        // KernelHooks (kernel_hooks)
        VELKO_HOOK_SLOT(KernelHooks, kernel_hooks, poll_break_key, kStartup),
        VELKO_HOOK_SLOT(KernelHooks, kernel_hooks, message_box, kStartup),
        VELKO_HOOK_SLOT(KernelHooks, kernel_hooks, enter_interrupt, kStartup),
        VELKO_HOOK_SLOT(KernelHooks, kernel_hooks, skip_line, kStartup),
        VELKO_HOOK_SLOT(KernelHooks, kernel_hooks, trace_flush, kStartup),
        VELKO_HOOK_SLOT(KernelHooks, kernel_hooks, read_startup_configuration, kStartup),
        VELKO_HOOK_SLOT(KernelHooks, kernel_hooks, run_startup_file, kStartup),
        VELKO_HOOK_SLOT(KernelHooks, kernel_hooks, show_graphics, kStartup),
        VELKO_HOOK_SLOT(KernelHooks, kernel_hooks, show_dialogue, kStartup),
        VELKO_HOOK_SLOT(KernelHooks, kernel_hooks, page_length, kStartup),
        VELKO_HOOK_SLOT(KernelHooks, kernel_hooks, page_continue, kStartup),
        VELKO_HOOK_SLOT(KernelHooks, kernel_hooks, beep, kStartup),
        VELKO_HOOK_SLOT(KernelHooks, kernel_hooks, working_plane_axes, kStartup),
        VELKO_HOOK_SLOT(KernelHooks, kernel_hooks, current_pen_changed, kStartup),
        // MenuHooks (menu_hooks)
        VELKO_HOOK_SLOT(MenuHooks, menu_hooks, run_command_text, kStartup),
        VELKO_HOOK_SLOT(MenuHooks, menu_hooks, popup_row, kStartup),
        // MenuBarHooks (menu_bar_hooks)
        VELKO_HOOK_SLOT(MenuBarHooks, menu_bar_hooks, begin, kStartup),
        VELKO_HOOK_SLOT(MenuBarHooks, menu_bar_hooks, build, kStartup),
        VELKO_HOOK_SLOT(MenuHooks, menu_hooks, choice_row, kStartup),
        VELKO_HOOK_SLOT(MenuHooks, menu_hooks, option_row, kStartup),
        // SignalHooks (signal_hooks)
        VELKO_HOOK_SLOT(SignalHooks, signal_hooks, save_model_at_abort, kStartup),
        // ApiDisplayHooks (api_display_hooks)
        VELKO_HOOK_SLOT(ApiDisplayHooks, api_display_hooks, view_values, kStartup),
        VELKO_HOOK_SLOT(ApiDisplayHooks, api_display_hooks, unit_code, kStartup),
        VELKO_HOOK_SLOT(ApiDisplayHooks, api_display_hooks, draw_item, kStartup),
        VELKO_HOOK_SLOT(ApiDisplayHooks, api_display_hooks, display_object_drop, kStartup),
        VELKO_HOOK_SLOT(ApiDisplayHooks, api_display_hooks, text_object_forget, kStartup),
        VELKO_HOOK_SLOT(ApiDisplayHooks, api_display_hooks, window_switch_pending, kStartup),
        VELKO_HOOK_SLOT(ApiDisplayHooks, api_display_hooks, set_highlight, kStartup),
        VELKO_HOOK_SLOT(ApiDisplayHooks, api_display_hooks, gdim_evaluate, kStartup),
        VELKO_HOOK_SLOT(ApiDisplayHooks, api_display_hooks, polygon_operation, kStartup),
        // AdvancedOperationHooks (advanced_operation_hooks)
        VELKO_HOOK_SLOT(AdvancedOperationHooks, advanced_operation_hooks, area_calc, kStartup),
        VELKO_HOOK_SLOT(AdvancedOperationHooks, advanced_operation_hooks, length_calc, kStartup),
        VELKO_HOOK_SLOT(AdvancedOperationHooks, advanced_operation_hooks, volu_calc, kStartup),
        VELKO_HOOK_SLOT(AdvancedOperationHooks, advanced_operation_hooks, items_project, kStartup),
        VELKO_HOOK_SLOT(AdvancedOperationHooks, advanced_operation_hooks, mass_props_calc, kStartup),
        // ApiServiceHooks (api_service_hooks)
        VELKO_HOOK_SLOT(ApiServiceHooks, api_service_hooks, punch_index_items, kStartup),
        VELKO_HOOK_SLOT(ApiServiceHooks, api_service_hooks, hidden_line_items, kStartup),
        VELKO_HOOK_SLOT(ApiServiceHooks, api_service_hooks, hidden_line_list, kStartup),
        VELKO_HOOK_SLOT(ApiServiceHooks, api_service_hooks, hidden_line_run, kStartup),
        VELKO_HOOK_SLOT(ApiServiceHooks, api_service_hooks, shade_run, kStartup),
        VELKO_HOOK_SLOT(ApiServiceHooks, api_service_hooks, line_clip, kStartup),
        VELKO_HOOK_SLOT(ApiServiceHooks, api_service_hooks, shape_description_values, kStartup),
        VELKO_HOOK_SLOT(ApiServiceHooks, api_service_hooks, shape_description_text, kStartup),
        VELKO_HOOK_SLOT(ApiServiceHooks, api_service_hooks, shape_curve_points, kStartup),
        // SettingsDisplayHooks (settings_display_hooks)
        VELKO_HOOK_SLOT(SettingsDisplayHooks, settings_display_hooks, display_suppress, kStartup),
        VELKO_HOOK_SLOT(SettingsDisplayHooks, settings_display_hooks, redraw_pending, kStartup),
        VELKO_HOOK_SLOT(SettingsDisplayHooks, settings_display_hooks, draw_window_frame, kStartup),
        VELKO_HOOK_SLOT(SettingsDisplayHooks, settings_display_hooks, text_lists_drop, kStartup),
        VELKO_HOOK_SLOT(SettingsDisplayHooks, settings_display_hooks, occurrences_recompute, kStartup),
        VELKO_HOOK_SLOT(SettingsDisplayHooks, settings_display_hooks, windows_present, kStartup),
        VELKO_HOOK_SLOT(SettingsDisplayHooks, settings_display_hooks, window_setting_switch, kStartup),
        VELKO_HOOK_SLOT(SettingsDisplayHooks, settings_display_hooks, raise_window, kStartup),
        VELKO_HOOK_SLOT(SettingsDisplayHooks, settings_display_hooks, pending_switch_clear, kStartup),
        VELKO_HOOK_SLOT(SettingsDisplayHooks, settings_display_hooks, dialogue_lines_set, kStartup),
        VELKO_HOOK_SLOT(SettingsDisplayHooks, settings_display_hooks, locator_area_set, kStartup),
        VELKO_HOOK_SLOT(SettingsDisplayHooks, settings_display_hooks, set_cursor_position, kStartup),
        VELKO_HOOK_SLOT(SettingsDisplayHooks, settings_display_hooks, list_dash_table, kStartup),
        VELKO_HOOK_SLOT(SettingsDisplayHooks, settings_display_hooks, list_font_table, kStartup),
        // ModelFileHooks (model_file_hooks)
        VELKO_HOOK_SLOT(ModelFileHooks, model_file_hooks, point_variable, kStartup),
        VELKO_HOOK_SLOT(ModelFileHooks, model_file_hooks, set_loading_flag, kStartup),
        VELKO_HOOK_SLOT(ModelFileHooks, model_file_hooks, loading_flag_set, kStartup),
        VELKO_HOOK_SLOT(ModelFileHooks, model_file_hooks, save_list_clear, kStartup),
        VELKO_HOOK_SLOT(ModelFileHooks, model_file_hooks, save_list_add, kStartup),
        VELKO_HOOK_SLOT(ModelFileHooks, model_file_hooks, save_list_write, kStartup),
        VELKO_HOOK_SLOT(ModelFileHooks, model_file_hooks, brep_read, kStartup),
        VELKO_HOOK_SLOT(ModelFileHooks, model_file_hooks, loaded_count, kStartup),
        VELKO_HOOK_SLOT(ModelFileHooks, model_file_hooks, loaded_id, kStartup),
        VELKO_HOOK_SLOT(ModelFileHooks, model_file_hooks, older_item_read, kStartup),
        VELKO_HOOK_SLOT(ModelFileHooks, model_file_hooks, older_contour_convert, kStartup),
        // ModelStoreHooks (model_store_hooks)
        VELKO_HOOK_SLOT(ModelStoreHooks, model_store_hooks, item_committed, kStartup),
        VELKO_HOOK_SLOT(ModelStoreHooks, model_store_hooks, index_table_free, kStartup),
        VELKO_HOOK_SLOT(ModelStoreHooks, model_store_hooks, shape_registry_select_slot, kStartup),
        VELKO_HOOK_SLOT(ModelStoreHooks, model_store_hooks, model_file_bbox, kStartup),
        VELKO_HOOK_SLOT(ModelStoreHooks, model_store_hooks, solid_bbox, kStartup),
        VELKO_HOOK_SLOT(ModelStoreHooks, model_store_hooks, submodel_merge, kStartup),
        VELKO_HOOK_SLOT(ModelStoreHooks, model_store_hooks, submodel_referenced, kStartup),
        VELKO_HOOK_SLOT(ModelStoreHooks, model_store_hooks, item_deleting, kStartup),
        VELKO_HOOK_SLOT(ModelStoreHooks, model_store_hooks, all_solids_release, kStartup),
        VELKO_HOOK_SLOT(ModelStoreHooks, model_store_hooks, partitions_refresh, kStartup),
        VELKO_HOOK_SLOT(ModelStoreHooks, model_store_hooks, shape_item_transform, kStartup),
        VELKO_HOOK_SLOT(ModelStoreHooks, model_store_hooks, bookmark_write, kStartup),
        VELKO_HOOK_SLOT(ModelStoreHooks, model_store_hooks, bookmark_read, kStartup),
        // DirListingHooks (dir_listing_hooks)
        VELKO_HOOK_SLOT(DirListingHooks, dir_listing_hooks, run, kStartup),
        // ModelServiceHooks (model_service_hooks)
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, store_number, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, store_point, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, numbered_point, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, point_element, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, numbered_number_name, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, store_text, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, display_point_variables, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, cursor_point, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, set_cursor_point, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, vecser_edit, kNoNextHitStatement),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, unit_words, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, explore_start, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, shape_exists, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, surface_control_net, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, curve_points, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, edge_points, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, edge_curves, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, face_triangles, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, parameter_lines, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, nurbs_settings_read, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, nurbs_faceted, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, surface_patches, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, placed_measures, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, item_being_drawn, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, view_scale, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, text_unit_factor, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, window_height, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, expand_text_variables, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, text_box_size, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, text_frame, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, offset_third_point, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, polygon_punch, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, triangulate_segments, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, sweep_build, kSolidCommands),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, solid_self_check, kSolidCommands),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, solid_kill, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, solid_box, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, show_item, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, display_lists_stale, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, world_to_view, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, view_xy, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, polygon_region_point, kStartup),
        VELKO_HOOK_SLOT(ModelServiceHooks, model_service_hooks, polygon_region_segment, kStartup),
        // BrepLookups (brep_lookups)
        VELKO_HOOK_SLOT(BrepLookups, brep_lookups, first_shell, kStartup),
        VELKO_HOOK_SLOT(BrepLookups, brep_lookups, shell, kStartup),
        VELKO_HOOK_SLOT(BrepLookups, brep_lookups, face, kStartup),
        VELKO_HOOK_SLOT(BrepLookups, brep_lookups, loop, kStartup),
        VELKO_HOOK_SLOT(BrepLookups, brep_lookups, edge, kStartup),
        VELKO_HOOK_SLOT(BrepLookups, brep_lookups, vertex, kStartup),
        VELKO_HOOK_SLOT(BrepLookups, brep_lookups, geometry, kStartup),
        VELKO_HOOK_SLOT(BrepLookups, brep_lookups, trace_on, kStartup),
        // TokenReaderHooks (token_reader_hooks)
        VELKO_HOOK_SLOT(TokenReaderHooks, token_reader_hooks, at_end, kStartup),
        VELKO_HOOK_SLOT(TokenReaderHooks, token_reader_hooks, accept, kStartup),
        VELKO_HOOK_SLOT(TokenReaderHooks, token_reader_hooks, accept_letter, kStartup),
        VELKO_HOOK_SLOT(TokenReaderHooks, token_reader_hooks, peek, kStartup),
        VELKO_HOOK_SLOT(TokenReaderHooks, token_reader_hooks, position, kStartup),
        VELKO_HOOK_SLOT(TokenReaderHooks, token_reader_hooks, set_position, kStartup),
        VELKO_HOOK_SLOT(TokenReaderHooks, token_reader_hooks, read_int, kStartup),
        VELKO_HOOK_SLOT(TokenReaderHooks, token_reader_hooks, read_number_expr, kStartup),
        VELKO_HOOK_SLOT(TokenReaderHooks, token_reader_hooks, set_text, kStartup),
        VELKO_HOOK_SLOT(TokenReaderHooks, token_reader_hooks, rest_text, kStartup),
        // HlStageHooks (hl_stage_hooks)
        VELKO_HOOK_SLOT(HlStageHooks, hl_stage_hooks, collect_item, kStartup),
        VELKO_HOOK_SLOT(HlStageHooks, hl_stage_hooks, face_intersections, kStartup),
        VELKO_HOOK_SLOT(HlStageHooks, hl_stage_hooks, visibility, kStartup),
        VELKO_HOOK_SLOT(HlStageHooks, hl_stage_hooks, scan_shading, kStartup),
        VELKO_HOOK_SLOT(HlStageHooks, hl_stage_hooks, output_pass, kStartup),
        // AnswerHooks (answer_hooks)
        VELKO_HOOK_SLOT(AnswerHooks, answer_hooks, ask_line, kStartup),
        // VariableStoreHooks (variable_store_hooks)
        VELKO_HOOK_SLOT(VariableStoreHooks, variable_store_hooks, rewind_all, kStartup),
        VELKO_HOOK_SLOT(VariableStoreHooks, variable_store_hooks, next_name, kStartup),
        VELKO_HOOK_SLOT(VariableStoreHooks, variable_store_hooks, point_get, kStartup),
        VELKO_HOOK_SLOT(VariableStoreHooks, variable_store_hooks, point_element_get, kStartup),
        // PictureFileHooks (picture_file_hooks)
        VELKO_HOOK_SLOT(PictureFileHooks, picture_file_hooks, cameo_worker, kStartup),
        VELKO_HOOK_SLOT(PictureFileHooks, picture_file_hooks, raster_file_picture, kStartup),
        VELKO_HOOK_SLOT(PictureFileHooks, picture_file_hooks, raster_file_display, kStartup),
        // ShapeSettingHooks (shape_setting_hooks)
        VELKO_HOOK_SLOT(ShapeSettingHooks, shape_setting_hooks, set_cpar, kStartup),
        VELKO_HOOK_SLOT(ShapeSettingHooks, shape_setting_hooks, set_dtol, kStartup),
        VELKO_HOOK_SLOT(ShapeSettingHooks, shape_setting_hooks, set_linu, kStartup),
        VELKO_HOOK_SLOT(ShapeSettingHooks, shape_setting_hooks, set_linv, kStartup),
        VELKO_HOOK_SLOT(ShapeSettingHooks, shape_setting_hooks, set_ctol, kStartup),
        VELKO_HOOK_SLOT(ShapeSettingHooks, shape_setting_hooks, set_purgetriang, kStartup),
        VELKO_HOOK_SLOT(ShapeSettingHooks, shape_setting_hooks, set_sils, kStartup),
        VELKO_HOOK_SLOT(ShapeSettingHooks, shape_setting_hooks, reset, kStartup),
        // StatusListingHooks (status_listing_hooks)
        VELKO_HOOK_SLOT(StatusListingHooks, status_listing_hooks, python_state, kStartup),
        VELKO_HOOK_SLOT(StatusListingHooks, status_listing_hooks, creation_defaults, kStartup),
        VELKO_HOOK_SLOT(StatusListingHooks, status_listing_hooks, word_records, kStartup),
    };
    // The caller gets the static object itself and not a copy, so the addresses of the records are
    // the same from one call to the next and may be kept.
    return slots;
}

#undef VELKO_HOOK_SLOT
#undef VELKO_HOOK_ELEMENT

// Tells whether a slot holds anything right now, returning 1 if it does and 0 if it is empty. It
// works on raw bytes because a HookSlot no longer knows the member's type: the list mixes function
// pointers of many signatures, and only the offset and size are common to them. Emptiness
// therefore means that all bytes are zero, which is how a null pointer is stored on the usual
// platforms. A member type whose empty state had a non-zero byte in it would be reported as filled
// and could not be listed this way.
int hook_slot_filled(const HookSlot &slot) {
    // instance() calls the table's accessor on every query, so the bytes read are those of the
    // live struct and not a copy taken when the list was built. The pointer must be turned into
    // one to a byte type before the offset is added: offsetof counts bytes, and no arithmetic is
    // possible on a void pointer in standard C++. unsigned char is also the type through which the
    // language allows any object's storage to be looked at, whatever the member's real type is.
    const unsigned char *bytes = static_cast<const unsigned char *>(slot.instance()) + slot.offset;
    // Stops at the first byte that is not zero. On a little-endian machine, an 8-byte slot holding
    // the address 0x401000 is stored as 00 10 40 00 00 00 00 00: byte 0 is zero, so the loop goes
    // on, and byte 1 is 0x10, so the result is 1. This shows why all bytes of the slot must be
    // tried, since the first byte of a perfectly good address can be zero. The loop ends at
    // slot.size and so never reads into the next member.
    for (std::size_t i = 0; i < slot.size; ++i)
        if (bytes[i]) return 1;
    // Reached only when every byte of the slot was zero, which is the empty case. A record of size
    // 0 would come here too, as the loop would have nothing to look at, but sizeof never gives 0
    // for a member, so the macros don't produce one.
    return 0;
}
