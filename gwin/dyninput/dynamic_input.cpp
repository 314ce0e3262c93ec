// The dynamic-input box: opening, following the pointer, the keys of its
// fields and the answer of Enter.
#include "gwin/dyninput/dynamic_input.h"

#include <algorithm>
#include <cstring>

#include "gwin/fonts/graphics_font.h"
#include "gwin/graphics_start.h"
#include "gwin/input/event_store.h"
#include "gwin/input/input_state.h"
#include "gwin/input/input_services.h"
#include "gwin/keys/key_handlers.h"
#include "gwin/rubber/rubber_band.h"
#include "kernel/messages/output.h"

namespace {

DynamicInputBox g_box;

void trace(const char *line) {
    if (graphics_start_state().event_debug) vel_printf("%s\n", line);
}

// The buffers start zeroed, so a text the hook leaves alone comes out empty. The third text is not
// used by the box.
void fill_fields_from_hook(int x, int y) {
    char text1[133] = {}, text2[133] = {}, text3[133] = {};
    GIF2_call_hook(x, y, text1, text2, text3, 0);
    g_box.field[0] = text1;
    g_box.field[1] = text2;
}

// Width and height of the box with the caption row and the field row.
void size_box() {
    // Needs caption_width and line_height set first. With a caption 80 wide and two fields of 60
    // and 50, the box is 110 wide and two lines high.
    const DynamicInputParameters &p = dynamic_input_parameters();
    g_box.box_width = g_box.caption_width;
    g_box.box_height = g_box.line_height;
    if (p.fields >= 1) {
        g_box.box_height += g_box.line_height;
        g_box.box_width = std::max(g_box.box_width, p.fields == 1 ? p.width1 : p.width1 + p.width2);
    }
}

}  // namespace

DynamicInputBox &dynamic_input_box() { return g_box; }

void dynamic_input_take_focus(int x, int y) {
    if (!g_box.open) return;
    GIF2_dynamic_input_focus(x, y);
    // Read after the focus call, so that the box takes the field the shared parameters name by
    // then. A field gaining the focus counts as selected, and the next character or backspace acts
    // on its whole text.
    g_box.focus = dynamic_input_parameters().current_field;
    g_box.selected = g_box.focus != 0;
}

void dynamic_input_key(int c) {
    // Focus is 0 for no field and otherwise the field's number from 1, so this test also keeps the
    // index below from going to -1.
    if (!g_box.open || g_box.focus == 0) return;
    std::string &field = g_box.field[g_box.focus - 1];
    if (c == 9) {
        trace("(DynamicInputSubClassProc) VK_TAB");
        dynamic_input_take_focus(-1, -1);
    } else if (c == 13) {
        trace("(DynamicInputSubClassProc) VK_RETURN");
        // This closes the box and empties both fields, so the reference to the field's text must
        // not be relied on afterwards.
        GIF2_dynamic_input_enter();
    } else if (c == 8) {
        if (g_box.selected) field.clear();
        else if (!field.empty()) field.pop_back();
        g_box.selected = 0;
    } else if (c >= 32 && c < 256) {
        // The selected text goes before the length test, so a full field that is selected still
        // accepts the character.
        if (g_box.selected) field.clear();
        g_box.selected = 0;
        if (int(field.size()) < kDynamicFieldMax) field += char(c);
    }
}

extern "C" {

void GIF2_open_dynamic_input(int x, int y, const char *caption) {
    g_box.anchor_x = x;
    g_box.anchor_y = y;
    g_box.caption = caption ? caption : "";
    int width = 0, height = 0;
    GIF2_text_extent(g_box.caption.c_str(), dynamic_input_font_handle(), &width, &height);
    g_box.caption_width = width;
    // The line is a little higher than the text, cut to whole pixels: a height of 20 gives 23. It
    // has to be set before size_box reads it.
    g_box.line_height = int(height * 1.195);
    size_box();
    int bx = x, by = y;
    GIF2_place_near_cursor(&bx, &by);
    g_box.x = bx;
    g_box.y = by;
    g_box.open = 1;
    // No field has the focus on opening, so the hook's texts keep replacing the fields on each
    // move until one takes it.
    g_box.focus = 0;
    dynamic_input_parameters().current_field = 0;
    fill_fields_from_hook(x, y);
    g_box.moved = 0;
}

// The first move opens the box and later ones carry it along; with no fields set up, nothing
// happens.
void GIF2_dynamic_input_move(int x, int y) {
    if (dynamic_input_parameters().fields == 0) return;
    g_box.moved = 0;
    if (!g_box.open) {
        GIF2_open_dynamic_input(x, y, graphics_start_state().hint_text.c_str());
        return;
    }
    GIF2_show_dynamic_input(x, y);
}

// The anchor stays where the box was opened, and that point, not the latest pointer position, is
// what Enter reports.
void GIF2_show_dynamic_input(int x, int y) {
    if (!g_box.open) return;
    int bx = x, by = y;
    GIF2_place_near_cursor(&bx, &by);
    g_box.x = bx;
    g_box.y = by;
    g_box.caption = graphics_start_state().hint_text;
    // A field the user types into keeps the typed text.
    if (g_box.focus == 0) fill_fields_from_hook(x, y);
}

void GIF2_dynamic_input_enter(void) {
    const int fields = dynamic_input_parameters().fields;
    std::string answer;
    if (fields >= 1) answer = g_box.field[0].substr(0, kDynamicFieldMax);
    // Fields of 12 and 7 give 12|7. An empty second field leaves out the bar as well, while an
    // empty first one gives |7.
    if (fields == 2 && !g_box.field[1].empty()) answer += "|" + g_box.field[1].substr(0, kDynamicFieldMax);
    const int ax = g_box.anchor_x, ay = g_box.anchor_y;
    // Closing clears the field texts, so the answer has to be put together before this.
    GIF2_close_dynamic_input();
    GuiEventRecord &g = gui_event_record();
    g.ln = g.rn = g.mn = g.bn = 0;
    g.wt = 11;
    GUI_record_button_event(ax, ay, 8);
    GraphicsInputState &s = graphics_input_state();
    if (s.band_shown) {
        GIF2_draw_band(s.last_x, s.last_y, 0);
        s.band_shown = 0;
    }
    // Taken before the reset of the input state. Without an active input the button event is still
    // recorded, but no answer is set.
    const int was_active = s.input_active;
    GIF2_reset_input_state();
    if (!was_active) return;
    set_input_answer(2, ax, ay, 8, answer);
}

// Ends the input without recording an event or setting an answer.
void GIF2_end_dynamic_input(void) {
    GraphicsInputState &s = graphics_input_state();
    if (s.band_shown) {
        GIF2_draw_band(s.last_x, s.last_y, 0);
        s.band_shown = 0;
    }
    if (dynamic_input_parameters().fields > 0) GIF2_close_dynamic_input();
}

// Does nothing on a closed box, so it may be called twice. The typed texts are lost here, and the
// shared current_field is cleared along with the box's own focus.
void GIF2_close_dynamic_input(void) {
    if (!g_box.open) return;
    g_box.open = 0;
    g_box.focus = 0;
    g_box.selected = 0;
    g_box.field[0].clear();
    g_box.field[1].clear();
    dynamic_input_parameters().current_field = 0;
}

int GIF2_dynamic_input_open(void) { return g_box.open; }

}  // extern "C"
