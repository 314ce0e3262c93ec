// Resets the tests call between cases: each brings one part of the
// graphics-window layer back to its state before start-up. Test support
// only; the programs never link it.
#pragma once

#include "gwin/menus/menu_layer.h"

// The graphics input state, the answer of the last input and the armed
// completion of a wait.
void graphics_input_state_reset();
// The start-up state of the layer (no windows, nothing read).
void graphics_start_reset();
// The dynamic-input box closed, nothing kept.
void dynamic_input_reset();
// The last recorded events, the button register and the event flag.
void event_store_reset();
// The input polls' press flags, held button and tick clock.
void input_polls_reset();
// Every function key without a text (kind 0): the pool is empty.
void gwin_function_keys_reset(void);
// The rubber-band flags, the marker pen and the kept anchor.
void rubber_band_reset();
// The dynamic-input parameters, the snap cursor, the overlays shown and
// the program's own coordinate library.
void input_services_reset();
// Every plug-in control class forgotten.
void gwin_control_classes_reset();
// The resize state, the pending pages, the command echo and the last
// prompt.
void key_handlers_reset();
// Every pattern, tint and box brush of the mixed drawing forgotten.
void rop_drawing_reset();
// The OpenGL child destroyed (context freed, pictures no longer copied),
// its state and context maker back to their start.
void gl_child_reset();
// The maker of the child's rendering context (null: the renderer's).
void gl_child_set_context_maker(int (*maker)(void));
// The menu layer back to its start: buffers freed, counters cleared, no
// bar, no popup position.
void menu_layer_reset();
namespace velko {
// The print dialog's kept queue, copies and pages forgotten.
void print_dialog_reset();
}  // namespace velko

// The menu layer's load counters, and the entries loaded so far.
const MenuLoadCounters &menu_load_counters();
MenuEntrySet menu_loaded_entries();

// The polling wait back to its start: the default event pump, the settings
// decide the synchronous mode, no timer running, no focus control.
void poll_wait_reset(void);
// Forces the synchronous mode of pollgo (1), or leaves it to the settings (0).
void gwin_set_poll_sync(int on);
// The pump the waits run instead of the text-only mode's event loop: it
// runs the source of events for at most timeout_ms (negative: until
// something happened) and returns 0 when nothing could ever produce an
// event. Null: back to the default.
void gwin_set_event_pump(int (*pump)(int timeout_ms));
// The window layer's setting switch on (nonzero) or off.
void GIF2_set_window_setting_switch(int on);
// The display the palette is made for (see gwin/palette_internal.h), and
// the palette made again for it.
void palette_set_display(int has_palette, int palette_entries, int colours);
