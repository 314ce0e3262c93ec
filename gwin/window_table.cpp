// The graphics-window table gwindArr and its operations: creating,
// changing, activating, arranging, floating and deleting windows through
// the shell, and the exchange of the pipeline's view state whenever the
// current window changes.
#include "gwin/window_table.h"

#include "gwin/mixmodes/window_background.h"

#include "gwin/keys/key_handlers.h"

#include "cmdlang/command_files/macro_threads.h"
#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/redraw/redraw.h"
#include "graphics/window_layer.h"
#include "gwin/gdi_drawing.h"
#include "gwin/glwindow/gl_child_window.h"
#include "gwin/graphics_targets.h"
#include "gwin/input/input_services.h"
#include "gwin/rubber/rubber_band.h"
#include "gwin/window_events.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "kernel/state/startup.h"
#include "model/store/model_stack.h"

namespace {

// Everything the window functions share lives in this one object. Records are indexed directly by
// id, so an id has to pass table_id first. current may name a free record, for instance before the
// root window is made, and code that switches windows therefore checks in_use on it.
struct WindowTable {
    GraphicsWindowRecord records[kWindowTableSize + 1];  // 1..16; entry 0 unused
    int current = 1;          // CurrentActiveWindow
    // A snapshot of current taken by GIF2_setPollingActiveWindow. A window switch leaves it alone,
    // and the difference between the two is what GIF2_is_polling_window_current detects.
    int polling = 1;          // PollingActiveWindow
    int mode = kModeSingleFrame;
    int opengl_window = 0;    // OpenGLWindowId
    // Nonzero only while GIF2_create_window is making a window; GIF2_get_opengl_window answers
    // -999 during that time.
    int creating = 0;         // CreatingWindowId
    // A latch: gaining focus sets it, and it stays 1 over further switches until
    // GIF2_clear_focus_gained or a new table initialisation.
    int focus_gained = 0;
    int debug = 0;
};

WindowTable g_table;

// The id an operation works on: 0 means 1; -1 for an id outside the table.
int table_id(int id) {
    // Examples: 0 gives 1, 16 gives 16, and 17 or -3 give -1. Callers must test for the negative
    // result before they use record().
    if (id == 0) return 1;
    return id >= 1 && id <= kWindowTableSize ? id : -1;
}

// The record of an id already checked by table_id.
GraphicsWindowRecord &record(int id) { return g_table.records[id]; }

// A record that holds a window: in use and with a drawing window.
bool in_use(int id) { return id >= 1 && record(id).id != -1 && record(id).hwnd != kNoWindow; }

long handle_value(WindowHandle h) { return long(h); }

// The do/while wrapper makes the macro a single statement, so it can stand in an unbraced else as
// in GIF2_activate_window. The arguments are not evaluated while debug is 0, so they must have no
// side effects the program needs.
#define GWIN_DEBUG(...)                              \
    do {                                             \
        if (g_table.debug) vel_printf(__VA_ARGS__);  \
    } while (0)

void refuse_outside(const char *operation, int id) {
    vel_printf("(E) %s: graphics window %d is outside 1..%d.\n", operation, id, kWindowTableSize);
}

// Holds the flushes of the display while the current window changes.
struct RefreshHold {
    // The value found is put back rather than 0, so holds can nest: an inner hold that found 1
    // leaves 1, and the outermost one brings back the state from before the switch.
    int saved = redraw_state().refresh_hold;
    RefreshHold() { redraw_state().refresh_hold = 1; }
    ~RefreshHold() { redraw_state().refresh_hold = saved; }
};

// Makes the surfaces of window id the ones all drawing goes to, and keeps
// the window layer's OpenGL word with it.
void select_surfaces(int id) {
    // The layer's word is a copy of the record's opengl field and must change together with the
    // selected surfaces, because GIF2_restoreImage consults both.
    gwin_select(id);
    window_layer_words().opengl_window = record(id).opengl;
}

}  // namespace

// The windowing mode is not reset here, so a mode set earlier survives. Window 1 is named current
// although its record is still free until GIF2_init_root_window fills it.
void GIF2_init_window_table(void) {
    g_table.debug = read_switch("DEBUG_GWINDOW", kOnWhenY);
    for (GraphicsWindowRecord &r : g_table.records) r = GraphicsWindowRecord();
    g_table.creating = 0;
    g_table.current = 1;
    g_table.polling = 1;
    g_table.opengl_window = 0;
    g_table.focus_gained = 0;
}

void GIF2_init_root_window(WindowHandle window) {
    GraphicsWindowRecord &r = record(1);
    r.id = 1;
    r.hwnd = window;
    int width = 0, height = 0;
    // The size is asked for only when target 1 could be selected; if it could not, buffered is 0
    // and the recorded size stays 0 x 0.
    r.buffered = gwin_select(1) && gwin_target_size(kTargetBackBuffer, &width, &height);
    r.bufferWidth = width;
    r.bufferHeight = height;
    r.viewport = 1;
    r.background = 0;
    r.opengl = 0;
    r.stack = MUSTK_getActiveStack();
    g_table.current = 1;
    gwin_show_window_background(1);
    // Saved last, so that the record already holds a usable view before window 1 first loses the
    // focus.
    view_save_to_window(&r.saved);
}

// The parameter is unsigned, so a negative argument arrives as a large number and fails the same
// test: -1 is reported as -1 and becomes mode 0.
void GIF2_set_windowing_mode(unsigned mode) {
    if (mode > 3) {
        vel_printf("(E) Windowing mode %d is invalid. Use the default.\n", int(mode));
        mode = 0;
    }
    g_table.mode = int(mode);
}

int GIF2_get_windowing_mode(void) { return g_table.mode; }

// Copies the live state of the pipeline into the record of the window being left. It does not
// change current; the caller does that afterwards, and must still have the old window's surfaces
// and view in effect when it calls.
void GIF2_window_loose_focus(int id) {
    id = table_id(id);
    if (id < 0) return;
    GWIN_DEBUG("(GIF2 Functions DEBUG) GIF2_window_loose_focus - id = %d\n", id);
    GraphicsWindowRecord &r = record(id);
    // A band of a running input leaves the window with the focus; its
    // anchor goes along as a world point.
    if (id == g_table.current) {
        // The band goes first, while the old window's surfaces and view are still selected: after
        // the switch it would be erased in the wrong window, and the anchor could not be turned
        // into a world point with the right view.
        GIF2_erase_band();
        GIF2_save_band_anchor();
    }
    view_save_to_window(&r.saved);
    r.stack = MUSTK_getActiveStack();
    // The value -1 marks a control window and must survive a loss of focus, since
    // GIF2_delete_window relies on it to decide whether there are surfaces to close.
    if (r.redrawSuppressed != -1) r.redrawSuppressed = redraw_state().display_mode;
}

// The counterpart of GIF2_window_loose_focus: puts the record's workspace and view back into the
// pipeline. The caller sets current and selects the surfaces beforehand. A failed window creation
// also uses it to undo the loss of focus.
void GIF2_window_gain_focus(int id) {
    id = table_id(id);
    if (id < 0) return;
    GWIN_DEBUG("(GIF2 Functions DEBUG) GIF2_window_gain_focus - id = %d\n", id);
    GraphicsWindowRecord &r = record(id);
    // A control window has stack 0 and so leaves the active workspace as it is.
    if (r.stack >= 1) MUSTK_activateStack(&r.stack);
    view_load_from_window(r.saved);
    // Comes after the view is loaded, because the anchor is kept as a world point and has to be
    // placed with this window's view.
    if (id == g_table.current) GIF2_restore_band_anchor();
    g_table.focus_gained = 1;
}

// The switch itself, also entered from the shell's activation. The old state is saved, current is
// changed, the surfaces are selected and the new state is loaded, in that order. If the window is
// already current, its state is saved and loaded back unchanged in meaning. An id outside the
// table or without a window changes nothing.
void GIF2_set_window_active(int id) {
    GWIN_DEBUG("(GIF2 Functions DEBUG) GIF2_set_window_active - id = %d\n", id);
    const int n = table_id(id);
    if (n < 0) {
        refuse_outside("GIF2_set_window_active", id);
        return;
    }
    if (!in_use(n)) {
        GWIN_DEBUG("*(E) window %d does not exist.\n", id);
        return;
    }
    {
        // The hold covers just this block, so that no half-switched picture is flushed. It ends
        // before the pending size and the final flush below, which would otherwise be held as
        // well.
        RefreshHold hold;
        const int old = g_table.current;
        GWIN_DEBUG("(GIF2 Functions DEBUG) .......... GIF2_set_window_active - gwindow %d is now loosing focus\n",
                   old);
        // The old window may have been deleted in the meantime; its free record must not receive a
        // view.
        if (in_use(old)) GIF2_window_loose_focus(old);
        // Has to stand between the two focus calls: each compares its id with current to decide
        // whether the rubber band is its concern.
        g_table.current = n;
        gwin_show_window_background(n);
        select_surfaces(n);
        GIF2_window_gain_focus(n);
        GWIN_DEBUG("(GIF2 Functions DEBUG) .......... GIF2_set_window_active - gwindow %d is now active\n", n);
        GraphicsWindowRecord &r = record(n);
        // Brings back the graphics mode saved when the window was left; the -1 of a control window
        // is a marker and not a mode.
        if (r.redrawSuppressed != -1) set_redraw_suppressed(r.redrawSuppressed);
    }
    GIF2_apply_pending_size(n);
    const int kind = 4;
    display_flush(kind);
}

namespace {

// Changes an existing window: its title, else its background, else its
// place and size.
int change_window(int id, int x, int y, int width, int height, const std::string &title, int background) {
    // One call makes one kind of change. With the title "A" and background 3, the title is set and
    // the background is left as it was.
    GraphicsWindowRecord &r = record(id);
    GWIN_DEBUG("+++ Change ...: id = %d handle = %ld \n", id, handle_value(r.hwnd));
    if (!title.empty()) {
        GWIN_DEBUG("+++ Change ...: id = %d title = %s \n", id, title.c_str());
        gwin_shell().set_gwindow_title(id, title);
    } else if (background != -1) {
        r.background = background;
        // For a window that is not current the record alone changes; the colour is shown when
        // GIF2_set_window_active next selects the window.
        if (id == g_table.current) gwin_show_window_background(id);
    } else {
        // A -1 reaches the shell as given, because GIF2_create_window fills in its defaults only
        // for new windows.
        gwin_shell().move_gwindow(id, x, y, width, height);
    }
    return 1;
}

// A frame hosting a control: the current window does not change and the
// control gets no off-screen bitmap. No shell can host one (there is no
// control host on this platform): the request is refused by name and no
// window is made.
int create_control_window(int id, int x, int y, int width, int height, const std::string &title,
                          const std::string &prog_id) {
    // The record is touched only after the shell has returned a window, so a refusal leaves it
    // free.
    const WindowHandle h = gwin_shell().create_activex_window(id, prog_id, title, x, y, width, height);
    if (h == kNoWindow) {
        gwin_activex_refused();
        return 0;
    }
    GraphicsWindowRecord &r = record(id);
    r = GraphicsWindowRecord();
    r.id = id;
    r.hwnd = h;
    r.viewport = 0;
    // This marker keeps the focus functions from saving or restoring a graphics mode and tells
    // GIF2_delete_window that no surfaces belong to the window.
    r.redrawSuppressed = -1;
    r.stack = 0;
    return 1;
}

// The record of a new graphics window whose frame or panel window is made:
// filled, made current with its background and a fresh view, which is
// saved into it.
GraphicsWindowRecord &start_graphics_record(int id, WindowHandle h, int background) {
    // The record is reset first, because a deleted window leaves its old fields behind. The caller
    // must have opened the off-screen surfaces already, and must have saved the view of the window
    // current before if it is to be kept, since the fresh view replaces it in the pipeline.
    GraphicsWindowRecord &r = record(id);
    r = GraphicsWindowRecord();
    r.id = id;
    r.hwnd = h;
    r.viewport = 1;
    r.redrawSuppressed = 0;
    const int normal = 0;
    // The pipeline may still have the previous window's graphics mode; a new window starts with 0,
    // in agreement with its record.
    set_redraw_suppressed(normal);
    r.background = background == -1 ? 0 : background;
    r.stack = MUSTK_getActiveStack();
    // Must precede the buffer call below: GIF2_set_buffer records a bitmap's size in the current
    // window's record.
    g_table.current = id;
    gwin_show_window_background(id);
    window_layer_words().opengl_window = 0;
    view_start_new_window();
    GIF2_offscreen_buffer(kBackBufferCreate);
    // Saved after the view is started and the buffer made. The activation that follows may load
    // this record, and would otherwise bring in an empty view.
    view_save_to_window(&r.saved);
    return r;
}

// A new graphics window: the old window's view state saved, the frame made,
// the record completed and made current, and only then the frame activated
// (whose activation re-enters GIF2_set_window_active).
int create_graphics_window(int id, int x, int y, int width, int height, const std::string &title,
                           int background) {
    // Saved before the shell makes the frame, while the pipeline still holds the old window's
    // view.
    if (in_use(g_table.current)) GIF2_window_loose_focus(g_table.current);
    const WindowHandle h = gwin_shell().create_gwindow_frame(id, title, x, y, width, height);
    int client_width = 0, client_height = 0;
    // The tests run in order and stop at the first failure: the client size is asked only of a
    // frame that exists, and the bitmap is opened with the size just obtained.
    if (h == kNoWindow || !gwin_shell().client_size(h, &client_width, &client_height) ||
        !gwin_open_offscreen(id, client_width, client_height)) {
        vel_printf("(E) Graphics window %d cannot be made.\n", id);
        if (h != kNoWindow) gwin_shell().delete_gwindow_frame(id);
        if (in_use(g_table.current)) {
            // Current still names the old window here, so selecting its surfaces and giving it
            // back the focus undoes the loss of focus above.
            gwin_select(g_table.current);
            GIF2_window_gain_focus(g_table.current);
        }
        return 0;
    }
    const GraphicsWindowRecord &r = start_graphics_record(id, h, background);
    GWIN_DEBUG("For gwin %d created hdcDoubleBuffer=%x \n", id, unsigned(r.buffered));
    // Current already is id when this re-enters GIF2_set_window_active, so the new window's own
    // state is saved and loaded, and the old window's record is not written again.
    gwin_shell().activate_gwindow(id);
    return 1;
}

}  // namespace

// Decides between change and creation by whether the record is in use, then between a graphics and
// a control window by whether prog_id is empty.
int GIF2_create_window(int id, int x, int y, int width, int height, const std::string &title, int background,
                       const std::string &prog_id) {
    GWIN_DEBUG("(GIF2 Functions DEBUG) GIF2_create_window - id = %d\n", id);
    const int n = table_id(id);
    if (n < 0) {
        refuse_outside("GIF2_create_window", id);
        return 0;
    }
    if (in_use(n)) return change_window(n, x, y, width, height, title, background);
    // Set before any call to the shell, whose callbacks may ask for the window being created;
    // cleared below after success and failure alike.
    g_table.creating = n;
    if (x == -1) x = 0;
    if (y == -1) y = 0;
    if (width == -1) width = 420 + 1;
    if (height == -1) {
        const SystemMetrics m = gwin_shell().system_metrics();
        // The frame and caption are taken off the nominal height. With a frame width of 4 and a
        // caption of 20 the result is 360 - 4 - 20 + 1 = 337.
        height = 360 - m.frame_width - m.caption_height + 1;
    }
    const int made = prog_id.empty() ? create_graphics_window(n, x, y, width, height, title, background)
                                     : create_control_window(n, x, y, width, height, title, prog_id);
    g_table.creating = 0;
    return made;
}

int GIF2_attach_panel_window(int id, int x, int y, int width, int height, WindowHandle window, int background) {
    (void)x;
    (void)y;
    const int n = table_id(id);
    if (n < 0) {
        refuse_outside("GIF2_attach_panel_window", id);
        return 0;
    }
    // Unlike GIF2_create_window, this never changes an existing window: a number in use is
    // refused.
    if (in_use(n)) {
        vel_printf("(E) Graphics window %d exists already: the panel cannot hold it.\n", id);
        return 0;
    }
    // Remembered now because start_graphics_record overwrites current.
    const int before = g_table.current;
    if (window == kNoWindow || width < 1 || height < 1 || !gwin_open_offscreen(n, width, height)) {
        vel_printf("(E) Graphics window %d cannot be made.\n", id);
        // Drawing goes back to the surfaces of the window that is still current.
        if (in_use(before)) gwin_select(before);
        return 0;
    }
    // Like a new window, but the view state of the window current before
    // stays as it is (it was not left by the user).
    start_graphics_record(n, window, background);
    // If n was already the current number, though its record was free, it simply stays current.
    // Otherwise the switch back also saves the panel window's fresh view into its record.
    if (in_use(before) && before != n) GIF2_set_window_active(before);
    return 1;
}

// Frees the record but does not itself choose another current window, so current may go on naming
// the deleted one until a switch. Fields not cleared here are reset when the number is used again.
int GIF2_delete_window(int id) {
    GWIN_DEBUG("(GIF2 Functions DEBUG) GIF2_delete_window - id = %d\n", id);
    const int n = table_id(id);
    if (n < 0) {
        refuse_outside("GIF2_delete_window", id);
        return 0;
    }
    if (!in_use(n)) {
        vel_printf("(E) window %d does not exist.\n", id);
        return 0;
    }
    GraphicsWindowRecord &r = record(n);
    // The OpenGL child is given up while the frame around it still exists, and the references to
    // it are cleared with it.
    if (r.opengl == 1) {
        GWIN_DEBUG("(GIF2 Functions DEBUG) GIF2_delete_window - id = %d\n", id);
        gl_child_window_deleted(n);
        r.opengl = 0;
        r.glhandle = kNoWindow;
        g_table.opengl_window = 0;
        if (g_table.current == n) window_layer_words().opengl_window = 0;
    }
    gwin_shell().delete_gwindow_frame(n);
    // What was queued for the window goes with it: a window made later with
    // the number must not answer the old one's clicks and keys.
    gwin_clear_events(n);
    // A control window never opened off-screen surfaces, so gwin_close is called for graphics
    // windows only.
    const int control = r.redrawSuppressed == -1;
    r.id = -1;
    r.hwnd = kNoWindow;
    if (!control) {
        r.buffered = 0;
        gwin_close(n);
    }
    return 1;
}

// Changes nothing in the table itself: current changes when the shell's activation calls
// GIF2_set_window_active.
int GIF2_activate_window(int id) {
    GWIN_DEBUG("(GIF2 Functions DEBUG) GIF2_activate_window which calls VelFrustumMDIActivate - id = %d\n", id);
    const int n = table_id(id);
    if (n < 0 || !in_use(n)) {
        if (n < 0) refuse_outside("GIF2_activate_window", id);
        else GWIN_DEBUG("**(E) window %d does not exist.\n", id);
        // Lets a command file test for the failure; a missing window is otherwise reported only in
        // the debug trace.
        const int iferr = 1, ifyes = 0;
        set_iferr_ifyes(iferr, ifyes);
        return 0;
    }
    return gwin_shell().activate_gwindow(n);
}

void GIF2_window_arrange(int id, int mode) {
    GWIN_DEBUG("(GIF2 Functions DEBUG) GIF2_window_arrange - id = %d - mode = %d\n", id, mode);
    const int n = table_id(id);
    if (n < 0) {
        refuse_outside("GIF2_window_arrange", id);
        return;
    }
    if (!in_use(n)) {
        GWIN_DEBUG("****(E) window %d does not exist.\n", id);
        return;
    }
    // The shell does the arranging, with window n as its reference or target; no record is
    // changed, so a hidden window remains in use.
    GwinShell &shell = gwin_shell();
    switch (mode) {
        case 1: shell.cascade_gwindows(n); break;
        case 2: shell.tile_gwindows(kTileHorizontal, n); break;
        case 3: shell.tile_gwindows(kTileVertical, n); break;
        case 4: shell.maximize_gwindow(n); break;
        case 5: shell.minimize_gwindow(n); break;
        case 6: shell.restore_gwindow(n); break;
        case 7: shell.show_gwindow(n, kShowHide); break;
        case 8: shell.show_gwindow(n, kShowShow); break;
        default: break;
    }
}

int GIF2_float_window(int id, int flag) {
    const int n = table_id(id);
    if (n < 0 || record(n).id == -1) {
        vel_printf("(E) ID = %d is wrong\n", id);
        return 0;
    }
    const WindowHandle h = gwin_shell().float_gwindow(n, flag);
    if (h == kNoWindow) {
        // Only the MDI modes have frames outside the main area; the window
        // keeps its drawing window.
        vel_printf("(W) Graphics window %d can float or be fixed only in the MDI windowing modes.\n", n);
        return 0;
    }
    // The record must follow the new handle, because GIF2_restoreImage finds its window by
    // comparing handles.
    record(n).hwnd = h;
    return 1;
}

// An id outside the table and a record without a window both give kNoWindow, and so 0 without a
// message. The window is made current before it is sized.
int GIF2_resize_window(int id, int, int width, int height) {
    const WindowHandle h = GIF2_get_window_handle(id);
    if (h == kNoWindow) return 0;
    GIF2_set_window_active(id);
    gwin_shell().place_drawing_window(h, width, height);
    return 1;
}

void GIF2_restoreImage(WindowHandle window) {
    const int index = GIF2_get_window_id_from_handle(window);
    // The lookup gives 0..15 for a window and 16 for none; index 2 means id 3.
    if (index >= kWindowTableSize) return;
    const int id = index + 1;
    // A window that renders through OpenGL is repainted by GIF2_restoreImageOpenGL; copying its
    // bitmap here would be the wrong picture.
    if (window_layer_words().opengl_window && record(id).opengl == 1) {
        vel_printf("(E) GIF2_restoreImage exits ... but it shouldn't. ID = %d\n", id);
        return;
    }
    GWIN_DEBUG(">>> GIF2_restoreImage\n");
    if (record(id).buffered) gwin_restore_window(id);
}

void GIF2_restoreImageOpenGL(WindowHandle child) {
    const int id = GIF2_getOpenglWindowIdFromHandle(child);
    // The range test comes first because a failed lookup gives 17, one past the last record. A
    // record in state -1 has a child too but is not repainted.
    if (id > kWindowTableSize || record(id).opengl != 1) {
        vel_printf("(E) GIF2_restoreImageOpenGL exits ... but it shouldn't. ID = %d\n", id);
        return;
    }
    GWIN_DEBUG(">>> GIF2_restoreImageOpenGL now !!!!\n");
    OGL_restoreImage();
}

int GIF2_get_current_window(void) { return g_table.current; }

// Window 3 gives 2, while the trace prints 3. kNoWindow is never matched, as it would otherwise
// find the first free record.
int GIF2_get_window_id_from_handle(WindowHandle window) {
    int index = kWindowTableSize;
    for (int id = 1; id <= kWindowTableSize; ++id)
        if (window != kNoWindow && record(id).hwnd == window) {
            index = id - 1;
            break;
        }
    GWIN_DEBUG("(GIF2 Functions DEBUG) GIF2_get_window_id_from_handle - id = %d\n", index + 1);
    return index;
}

// Unlike the lookup above, this one returns the id itself and not an index: window 3 gives 3.
int GIF2_getOpenglWindowIdFromHandle(WindowHandle window) {
    int found = kWindowTableSize + 1;
    for (int id = 1; id <= kWindowTableSize; ++id)
        if (window != kNoWindow && record(id).glhandle == window) {
            found = id;
            break;
        }
    GWIN_DEBUG("(GIF2 Functions DEBUG) GIF2_getOpenglWindowIdFromHandle - id = %d\n", found);
    return found;
}

WindowHandle GIF2_get_window_handle(int id) {
    id = table_id(id);
    return id < 0 ? kNoWindow : record(id).hwnd;
}

WindowHandle GIF2_get_window_handle_if_used(int id) {
    id = table_id(id);
    return id < 0 || record(id).id == -1 ? kNoWindow : record(id).hwnd;
}

WindowHandle GIF2_get_current_handle(void) { return record(g_table.current).hwnd; }

// With no current window the answer is 1 for whatever handle is asked about, after the message.
int GIF2_is_current_handle(WindowHandle window) {
    const WindowHandle current = record(g_table.current).hwnd;
    if (current == kNoWindow) {
        vel_printf("(E) the handle of the current active window is NULL.\n");
        return 1;
    }
    return window == current;
}

int GIF2_current_opengl(void) { return record(g_table.current).opengl; }

WindowHandle GIF2_get_frame_handle(int id) {
    id = table_id(id);
    return id < 0 ? kNoWindow : gwin_shell().gwindow_frame(id);
}

FramePlacement GIF2_get_frame_placement(void) { return gwin_shell().frame_placement(g_table.current); }

std::string GIF2_get_frame_title(void) { return gwin_shell().frame_title(g_table.current).substr(0, 132); }

void GIF2_get_buffer_size(int id, int *width, int *height) {
    if (id < 1 || id > kWindowTableSize) {
        *width = *height = 0;
        return;
    }
    *width = record(id).bufferWidth;
    *height = record(id).bufferHeight;
}

void GIF2_set_buffer(int width, int height) {
    GraphicsWindowRecord &r = record(g_table.current);
    r.buffered = 1;
    r.bufferWidth = width;
    r.bufferHeight = height;
}

// States 1 and -1 keep the child's handle; others clear it. The table's OpenGL id is set for state
// 0 too: id 3 with state 0 leaves opengl_window 3 and the record's glhandle kNoWindow.
void GIF2_set_window_opengl(int id, int state, WindowHandle child) {
    id = table_id(id);
    if (id < 0) return;
    if (state >= -1 && state <= 1) g_table.opengl_window = id;
    record(id).opengl = state;
    record(id).glhandle = (state == 1 || state == -1) ? child : kNoWindow;
}

// While a window is being created, -999 is returned, which matches neither a window id nor the 0
// for none.
int GIF2_get_opengl_window(void) { return g_table.creating ? -999 : g_table.opengl_window; }

int GIF2_get_creating_window(void) { return g_table.creating; }

void GIF2_set_window_stack(int stack) { record(g_table.current).stack = stack; }

void GIF2_note_redraw_suppressed(int value) { record(g_table.current).redrawSuppressed = value; }

void GIF2_setPollingActiveWindow(void) {
    GWIN_DEBUG("(GIF2 Functions DEBUG) GIF2_setPollingActiveWindow - PollingActiveWindow = %d - "
               "CurrentActiveWindow = %d\n",
               g_table.polling, g_table.current);
    g_table.polling = g_table.current;
}

// Example: after a snapshot with window 1 current, a switch to window 2 makes this 0 until the
// next snapshot or a switch back to 1.
int GIF2_is_polling_window_current(void) {
    GWIN_DEBUG("(GIF2 Functions DEBUG) PollingActiveWindow=%d - CurrentActiveWindow=%d \n", g_table.polling,
               g_table.current);
    return g_table.polling == g_table.current;
}

int GIF2_focus_gained(void) { return g_table.focus_gained; }
void GIF2_clear_focus_gained(void) { g_table.focus_gained = 0; }

void GIF2_dump_window_table(void) {
    vel_printf("---------------------------------------------\n");
    // The labels count from 0 and the records from 1, so gwindArr[0] shows window 1.
    for (int i = 0; i < 3; ++i) {
        vel_printf("..gwindArr[%d].opengl   = %d\n", i, record(i + 1).opengl);
        vel_printf("..gwindArr[%d].glhandle = %d\n", i, int(handle_value(record(i + 1).glhandle)));
    }
}

// Returned by value: changing the result does not change the table, and a later switch does not
// show in it.
GraphicsWindowRecord gwin_window_record(int id) {
    id = table_id(id);
    return id < 0 ? GraphicsWindowRecord() : record(id);
}

void gwin_activex_refused() {
    vel_printf("(E) ActiveX controls are not available on this platform\n");
    set_iferr(3);
}

// The result buffer must have room for at least one character; it is emptied before the refusal,
// so the caller never reads an old answer.
int gwin_invoke_control(int, const char *, const char (*)[133], int, char *result) {
    result[0] = 0;
    gwin_activex_refused();
    return 0;
}
