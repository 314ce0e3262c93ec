// The fixtures' resets: through the layer's own accessors where it has them,
// else through the narrow internal headers beside the files (*_internal.h).
#include "gwin/testing/state_resets.h"

#include "graphics/opengl/ogl_context.h"
#include "graphics/opengl/opengl_window.h"
#include "gwin/dyninput/dynamic_input.h"
#include "gwin/mixmodes/rop_drawing_internal.h"
#include "gwin/palette.h"
#include "gwin/palette_internal.h"
#include "gwin/glwindow/gl_child_window.h"
#include "gwin/glwindow/gl_child_window_internal.h"
#include "gwin/glwindow/window_services_internal.h"
#include "gwin/graphics_start.h"
#include "gwin/input/event_store.h"
#include "gwin/input/event_store_internal.h"
#include "gwin/input/input_polls_internal.h"
#include "gwin/input/poll_wait_internal.h"
#include "gwin/input/input_state.h"
#include "gwin/keys/key_handlers.h"
#include "gwin/keys/key_handlers_internal.h"
#include "gwin/menus/menu_layer_internal.h"
#include "gwin/panels/control_classes_internal.h"
#include "gwin/input/input_services.h"
#include "gwin/input/input_services_internal.h"
#include "gwin/rubber/rubber_band.h"
#include "gwin/rubber/rubber_band_internal.h"
#include "gwin/terminal_services.h"
#include "gwin/transfer/print_dialog_internal.h"

namespace {

// The coordinate library the layer starts with (its own), taken before
// any test can replace it.
const CoordinateHookLibrary kStartLibrary = coordinate_hook_library();

}  // namespace

void graphics_input_state_reset() {
    // Assigning a new object resets the members in place, so references handed out by the accessor
    // stay valid; most resets below work this way.
    graphics_input_state() = GraphicsInputState();
    input_answer() = InputAnswer();
    // No completion armed, and the one a wait took is dropped with it.
    gwin_arm_answer_handler(nullptr);
    gwin_begin_answer_wait();
}

void graphics_start_reset() { graphics_start_state() = GraphicsStartState(); }

void dynamic_input_reset() { dynamic_input_box() = DynamicInputBox(); }

void event_store_reset() {
    pointer_event_record() = PointerEventRecord();
    gui_event_record() = GuiEventRecord();
    // The button register lies outside both event records, so it has to be cleared by itself.
    gwin_internal::g_button_register = 0;
    gwin_lower_event_flag();
}

void input_polls_reset() { gwin_internal::g_poll = gwin_internal::PollState(); }

void gwin_function_keys_reset(void) {
    // Uses the layer's own call, where length 0 removes a text; after the last key the pool's used
    // count is back at 0.
    for (int key = 1; key <= kFunctionKeys; ++key) {
        const int length = 0;
        // Set anew for each key because the call takes *kind as input and stores it with the key.
        int kind = 0;
        GIF2_set_function_key(key, "", length, &kind);
    }
}

void rubber_band_reset() {
    rubber_band_flags() = RubberBandFlags();
    gwin_internal::g_marker_pen = 0;
    // The pen and its "made" flag are reset together so that they agree.
    gwin_internal::g_marker_pen_made = false;
    for (double &c : gwin_internal::g_anchor_world) c = 0;
}

void input_services_reset() {
    gwin_internal::g_overlays_hidden = 0;
    dynamic_input_parameters() = DynamicInputParameters();
    snap_cursor_state() = SnapCursorState();
    // Restored from the copy taken at program start, not from an empty record, so the layer's own
    // library is back after a test has put in another.
    coordinate_hook_library() = kStartLibrary;
}

void gwin_control_classes_reset() { gwin_internal::control_classes().clear(); }

void velko::print_dialog_reset() {
    // The members are reset one by one through this reference, so a member added to
    // PrintDialogKept needs its own line here.
    print_dialog_internal::PrintDialogKept &k = print_dialog_internal::kept();
    k.queue.clear();
    k.copies = 1;
    k.from_page = k.to_page = kPrintPageLast;
}

void key_handlers_reset() {
    resize_state() = ResizeState();
    // The loop takes each entry by reference; by value it would reset copies and leave the pending
    // pages as they were.
    for (gwin_internal::PendingPage &p : gwin_internal::g_pending) p = gwin_internal::PendingPage();
    gwin_internal::g_command_echo.clear();
    gwin_internal::g_last_prompt.clear();
}

void rop_drawing_reset() {
    gwin_internal::g_box = gwin_internal::BoxBrushes();
    gwin_internal::g_patterns.clear();
    // Goes back to 0 together with the emptied patterns, so that numbers handed out again do not
    // meet old entries.
    gwin_internal::g_next_pattern = 0;
}

void gl_child_reset() {
    // This test needs the old state, so the state is replaced only after the window is closed. The
    // present hook is taken away first, so that it is no longer set during the close.
    if (gl_child_state().gl_window != kNoWindow) {
        ogl_context_set_present(nullptr);
        ogl_window_close();
    }
    gl_child_state() = GlChildState();
    // Done with or without a window, since gl_child_set_context_maker can be called before one
    // exists.
    gwin_internal::g_gl_context_maker = nullptr;
}

void gl_child_set_context_maker(int (*maker)(void)) { gwin_internal::g_gl_context_maker = maker; }

void menu_layer_reset() { gwin_internal::g_menu_state = gwin_internal::MenuState(); }

// Refers to the live counters: menu_layer_reset assigns over the same object, so a reference kept
// by a test then shows the reset values. Copy the counters to compare before and after.
const MenuLoadCounters &menu_load_counters() { return gwin_internal::g_menu_state.c; }

MenuEntrySet menu_loaded_entries() { return gwin_internal::entries_of(gwin_internal::g_menu_state.c.entries); }

void poll_wait_reset(void) {
    using namespace gwin_internal;
    // Undoes gwin_set_event_pump, and the zero for g_force_sync below undoes gwin_set_poll_sync.
    g_pump = default_pump;
    g_stroke_window = 0;
    g_force_sync = 0;
    g_poll_timer_running = 0;
    g_timeout_running = 0;
    // The start values are not all zero: the focus panel is -1 and the released flag is 1, so
    // clearing everything to 0 would give a different state.
    g_focus_panel = -1;
    g_focus_control = 0;
    g_focus_once = 0;
    g_focus_released = 1;
}

void gwin_set_poll_sync(int on) { gwin_internal::g_force_sync = on ? 1 : 0; }

void gwin_set_event_pump(int (*pump)(int timeout_ms)) {
    // A null pump selects the default one, so no null pointer is stored here.
    gwin_internal::g_pump = pump ? pump : gwin_internal::default_pump;
}

// None of the resets in these fixtures puts this switch back; a test that changes it must set it
// again itself.
void GIF2_set_window_setting_switch(int on) { gwin_internal::g_window_setting_switch = on ? 1 : 0; }

void palette_set_display(int has_palette, int palette_entries, int colours) {
    PaletteDisplay &d = gwin_internal::g_palette_display;
    d.has_palette = has_palette;
    d.palette_entries = palette_entries;
    d.colours = colours;
    // Comes last so that the palette is made with the new display values already in place.
    GIF2_make_palette();
}
