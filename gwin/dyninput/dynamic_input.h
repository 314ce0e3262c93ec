// The dynamic-input box: while a point input runs with dynamic-input fields
// configured (gwin/input/), a small box follows the pointer with a
// caption (the hint text) and one or two edit fields filled from the
// coordinate hook library; Tab moves the keyboard into the fields and
// between them, and Enter in a field ends the point input with the typed
// texts. The box is kept here as state in window pixels (y downward); the
// windowed shell paints it over the graphics window, and tests read it.
#pragma once

#include <string>

// Longest text a field keeps: the answer buffer holds 131 characters.
constexpr int kDynamicFieldMax = 131;

struct DynamicInputBox {
    int open = 0;
    int x = 0, y = 0;                  // top-left corner of the box
    int anchor_x = 0, anchor_y = 0;    // pointer position where the box opened
    int caption_width = 0, line_height = 0;
    int box_width = 0, box_height = 0;
    std::string caption;
    std::string field[2];
    int moved = 0;
    int focus = 0;                     // 0 the graphics window has the keys, else the field 1 or 2
    int selected = 0;                  // the focused field's text is selected: typing replaces it
};

DynamicInputBox &dynamic_input_box();

// Moves the keys into the fields: the next field gets the focus with its
// whole text selected.
void dynamic_input_take_focus(int x, int y);
// A key typed while a field has the focus: Tab moves to the next field,
// Enter ends the input, Backspace removes the last character (the whole
// text while it is selected), any other printable character replaces a
// selected text or is added (up to kDynamicFieldMax).
void dynamic_input_key(int character);

extern "C" {
// Opens the box for the pointer at (x, y) with the caption.
void GIF2_open_dynamic_input(int x, int y, const char *caption);
// A pointer move during point input: opens the box on the first move and
// moves it afterwards; nothing when no fields are configured.
void GIF2_dynamic_input_move(int x, int y);
// Places the open box beside (x, y) and fills its fields again from the hook
// library.
void GIF2_show_dynamic_input(int x, int y);
// Ends the point input with the texts of the fields: field 1, or field 1,
// "|" and field 2 when two fields are configured and field 2 is not empty;
// WT 11 and a button event of code 8 at the anchor.
void GIF2_dynamic_input_enter(void);
// Erases a shown band and closes an open box (the shell's end of input).
void GIF2_end_dynamic_input(void);
// Closes the box (nothing when none is open).
void GIF2_close_dynamic_input(void);
// 1 while the box is open.
int GIF2_dynamic_input_open(void);
}
