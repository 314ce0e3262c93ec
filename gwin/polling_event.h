// The values of the last polling event: LN, RN, MN, BN and WT with the
// text ST, written by the shell whenever a control, a menu, the command
// window or a key posts an event, and read back by the command language
// (the reserved values LN ... WT and ST) and by a waiting POLLING
// statement. Raising an event sets the event code and, when no button is
// pending, the pending button.
#pragma once

constexpr int kPollingTextMax = 131;

extern "C" {
// Stores value `which` of the last event: 1 LN, 2 RN, 3 MN, 4 BN, 5 WT
// (any other code stores LN).
void set_polling_value(int which, int value);
// Stores the text ST (cut to 131 characters).
void set_polling_text(const char *text, int length);
// Raises an event: code becomes the current event code and, when the
// pending-button register is empty (-1), the pending button.
void GUI_raise_event(int code);
}

// Value `which` (1..5 as above) of the last event, its text, the current
// event code and the pending button (-1 none).
int polling_value(int which);
const char *polling_text(void);
int polling_event_code(void);
int polling_pending_button(void);
// Takes the pending button (back to -1), as a poll that consumed it does.
int polling_take_pending_button(void);
// VB of the last event (the mouse button of a graphics-window event; 0
// until one is stored).
void set_polling_vb(int value);
// The command language reads the values (WT, RN, LN, MN, BN, VB) and the
// text ST through its value hooks: fills them (start-up).
void polling_event_attach(void);
// Everything back to the start (tests).
void polling_event_reset(void);
