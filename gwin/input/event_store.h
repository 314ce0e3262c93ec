// The store of the last recorded event of the graphics windows
// (PointerEventRecord) with the button register that plug-ins read, the
// values of the last polling event (GuiEventRecord: LN, RN, MN, BN, WT and
// the text ST) that the command language reads, and the cursor shape of a
// poll code.
#pragma once

// Longest text ST holds.
constexpr int kPollingTextMax = 532;

// The last recorded pointer or key event; positions are window pixels with
// y from the top of the client area unless a field says otherwise.
struct PointerEventRecord {
    int event_code = 0;
    int y = 0, x = 0;
    int previous_y = 0, previous_x = 0;
    int input_y = 0, input_x = 0;  // the position read by the pointer delivery
    int locator_y = 0;             // y from the bottom of the drawing area (ymax - y)
    int locator_x = 0;
    int key_character = 32;        // blank for pointer events
    int vb = 0;                    // event code of the last event: VB
    int anchor_y = 0, anchor_x = 0;  // anchor of the rubber band, place of the time-out click
};

// The values of the last polling event.
struct GuiEventRecord {
    int ln = 0, rn = 0, mn = 0, bn = 0, wt = 0;
    char st[kPollingTextMax + 1] = {};
    int st_length = 0;
};

PointerEventRecord &pointer_event_record();
GuiEventRecord &gui_event_record();

// The event flag: raised by each GUI event a control, menu, key or the
// command window posts, lowered when a polling wait begins (the wait
// returns on the next one).
void gwin_raise_event_flag();
void gwin_lower_event_flag();
int gwin_event_flag();

// The command language's readers: which is a PollingValue of
// cmdlang/functions/value_hooks.h (WT, RN, LN, MN, BN, VB); 1 and the value. The text
// reader copies ST cut to 131 characters and terminated into text (132
// bytes).
int gwin_polling_value(int which, double *value);
int gwin_polling_text(char *text);

extern "C" {
// Records an event: the previous position takes the current one; the code,
// VB and the blank key character are stored; the position, the input copy,
// the locator x and the anchor take (x, y) and the locator y ymax - y; the
// button register takes the code when it is empty.
void GUI_record_button_event(int x, int y, int code);
// VB becomes code; the button register takes it when empty.
void GUI_set_event_code(int code);
// The event code and VB become code; the button register takes it when empty.
void GUI_set_key_event_code(int code);
// Writes the register; a positive register then becomes 0 (0 and -1 stay).
void get_button_register(int *value);
// Empties the register (-1): the next recorded code is kept in it.
void set_button_register(void);
// Code 1 LN, 2 RN, 3 MN, 4 BN, 5 WT; any other code stores into LN.
void set_polling_value(const int *code, const int *value);
// Copies length characters into ST and keeps the length; a text longer than
// ST's 532 characters is cut to them (the shell hands control texts of any
// length). A negative length stores an empty text.
void set_polling_text(const char *text, const int *length);
// Shape nonzero makes that cursor shape current; shape 0 chooses the shape
// of the poll code (16 -> 6, 18 -> 11, 24 -> 10, 36 -> 5, 40 and 122 -> 4,
// 41 -> 29, 58 -> 1, other codes below 64 themselves, 64 and above 1). A
// shape the cursor table does not hold gives its default cursor, shape 1.
void GUI_set_poll_cursor(int shape, int code);
}
