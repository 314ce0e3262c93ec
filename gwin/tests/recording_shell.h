// A shell for tests that records every call it gets as a line of text and
// answers from what the test set up: frames get new handles and the client
// size asked for, activation re-enters GIF2_set_window_active as a real
// shell does (and records what the window table held at that moment),
// message pieces are kept with their colours; menu entries shown or built
// are kept as "value text:command" lines.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gwin/shell_interface.h"
#include "gwin/window_table.h"

// Turns the shell requests it receives into lines of text in calls, in the order they arrive, so
// that a test can compare wording and sequence exactly. Answers come from public fields, which a
// test sets before it runs the code that asks. Handles for windows, cursors and fonts are drawn
// from one counter, and the size map ties a frame's handle to the size it was given at creation.
// Message text goes to pieces and menu entries to last_menu, beside the lines in calls. Plain
// queries such as client_size leave no line, and no method here empties the records.
class RecordingShell : public GwinShell {
public:
    struct Piece {
        std::string text;
        int ends_line;
        // 1 when the piece came through message_line with its own colour, 0 when it came through
        // message_line_default; colour is then just 0 and does not mean black was asked for.
        int coloured;
        uint32_t colour;
    };

    // Tests compare these strings literally, so a change to the wording or spacing of a log line
    // changes what they must expect.
    std::vector<std::string> calls;
    std::vector<Piece> pieces;
    std::vector<std::string> refused_classes;  // register_window_class answers 0 for these
    SystemMetrics metrics;
    // Read when a frame is created; changing them later leaves the frames that already exist at
    // their old size.
    int client_width = 80, client_height = 60;  // client size of every new frame
    int floats = 1;                             // float_gwindow makes a new drawing window
    // Shared by question_box, message_box and the prompt, file and folder dialogs, so one setting
    // decides them all until the test changes it.
    int answer = 1;                             // question_box's answer (1 yes, 0 no, kCannotAsk)
    int busy = 0;                               // commands_busy's answer

    // Made on first use and kept, so repeated calls give the same handle. It takes a number from
    // the shared counter but gets no entry in sizes_, so client_size answers 0 for it.
    WindowHandle root() {
        if (root_ == kNoWindow) root_ = next();
        return root_;
    }

    WindowHandle create_gwindow_frame(int id, const std::string &title, int x, int y, int width,
                                      int height) override {
        // The line holds the frame size asked for, while the client size comes from the fields: a
        // request for 300x200 is logged as such, yet client_size reports 80x60 with the defaults.
        log("create_gwindow_frame " + std::to_string(id) + " '" + title + "' " + std::to_string(x) + "," +
            std::to_string(y) + " " + std::to_string(width) + "x" + std::to_string(height));
        const WindowHandle h = next();
        sizes_[h] = {client_width, client_height};
        return h;
    }
    WindowHandle create_activex_window(int id, const std::string &prog_id, const std::string &, int, int, int,
                                       int) override {
        log("create_activex_window " + std::to_string(id) + " " + prog_id);
        return next();
    }
    void delete_gwindow_frame(int id) override { log("delete_gwindow_frame " + std::to_string(id)); }
    int activate_gwindow(int id) override {
        // The record is read and logged before GIF2_set_window_active runs, so the line shows the
        // state from before the activation; calling it first would log the state it leaves behind.
        // The handle is logged as 0 or 1 for absent or present, because its number depends on how
        // many handles were given out earlier.
        const GraphicsWindowRecord r = gwin_window_record(id);
        log("activate_gwindow " + std::to_string(id) + " record id=" + std::to_string(r.id) +
            " handle=" + std::to_string(r.hwnd != kNoWindow) + " buffered=" + std::to_string(r.buffered) +
            " current=" + std::to_string(GIF2_get_current_window()));
        GIF2_set_window_active(id);
        return 1;
    }
    void set_gwindow_title(int id, const std::string &title) override {
        log("set_gwindow_title " + std::to_string(id) + " " + title);
    }
    // Only logged: the entry in sizes_ stays, so client_size still reports the size from the
    // frame's creation.
    void move_gwindow(int id, int x, int y, int width, int height) override {
        log("move_gwindow " + std::to_string(id) + " " + std::to_string(x) + "," + std::to_string(y) + " " +
            std::to_string(width) + "x" + std::to_string(height));
    }
    void cascade_gwindows(int id) override { log("cascade_gwindows " + std::to_string(id)); }
    void tile_gwindows(int kind, int id) override {
        log("tile_gwindows " + std::to_string(kind) + " " + std::to_string(id));
    }
    int maximize_gwindow(int id) override { return logged("maximize_gwindow " + std::to_string(id)); }
    int minimize_gwindow(int id) override { return logged("minimize_gwindow " + std::to_string(id)); }
    int restore_gwindow(int id) override { return logged("restore_gwindow " + std::to_string(id)); }
    int show_gwindow(int id, int show) override {
        return logged("show_gwindow " + std::to_string(id) + " " + std::to_string(show));
    }
    WindowHandle float_gwindow(int id, int flag) override {
        log("float_gwindow " + std::to_string(id) + " " + std::to_string(flag));
        // With floats at 0 the request is still logged, but no handle is used up. A handle given
        // here has no entry in sizes_.
        return floats ? next() : kNoWindow;
    }
    WindowHandle gwindow_frame(int) override { return kNoWindow; }
    FramePlacement frame_placement(int) override { return FramePlacement(); }
    std::string frame_title(int) override { return std::string(); }
    int client_size(WindowHandle window, int *width, int *height) override {
        auto it = sizes_.find(window);
        // A handle that create_gwindow_frame did not give out sets both outputs to 0 and answers
        // 0.
        if (it == sizes_.end()) return *width = *height = 0;
        *width = it->second.first;
        *height = it->second.second;
        return 1;
    }
    void place_drawing_window(WindowHandle, int width, int height) override {
        log("place_drawing_window " + std::to_string(width) + "x" + std::to_string(height));
    }
    void message_line(const std::string &text, int ends_line, uint32_t colour) override {
        // Kept out of calls, so a test that counts calls is not disturbed by message output.
        pieces.push_back({text, ends_line, 1, colour});
    }
    void message_line_default(const std::string &text, int ends_line) override {
        pieces.push_back({text, ends_line, 0, 0});
    }
    void set_main_title(const std::string &title) override { log("set_main_title " + title); }
    void error_box(const std::string &text, const std::string &title) override {
        // Text comes first and title second here, while question_box and message_box log the title
        // first.
        log("error_box " + text + " / " + title);
    }
    void beep_information() override { log("beep_information"); }
    void focus_command_line() override { log("focus_command_line"); }
    int commands_busy() override { return busy; }
    int question_box(const std::string &text, const std::string &title) override {
        log("question_box " + title + " / " + text);
        return answer;
    }
    int message_box(const std::string &text, const std::string &title, unsigned style) override {
        log("message_box " + title + " / " + text + " / " + std::to_string(style));
        return answer;
    }
    std::string dialog_answer;  // the text the dialogs answer with (answer 1)
    int prompt_dialog(const std::string &title, const std::string &prompt, const std::string &default_text,
                      std::string *text) override {
        log("prompt_dialog '" + title + "' '" + prompt + "' '" + default_text + "'");
        // Any answer other than 1 leaves the caller's string untouched, as a cancelled dialog
        // would; the file and folder dialogs keep the same rule.
        if (answer == 1) *text = dialog_answer;
        return answer;
    }
    int file_dialog(const FileDialogRequest &r, std::string *path) override {
        log("file_dialog " + std::to_string(r.kind) + " '" + r.title + "' '" + r.filter + "' '" + r.folder + "'" +
            (r.names_only ? " names" : ""));
        if (answer == 1) *path = dialog_answer;
        return answer;
    }
    int folder_dialog(const std::string &title, const std::string &description, int change,
                      const std::string &start, std::string *folder) override {
        log("folder_dialog '" + title + "' '" + description + "' " + std::to_string(change) + " '" + start + "'");
        if (answer == 1) *folder = dialog_answer;
        return answer;
    }
    int load_toolbar(int id, const std::string &file) override {
        return logged("load_toolbar " + std::to_string(id) + " " + file);
    }
    void remove_toolbar(int id) override { log("remove_toolbar " + std::to_string(id)); }
    int ribbon_operation(const RibbonRequest &r) override {
        return logged("ribbon_operation " + std::to_string(r.operation) + " pos=" + std::to_string(r.position) +
                      " '" + r.file + "' '" + r.add + "' '" + r.action + "'");
    }
    void show_splash(const std::string &text) override { log("show_splash '" + text + "'"); }
    void set_theme(int theme) override { log("set_theme " + std::to_string(theme)); }
    int register_window_class(const std::string &name) override {
        // Logged before the refusal check, so refused attempts are recorded as well.
        log("register_window_class " + name);
        for (const std::string &r : refused_classes)
            if (r == name) return 0;
        return 1;
    }
    WindowHandle load_cursor(const std::string &system_name, int resource) override {
        log("load_cursor " + system_name + " " + std::to_string(resource));
        return next();
    }
    void warp_pointer(int id, int x, int y) override {
        log("warp_pointer " + std::to_string(id) + " " + std::to_string(x) + "," + std::to_string(y));
    }
    WindowHandle create_font(const FontRequest &f) override {
        log("create_font " + f.face + " " + std::to_string(f.height));
        return next();
    }
    SystemMetrics system_metrics() override { return metrics; }
    int set_timer(WindowHandle, int timer, int period) override {
        return logged("set_timer " + std::to_string(timer) + " " + std::to_string(period));
    }
    void kill_timer(WindowHandle, int timer) override { log("kill_timer " + std::to_string(timer)); }
    // Returns to the caller instead of ending the process, so the test goes on and code after the
    // call still runs.
    void exit_now() override { log("exit_now"); }
    int make_menubar(int append, const MenuEntrySet &entries) override {
        log("make_menubar " + std::to_string(append) + " " + std::to_string(entries.count));
        // Replaces the earlier entries even when append is set; last_menu holds the latest request
        // alone, not the whole bar.
        last_menu = entry_lines(entries);
        return menus_in_bar;
    }
    void delete_menus() override { log("delete_menus"); }
    int show_popup_menu(const MenuEntrySet &entries, int x, int y) override {
        log("show_popup_menu " + std::to_string(entries.count) + " at " + std::to_string(x) + "," +
            std::to_string(y));
        last_menu = entry_lines(entries);
        return 1;
    }
    // A fixed value below 1001, the first number the counter gives, so it cannot equal a handle
    // from next().
    WindowHandle menubar_handle() override { return WindowHandle(77); }
    void set_menubar_item_state(int state, int menu, int item) override {
        log("set_menubar_item_state " + std::to_string(state) + " " + std::to_string(menu) + " " +
            std::to_string(item));
    }
    int menus_in_bar = 3;                     // make_menubar's answer
    std::vector<std::string> last_menu;       // entries of the last bar or popup

    static std::vector<std::string> entry_lines(const MenuEntrySet &e) {
        std::vector<std::string> out;
        // An entry with value 5, text Open and command go becomes "5 Open:go"; a count of 0 gives
        // an empty list.
        for (int i = 0; i < e.count; ++i)
            out.push_back(std::to_string(e.value(i)) + " " + e.text(i) + ":" + e.command(i));
        return out;
    }

    // The calls whose text begins with the prefix.
    std::vector<std::string> calls_of(const std::string &prefix) const {
        std::vector<std::string> out;
        for (const std::string &c : calls)
            if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
        return out;
    }

private:
    WindowHandle next() { return WindowHandle(++last_); }
    void log(const std::string &call) { calls.push_back(call); }
    // For requests that answer with a status: records the line and reports 1.
    int logged(const std::string &call) {
        log(call);
        return 1;
    }

    // Raised before use, so the first handle is 1001. Numbers are not reused, even after a frame
    // is deleted.
    std::uintptr_t last_ = 1000;
    WindowHandle root_ = kNoWindow;
    // Keyed by handle, not by window id. Deleting a frame does not remove its entry, so
    // client_size goes on answering for the old handle.
    std::map<WindowHandle, std::pair<int, int>> sizes_;
};
