// Panel definitions: the entries of an option file (controls, hints,
// tooltips and fonts) collected into one shared load buffer while the file
// runs, then built into a panel at its closing line: the controls made,
// hints, tooltips and the pending font attached, and the panel's command
// table filled. One definition is collected at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Words of a collected entry (PanelEntryRecord, 12 words each).
constexpr int kEntryWords = 12;
constexpr int kDefinitionEntriesMax = 128;
constexpr int kLoadBufferWords = 0xC0000 / 4;
constexpr int kTextPoolBytes = 0x214000;
constexpr int kCommandTextMax = 1023;

// Starts collecting for a panel: 1 done; 0 when the panel has no window
// (message (3,21)) or already has a loaded definition (messages (3,28) and
// (9,11)), IF-error 3 either way.
int GUI_begin_panel_definition(int panel);
// Collects one entry: values are button number, x, y, width, height,
// background colour, text colour, kind. The 129th and later entries are
// dropped with "Warning. max number of entries has been exceeded." (once a
// definition). File-name texts of kinds 2, 3, 4, 7 and 9 are resolved.
void GUI_add_panel_entry(const int values[8], const std::string &text, const std::string &command);
// The two steps of the build, over entries of 12 words and their text
// pool: the controls made (a button number met again adds a hint (kind 6)
// or only its command; kind 999 a tooltip for the next entry's button,
// kind 888 the pending control font), *excluded marking the entries that
// get no command-table entry; then the command table of the others, each
// command handed to its button.
void GUI_build_panel(int panel, int entries, const int32_t *words, const std::string &pool,
                     std::vector<char> *excluded);
void GUI_make_command_table(int panel, int entries, const std::vector<char> &excluded, const int32_t *words,
                            const std::string &pool);
// Builds the collected entries into the panel, marks its definition
// loaded, frees the buffers and applies the layout when one is named.
void GUI_build_panel_definition(int panel, const std::string &layout);
// Unloads a loaded definition (options "off"); a panel without one gets
// message (3,21) and IF-error 3.
void GUI_end_panel_definition(int panel);
// Begins a definition and runs the option file (".tab") as generated text:
// each of its lines arrives as an entry, its closing line builds the panel
// with the layout. Inside a running statement the lines run after that
// statement. 1 when the file was handed to the command language; 0 when
// the definition was refused or the file cannot be read.
int GUI_load_panel_definition(int panel, const std::string &file, const std::string &layout);

// The row and closing hooks of option files: one entry of the definition
// being collected (1 taken, 0 when none is being collected, with an "(E) "
// line); the closing line builds it.
int gwin_option_row(const int values[8], const char *text, const char *command);
void gwin_options_finish();
