// The load buffer of panel definitions and the build of a panel from it.
#include "gwin/panels/panel_definition.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "gwin/panels/panel_internal.h"
#include "gwin/panels/panel_table.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/flags.h"
#include "kernel/file_layer/menu_files.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// Word positions within one stored entry. The first eight are the caller's values in their given
// order; the last four locate the text and the command in the pool. GUI_add_panel_entry pushes
// words in exactly this order, so the two must change together.
enum EntryWord { kEwButton = 0, kEwX, kEwY, kEwWidth, kEwHeight, kEwBack, kEwText, kEwKind, kEwTextAt, kEwTextLength,
                 kEwCommandAt, kEwCommandLength };

struct LoadBuffers {
    std::vector<int32_t> words;  // kLoadBufferWords capacity once allocated
    std::string pool;            // the texts, without terminators
    int entries = 0;
    bool allocated = false;
    int panel = -1;  // the panel being defined (-1 none)
    std::string layout;
    bool warned = false;
};

// The single load in progress, shared by the functions below: begin empties and allocates it, each
// added entry extends it, and the build reads and frees it. Only one panel can be collected at a
// time.
LoadBuffers g_load;

// Offsets count from 1, so 4 and length 3 on "abcdef" give "def". An offset below 1 or past the
// pool, or a length of 0 or less, gives an empty text.
std::string pool_text(const std::string &pool, int at, int length, size_t most) {
    if (at < 1 || length <= 0 || size_t(at - 1) >= pool.size()) return std::string();
    return pool.substr(size_t(at - 1), std::min(size_t(length), most));
}

// Assigning a fresh vector gives the reserved storage back, which clear() would not do.
void free_buffers() {
    g_load.words = std::vector<int32_t>();
    g_load.pool = std::string();
    g_load.entries = 0;
    g_load.allocated = false;
    g_load.panel = -1;
    g_load.layout.clear();
    g_load.warned = false;
}

// The host name of a file-name text: the resolved path of the name.
std::string resolved_name(const std::string &name) {
    char out[kFullPathBuffer] = {};
    int length = 0;
    const std::string given = name.substr(0, 255) + ",";
    mfnam(given.c_str(), out, &length);
    // The resolved name ends with a "," that its length counts.
    return length > 0 ? std::string(out, size_t(length - 1)) : name;
}

}  // namespace

// Walks the entries in order. A number in 1..kPanelButtons makes a control; other numbers only
// prepare for a later button, by kind. An entry marked in excluded gets no row in the command
// table.
void GUI_build_panel(int panel, int entries, const int32_t *words, const std::string &pool,
                     std::vector<char> *excluded) {
    excluded->assign(size_t(entries > 0 ? entries : 0), 0);
    const int u = GUI_panel_word(panel, kPwUnit);
    // The last button number seen, and which of the two hint texts comes next. Entries without a
    // button number leave both alone, so a hint may still follow a tooltip or font entry.
    int previous = -1, continuation = 0;
    for (int i = 0; i < entries; ++i) {
        const int32_t *e = &words[size_t(i) * kEntryWords];
        const int number = e[kEwButton], kind = e[kEwKind];
        if (number >= 1 && number <= kPanelButtons) {
            ButtonSlot *slot = GUI_button_slot(panel, number);
            // Only the button directly before is compared: numbers 5, 5, 7, 5 create button 5
            // twice. A repeated number of a kind other than 6 makes no second control but is not
            // excluded, so its command still gets a row.
            if (number != previous) {
                const std::string text = pool_text(pool, e[kEwTextAt], e[kEwTextLength], size_t(kPanelTextMax));
                slot->kind = kind;
                if (GUI_create_button(panel, e[kEwX] * u, e[kEwY] * u, e[kEwWidth] * u, e[kEwHeight] * u, kind, text,
                                      number, e[kEwText], e[kEwBack]) == kNoWindow)
                    (*excluded)[size_t(i)] = 1;
                continuation = 0;
                previous = number;
            } else if (kind == 6) {
                slot->hint[continuation] =
                    pool_text(pool, e[kEwCommandAt], e[kEwCommandLength], size_t(kHintTextMax));
                slot->hint_set[continuation] = 1;
                // Alternates 0 and 1, so a third hint entry overwrites the first.
                continuation ^= 1;
                (*excluded)[size_t(i)] = 1;
            }
            continue;
        }
        (*excluded)[size_t(i)] = 1;
        if (kind == 999) {
            // The tooltip belongs to the button of the next entry; at the
            // end of the buffer, or before an entry that is no button, it
            // has no button and is dropped.
            if (i + 1 >= entries) continue;
            const int next = words[size_t(i + 1) * kEntryWords + kEwButton];
            // Must be stored before the next turn of the loop, because GUI_create_button copies
            // the slot's tooltip into its request.
            if (ButtonSlot *slot = GUI_button_slot(panel, next))
                slot->tooltip = pool_text(pool, e[kEwTextAt], e[kEwTextLength], size_t(kPanelTextMax));
        } else if (kind == 888) {
            // Stays pending until a GUI_create_button call gets as far as choosing its font, which
            // uses it once and resets it. An empty face leaves the default font in force.
            PendingControlFont &font = GUI_pending_font();
            font.face = pool_text(pool, e[kEwTextAt], e[kEwTextLength], size_t(kFontFaceMax));
            font.height = e[kEwWidth] * u;
            font.weight = e[kEwBack] != 0 ? 700 : 400;
            font.italic = e[kEwText];
        }
    }
}

// Needs the excluded marks of GUI_build_panel for the same entries.
void GUI_make_command_table(int panel, int entries, const std::vector<char> &excluded, const int32_t *words,
                            const std::string &pool) {
    std::vector<std::pair<int, std::string>> table;
    int ordinal = 0;
    for (int i = 0; i < entries && size_t(i) < excluded.size(); ++i) {
        if (excluded[size_t(i)]) continue;
        const int32_t *e = &words[size_t(i) * kEntryWords];
        const std::string command = pool_text(pool, e[kEwCommandAt], e[kEwCommandLength], size_t(kCommandTextMax));
        // Counts kept entries only, including those with an empty command. A tooltip, button 5, a
        // hint for 5 and button 7 give ordinals 1 for button 5 and 2 for button 7.
        ++ordinal;
        table.emplace_back(e[kEwButton], command);
        if (!command.empty()) GUI_set_button_text(panel, e[kEwButton], ordinal, command);
    }
    GUI_set_command_table(panel, table);
}


int GUI_begin_panel_definition(int panel) {
    if (!GUI_panel_exists(panel)) {
        print_message_by_value(3, 21);
        set_iferr(3);
        return 0;
    }
    // A loaded panel is refused until GUI_end_panel_definition has unloaded it and cleared this
    // word.
    if (GUI_panel_word(panel, kPwLoaded) == 1) {
        print_message_by_value(3, 28);
        print_message_cont_by_value(9, 11);
        set_iferr(3);
        return 0;
    }
    free_buffers();
    g_load.words.reserve(size_t(kDefinitionEntriesMax) * kEntryWords);
    g_load.allocated = true;
    g_load.panel = panel;
    return 1;
}

// Stores one entry, or drops it with a warning when a limit is reached. The caller gets no result;
// the entry-count warning appears once per load.
void GUI_add_panel_entry(const int values[8], const std::string &text, const std::string &command) {
    if (g_load.entries >= kDefinitionEntriesMax) {
        if (!g_load.warned) vel_printf("Warning. max number of entries has been exceeded.\n");
        g_load.warned = true;
        return;
    }
    const int kind = values[kEwKind];
    std::string t = text;
    if (!t.empty() && (kind == 2 || kind == 3 || kind == 4 || kind == 7 || kind == 9)) {
        if (kind == 4 && gwin_is_separator_text(t)) {
            // A toolbar's separator: its word names no file.
        } else if (kind == 4) {
            // Only the part before the first "#" names a file; a text that
            // begins with "#" names none and is kept whole.
            const size_t hash = t.find('#');
            const std::string rest = hash == std::string::npos ? std::string() : t.substr(hash);
            // For "open.bmp#Open" the hash is at 8: "open.bmp" is resolved and "#Open" is put back
            // behind it unchanged.
            if (hash != 0) t = resolved_name(t.substr(0, hash)) + rest;
        } else {
            t = resolved_name(t);
        }
    }
    // Both limits are tested before anything is pushed, so an entry is stored whole or not at all
    // and the words stay in step with the entry count.
    if (size_t(g_load.words.size()) + kEntryWords > size_t(kLoadBufferWords) ||
        g_load.pool.size() + t.size() + command.size() > size_t(kTextPoolBytes)) {
        vel_printf("Warning. Buffer iptr exceeded during panel loading.\n");
        return;
    }
    for (int w = 0; w < 8; ++w) g_load.words.push_back(values[w]);
    // Each offset is taken before its text is appended. With 10 characters in the pool, text "OK"
    // and command "run" store 11, 2, 13, 3.
    g_load.words.push_back(int32_t(g_load.pool.size()) + 1);
    g_load.words.push_back(int32_t(t.size()));
    g_load.pool += t;
    g_load.words.push_back(int32_t(g_load.pool.size()) + 1);
    g_load.words.push_back(int32_t(command.size()));
    g_load.pool += command;
    ++g_load.entries;
}

void GUI_build_panel_definition(int panel, const std::string &layout) {
    if (!GUI_panel_exists(panel)) {
        print_message_by_value(3, 21);
        set_iferr(3);
        free_buffers();
        return;
    }
    std::vector<char> excluded;
    GUI_build_panel(panel, g_load.entries, g_load.words.data(), g_load.pool, &excluded);
    // Runs after the build, which fills excluded, and before the buffers are freed.
    GUI_make_command_table(panel, g_load.entries, excluded, g_load.words.data(), g_load.pool);
    GUI_show_panel(panel);
    GUI_set_panel_word(panel, kPwLoaded, 1);
    free_buffers();
    if (!layout.empty()) gwin_panel_shell().apply_layout(panel, GUI_panel_window(panel), layout);
}

// A missing panel and one that is not loaded get the same error.
void GUI_end_panel_definition(int panel) {
    if (GUI_panel_exists(panel) && GUI_panel_word(panel, kPwLoaded) == 1) {
        GUI_unload_panel(panel);
        GUI_set_panel_word(panel, kPwLoaded, 0);
        return;
    }
    print_message_by_value(3, 21);
    set_iferr(3);
}

int GUI_load_panel_definition(int panel, const std::string &file, const std::string &layout) {
    if (!GUI_begin_panel_definition(panel)) return 0;
    g_load.layout = layout;
    // Zero means the file was read. The buffers stay allocated during the read, which is what lets
    // gwin_option_row and gwin_options_finish accept calls.
    if (read_options_file(file.c_str()) == 0) return 1;
    free_buffers();  // the file could not be read: nothing is being collected
    return 0;
}

// Returns 0 only when no definition is open; an entry dropped at a limit still returns 1. Both
// texts become std::string, so neither may be null.
int gwin_option_row(const int values[8], const char *text, const char *command) {
    if (!g_load.allocated) {
        vel_printf("(E) No panel definition is being loaded.\n");
        return 0;
    }
    GUI_add_panel_entry(values, text, command);
    return 1;
}

// Builds for the panel remembered at the start of the load. The build frees the buffers, so a
// second call without a new begin is refused.
void gwin_options_finish() {
    if (!g_load.allocated) {
        vel_printf("(E) No panel definition is being loaded.\n");
        return;
    }
    GUI_build_panel_definition(g_load.panel, g_load.layout);
}
