// The coordinate read-out: four slots that bind a panel control to a
// running read-out of the pointer while an input waits (1 world
// coordinates, 2 distance from the last event position, 3 direction angle,
// 4 the text of the external hook library), the formatting of the values,
// and the writing of a text into a control by its kind.
#pragma once

#include <string>

struct ReadoutSlot {
    int on = 0, panel = 0, button = 0;
};

// Slot n (1..4); a copy of an empty slot outside that range.
ReadoutSlot GUI_readout_slot(int n);
// Binds a read-out to (panel, button): kinds 1, 2, 3 their slot, any other
// kind slot 4 with hook number kind - 100 (the hook library is told). Any
// other slot naming the same control loses it (panel and button 0).
void GUI_set_readout_slot(int kind, int panel, int button);
// Every slot off, panel and button 0.
void GUI_clear_readouts();
// Slots 1..3 that name the panel lose their control (the panel went away).
void GUI_readouts_forget_panel(int panel);
// The COORDINATE worker: on 1 binds (kind <= 0 counts as 1; a panel
// without a window is refused with message (3,58) and the input error),
// any other on value switches every read-out off.
void GUI_readout_statement(int on, int panel, int button, int kind);
// Slot 1 writes "%6.2f,%6.2f,%6.2f" of the pointer's world point, slot 2
// the distance and slot 3 the angle (0..360) from the reference point,
// 2 and 3 skipped when their control is slot 1's. The status of the write.
int GUI_show_coordinates(const double pointer[3], const double reference[3], int slot);
// Writes a text into a control by its kind: window text (5, 6, 11, 111,
// 127, 211, 311; 220 with every "&" doubled), the integer value of sliders
// (10 ... 710). 0 done; -1 for a kind that takes no text.
int GUI_set_control_text(int panel, int button, const std::string &text);
// A pointer move at window position (x, y) with the last event position
// (ex, ey): the status-bar read-out when asked (status_bar 1), else inside
// the drawing area the hook slot or slots 1..3.
void GUI_readout_pointer_move(int x, int y, int ex, int ey, int status_bar);
// 1 while any of slots 1..4 is on.
int GUI_readout_active();
