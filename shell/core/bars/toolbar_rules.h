// The rules of toolbars and of the status bar that need no toolkit: the
// buttons of one toolbar with their command ids and texts, what a click
// on one does, the polling prefix, the dock edges of the toolbars on each
// side, the transparency colour of loaded bitmaps, and how the status bar
// splits a button's text and turns a slider.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// The prefix a toolbar button's command gets while PATCH5468 is on.
extern const char *const kPollingPrefix;  // "polling t=50;;"

// What a toolbar holds of each control number: its command id, and for a
// plain bar button the command text it runs.
class DisabledCommands;
struct QueuedCommand;
class ToolbarButtons {
public:
    // The buttons' disabled commands live in the frame's one table (every
    // toolbar's and the status bar's); a test may hand its own.
    ToolbarButtons();
    explicit ToolbarButtons(DisabledCommands *table) : disabled_(table) {}
    enum class Kind { kBarButton, kSeparator, kColourButton, kHosted };
    // Adds control number `control` (its absolute value is the key) with a
    // command id from the pool (a separator's id goes back to the pool at
    // once: the release function is called). A number already held is
    // replaced (its id released first).
    void add(int control, int command_id, Kind kind, void (*release)(int id));
    // The text a plain bar button runs; a later text replaces the earlier
    // one. Nothing for other kinds or unknown numbers.
    void set_text(int control, const std::string &text);
    // Mode 0 enters the button's command id in the table of disabled
    // commands, 1 takes it out again.
    void set_mode(int control, int mode);
    bool disabled(int control) const;
    // What a left click on the button runs: nothing (empty, *runs false)
    // for an unknown number, a disabled command, a hosted control, a
    // separator or a button without text; else its text, with the polling
    // prefix when polling is on.
    std::string click(int control, bool polling, bool *runs) const;
    // What closing a bar button's drop-down menu queues: nothing (false)
    // for no button (0), an unknown number, a disabled command, a hosted
    // control or a separator, or when the menu closed without a choice
    // (chosen null: a dismissed menu runs nothing); else the chosen entry's
    // command, or the button's own text when the entry has none, for the
    // frame to post the button's event and run at its next turn.
    bool menu_closed(int control, const std::string *chosen, int panel, QueuedCommand *queued) const;
    // Removes one control, or every one: each positive id goes back to the
    // pool exactly once, and its entries go.
    void remove(int control, void (*release)(int id));
    void remove_all(void (*release)(int id));
    int command_id(int control) const;
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        int command_id = 0;
        Kind kind = Kind::kBarButton;
        std::string text;
        bool has_text = false;
    };
    std::map<int, Entry> entries_;
    DisabledCommands *disabled_;
};

// The frame's one queued command: a drop-down choice of a toolbar button,
// run after the menu has closed (a later one replaces it).
struct QueuedCommand {
    int flag = 0;  // 1 while one waits
    int panel = 0, button = 0;
    std::string text;
};
// Runs the queued command once, if one waits: posts the button's event
// (MN the panel, BN the button, WT 5) and runs the text; clears it first,
// so that a command that queues again is not lost or run twice.
void run_queued_command(QueuedCommand *queued, const std::function<void(int panel, int button)> &post,
                        const std::function<void(const std::string &text)> &run);

// The entry of a tab list of count entries that Tab (or Shift+Tab) moves
// to from entry from: the next (previous) entry that can take the focus,
// wrapping at the ends and trying at most count - 1 entries; -1 when none
// can or from is not in the list.
int next_tab_entry(int count, int from, bool backwards, const std::function<bool(int)> &focusable);
// The control kinds a toolbar's or the status bar's tab list holds: edits,
// buttons, combo boxes, check boxes, hyperlinks and radio groups.
bool tab_list_kind(int kind);

// The sides a toolbar docks on, as style bits.
constexpr int kAlignTop = 0x2000, kAlignLeft = 0x1000, kAlignRight = 0x4000, kAlignBottom = 0x8000;
struct DockedToolbar {
    int side = kAlignTop;
    bool floating = false;
    int left = 0, top = 0, right = 0, bottom = 0;  // screen coordinates
};
// The edge the toolbars docked on a side reach: top the largest bottom,
// left the largest right, right the smallest left, bottom the smallest
// top; -1 when no toolbar is docked there or for any other bit.
int toolbars_edge(const std::vector<DockedToolbar> &bars, int side);

// BITMAP_TRANSPARENCY_COLOR as an RGB word (red in the low byte): one
// leading character, then RRGGBB; empty gives magenta 0xFF00FF.
uint32_t transparency_colour(const std::string &setting);

// A status-bar button's "icon#text": the icon file before the last "#",
// the text after it; without "#" all of it is the icon file.
void split_icon_text(const std::string &value, std::string *icon, std::string *text);
// Whether a status-bar slider of the kind and size stands upright.
bool status_slider_vertical(int kind, int width, int height);
// The coordinate pane's text of a point.
std::string status_coordinates_text(double x, double y, double z);
