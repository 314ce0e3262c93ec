// Menu (.men) and option (.tab) description files and the rows of popup
// menus, choice lists and option panels.
//
// A description file is turned into command text: each line with "@Popup;",
// "@Choice;" or "@Options;" in front, then a closing line holding only "%" after the
// keyword; the command language runs that text, and its grammar hands each
// row back to the row builders below, which pass the rows on to the menu and
// panel layers. Both neighbours are reached through MenuHooks, which those
// layers fill at start-up; while a hook is empty the routine that needs it
// prints an "(E) " line and fails.
#pragma once

// Kinds of popup and choice rows as they are passed to the menu layer.
enum MenuRowKind {
    kMenuTextRow = 1,      // a row without number or command (a heading)
    kMenuCommandRow = 2,   // a numbered row with its command text
    kMenuChainedRow = 3,   // a numbered row without command, continued
    kMenuFileRow = 4,      // a numbered row that names a file
    kMenuClosingRow = 9,   // the closing row "%"
};

// Most rows a popup menu or a choice list holds.
constexpr int kMenuRowsMax = 512;
// Longest command text of a row; longer ones are cut with message (2,28).
constexpr int kRowCommandMax = 131;

struct MenuHooks {
    // Runs command text (lines ended by newlines) through the command
    // language; 0 when it ran.
    int (*run_command_text)(const char *text) = nullptr;
    // One row of the popup menu being defined; 1 when it was taken.
    int (*popup_row)(int kind, int number, const char *text, const char *command) = nullptr;
    // One row of the choice list being defined; 1 when it was taken.
    int (*choice_row)(int kind, int number, const char *text, const char *command) = nullptr;
    // One row of the option panel being defined (button number, x, y, width,
    // height, background colour, text colour, kind); 1 when it was taken.
    int (*option_row)(const int values[8], const char *text, const char *command) = nullptr;
};

MenuHooks &menu_hooks();

extern "C" {
// Reads a menu file (".men" added when the name has none) and runs its
// lines as popup rows, then the closing row. 0 when the text ran; the
// file-layer status when the file cannot be read (reported by number); -1
// when the command language is missing or failed.
int read_menu_file(const char *name);
// The same for an option file (".tab") with "@Options;" rows.
int read_options_file(const char *name);
// The same for a choice file with "@Choice;" rows; choice files have no
// default extension, the name is taken as given.
int read_choice_file(const char *name);

// A popup row without number. All popup and choice row builders return 1
// when the row was added, -1 when the menu already holds kMenuRowsMax rows
// (error "Popup Row number out of range"), 0 when the menu layer is missing.
int popup_add_text_row(const char *text);
// A numbered row with its command text (cut to kRowCommandMax characters
// with the error line of message (2,28) when longer).
int popup_add_row(int number, const char *text, const char *command);
// A numbered row without command, marked as continued.
int popup_add_chained_row(int number, const char *text);
// A numbered row that names a file; a negative number makes it a plain row
// without command.
int popup_add_file_row(int number, const char *text, const char *file_name);
// The closing row "%"; the row count starts again for the next menu.
int popup_finish(void);

int choice_add_text_row(const char *text);
int choice_add_row(int number, const char *text, const char *command);
int choice_finish(void);

// One row of an option panel: eight numbers, the text and the command.
// 1 when the panel layer took it, 0 when it is missing.
int options_add_row(const int values[8], const char *text, const char *command);
}
