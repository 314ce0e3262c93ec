// The main window: its layout, timers, keys and close.
#include "shell/wx/main_frame.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "graphics/window_layer.h"
#include "gwin/graphics_targets.h"
#include "gwin/input/poll_wait.h"
#include "kernel/state/settings.h"
#include "platform/event_loop.h"
#include "shell/core/command_history.h"
#include "shell/core/line_roads.h"
#include "shell/core/startup_text.h"
#include "shell/wx/child_frames.h"
#include "shell/wx/history_dialog.h"
#include "shell/wx/kernel_menus.h"
#include "shell/wx/status_bar.h"
#include "shell/core/window_facade.h"
#include "kernel/state/startup.h"
#include "shell/wx/panel_shell_wx.h"
#include "shell/wx/window_menu.h"

namespace {

// The id of the start-up command's timer, its tick for the event loop's
// timers (macro threads, window timers), and how many ticks pass between
// looks at the graphics window's image.
constexpr int kStartupTimerId = 1025, kTickTimerId = 1026;
// Ten ticks of 10 ms: the picture is looked at about every 100 ms, while events are dispatched on
// each tick.
constexpr int kTickMs = 10, kTicksPerRefresh = 10;
// Lines of the message window (MESSAGE_LINES) when unset.
constexpr int kDefaultMessageLines = 10;

// Set at the start of the constructor and cleared by the destructor. The functions below are
// handed to the shell as plain function pointers, so they reach the frame through this and do
// nothing when it is null.
CMainFrame *g_frame = nullptr;

void print_to_message_window(const std::string &text) {
    if (g_frame) g_frame->message_log().append_text(text, 0);
}

void focus_command_edit() {
    if (g_frame) g_frame->command_edit()->SetFocus();
}

void show_prompt(const char *text) {
    if (g_frame) g_frame->status_bar()->set_prompt(text);
}

}  // namespace

CMainFrame *main_frame() { return g_frame; }

// Both timers send their events to this frame, and their ids decide which handler runs. The child
// windows are made before the log, the sizes and the sinks that use them, so keep that order.
CMainFrame::CMainFrame(int graphics_width, int graphics_height, int window_mode)
    : wxFrame(nullptr, wxID_ANY, "Velko"), startup_timer_(this, kStartupTimerId), tick_timer_(this, kTickTimerId) {
    g_frame = this;
    // Modes 1 and 3 give the graphics windows captions inside the area; the other values do not,
    // and the height below depends on it.
    const bool mdi = window_mode == 1 || window_mode == 3;
    centre_ = new wxPanel(this);
    area_ = new MdiArea(centre_, !mdi);
    message_ = new MessageText(centre_);
    command_ = new CommandEdit(centre_);
    auto *history = new wxButton(centre_, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    history->SetToolTip("Command history");
    history->Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { open_history(); });
    kernel_menus().attach(this);
    status_ = new CEnhancedStatusBar(this, read_switch("STATUSBAR_COORDINATES", kOnWhenY) != 0);
    SetStatusBar(status_);
    command_history().ReadDuplicatesSetting();
    command_history().ReadOrderSetting();
    log_ = std::make_unique<MessageLog>(*message_, MessageLog::read_buffer_size(),
                                        wx_rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)));
    // One line more than the setting: the default 10 gives 11 lines, and with characters 16 pixels
    // high the window is 11 * 16 + 8 = 184 pixels.
    const int lines = setting_int_or("MESSAGE_LINES", kDefaultMessageLines) + 1;
    const int message_height = lines * message_->GetCharHeight() + 8;
    message_->SetMinSize(wxSize(-1, message_height));
    area_->SetMinSize(wxSize(100, 100));

    auto *command_row = new wxBoxSizer(wxHORIZONTAL);
    command_row->Add(command_, 1, wxEXPAND);
    command_row->Add(history, 0, wxEXPAND);
    auto *sizer = new wxBoxSizer(wxVERTICAL);
    // Only the area has a stretch factor, so it takes up the height gained or lost on resizing
    // while the message window and command row keep theirs.
    sizer->Add(area_, 1, wxEXPAND);
    sizer->Add(message_, 0, wxEXPAND);
    sizer->Add(command_row, 0, wxEXPAND);
    centre_->SetSizer(sizer);
    // The caption's height is added so that the drawing part below it still gets the full
    // graphics_height.
    const int area_height = graphics_height + (mdi ? kCaptionHeight : 0);
    SetClientSize(graphics_width, area_height + message_height + command_->GetBestSize().GetHeight());
    // Panels' bars dock around the frame's own windows.
    bars_.SetManagedWindow(this);
    bars_.AddPane(centre_, wxAuiPaneInfo().Name("centre").CenterPane().PaneBorder(false));
    bars_.Update();

    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::on_close, this);
    Bind(wxEVT_SIZE, &CMainFrame::on_size, this);
    Bind(wxEVT_CHAR_HOOK, &CMainFrame::on_char_hook, this);
    Bind(wxEVT_TIMER, &CMainFrame::on_startup_timer, this, kStartupTimerId);
    Bind(wxEVT_TIMER, &CMainFrame::on_tick, this, kTickTimerId);
    // The sinks are set after the log, command edit and status bar exist, because
    // print_to_message_window and its neighbours use them without a check of their own.
    shell_set_print_sink(print_to_message_window);
    shell_set_focus_hook(focus_command_edit);
    shell_set_prompt_sink(show_prompt);
    tick_timer_.Start(kTickMs);
}

// The panels are told first, while the frame and its docking manager still stand. UnInit has to
// come before the frame goes, since the manager is hooked into the frame's events, and the sinks
// are cleared so that later output does not reach a deleted log.
CMainFrame::~CMainFrame() {
    wx_panels_frame_closing();
    kernel_menus().detach();
    bars_.UnInit();
    shell_set_print_sink(nullptr);
    shell_set_focus_hook(nullptr);
    shell_set_prompt_sink(nullptr);
    if (g_frame == this) g_frame = nullptr;
}

// The action is stored in either case, but the timer starts only when there is a command or a
// Python file to run.
void CMainFrame::arm_startup_command(const ShellAction &action) {
    startup_action_ = action;
    if (!action.command.empty() || !action.python_file.empty()) startup_timer_.StartOnce(kStartupCommandDelayMs);
}

// Falls back to window 1's view when the current window has no view in the area, for example when
// gwin_current gives 0.
GraphicsView *CMainFrame::graphics_view() {
    GraphicsView *v = area_->view_of(gwin_current());
    return v ? v : area_->view_of(1);
}

void CMainFrame::refresh_graphics() {
    for (GraphicsView *v : area_->views()) v->refresh_if_changed();
}

// The dialog lives on the stack and history_ points to it only while it runs. A second request in
// that time returns at once, and the pointer is cleared before the dialog goes.
void CMainFrame::open_history() {
    if (history_) return;
    CHistoryDialog dialog(this, command_history());
    history_ = &dialog;
    // The top right corner of the command edit, in screen coordinates.
    const wxPoint corner = command_->ClientToScreen(wxPoint(command_->GetSize().x, 0));
    const int answer = dialog.Run(corner.x, corner.y);
    history_ = nullptr;
    // The chosen command is only placed in the edit, not run; cancelling or an empty choice leaves
    // the typed text as it was.
    if (answer == wxID_OK && !dialog.GetChosenCommand().empty()) command_->set_text(dialog.GetChosenCommand());
    command_->SetFocus();
}

void CMainFrame::on_close(wxCloseEvent &event) {
    // Ends the program through the kernel unless ROOT_CLOSE_ACTION keeps
    // the window.
    if (!shell_close_main_window()) event.Veto();
}

// Size events that come before the frame is shown are not reported to the shell. Skip lets the
// toolkit's own layout go on.
void CMainFrame::on_size(wxSizeEvent &event) {
    if (IsShown()) shell_main_window_sized();
    event.Skip();
}

// The hook sees a key before the focused control does; a branch that returns without Skip uses the
// key up. A plain Tab that no panel takes falls through to the last Skip and moves on as usual.
void CMainFrame::on_char_hook(wxKeyEvent &event) {
    const int key = event.GetKeyCode();
    if (key == WXK_ESCAPE) {
        if (!shell_escape_key()) event.Skip();
        return;
    }
    if (key == WXK_TAB && !event.ControlDown() && wx_panels_tab_key(event.ShiftDown())) return;
    if (key == WXK_TAB && event.ControlDown()) {
        area_->next_window();
        return;
    }
    if (key >= WXK_F1 && key <= WXK_F12) {
        // F1 is passed as 1 and F12 as 12; the refresh shows the result without waiting for a
        // tick.
        shell_function_key(key - WXK_F1 + 1);
        refresh_graphics();
        return;
    }
    event.Skip();
}

void CMainFrame::on_startup_timer(wxTimerEvent &) {
    shell_run_action(startup_action_, shell_run_line);
    refresh_graphics();
}

void CMainFrame::on_tick(wxTimerEvent &) {
    // Due timers run first and without waiting, so what they post to the graphics windows can be
    // dispatched in the same tick.
    event_loop_run_for(0);
    // The graphics windows' procedures handle what the graphics area
    // posted: pointer moves draw the band of a running input, clicks and
    // keys answer it, paints restore the picture.
    gwin_dispatch_events();
    if (++ticks_ % kTicksPerRefresh == 0) {
        refresh_graphics();
        wx_panels_report_placements();
        kernel_menus().follow_windows();
    }
}
