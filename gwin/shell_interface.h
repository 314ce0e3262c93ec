// The application shell as the graphics windows see it: the frames that
// hold the graphics windows, their arrangement, the message window, the
// main title, message boxes, window classes, cursors and timers. The shell
// owns every window; this layer keeps only the opaque handles it hands out.
// One shell is installed at a time: the text-only mode's headless shell,
// the windowed shell of the GUI, or a test's recording shell. Until one is
// installed every call fails visibly (an "(E) " line) and returns nothing.
//
// The shell calls back into this layer only through GIF2_set_window_active
// (a frame became active) and GIF2_close_root_window (the main frame is
// being closed).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gwin/menus/menu_entries.h"

// An opaque window handle: a drawing window, a frame or a control, as the
// shell numbers them. kNoWindow names none.
enum class WindowHandle : std::uintptr_t {};
constexpr WindowHandle kNoWindow = WindowHandle(0);

// Colours of the message window: 0x00RRGGBB.
constexpr uint32_t kMessageRed = 0xFF0000, kMessageBlue = 0x0000FF;

// The answer of question_box when the shell cannot ask the user.
constexpr int kCannotAsk = -1;

// Show commands of show_gwindow.
constexpr int kShowHide = 0, kShowShow = 5;
// Tiling kinds of tile_gwindows.
constexpr int kTileVertical = 2, kTileHorizontal = 3;

// The normal (restored) placement of a frame.
struct FramePlacement {
    int x = 0, y = 0, width = 0, height = 0;
};

// The system measures the graphics layer reads at start.
struct SystemMetrics {
    int frame_width = 4;     // width of a sizing frame
    int frame_height = 4;
    int caption_height = 23;
    int menu_height = 20;
    int thumb_width = 17;    // width of a scroll thumb
    int mouse_buttons = 3;
};

// A font the layer asks for: height in pixels (the character height),
// weight (400 normal, 700 bold), italic and underline flags, face name.
struct FontRequest {
    std::string face;
    int height = 0;
    int weight = 400;
    int italic = 0;
    int underline = 0;
};

// What the file dialog is asked for: kind 1 open, 2 open several, 4 save
// as; the filter as the statement gave it ("Text|*.txt|All|*.*"); the
// folder it starts in; the collapsed, tree and os flags passed through.
struct FileDialogRequest {
    int kind = 1;
    std::string title, filter, folder;
    int collapsed = 0, tree = 0, os = 0;
    int names_only = 0;  // each chosen file by its name, without its folder
};

// A ribbon operation: the operation number (0 load the file, 1 close,
// 2 add a gallery entry, 3 gallery title, 4 save, 5 size, 6 delete an
// entry, 7 minimise or maximise, 8 insert, 9 remove, 10 select, 11 option,
// 12 freeze, 13 labels, 14 click) and the values it reads.
struct RibbonRequest {
    int operation = 0;
    std::string file, save_file, title, add, action;
    int size = 0, remove_index = 0, position = -1, button = 0, freeze = 0, label = 0, state = 0;
    int maximize = 0;  // operation 7: 1 maximise, 0 minimise
};

class GwinShell {
public:
    virtual ~GwinShell() = default;

    // --- graphics-window frames ---
    // A child frame for graphics window id with its drawing window (title
    // "Graphic Window"); the drawing window's handle, kNoWindow when the
    // frame cannot be made. The single-frame and tabbed modes show the frame
    // maximised, the MDI modes place it at x, y with the given size.
    virtual WindowHandle create_gwindow_frame(int id, const std::string &title, int x, int y, int width,
                                              int height) = 0;
    // A frame hosting the control of a ProgID; the control's window, or
    // kNoWindow when there is no such control.
    virtual WindowHandle create_activex_window(int id, const std::string &prog_id, const std::string &title, int x,
                                               int y, int width, int height) = 0;
    // Destroys window id's frame; another frame then becomes active.
    virtual void delete_gwindow_frame(int id) = 0;
    // Brings window id's frame to the front and activates it; when the
    // active window changes the shell calls GIF2_set_window_active. 1 done;
    // 0 in the single-frame mode or when no frame has the id.
    virtual int activate_gwindow(int id) = 0;
    virtual void set_gwindow_title(int id, const std::string &title) = 0;
    // -1 keeps the frame's present value.
    virtual void move_gwindow(int id, int x, int y, int width, int height) = 0;
    virtual void cascade_gwindows(int id) = 0;
    virtual void tile_gwindows(int kind, int id) = 0;
    // 1 done, 0 in the single-frame and tabbed modes (nothing happens).
    virtual int maximize_gwindow(int id) = 0;
    virtual int minimize_gwindow(int id) = 0;
    virtual int restore_gwindow(int id) = 0;
    virtual int show_gwindow(int id, int show_command) = 0;
    // Moves window id into a floating frame (1) or back into the MDI area
    // (0) with a new drawing window, whose handle is returned; kNoWindow in
    // the single-frame and tabbed modes.
    virtual WindowHandle float_gwindow(int id, int flag) = 0;
    // The frame holding window id, kNoWindow when none.
    virtual WindowHandle gwindow_frame(int id) = 0;
    virtual FramePlacement frame_placement(int id) = 0;
    virtual std::string frame_title(int id) = 0;
    // The client size of a drawing window; 0 when the handle is unknown.
    virtual int client_size(WindowHandle window, int *width, int *height) = 0;
    // Places a drawing window at 0, 0 of its parent with the size, shown.
    virtual void place_drawing_window(WindowHandle window, int width, int height) = 0;

    // --- the main window ---
    // One piece of a message line: ends_line 1 closes the line, 0 leaves it
    // open for the next piece. The default-colour form uses the window's
    // own colour.
    virtual void message_line(const std::string &text, int ends_line, uint32_t colour) = 0;
    virtual void message_line_default(const std::string &text, int ends_line) = 0;
    virtual void set_main_title(const std::string &title) = 0;
    // A message box with an error icon and sound.
    virtual void error_box(const std::string &text, const std::string &title) = 0;
    virtual void beep_information() = 0;
    // Hands the keyboard focus back to the command line (nothing where the
    // shell shows none).
    virtual void focus_command_line() = 0;
    // Not 0 while the shell runs the command of a panel control or of a
    // menu entry: the window layer then leaves the focus where the user
    // put it.
    virtual int commands_busy() { return 0; }
    // A question box with Yes and No buttons under the title: 1 yes, 0 no,
    // kCannotAsk when this shell has no one to ask (the text is shown all
    // the same).
    virtual int question_box(const std::string &text, const std::string &title) = 0;
    // The program's message box: the buttons and icon the style word asks
    // for (the message-box style bits); the id of the button chosen, or
    // kCannotAsk when this shell has no one to ask (the text is shown all
    // the same).
    virtual int message_box(const std::string &text, const std::string &title, unsigned style) = 0;
    // The box of a kind (gwin/message_box_kinds.h) with its default button
    // 1..3: the shell makes the kind's sound and shows the box of its style
    // word. Answers as message_box; the stand-in here shows the box without
    // a sound.
    virtual int message_box_of_kind(int kind, const std::string &text, const std::string &title,
                                    int default_button);

    // --- the message and command windows as the kernel drives them ---
    // Shows or hides the message window (DIALOGUE on and off); 1 done, 0
    // where the shell has no message window.
    virtual int show_message_window(int /*shown*/) { return 0; }
    // Sizes the message window for the number of text lines; 1 done, 0 where
    // the shell has none.
    virtual int set_message_lines(int /*lines*/) { return 0; }
    // 1 while the shell shows a command line that takes typed lines.
    virtual int command_line_shown() { return 0; }
    // Puts a text into the command line, its caret after the end; 0 where
    // the shell shows none.
    virtual int set_command_line_text(const std::string & /*text*/) { return 0; }
    // The rows of a choice list in a list box under the title: the 1-based
    // row chosen, 0 cancelled, kCannotAsk where no one can answer.
    virtual int choice_box(const std::string & /*title*/, const std::vector<std::string> & /*rows*/) {
        return kCannotAsk;
    }

    // --- standard dialogs ---
    // Each answers 1 with the user's answer, 0 when the user cancelled, or
    // kCannotAsk when this shell has no one to ask.
    // The prompt dialog (an empty title: its own) with the prompt and the
    // default answer.
    virtual int prompt_dialog(const std::string &title, const std::string &prompt, const std::string &default_text,
                              std::string *answer) = 0;
    // The file dialog: the chosen path (several, for kind 2, joined by the
    // separator the shell's settings give).
    virtual int file_dialog(const FileDialogRequest &request, std::string *path) = 0;
    // The folder dialog: title, description lines, whether a new folder may
    // be made, the start folder (empty: the working folder).
    virtual int folder_dialog(const std::string &title, const std::string &description, int change,
                              const std::string &start, std::string *folder) = 0;

    // --- bars and decorations of the main window ---
    // Builds toolbar id from its description file; 1 done, 0 not.
    virtual int load_toolbar(int id, const std::string &file) = 0;
    virtual void remove_toolbar(int id) = 0;
    // 1 done, 0 not.
    virtual int ribbon_operation(const RibbonRequest &request) = 0;
    // Shows the text on the splash window; an empty text closes it.
    virtual void show_splash(const std::string &text) = 0;
    // Switches the look of the windows to theme number theme.
    virtual void set_theme(int theme) = 0;

    // --- menus ---
    // Builds the menus of the main frame's menu bar from the entries (append
    // 1 adds them to the menus already there); the number of menus in the
    // bar, 0 when the shell has no menu bar.
    virtual int make_menubar(int append, const MenuEntrySet &entries) = 0;
    // Removes every menu of the menu bar.
    virtual void delete_menus() = 0;
    // Shows a popup menu of the entries at the window position x, y of the
    // current graphics window (y from the top); a chosen entry's command runs
    // as a command line. 1 shown, 0 when the shell cannot show one.
    virtual int show_popup_menu(const MenuEntrySet &entries, int x, int y) = 0;
    // The menu bar's handle, kNoWindow when there is none.
    virtual WindowHandle menubar_handle() = 0;
    // Disables (state 0) or enables (1) menu `menu` of the bar (every menu
    // when it is 0), or only its item `item` when that is above 0.
    virtual void set_menubar_item_state(int state, int menu, int item) = 0;

    // --- classes, cursors, fonts, metrics ---
    // Registers a window class of the layer; 1 done, 0 refused.
    virtual int register_window_class(const std::string &name) = 0;
    // A cursor: a system shape by name ("arrow", "cross" ...) or one of the
    // program's own images by resource number (name empty); kNoWindow when
    // the shell has none.
    virtual WindowHandle load_cursor(const std::string &system_name, int resource) = 0;
    virtual WindowHandle create_font(const FontRequest &font) = 0;
    virtual SystemMetrics system_metrics() = 0;
    // Moves the screen pointer to x, y of graphics window id's drawing
    // window (pixels, y downward). Nothing where there is no screen pointer
    // or no such window.
    virtual void warp_pointer(int id, int x, int y) = 0;

    // --- timers of a drawing window ---
    // Starts (or restarts) timer id of the window; each tick posts a timer
    // event into the window's event queue. 1 done, 0 refused.
    virtual int set_timer(WindowHandle window, int timer, int period_ms) = 0;
    virtual void kill_timer(WindowHandle window, int timer) = 0;

    // --- help ---
    // Shows a page of the user guide, given as HTML, in the shell's help
    // view under the title; links naming ".md" files open those pages of
    // the guide's folder. 1 shown; 0 where the shell has no help view (the
    // caller then prints the page as text).
    virtual int show_help_page(const std::string &, const std::string &, const std::string &) { return 0; }

    // --- preview pictures ---
    // The current window's bitmap scaled to width x height into the file
    // (a ".bmp" name through the area-averaging scaler, any other as a PNG
    // file): 1 written, 0 not.
    virtual int write_bitmap_preview(const char *file, int width, int height);
    // The same from a capture of the window on the screen (the window the
    // OpenGL picture shows in); a shell that shows no windows writes the
    // bitmap's picture.
    virtual int write_window_preview(WindowHandle /*window*/, const char *file, int width, int height) {
        return write_bitmap_preview(file, width, height);
    }

    // --- the end ---
    virtual void exit_now() = 0;
};

// The installed shell (never null: a shell that refuses everything with an
// "(E) " line until one is installed).
GwinShell &gwin_shell();
// Installs a shell (null: back to none); the caller keeps ownership.
void gwin_set_shell(GwinShell *shell);
// 1 while a shell is installed.
int gwin_has_shell();
