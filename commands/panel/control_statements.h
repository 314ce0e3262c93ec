// The records of the statements that drive the controls of existing
// panels: CLICK and COORDINATE (one record), FREEZE and UNFREEZE (one
// record), FETCH and INSERT (one record), and OPTIONS, with their
// range-checked setters and statement ends.
#pragma once

#include <string>

struct ClickParams {
    int panel = 0, button = 0, toggle = 0, back = 0, colour = 0, invert = 0, silent = 0;
    std::string select, label, image, uid, action, menu, dnd;
};

struct FreezeParams {
    int panel = 0, button = -1, menubar = 0, all = 0, node = -1;
};

struct FetchInsertParams {
    int panel = 0, button = 0, index = 0, node = -1, mode = 0, append = 0;
    std::string text, variable, file;
};

struct OptionsParams {
    int panel = 0, off = 0;
    std::string file, layout;
};

ClickParams &click_params();
FreezeParams &freeze_params();
FetchInsertParams &fetch_params();
OptionsParams &options_params();

void click_params_reset(void);
// Panel 1..96, button 0..127, toggle 1..64, colours 0..255: the common
// range message otherwise.
int click_params_set_panel(int value);
int click_params_set_button(int value);
int click_params_set_toggle(int value);
int click_params_set_back(int value);
int click_params_set_colour(int value);
// Copies a text into its field, cut to the field's size.
void click_params_set_text(std::string *field, const char *text, size_t size);
// COORDINATE "type=": 1..3 or 100 and above; others are ignored.
void coordinate_params_set_type(int value);
// CLICK's end: a tree node selected, else the control operated.
void click_params_apply(void);
void coordinate_on(void);
void coordinate_off(void);

void freeze_params_reset(void);
int freeze_params_set_panel(int value);
int freeze_params_set_button(int value);
// FREEZE (1) or UNFREEZE (0).
void freeze_apply(int freeze);

void fetch_params_reset(void);
// Panel 1..96 and button 1..128, else "bad parameter".
int fetch_params_set_panel(int value);
int fetch_params_set_button(int value);
void fetch_params_set_variable(const char *name, int index);
void fetch_apply(void);
void insert_apply(void);

void options_params_reset(void);
int options_params_set_panel(int value);
// The layout name cleaned (tabs and line ends removed), ".tab" added when
// it has none, lower-cased.
void options_params_set_layout(const char *name);
void options_params_apply(void);
