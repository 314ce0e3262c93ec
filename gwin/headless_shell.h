// The shell of the program while it has no screen: frames and drawing
// windows are records with handles, placements and titles; the drawing
// goes to the off-screen surfaces of the graphics windows; message lines
// go to standard output, an error line with its "(E)" mark and a warning
// line with its "(W)" mark in place of the colours a message window shows;
// a question box shows its text there and answers that it cannot ask;
// timers run on the small event loop of the text-only mode and post their
// ticks into the windows' event queues. Frames behave as the windowing
// mode says: placed and arranged in the MDI modes, shown maximised and
// left alone by the arranging operations in the single-frame and tabbed
// modes, and only the MDI modes float a window. There is no menu bar and no
// popup menu to show (an "(E) " line says so).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gwin/shell_interface.h"

class HeadlessShell : public GwinShell {
public:
    // The main window's client area, the size maximised frames take.
    HeadlessShell(int main_width, int main_height);

    // The windows made at start: the main window, the root graphics window
    // (frame 1, as large as the main window's client area), the message
    // window and the command window.
    WindowHandle main_window() const { return main_; }
    WindowHandle root_graphics_window() const { return frames_.at(1).drawing; }
    WindowHandle message_window() const { return message_; }
    WindowHandle command_window() const { return command_; }
    // The frame that is active (0 none), whether a frame is shown (test
    // support, gwin/testing/headless_probes.cpp), and the main title and
    // registered classes (for tests).
    int active_frame() const { return active_; }
    int frame_visible(int id) const;
    const std::string &main_title() const { return main_title_; }
    const std::vector<std::string> &classes() const { return classes_; }

    WindowHandle create_gwindow_frame(int id, const std::string &title, int x, int y, int width,
                                      int height) override;
    WindowHandle create_activex_window(int id, const std::string &prog_id, const std::string &title, int x, int y,
                                       int width, int height) override;
    void delete_gwindow_frame(int id) override;
    int activate_gwindow(int id) override;
    void set_gwindow_title(int id, const std::string &title) override;
    void move_gwindow(int id, int x, int y, int width, int height) override;
    void cascade_gwindows(int id) override;
    void tile_gwindows(int kind, int id) override;
    int maximize_gwindow(int id) override;
    int minimize_gwindow(int id) override;
    int restore_gwindow(int id) override;
    int show_gwindow(int id, int show_command) override;
    WindowHandle float_gwindow(int id, int flag) override;
    WindowHandle gwindow_frame(int id) override;
    FramePlacement frame_placement(int id) override;
    std::string frame_title(int id) override;
    int client_size(WindowHandle window, int *width, int *height) override;
    void place_drawing_window(WindowHandle window, int width, int height) override;
    void message_line(const std::string &text, int ends_line, uint32_t colour) override;
    void message_line_default(const std::string &text, int ends_line) override;
    void set_main_title(const std::string &title) override { main_title_ = title; }
    void error_box(const std::string &text, const std::string &title) override;
    void beep_information() override {}
    void focus_command_line() override {}
    // Without a screen there is no one to ask: the question goes to the
    // output as a line and the answer is kCannotAsk.
    int question_box(const std::string &text, const std::string &title) override;
    // The box's text goes to the output as lines (without empty ones); the
    // answer is the key of the oldest queued kAnswer event of any window
    // (taken from its queue), else kCannotAsk.
    int message_box(const std::string &text, const std::string &title, unsigned style) override;
    // The dialogs take their answer from the oldest queued kAnswer event of
    // any window: key 2 cancels, any other key answers with the event's
    // text. With none queued they cannot ask (the file and folder dialogs
    // say so in an "(E) " line; the prompt's caller asks on the command
    // line instead).
    int prompt_dialog(const std::string &title, const std::string &prompt, const std::string &default_text,
                      std::string *answer) override;
    int file_dialog(const FileDialogRequest &request, std::string *path) override;
    int folder_dialog(const std::string &title, const std::string &description, int change,
                      const std::string &start, std::string *folder) override;
    // No toolbars, ribbon, splash window or themes: each says so in an
    // "(E) " line (the windowed shell's widgets for them are still to
    // come).
    int load_toolbar(int id, const std::string &file) override;
    void remove_toolbar(int id) override;
    int ribbon_operation(const RibbonRequest &request) override;
    void show_splash(const std::string &text) override;
    void set_theme(int theme) override;
    int make_menubar(int append, const MenuEntrySet &entries) override;
    void delete_menus() override {}
    int show_popup_menu(const MenuEntrySet &entries, int x, int y) override;
    WindowHandle menubar_handle() override { return kNoWindow; }
    void set_menubar_item_state(int, int, int) override {}
    int register_window_class(const std::string &name) override;
    WindowHandle load_cursor(const std::string &system_name, int resource) override;
    // There is no screen pointer here.
    void warp_pointer(int, int, int) override {}
    WindowHandle create_font(const FontRequest &font) override;
    SystemMetrics system_metrics() override { return SystemMetrics(); }
    int set_timer(WindowHandle window, int timer, int period_ms) override;
    void kill_timer(WindowHandle window, int timer) override;
    void exit_now() override;

private:
    struct Frame {
        WindowHandle frame = kNoWindow, drawing = kNoWindow;
        std::string title;
        FramePlacement placement;
        int client_width = 0, client_height = 0;
        int visible = 1;
        int minimised = 0, maximised = 0;
        int floating = 0;
    };

    WindowHandle new_handle() { return WindowHandle(++last_handle_); }
    Frame *frame(int id);
    bool mdi() const;           // the MDI modes: frames are placed and arranged
    bool frames_float() const;  // only the MDI modes make floating frames
    // Makes another frame active after frame id went away or was minimised.
    void activate_next(int leaving);
    void write_piece(const std::string &text, int ends_line, const char *mark);

    int main_width_, main_height_;
    std::uintptr_t last_handle_ = 0;
    WindowHandle main_, message_, command_;
    std::map<int, Frame> frames_;
    std::vector<int> order_;  // activation order, the active frame last
    int active_ = 0;
    int line_open_ = 0;
    std::string main_title_;
    std::vector<std::string> classes_;
};
