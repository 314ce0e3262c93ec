// The panel table's state (records, button slots, command tables, fonts,
// list slots), panel windows made, placed, shown, cleared and destroyed,
// the queries, and the shell's call-backs.
#include "gwin/panels/panel_table.h"
#include "gwin/public/velko_gwin.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "gwin/fonts/graphics_font.h"
#include "gwin/graphics_start.h"
#include "gwin/input/poll_wait.h"
#include "gwin/lists/list_table.h"
#include "gwin/panels/panel_internal.h"
#include "gwin/panels/readout.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// Everything kept for one panel. The button arrays are indexed by the button number itself, from 1
// to kPanelButtons; element 0 is unused.
struct PanelState {
    // The word kPwWindow is stored here as well, but GUI_panel_word answers it from the window
    // field.
    int words[kPanelWords] = {};
    WindowHandle window = kNoWindow;
    ButtonSlot buttons[kPanelButtons + 1];
    // The command table: every button's command one after another.
    std::string commands;
    // Place of each button's command in the string above; length 0 means the button has none,
    // whatever the offset says. With "abc" for button 1 and ";" for button 4 the string is "abc;",
    // offset[1] 0 and length[1] 3, offset[4] 3 and length[4] 1.
    int offset[kPanelButtons + 1] = {}, length[kPanelButtons + 1] = {};
    // Raised as controls are recorded and set back to 0 when the panel is destroyed; releasing a
    // single button or clearing the panel does not lower it.
    int highest = 0;
    // 1 for a panel made through the bare paths of GUI_create_panel. GUI_set_button_text needs it,
    // because the kind word alone would not show that such a panel's controls belong to the shell.
    int barless = 0;
    // A page of a tab bar or page bar: its controls are windows of the
    // shell like those of a bar, whatever its kind word holds.
    int page = 0;
    std::vector<WindowHandle> fonts;
    // List numbers, -1 for a free slot; 0 is a valid list number, so the tests on it are >= 0.
    int lists[4] = {-1, -1, -1, -1};
};

// A panel's record is made when the panel is first changed: a record holds
// 129 button slots, and a session uses few of the 98 ids, so a start that
// makes no panel neither builds nor zeroes megabytes of empty records.
struct PanelLayer {
    std::unique_ptr<PanelState> panels[kPanelIds];
    PendingControlFont pending;
    std::vector<ControlMenuItem> pending_menu;
    // One font for all panels, replaced each time a panel is created.
    WindowHandle default_font = kNoWindow;
};

// The layer outlives the program's static objects: the end sequence still
// destroys panels from an exit handler.
PanelLayer &layer() {
    static PanelLayer *const l = new PanelLayer;
    return *l;
}

// The record of a valid panel, made when missing; null for an invalid id.
PanelState *state(int panel) {
    // The id is tested before it indexes the array. Records are held by pointer, so an address
    // handed out stays good until GUI_reset_panels.
    if (!GUI_valid_panel(panel)) return nullptr;
    std::unique_ptr<PanelState> &p = layer().panels[panel];
    if (!p) p = std::make_unique<PanelState>();
    return p.get();
}

// For reading: a panel never changed reads as an empty record.
const PanelState *peek(int panel) {
    // One shared empty record serves all unused panels; it is const, so nobody can write into it.
    // Null comes back only for an invalid id.
    static const PanelState empty;
    if (!GUI_valid_panel(panel)) return nullptr;
    const std::unique_ptr<PanelState> &p = layer().panels[panel];
    return p ? p.get() : &empty;
}

bool docking_kind(int kind) { return kind == -14 || (kind >= -5 && kind <= -2); }

// Colour percentages (red, green, blue packed as 0xRRGGBB of percents) to
// 0..255 by 2.55, truncated.
uint32_t percent_rgb(uint32_t percents) {
    // 50 gives 127.5, kept as 127, and 10 gives 25.5, kept as 25, so 0x320A00 becomes 0x7F1900.
    // The last mask stops a percentage above 100 from spilling into the neighbouring colour: 110
    // gives 280, which is kept as 24.
    auto c = [&](int shift) { return uint32_t(int(((percents >> shift) & 0xFF) * 2.55)) & 0xFF; };
    return c(16) << 16 | c(8) << 8 | c(0);
}

}  // namespace

void gwin_panel_release_button(int panel, int button, int already_destroyed) {
    ButtonSlot *slot = GUI_button_slot(panel, button);
    if (!slot) return;
    ButtonSlot &b = *slot;
    // The flag covers the control's own window only; the radio members below are destroyed in
    // either case.
    if (b.window != kNoWindow && !already_destroyed) gwin_panel_shell().destroy_control(b.window);
    // Forgetting the handle makes a second release harmless, as there is then nothing left to
    // destroy. Kind, hints, file name and command of the button stay.
    b.window = kNoWindow;
    for (WindowHandle &m : b.members) {
        if (m != kNoWindow) gwin_panel_shell().destroy_control(m);
        m = kNoWindow;
    }
    b.members.clear();
}

namespace {

// Text and index are emptied together: an old offset beyond the emptied string would make the
// substr in GUI_button_command throw.
void free_command_table(PanelState &p) {
    p.commands.clear();
    std::fill(std::begin(p.offset), std::end(p.offset), 0);
    std::fill(std::begin(p.length), std::end(p.length), 0);
}

}  // namespace

// Drops the records, the pending font and the pending menu without a call to the shell, so no
// window is destroyed. Pointers obtained earlier from GUI_button_slot or GUI_panel_lists are
// dangling afterwards.
void GUI_reset_panels() { layer() = PanelLayer(); }

int GUI_valid_panel(int panel) { return panel >= 0 && panel < kPanelIds; }

// An invalid panel or word reads as 0, like a word never set. The window word is the low 31 bits
// of the handle: good for a test against 0, not for turning back into a handle.
int GUI_panel_word(int panel, int word) {
    const PanelState *p = peek(panel);
    if (!p || word < 0 || word >= kPanelWords) return 0;
    // Word 0 is the window itself, so the two never disagree.
    if (word == kPwWindow) return int(std::uintptr_t(p->window) & 0x7FFFFFFF);
    return p->words[word];
}

// A value other than 0 written to the window word does not change the window and is not what
// GUI_panel_word returns.
void GUI_set_panel_word(int panel, int word, int value) {
    PanelState *p = state(panel);
    if (!p || word < 0 || word >= kPanelWords) return;
    p->words[word] = value;
    // Zeroing word 0 forgets the window (a record zeroed by its worker).
    if (word == kPwWindow && value == 0) p->window = kNoWindow;
}

WindowHandle GUI_panel_window(int panel) {
    const PanelState *p = peek(panel);
    return p ? p->window : kNoWindow;
}

// Goes through state, so even a query that uses it, such as GUI_get_button_kind, makes the record
// of a valid panel. The slot returned can be written to.
ButtonSlot *GUI_button_slot(int panel, int button) {
    PanelState *p = state(panel);
    return p && button >= 1 && button <= kPanelButtons ? &p->buttons[button] : nullptr;
}

int *GUI_panel_lists(int panel) {
    PanelState *p = state(panel);
    return p ? p->lists : nullptr;
}

int GUI_panel_list_in_slot(int panel, int slot) {
    const PanelState *p = peek(panel);
    return p && slot >= 0 && slot < 4 ? p->lists[slot] : -1;
}

int GUI_panel_highest_button(int panel) {
    const PanelState *p = peek(panel);
    return p ? p->highest : 0;
}

// Empty means no command is recorded. Entries made by GUI_set_command_table are never empty, since
// that function stores ";" for an empty command.
std::string GUI_button_command(int panel, int button) {
    const PanelState *p = peek(panel);
    if (!p || button < 1 || button > kPanelButtons || p->length[button] == 0) return std::string();
    return p->commands.substr(size_t(p->offset[button]), size_t(p->length[button]));
}

PendingControlFont &GUI_pending_font() { return layer().pending; }

std::vector<ControlMenuItem> &GUI_pending_menu() { return layer().pending_menu; }

WindowHandle gwin_panel_default_font() { return layer().default_font; }

const std::vector<WindowHandle> &GUI_panel_fonts(int panel) {
    static const std::vector<WindowHandle> none;
    const PanelState *p = peek(panel);
    return p ? p->fonts : none;
}

// Records a made font in the panel's font list (at most 128).
void gwin_panel_add_font(int panel, WindowHandle font) {
    // A font beyond the limit is left out without a message; the caller still holds its handle.
    if (PanelState *p = state(panel))
        if (p->fonts.size() < size_t(kPanelButtons)) p->fonts.push_back(font);
}

// Records a made control: its window, its radio members and the highest
// button number.
void gwin_panel_record_control(int panel, int button, const ControlMade &made) {
    PanelState *p = state(panel);
    if (!p || button < 1 || button > kPanelButtons) return;
    p->buttons[button].window = made.window;
    p->buttons[button].members = made.members;
    // Buttons may be made in any order: recording 3 after 7 leaves 7.
    p->highest = std::max(p->highest, button);
}

// Turns columns and rows into pixels and moves the panel back inside the main window. With unit
// 10, 50 columns of which 30 visible, and a main width of 800, the client is 500 wide and the
// window 300 with a horizontal scroll bar; x 600 would end at 900, so x becomes 500 and clip gets
// bit 1.
WindowHandle GUI_place_panel(PanelRequest &r, const PanelPlacement &p) {
    const int u = p.unit;
    // A visible count of 0, or one not below the full count, means no scroll bar and a window as
    // large as its contents.
    r.horizontal_scroll = p.visible_columns > 0 && p.visible_columns < p.columns;
    r.vertical_scroll = p.visible_rows > 0 && p.visible_rows < p.rows;
    r.client_width = u * p.columns;
    r.client_height = u * p.rows;
    r.width = r.horizontal_scroll ? u * p.visible_columns : r.client_width;
    r.height = r.vertical_scroll ? u * p.visible_rows : r.client_height;
    int main_width = 0, main_height = 0;
    gwin_panel_shell().main_client_size(&main_width, &main_height);
    int clip = 0;
    // Only the right and lower edges are tested. A panel wider than the main window gets a
    // negative x: 1000 in 800 gives -200.
    if (r.x + r.width > main_width) {
        r.x = main_width - r.width;
        clip |= 1;
    }
    if (r.y + r.height > main_height) {
        r.y = main_height - r.height;
        clip |= 2;
    }
    return GUI_create_panel(r, clip, p.bare, p.dock_restriction);
}

// Makes the window by one of four routes, tried in this order: container page, coloured dialog
// (bare 1), plain dialog (other bare values), control bar. The request is changed in place, so the
// caller finds the final kind and position in it.
WindowHandle GUI_create_panel(PanelRequest &r, int clip, int bare, int dock_restriction) {
    PanelState *p = state(r.panel);
    if (!p) return kNoWindow;
    // Done first, because the shell and the docking tests below must all see the kind that is
    // really made.
    if (r.kind == -11 && (r.horizontal_scroll || r.vertical_scroll)) r.kind = -21;
    // A new panel starts with empty fonts and no control windows; tooltip
    // texts stay (the next definition's tooltip entries overwrite them).
    p->fonts.clear();
    // The handles are dropped without a shell call; it is GUI_destroy_panel that destroys the
    // controls of an earlier panel.
    for (int b = 1; b <= kPanelButtons; ++b) {
        p->buttons[b].window = kNoWindow;
        p->buttons[b].members.clear();
    }
    p->barless = 0;
    p->page = 0;
    const SystemMetrics m = gwin_shell().system_metrics();
    // A clipped panel moves further in to leave room for its borders. With frame height 4 and
    // caption height 20, clip bit 2 takes 28 off y.
    if (clip & 1) r.x -= m.thumb_width;
    if (clip & 2) r.y -= 2 * m.frame_height + m.caption_height;
    const FontDescription &font = graphics_font();
    // Made before any window, so the font is there once controls are added to the panel, whichever
    // route below is taken.
    layer().default_font = GIF2_control_font(font.face, int(font.height), font.weight, font.italic, font.underline);
    PanelShell &shell = gwin_panel_shell();
    WindowHandle window = kNoWindow;
    if (r.container > 0) {
        window = shell.create_container_page(r);
        p->window = window;
        return window;
    }
    if (bare == 1) {
        window = shell.create_panel_window(r);
        p->window = window;
        if (window == kNoWindow) return kNoWindow;
        // Converted in a copy, so the caller's request keeps its percentages.
        PanelRequest coloured = r;
        coloured.colour1 = percent_rgb(r.colour1);
        coloured.colour2 = percent_rgb(r.colour2);
        p->barless = 1;
        // The dialog is returned, but the record keeps the panel window inside it;
        // GUI_find_panel_by_window therefore finds the panel by the inner window.
        return shell.create_coloured_panel(window, coloured);
    }
    if (bare != 0) {
        window = shell.create_dialog_panel(r);
        p->window = window;
        p->barless = 1;
        return window;
    }
    // A copy again: the outer sizes set here are meant for the bar only, and the fallback below
    // passes the request without them.
    PanelRequest bar = r;
    if (docking_kind(r.kind)) {
        // Among docking kinds the outer size goes through only for -14 or for gwindow -999; kind
        // -3 with gwindow 1, for example, gets 0 by 0. Other kinds get their full client size
        // instead.
        if (r.kind != -14 && r.gwindow != -999) bar.outer_width = bar.outer_height = 0;
    } else {
        bar.outer_width = r.client_width;
        bar.outer_height = r.client_height;
    }
    window = shell.create_panel_bar(bar);
    // The shell has no bar of this kind, so a bare window is made and, if that worked, docked.
    if (window == kNoWindow) {
        window = shell.create_panel_window(r);
        if (window != kNoWindow) shell.dock_panel_window(window, r);
    }
    p->window = window;
    if (window == kNoWindow) return kNoWindow;
    p->page = r.option2 > 0;
    // A negative restriction leaves docking as the shell has it; 0 is passed on as sides 1.
    if (dock_restriction >= 0) shell.set_panel_docking(r.panel, dock_restriction + 1);
    // Docking kinds are not shown at this point; GUI_show_panel does that for them.
    if (!docking_kind(r.kind)) shell.show_window(window, 1);
    // The strip covers the window with its trimmings. A titled panel of kind 0, 300 by 200, with
    // caption 20 and frames of 4 gets a strip of 308 by 228. A horizontal scroll bar adds to the
    // height, a vertical one to the width.
    if (r.panel == kTabPanel) {
        int w = r.width, h = r.height;
        if (!r.title.empty()) h += m.caption_height;
        if (r.kind == 0) {
            w += 2 * m.frame_width;
            h += 2 * m.frame_height;
        }
        if (r.horizontal_scroll) h += m.thumb_width;
        if (r.vertical_scroll) w += m.thumb_width;
        shell.create_tab_strip(window, w, h);
    }
    return window;
}

void GUI_clear_panel(int panel) {
    PanelState *p = state(panel);
    if (!p) return;
    PanelShell &shell = gwin_panel_shell();
    // Sent first, while the controls it concerns still exist.
    shell.notify_panel(p->window, "VELKO_OPTIONS_OFF", panel);
    const int destroyed = shell.clear_bar_controls(panel, p->window);
    p->fonts.clear();
    // Every slot is visited, and the shell's answer decides whether the windows still need
    // destroying. The panel window, the command table and the highest button are kept.
    for (int b = 1; b <= kPanelButtons; ++b) gwin_panel_release_button(panel, b, destroyed);
    if (p->window != kNoWindow) shell.show_window(p->window, 1);
}

int GUI_destroy_panel(int panel) {
    // Looked up with peek so that destroying an unused panel makes no record. The 0 returned for a
    // panel without a window is also a possible answer of the shell.
    const PanelState *seen = peek(panel);
    if (!seen || seen->window == kNoWindow) return 0;
    PanelState *p = state(panel);
    GUI_clear_panel(panel);
    gwin_panel_shell().notify_panel(p->window, "VELKO_PANEL_OFF", panel);
    const int answer = gwin_panel_shell().destroy_panel_bar(panel, p->window);
    // With any other answer the shell has dealt with the window itself, and the handle is left
    // alone here.
    if (answer == 0 || answer == 1) p->window = kNoWindow;
    p->highest = 0;
    return answer;
}

void GUI_delete_panel(int panel) {
    PanelState *p = state(panel);
    if (!p) return;
    // The lists go first, while the panel window they may live in still stands.
    for (int slot = 0; slot < 4; ++slot)
        if (p->lists[slot] >= 0) GUI_delete_list(p->lists[slot]);
    GUI_destroy_panel(panel);
    free_command_table(*p);
    GUI_readouts_forget_panel(panel);
    // Cleared only after the window is destroyed. Unlike GUI_destroy_panel alone, this leaves no
    // kind, position or button kind behind for the next use of the id.
    std::fill(std::begin(p->words), std::end(p->words), 0);
    for (int b = 1; b <= kPanelButtons; ++b) p->buttons[b].kind = 0;
}

void GUI_delete_all_panels() {
    for (int panel = 0; panel < kPanelIds; ++panel) {
        // Tested directly, since state would make a record for every id. Lists, words and button
        // kinds are not cleared here, but readouts are forgotten even for ids without a record.
        if (layer().panels[panel]) {
            GUI_destroy_panel(panel);
            free_command_table(*layer().panels[panel]);
        }
        GUI_readouts_forget_panel(panel);
    }
}

// Empties the panel but keeps its window and words, so another definition can be loaded into it.
void GUI_unload_panel(int panel) {
    PanelState *p = state(panel);
    if (!p) return;
    for (int slot = 0; slot < 4; ++slot)
        if (p->lists[slot] >= 0) GUI_delete_list(p->lists[slot]);
    GUI_clear_panel(panel);
    free_command_table(*p);
}

void GUI_show_panel(int panel) {
    if (GUI_panel_is_docking(panel)) gwin_panel_shell().show_panel_bar(panel);
}

void GUI_set_panel_visible(int panel, int flag) {
    PanelState *p = state(panel);
    // Only hiding is refused for a panel without a window; a request to show still reaches the
    // shell.
    if (!flag && (!p || p->window == kNoWindow)) {
        print_message_by_value(3, 21);
        set_iferr(3);
        return;
    }
    if (!p) return;
    p->words[kPwShown] = flag ? 1 : 0;
    gwin_panel_shell().show_bar_by_kind(panel, p->words[kPwShown]);
    gwin_dispatch_events();
}

// Replaces the whole table. The entries (2, "a"), (5, "") and (2, "bc") give "a;bc": button 5 has
// the ";" at offset 1, and button 2 points to "bc" at offset 2, the later entry winning while the
// "a" stays unreferenced. Button numbers out of range are skipped.
void GUI_set_command_table(int panel, const std::vector<std::pair<int, std::string>> &entries) {
    PanelState *p = state(panel);
    if (!p) return;
    free_command_table(*p);
    for (const auto &e : entries) {
        if (e.first < 1 || e.first > kPanelButtons) continue;
        const std::string command = e.second.empty() ? ";" : e.second;
        p->offset[e.first] = int(p->commands.size());
        p->length[e.first] = int(command.size());
        p->commands += command;
    }
}

// Appends one button's command to the table (no terminator).
void gwin_panel_append_command(int panel, int button, const std::string &command) {
    // An empty command is stored with length 0 and so reads as none; no ";" is put in here. For a
    // button that has a command already, the index moves to the new text and the old text stays
    // until the table is packed.
    PanelState *p = state(panel);
    if (!p || button < 1 || button > kPanelButtons) return;
    p->offset[button] = int(p->commands.size());
    p->length[button] = int(command.size());
    p->commands += command;
}

// Drops one button's command and packs the others in button order.
void gwin_panel_drop_command(int panel, int button) {
    PanelState *p = state(panel);
    if (!p || button < 1 || button > kPanelButtons) return;
    // The commands are copied out before the table is freed, as GUI_button_command reads from that
    // table. Dropping button 2 from "ab" (1), "c" (2), "de" (3) leaves "abde" with button 3 at
    // offset 2.
    std::vector<std::pair<int, std::string>> kept;
    for (int b = 1; b <= kPanelButtons; ++b)
        if (b != button && p->length[b] > 0)
            kept.emplace_back(b, GUI_button_command(panel, b));
    free_command_table(*p);
    for (const auto &k : kept) gwin_panel_append_command(panel, k.first, k.second);
}

void GUI_set_button_text(int panel, int button, int ordinal, const std::string &text) {
    (void)ordinal;  // the shell records the control by its button number
    const PanelState *p = peek(panel);
    if (!p) return;
    // The command goes to the shell only for panels whose controls are its own: bar kinds from -2
    // down, bare panels and pages. For others the call does nothing.
    if (p->words[kPwKind] <= -2 || p->barless || p->page) gwin_panel_shell().set_control_command(p->window, panel, button, text);
}

int GUI_get_button_kind(int panel, int button) {
    const ButtonSlot *b = GUI_button_slot(panel, button);
    return b ? b->kind : 0;
}

WindowHandle GUI_get_button_window(int panel, int button) {
    const ButtonSlot *b = GUI_button_slot(panel, button);
    return b ? b->window : kNoWindow;
}

std::intptr_t GUI_get_button_handle(int panel, int button) {
    const PanelState *p = peek(panel);
    if (!p || button < 0) return 0;
    // Button 0 stands for the panel itself, but gives its window only when a dock restriction is
    // set.
    if (button == 0) return p->words[kPwDockRestriction] != 0 ? std::intptr_t(p->window) : 0;
    const ButtonSlot *b = GUI_button_slot(panel, button);
    if (!b) return 0;
    // A radio group has several windows, so -9 stands in for a single handle;
    // GUI_get_radio_handles lists the members.
    if (b->kind == 9 || b->kind == 29) return -9;
    return std::intptr_t(b->window);
}

std::vector<WindowHandle> GUI_get_radio_handles(int panel, int button) {
    std::vector<WindowHandle> out;
    const ButtonSlot *b = GUI_button_slot(panel, button);
    const int kind = b ? b->kind : 0;
    // Kind 39 is a radio group too (made as kind 29).
    if (kind != 9 && kind != 29 && kind != 39) {
        vel_printf("(E) Button %d is not a Radio button.\n", button);
        return out;
    }
    for (WindowHandle m : b->members)
        if (m != kNoWindow) out.push_back(m);
    return out;
}

// The test for kNoWindow is needed because each record without a window would match it. The scan
// reads the records directly and makes none.
int GUI_find_panel_by_window(WindowHandle window) {
    if (window == kNoWindow) return -1;
    for (int panel = 0; panel < kPanelIds; ++panel)
        if (layer().panels[panel] && layer().panels[panel]->window == window) return panel;
    return -1;
}

int GUI_panel_exists(int panel) { return GUI_panel_window(panel) != kNoWindow; }

// The window is tested as well, because the kind word survives GUI_destroy_panel.
int GUI_panel_is_docking(int panel) { return GUI_panel_exists(panel) && docking_kind(GUI_panel_word(panel, kPwKind)); }

int GUI_panel_is_status_bar(int panel) { return GUI_panel_word(panel, kPwKind) == -6; }

int GUI_panel_has_dock_restriction(int panel) { return GUI_panel_word(panel, kPwDockRestriction) != 0; }

// All seven values are filled in whatever the answer: 0 no window, 1 shown, 2 hidden.
int GUI_get_panel_info(int panel, int out[7]) {
    static const int kWords[7] = {kPwKind, kPwGwindow, kPwX, kPwY, kPwWidth, kPwHeight, kPwDockState};
    for (int i = 0; i < 7; ++i) out[i] = GUI_panel_word(panel, kWords[i]);
    if (GUI_panel_word(panel, kPwWindow) == 0) return 0;
    return GUI_panel_word(panel, kPwShown) ? 1 : 2;
}

void GUI_set_button_file(int panel, int button, const std::string &name) {
    if (ButtonSlot *b = GUI_button_slot(panel, button)) b->file = name.substr(0, kButtonFileMax);
}

// The text goes to a replacement that takes the file's place at the commit. An open that fails
// sets IF-error 1 and writes nothing.
void GUI_write_text_file(const std::string &file, const std::string &text) {
    velko::FileReplacement r;
    if (velko::replacement_open(velko::layer_host_path(file), &r) != 0) {
        vel_printf("\n Error in opening %s\n", file.c_str());
        set_iferr(1);
        return;
    }
    // A write that fails leaves its error on the stream for the commit.
    std::fwrite(text.data(), 1, text.size(), r.fp);
    const int status = velko::replacement_commit(&r, 0);
    if (status != 0) report_error_code(file.c_str(), int(file.size()), status, 0);
}

void GUI_write_button_file(int panel, int button, const std::string &text) {
    const ButtonSlot *b = GUI_button_slot(panel, button);
    if (!b || b->file.empty()) return;
    GUI_write_text_file(b->file, text);
}

// 1 asks for the first hint, any other number for the second. The text gets a line end added; when
// 0 is returned it is left unchanged.
int GUI_get_button_hint(int which, int panel, int button, std::string *text) {
    const ButtonSlot *b = GUI_button_slot(panel, button);
    const int i = which == 1 ? 0 : 1;
    if (!b || b->hint[i].empty()) return 0;
    *text = b->hint[i] + "\n";
    return 1;
}

// Answers from the flag, not from the text that GUI_get_button_hint tests, so the two can differ.
int GUI_button_has_hint(int panel, int button) {
    const ButtonSlot *b = GUI_button_slot(panel, button);
    return b ? b->hint_set[0] : 0;
}

void GUI_update_panel_geometry(int panel, int kind, int gwindow, int x, int y, int width, int height, int dock) {
    PanelState *p = state(panel);
    if (!p) return;
    p->words[kPwX] = x;
    p->words[kPwY] = y;
    p->words[kPwWidth] = width;
    p->words[kPwHeight] = height;
    // 555555 leaves the kind, the graphics window or the dock state as it was; position and size
    // have no such value and are always overwritten.
    if (kind != 555555) p->words[kPwKind] = kind;
    if (gwindow != 555555) p->words[kPwGwindow] = gwindow;
    if (dock != 555555) p->words[kPwDockState] = dock;
}

// The window is already gone when this is called, so the record is reset without asking the shell
// to destroy anything. Panel 0 is left as it is.
void GUI_panel_bar_closed(int panel) {
    PanelState *p = state(panel);
    if (!p || panel == 0) return;
    p->barless = 0;
    p->page = 0;
    p->window = kNoWindow;
    std::fill(std::begin(p->words), std::end(p->words), 0);
}

extern "C" {

// A negative button asks for the panel window without the dock restriction condition that button 0
// is under.
void get_panel_handle(const int *panel, const int *button, std::intptr_t *handle) {
    *handle = *button < 0 ? std::intptr_t(GUI_panel_window(*panel)) : GUI_get_button_handle(*panel, *button);
}

void get_radio_handles(const int *panel, const int *button, int *count, std::intptr_t *handles) {
    *count = 0;
    if (*button <= 0) return;
    // The caller's array must have room for 64 handles; members beyond that are left out. A button
    // of 0 or less returns before this with a count of 0 and no message.
    for (WindowHandle m : GUI_get_radio_handles(*panel, *button))
        if (*count < 64) handles[(*count)++] = std::intptr_t(m);
}
}
