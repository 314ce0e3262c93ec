// The installed application shell, and the stand-in that answers while no
// shell is installed: each operation says with an "(E) " line that the
// shell is not available and returns nothing.
#include "gwin/shell_interface.h"

#include <cstring>

#include "gwin/graphics_targets.h"
#include "gwin/message_box_kinds.h"
#include "gwin/transfer/window_preview.h"
#include "kernel/messages/output.h"

int GwinShell::write_bitmap_preview(const char *file, int width, int height) {
    // A null name counts as length 0, so it fails the suffix test and goes on to the PNG writer
    // unchanged.
    const size_t n = file ? std::strlen(file) : 0;
    // The length test comes first because the indexes count back from the end. OR with 0x20 folds
    // case: in "a.BMP" n is 5, file[1] is the dot and 'B' (0x42) becomes 'b' (0x62).
    const bool bmp = n >= 4 && file[n - 4] == '.' && (file[n - 3] | 0x20) == 'b' && (file[n - 2] | 0x20) == 'm' &&
                     (file[n - 1] | 0x20) == 'p';
    if (!bmp) return gwin_write_png_scaled(0, file, width, height);
    return shell_save_bitmap_scaled(gwin_current_bitmap(), file, width, height);
}

int GwinShell::message_box_of_kind(int kind, const std::string &text, const std::string &title,
                                   int default_button) {
    // Only the style of the box_kind result is used; the answer is whatever the installed shell's
    // message_box returns.
    return message_box(text, title, box_kind(kind, default_button).style);
}

namespace {

// The text completes a sentence, so pass a plain noun phrase: "menus" prints "(E) The application
// shell is not available: menus."
void unavailable(const char *what) { vel_printf("(E) The application shell is not available: %s.\n", what); }

class NoShell : public GwinShell {
public:
    WindowHandle create_gwindow_frame(int, const std::string &, int, int, int, int) override {
        unavailable("graphics-window frames");
        return kNoWindow;
    }
    WindowHandle create_activex_window(int, const std::string &, const std::string &, int, int, int,
                                       int) override {
        unavailable("controls");
        return kNoWindow;
    }
    void delete_gwindow_frame(int) override { unavailable("graphics-window frames"); }
    int activate_gwindow(int) override {
        unavailable("graphics-window frames");
        return 0;
    }
    void set_gwindow_title(int, const std::string &) override { unavailable("graphics-window frames"); }
    void move_gwindow(int, int, int, int, int) override { unavailable("graphics-window frames"); }
    void cascade_gwindows(int) override { unavailable("graphics-window frames"); }
    void tile_gwindows(int, int) override { unavailable("graphics-window frames"); }
    int maximize_gwindow(int) override { return refuse(); }
    int minimize_gwindow(int) override { return refuse(); }
    int restore_gwindow(int) override { return refuse(); }
    int show_gwindow(int, int) override { return refuse(); }
    WindowHandle float_gwindow(int, int) override {
        unavailable("graphics-window frames");
        return kNoWindow;
    }
    // The queries for handle, placement and title answer empty without printing.
    WindowHandle gwindow_frame(int) override { return kNoWindow; }
    FramePlacement frame_placement(int) override { return FramePlacement(); }
    std::string frame_title(int) override { return std::string(); }
    // Both sizes are written without a null test, so the caller must pass two valid pointers; they
    // read 0 even though the call returns 0.
    int client_size(WindowHandle, int *width, int *height) override {
        *width = *height = 0;
        return 0;
    }
    void place_drawing_window(WindowHandle, int, int) override { unavailable("graphics-window frames"); }
    // Without a shell the lines stay on the kernel's own output, so nothing
    // comes here.
    void message_line(const std::string &, int, uint32_t) override {}
    void message_line_default(const std::string &, int) override {}
    void set_main_title(const std::string &) override { unavailable("the main window"); }
    // The text itself is printed here and the title dropped, so the caller's own error is still
    // reported: a failed grab gives "(E) Cannot create compatible dc".
    void error_box(const std::string &text, const std::string &) override { vel_printf("(E) %s\n", text.c_str()); }
    void beep_information() override {}
    void focus_command_line() override {}
    int question_box(const std::string &, const std::string &) override {
        unavailable("question boxes");
        return kCannotAsk;
    }
    // message_box_of_kind also ends here while no shell is installed, so its callers must handle
    // kCannotAsk too.
    int message_box(const std::string &, const std::string &, unsigned) override {
        unavailable("message boxes");
        return kCannotAsk;
    }
    // This and the file and folder dialogs leave the output string untouched, so check the result
    // before reading it.
    int prompt_dialog(const std::string &, const std::string &, const std::string &, std::string *) override {
        unavailable("the prompt dialog");
        return kCannotAsk;
    }
    int file_dialog(const FileDialogRequest &, std::string *) override {
        unavailable("the file dialog");
        return kCannotAsk;
    }
    int folder_dialog(const std::string &, const std::string &, int, const std::string &, std::string *) override {
        unavailable("the folder dialog");
        return kCannotAsk;
    }
    int load_toolbar(int, const std::string &) override {
        unavailable("toolbars");
        return 0;
    }
    void remove_toolbar(int) override { unavailable("toolbars"); }
    int ribbon_operation(const RibbonRequest &) override {
        unavailable("the ribbon");
        return 0;
    }
    void show_splash(const std::string &) override { unavailable("the splash window"); }
    void set_theme(int) override { unavailable("themes"); }
    int make_menubar(int, const MenuEntrySet &) override {
        unavailable("menus");
        return 0;
    }
    void delete_menus() override { unavailable("menus"); }
    int show_popup_menu(const MenuEntrySet &, int, int) override {
        unavailable("popup menus");
        return 0;
    }
    WindowHandle menubar_handle() override { return kNoWindow; }
    void set_menubar_item_state(int, int, int) override { unavailable("menus"); }
    int register_window_class(const std::string &) override {
        unavailable("window classes");
        return 0;
    }
    WindowHandle load_cursor(const std::string &, int) override { return kNoWindow; }
    void warp_pointer(int, int, int) override {}
    WindowHandle create_font(const FontRequest &) override { return kNoWindow; }
    SystemMetrics system_metrics() override { return SystemMetrics(); }
    int set_timer(WindowHandle, int, int) override {
        unavailable("timers");
        return 0;
    }
    // Silent, so stopping a timer that set_timer refused adds no second message.
    void kill_timer(WindowHandle, int) override {}
    // Control returns to the caller after the message; the program keeps running.
    void exit_now() override { unavailable("the program's end"); }

private:
    // Shared by the maximize, minimize, restore and show operations, which all report 0.
    int refuse() {
        unavailable("graphics-window frames");
        return 0;
    }
};

NoShell g_no_shell;
// Not owned: nothing here deletes the shell, so it must outlive its installation.
GwinShell *g_shell = nullptr;

}  // namespace

GwinShell &gwin_shell() { return g_shell ? *g_shell : g_no_shell; }

void gwin_set_shell(GwinShell *shell) { g_shell = shell; }

int gwin_has_shell() { return g_shell != nullptr; }
