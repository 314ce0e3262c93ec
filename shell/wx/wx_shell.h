// The application shell with a screen: the frame records, drawing windows,
// timers and classes of the headless shell, with the main window's own
// parts shown on wxWidgets: every graphics window in a frame of the main
// frame's MDI area (or floated out of it), created, activated, moved,
// arranged and deleted as the kernel asks; message lines go into the
// message window, the title onto the main frame, message, error and
// question boxes open as the program's message box, the bell rings,
// popup menus open over the graphics area.
#pragma once

#include "gwin/headless_shell.h"

class CMainFrame;

class WxShell : public HeadlessShell {
public:
    WxShell(int main_width, int main_height) : HeadlessShell(main_width, main_height) {}
    // Shows the main frame's parts; the root graphics window gets its frame.
    void attach(CMainFrame *frame);

    WindowHandle create_gwindow_frame(int id, const std::string &title, int x, int y, int width,
                                      int height) override;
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

    void message_line(const std::string &text, int ends_line, uint32_t colour) override;
    void message_line_default(const std::string &text, int ends_line) override;
    void set_main_title(const std::string &title) override;
    void error_box(const std::string &text, const std::string &title) override;
    void beep_information() override;
    void focus_command_line() override;
    int commands_busy() override;
    // Yes 1, No 0.
    int question_box(const std::string &text, const std::string &title) override;
    int message_box(const std::string &text, const std::string &title, unsigned style) override;
    int message_box_of_kind(int kind, const std::string &text, const std::string &title,
                            int default_button) override;
    // The standard dialogs of the toolkit (standard_dialogs.cpp).
    int prompt_dialog(const std::string &title, const std::string &prompt, const std::string &default_text,
                      std::string *answer) override;
    int file_dialog(const FileDialogRequest &request, std::string *path) override;
    int folder_dialog(const std::string &title, const std::string &description, int change,
                      const std::string &start, std::string *folder) override;
    // A modal popup menu over the graphics area with its title, items and
    // submenus; a chosen item posts WT 3 and runs its command. 1 shown.
    int show_popup_menu(const MenuEntrySet &entries, int x, int y) override;
    // The kernel's menus behind the Window menu of the menu bar
    // (kernel_menus.h).
    int make_menubar(int append, const MenuEntrySet &entries) override;
    void delete_menus() override;
    WindowHandle menubar_handle() override;
    void set_menubar_item_state(int state, int menu, int item) override;
    // TOOLBAR and RIBBON go to the description-file builders
    // (shell/ribbon/kiro_toolbar.h, shell/ribbon/kiro_ribbon.h).
    int load_toolbar(int id, const std::string &file) override;
    void remove_toolbar(int id) override;
    int ribbon_operation(const RibbonRequest &request) override;
    // The guide's page in the help view (help_view.cpp).
    int show_help_page(const std::string &title, const std::string &html, const std::string &folder) override;
    // SPLASH text= shows the splash window with the text, SPLASH off
    // closes it (splash_window.h).
    void show_splash(const std::string &text) override;
    // THEME n: the main frame's colour set of theme n (1..19); another
    // number says it is not supported and changes nothing.
    void set_theme(int theme) override;
    // The pointer onto the graphics window's view.
    void warp_pointer(int id, int x, int y) override;

    // The message window shown, hidden and sized for lines, the command
    // line and a choice list, as the kernel asks
    // for them (kernel_window_calls.cpp).
    int show_message_window(int shown) override;
    int set_message_lines(int lines) override;
    int command_line_shown() override;
    int set_command_line_text(const std::string &text) override;
    int choice_box(const std::string &title, const std::vector<std::string> &rows) override;
    // A preview of a window that renders through OpenGL: the current
    // window's view captured from the screen (window_image.h).
    int write_window_preview(WindowHandle window, const char *file, int width, int height) override;

private:
    // One piece of a line into the message window: a piece that starts a
    // line begins a new one there.
    void piece(const std::string &text, int ends_line, uint32_t colour);
    // Brings the frames' placements in the records in line with the screen
    // after an arrangement.
    void note_placements();

    CMainFrame *frame_ = nullptr;
    int line_open_ = 0;
    int first_window_ = 1;  // the first frame made runs no focus macros
};
