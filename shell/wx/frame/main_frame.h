// The main window of the windowed program: the MDI area holding the
// graphics windows' frames, the message window where every message line
// appears, and the command window where lines are typed, with its history
// button; the Window menu. Closing the window runs ROOT_CLOSE_ACTION or
// ends the program through the kernel; the start-up command runs from a
// one-shot timer once the window is up.
#pragma once

#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/core/bars/appearance_settings.h"
#include "shell/core/text/message_log.h"
#include "shell/core/text/startup_text.h"
#include "shell/wx/frame/command_window.h"
#include "shell/wx/frame/graphics_view.h"
#include "shell/wx/frame/mdi_area.h"
#include "shell/wx/frame/message_text.h"

class CMainFrame : public wxFrame {
public:
    // The frame with its windows; the MDI area as large as the off-screen
    // root window (and its caption in the MDI modes). window_mode: 0 single
    // frame, 1 MDI, 2 tabbed, 3 tabbed MDI.
    CMainFrame(int graphics_width, int graphics_height, int window_mode);
    ~CMainFrame() override;

    MessageLog &message_log() { return *log_; }
    MessageText *message_text() { return message_; }
    CommandEdit *command_edit() { return command_; }
    // The view of the current graphics window (else of window 1).
    GraphicsView *graphics_view();
    MdiArea *area() { return area_; }
    // 0 single frame, 1 MDI, 2 tabbed, 3 tabbed MDI.
    int window_mode() const { return window_mode_; }
    // The tab strip of the tabbed modes (null in the others).
    class MdiTabs *tabs() { return tabs_; }
    // Runs the command history dialog at the command edit; a chosen line
    // goes into the command edit.
    void open_history();
    // The history dialog while it runs, else null.
    class CHistoryDialog *history_dialog() { return history_; }
    // Arms the one-shot start-up timer with the command text (nothing for
    // an empty text).
    void arm_startup_command(const ShellAction &action);
    // Repaints every graphics window's view whose image changed.
    void refresh_graphics();
    // The manager of the bars docked on the frame's sides or floated out
    // of it; the frame's own windows are its centre.
    wxAuiManager &bars() { return bars_; }
    // The status bar: the prompt, the coordinates, the status-bar panel's
    // controls.
    class CEnhancedStatusBar *status_bar() { return status_; }
    wxWindow *centre() { return centre_; }
    // The look of theme n (1..19): the colours of the bars, their captions
    // and the status bar. The number is kept as it is given.
    void apply_theme(int theme);
    // The ribbon takes over the menu bar's place while it shows: the menu
    // bar is hidden then and comes back when the ribbon goes.
    void hide_menu_bar_for_ribbon(bool ribbon_shown);
    bool ribbon_active() const { return ribbon_active_; }
    int theme() const { return theme_; }
    // The settings the frame was made with (root window, command and
    // message windows).
    const RootWindowSettings &root_settings() const { return root_; }
    // The message bar's caption (its title); empty when it shows none (a
    // probe of the test support, shell/wx/testing).
    wxString message_caption();
    // The bars of the message window and of the command window.
    wxWindow *message_bar() { return message_host_; }
    wxWindow *command_bar() { return command_host_; }
    // The label over the command window (COMMAND_WINDOW_TITLE), else null.
    class wxStaticText *command_title() { return command_title_; }

private:
    // ROOT_CAPTION_ICON as the caption's icons.
    void apply_caption_icon();
    // The menu bar's pane, and its floating frame's close.
    wxAuiPaneInfo menu_bar_pane() const;
    void on_pane_close(wxAuiManagerEvent &event);
    void refit_menu_bar();
    // The document buttons follow the active graphics window: shown while
    // it is maximised in the plain MDI mode; a click runs the system
    // command (0 minimise, 1 restore, 2 close) on it.
    void follow_document_buttons();
    void document_button(int button);
    void on_close(wxCloseEvent &event);
    void on_size(wxSizeEvent &event);
    void on_char_hook(wxKeyEvent &event);
    void on_double_click(wxMouseEvent &event);
    void on_startup_timer(wxTimerEvent &event);
    void on_tick(wxTimerEvent &event);

    // Applies the fonts and colours of the command and message windows.
    void apply_text_looks();
    void on_maximize(wxMaximizeEvent &event);
    void on_iconize(wxIconizeEvent &event);

    RootWindowSettings root_;
    int theme_ = 0;
    int window_mode_ = 0;
    bool ribbon_active_ = false;
    // The message bar's pane: its side, caption, and whether it drags.
    wxAuiPaneInfo message_pane(int height, int graphics_width) const;
    class wxStaticText *command_title_ = nullptr;
    wxWindow *message_host_ = nullptr, *command_host_ = nullptr;
    wxAuiManager bars_;
    wxWindow *centre_ = nullptr;
    class CEnhancedStatusBar *status_ = nullptr;
    MdiArea *area_ = nullptr;
    class MdiTabs *tabs_ = nullptr;
    class CHistoryDialog *history_ = nullptr;
    MessageText *message_ = nullptr;
    CommandEdit *command_ = nullptr;
    std::unique_ptr<MessageLog> log_;
    wxTimer startup_timer_, tick_timer_;
    ShellAction startup_action_;
    std::vector<std::string> startup_menu_lines_;
    unsigned ticks_ = 0;
};

// The main window while it exists, else null.
CMainFrame *main_frame();
