// The main window: its layout, timers, keys and close.
#include "shell/wx/main_frame.h"

#include <wx/settings.h>
#include <wx/sizer.h>

#include <cstring>

#include "graphics/window_layer.h"
#include "gwin/graphics_targets.h"
#include "gwin/input/poll_wait.h"
#include "kernel/settings.h"
#include "platform/event_loop.h"
#include "shell/core/line_roads.h"
#include "shell/core/startup_text.h"

namespace {

// The id of the start-up command's timer, its tick for the event loop's
// timers (macro threads, window timers), and how many ticks pass between
// looks at the graphics window's image.
constexpr int kStartupTimerId = 1025, kTickTimerId = 1026;
constexpr int kTickMs = 10, kTicksPerRefresh = 10;
// Lines of the message window (MESSAGE_LINES) when unset.
constexpr int kDefaultMessageLines = 10;

CMainFrame *g_frame = nullptr;

void print_to_message_window(const std::string &text) {
    if (g_frame) g_frame->message_log().append_text(text, 0);
}

void focus_command_edit() {
    if (g_frame) g_frame->command_edit()->SetFocus();
}

}  // namespace

CMainFrame *main_frame() { return g_frame; }

CMainFrame::CMainFrame(int graphics_width, int graphics_height)
    : wxFrame(nullptr, wxID_ANY, "Velko"), startup_timer_(this, kStartupTimerId), tick_timer_(this, kTickTimerId) {
    g_frame = this;
    view_ = new GraphicsView(this);
    message_ = new MessageText(this);
    command_ = new CommandEdit(this);
    log_ = std::make_unique<MessageLog>(*message_, MessageLog::read_buffer_size(),
                                        wx_rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)));
    const int lines = setting_int_or("MESSAGE_LINES", kDefaultMessageLines) + 1;
    const int message_height = lines * message_->GetCharHeight() + 8;
    message_->SetMinSize(wxSize(-1, message_height));
    view_->SetMinSize(wxSize(100, 100));

    auto *sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(view_, 1, wxEXPAND);
    sizer->Add(message_, 0, wxEXPAND);
    sizer->Add(command_, 0, wxEXPAND);
    SetSizer(sizer);
    SetClientSize(graphics_width, graphics_height + message_height + command_->GetBestSize().GetHeight());

    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::on_close, this);
    Bind(wxEVT_SIZE, &CMainFrame::on_size, this);
    Bind(wxEVT_CHAR_HOOK, &CMainFrame::on_char_hook, this);
    Bind(wxEVT_TIMER, &CMainFrame::on_startup_timer, this, kStartupTimerId);
    Bind(wxEVT_TIMER, &CMainFrame::on_tick, this, kTickTimerId);
    shell_set_print_sink(print_to_message_window);
    shell_set_focus_hook(focus_command_edit);
    tick_timer_.Start(kTickMs);
}

CMainFrame::~CMainFrame() {
    shell_set_print_sink(nullptr);
    shell_set_focus_hook(nullptr);
    if (g_frame == this) g_frame = nullptr;
}

void CMainFrame::arm_startup_command(const std::string &text) {
    startup_text_ = text;
    if (!text.empty()) startup_timer_.StartOnce(kStartupCommandDelayMs);
}

void CMainFrame::refresh_graphics() {
    int w = 0, h = 0;
    if (!gwin_target_size(kTargetWindow, &w, &h) || w <= 0 || h <= 0) return;
    std::vector<uint32_t> now(size_t(w) * size_t(h));
    if (!gwin_copy_pixels(kTargetWindow, now.data(), w, h)) return;
    const bool same = now.size() == shown_.size() && std::memcmp(now.data(), shown_.data(), now.size() * 4) == 0;
    if (same) return;
    shown_.swap(now);
    view_->Refresh(false);
}

void CMainFrame::on_close(wxCloseEvent &event) {
    // Ends the program through the kernel unless ROOT_CLOSE_ACTION keeps
    // the window.
    if (!shell_close_main_window()) event.Veto();
}

void CMainFrame::on_size(wxSizeEvent &event) {
    if (IsShown()) shell_main_window_sized();
    event.Skip();
}

void CMainFrame::on_char_hook(wxKeyEvent &event) {
    const int key = event.GetKeyCode();
    if (key == WXK_ESCAPE) {
        if (!shell_escape_key()) event.Skip();
        return;
    }
    if (key >= WXK_F1 && key <= WXK_F12) {
        shell_function_key(key - WXK_F1 + 1);
        refresh_graphics();
        return;
    }
    event.Skip();
}

void CMainFrame::on_startup_timer(wxTimerEvent &) {
    shell_run_line(startup_text_.c_str());
    refresh_graphics();
}

void CMainFrame::on_tick(wxTimerEvent &) {
    event_loop_run_for(0);
    // The graphics windows' procedures handle what the graphics area
    // posted: pointer moves draw the band of a running input, clicks and
    // keys answer it, paints restore the picture.
    gwin_dispatch_events();
    if (++ticks_ % kTicksPerRefresh == 0) refresh_graphics();
}
