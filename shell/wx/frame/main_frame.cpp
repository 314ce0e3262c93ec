// The main window: its layout, timers, keys and close.
#include "shell/wx/frame/main_frame.h"

#include <wx/app.h>
#include <wx/display.h>

#include <algorithm>
#include "shell/wx/frame/mdi_tabs.h"
#include "shell/wx/controls/setting_pictures.h"

#include <wx/aui/dockart.h>
#include <wx/iconbndl.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "graphics/window_layer.h"
#include "gwin/graphics_targets.h"
#include "gwin/input/poll_wait.h"
#include "kernel/state/settings.h"
#include "platform/event_loop.h"
#include "shell/core/text/command_history.h"
#include "shell/core/text/command_text.h"
#include "shell/core/kernel_port.h"
#include "shell/core/text/line_roads.h"
#include "shell/core/text/startup_text.h"
#include "shell/core/text/master_menu.h"
#include "gwin/startup/startup_configuration.h"
#include "shell/wx/frame/child_frames.h"
#include "shell/wx/controls/menu_bar_wx.h"
#include "gwin/terminal_services.h"
#include "shell/core/controls/menu_bar_rules.h"
#include "shell/core/window_macros.h"
#include "shell/wx/dialogs/history_dialog.h"
#include "shell/wx/controls/kernel_menus.h"
#include "shell/wx/frame/status_bar.h"
#include "shell/core/window_facade.h"
#include "kernel/state/startup.h"
#include "shell/wx/panels/panel_shell_wx.h"
#include "shell/wx/dialogs/splash_window.h"
#include "shell/wx/frame/window_menu.h"

namespace {

// The id of the start-up command's timer, its tick for the event loop's
// timers (macro threads, window timers), and how many ticks pass between
// looks at the graphics window's image.
constexpr int kStartupTimerId = 1025, kTickTimerId = 1026;
constexpr int kTickMs = 10, kTicksPerRefresh = 10;
// Lines of the message window (MESSAGE_LINES) when unset.
constexpr int kDefaultMessageLines = 10;

CMainFrame *g_frame = nullptr;

// Whether the kernel holds a text for function key n.
bool function_key_defined(int n) {
    char text[1024];
    int length = 0, kind = 0, status = 0;
    GIF2_get_function_key(n, text, &length, &kind, 0, &status);
    return length > 0;
}

void print_to_message_window(const std::string &text) {
    if (g_frame) g_frame->message_log().append_text(text, 0);
}

void focus_command_edit() {
    if (g_frame) g_frame->command_edit()->SetFocus();
}

// The kernel's echo of keys typed in a graphics window, and its clearing.
void set_command_text(const char *text, int replace) {
    if (!g_frame) return;
    CommandEdit *edit = g_frame->command_edit();
    if (replace) edit->set_text(text);
    else edit->set_text(edit->GetValue().ToStdString() + text);
}

void show_prompt(const char *text) {
    if (g_frame) g_frame->status_bar()->set_prompt(text);
}

// The frame's boxes by the root-window locks: a locked minimise or
// maximise has no box, a locked close no close box. (A locked size keeps
// the border: the toolkit would size a window without one to its contents;
// the frame's size limits hold it instead.)
long root_style(const RootWindowSettings &s) {
    long style = wxDEFAULT_FRAME_STYLE;
    if (s.minimize_locked) style &= ~long(wxMINIMIZE_BOX);
    if (s.maximize_locked) style &= ~long(wxMAXIMIZE_BOX);
    if (s.close_locked) style &= ~long(wxCLOSE_BOX);
    return style;
}

wxFont look_font(const WindowTextLook &look, const wxFont &base) {
    wxFont font = base;
    // "MessageFont" stands for the toolkit's own face.
    if (look.font_name != "MessageFont") font.SetFaceName(wxString::FromUTF8(look.font_name));
    if (look.font_size > 0) font.SetPixelSize(wxSize(0, look.font_size));
    return font;
}

// Whether a font setting of the window was given at all.
bool font_set(const char *prefix) {
    const std::string p(prefix);
    return !setting_text_or((p + "_FONT_NAME").c_str(), "", kSettingValueMax).empty() ||
           !setting_text_or((p + "_FONT_SIZE").c_str(), "", kSettingValueMax).empty();
}

}  // namespace

CMainFrame *main_frame() { return g_frame; }

void CMainFrame::apply_caption_icon() {
    // ROOT_CAPTION_ICON: the picture of the caption's large (32 x 32) and
    // small (16 x 16) icon; a file that does not load leaves the icon.
    wxIconBundle icons;
    for (int size : {32, 16}) {
        const wxBitmap picture = setting_picture("ROOT_CAPTION_ICON", size);
        if (!picture.IsOk()) return;
        wxIcon icon;
        icon.CopyFromBitmap(picture);
        icons.AddIcon(icon);
    }
    SetIcons(icons);
}

wxAuiPaneInfo CMainFrame::message_pane(int height, int graphics_width) const {
    const MessageBarSettings &bar = root_.message_bar;
    const wxSize size = bar.type == MessageBarType::kLeft ? wxSize(std::max(200, graphics_width / 3), height)
                                                          : wxSize(graphics_width, height);
    // MESSAGE_WINDOW_FIXED YES: the bar stays where it docks; otherwise it
    // is dragged by its caption (or its gripper when it has no caption) to
    // another side or out into a floating frame. FIXED draws no gripper.
    const bool dragging = bar.dragging_allowed != 0;
    wxAuiPaneInfo info;
    info.Name("message")
        .Layer(0)
        // A caption carries a close button: it switches the window off.
        .CloseButton(!bar.title.empty())
        .DestroyOnClose(false)
        .PaneBorder(true)
        .BestSize(size)
        .MinSize(bar.type == MessageBarType::kLeft ? wxSize(100, 40) : wxSize(40, height / 2))
        .FloatingSize(size + wxSize(8, 28))
        .Floatable(dragging)
        .Movable(dragging)
        .Dockable(true)
        .Gripper(dragging && bar.title.empty() && bar.type != MessageBarType::kFixed);
    if (bar.title.empty()) info.CaptionVisible(false);
    else info.Caption(wxString::FromUTF8(bar.title)).CaptionVisible(true);
    switch (bar.type) {
    case MessageBarType::kTop: info.Top(); break;
    case MessageBarType::kLeft: info.Left(); break;
    default: info.Bottom(); break;
    }
    return info;
}

wxAuiPaneInfo CMainFrame::menu_bar_pane() const {
    CEnhancedMenuBar *bar = kernel_menus().bar();
    // Along the top, outside every other bar; dragged by its gripper it
    // floats (its floating frame's close button runs BAR_CLOSE_ACTION) and
    // docks again on any side, unless BAR_DOCKING_ENABLED is no.
    const bool dragging = !bar->dragging_disabled();
    const wxSize best = bar->GetBestSize();
    return wxAuiPaneInfo()
        .Name("menubar")
        .Caption("Menu Bar")
        .Top()
        .Layer(12)
        .Row(0)
        .CaptionVisible(false)
        .PaneBorder(false)
        .Gripper(dragging)
        .Floatable(dragging)
        .Movable(dragging)
        .Dockable(true)
        .CloseButton(true)
        .DestroyOnClose(false)
        .Resizable(true)
        .MinSize(wxSize(best.x / 2, best.y))
        .BestSize(best)
        .MaxSize(wxSize(-1, best.y))
        .FloatingSize(best + wxSize(16, 32));
}

void CMainFrame::refit_menu_bar() {
    CEnhancedMenuBar *bar = kernel_menus().bar();
    wxAuiPaneInfo &pane = bars_.GetPane(bar);
    if (!pane.IsOk()) return;
    // Titles that came or went: the bar's pane (and its floating frame)
    // takes the bar's new size, so that every title shows.
    const wxSize best = bar->GetBestSize();
    pane.BestSize(best).MinSize(wxSize(best.x / 2, best.y)).MaxSize(wxSize(-1, best.y)).FloatingSize(best + wxSize(16, 32));
    if (pane.IsFloating() && pane.frame) pane.frame->SetClientSize(best);
    bars_.Update();
}

void CMainFrame::on_pane_close(wxAuiManagerEvent &event) {
    wxAuiPaneInfo *pane = event.GetPane();
    if (pane && pane->window == message_host_) {
        // The message window is switched off by a line echoed and run by
        // the command language (also while a Python console takes typed
        // lines), so that the kernel's dialogue state follows.
        event.Veto();
        wxTheApp->CallAfter([] {
            shell_printf("%s", "dia off");
            shell_kernel_port().enter_line("dia off");
        });
        return;
    }
    if (!pane || pane->window != kernel_menus().bar()) {
        event.Skip();
        return;
    }
    // The bar stays: its close action (BAR_CLOSE_ACTION) decides what
    // happens, and runs once the close is over.
    event.Veto();
    wxTheApp->CallAfter([number = kernel_menus().bar()->GetBarNumber()] { shell_menu_bar_close(number); });
}

void CMainFrame::follow_document_buttons() {
    CEnhancedMenuBar *bar = kernel_menus().bar();
    if (!bar || !area_) return;
    const bool on_bar = menu_bar_shows_document_buttons(window_mode_, bar->reduced_mode()) && bar->IsShown();
    area_->set_captions_on_bar(on_bar);
    CChildFrame *child = on_bar ? area_->child(gwin_current()) : nullptr;
    bar->set_document_buttons(child && child->IsShown() && child->zoomed());
}

void CMainFrame::document_button(int button) {
    CChildFrame *child = area_ ? area_->child(gwin_current()) : nullptr;
    if (!child) return;
    const FrameCommand command[] = {FrameCommand::kMinimize, FrameCommand::kRestore, FrameCommand::kClose};
    child->system_command(command[button]);
    follow_document_buttons();
}

CMainFrame::CMainFrame(int graphics_width, int graphics_height, int window_mode)
    : wxFrame(nullptr, wxID_ANY, "Velko", wxDefaultPosition, wxDefaultSize, root_style(read_root_window_settings())),
      root_(read_root_window_settings()),
      startup_timer_(this, kStartupTimerId), tick_timer_(this, kTickTimerId) {
    g_frame = this;
    splash_phase("Application Initializing");
    const bool mdi = window_mode == 1 || window_mode == 3;
    centre_ = new wxPanel(this);
    area_ = new MdiArea(centre_, !mdi);
    // The tabbed modes: a strip of tabs over (or under) the windows.
    if (window_mode == 2 || window_mode == 3) tabs_ = new MdiTabs(centre_, area_, read_tab_strip_settings());
    // The message window and the command window are bars of their own
    // around the graphics area.
    message_host_ = new wxPanel(this);
    command_host_ = new wxPanel(this);
    message_ = new MessageText(message_host_);
    command_ = new CommandEdit(command_host_);
    // HISTORY_BUTTON_ICON: the button's picture, a square of the edit's
    // height; a file that does not load keeps the dots.
    const wxBitmap history_icon = setting_picture("HISTORY_BUTTON_ICON", std::max(8, command_->GetBestSize().y - 8));
    wxButton *history = history_icon.IsOk()
                            ? new wxBitmapButton(command_host_, wxID_ANY, history_icon, wxDefaultPosition,
                                                 wxDefaultSize, wxBU_EXACTFIT)
                            : new wxButton(command_host_, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize,
                                           wxBU_EXACTFIT);
    history->SetToolTip("Command history");
    history->Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { open_history(); });
    splash_phase("Initializing the Command Manager");
    // The Window menu offers what the windowing mode can do.
    window_mode_ = window_mode;
    kernel_menus().attach(this);
    kernel_menus().bar()->on_document_button = [this](int button) { document_button(button); };
    status_ = new CEnhancedStatusBar(this, read_switch("STATUSBAR_COORDINATES", kOnWhenY) != 0);
    SetStatusBar(status_);
    command_history().ReadDuplicatesSetting();
    command_history().ReadOrderSetting();
    splash_phase("Loading the Configuration File");
    apply_text_looks();
    log_ = std::make_unique<MessageLog>(*message_, MessageLog::read_buffer_size(),
                                        root_.message.has_text
                                            ? root_.message.text
                                            : wx_rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)));
    // The area behind the graphics windows' frames; the frames keep their own.
    area_->SetOwnBackgroundColour(wx_colour(root_.background));
    apply_caption_icon();
    const int lines = setting_int_or("MESSAGE_LINES", kDefaultMessageLines) + 1;
    const int message_height = lines * message_->GetCharHeight() + 8;
    message_->SetMinSize(wxSize(-1, message_height));
    area_->SetMinSize(wxSize(100, 100));

    auto *command_row = new wxBoxSizer(wxHORIZONTAL);
    command_row->Add(command_, 1, wxEXPAND);
    command_row->Add(history, 0, wxEXPAND);
    splash_phase("Creating the Control Bars");
    // The message bar under the graphics area, above it (TOP) or at its
    // left (LEFT); its title is the bar's caption.
    const MessageBarType message_type = root_.message_bar.type;
    auto *message_box = new wxBoxSizer(wxVERTICAL);
    message_box->Add(message_, 1, wxEXPAND);
    message_host_->SetSizer(message_box);
    auto *sizer = new wxBoxSizer(wxVERTICAL);
    auto *area_box = new wxBoxSizer(wxVERTICAL);
    int tabs_height = 0;
    if (tabs_) {
        tabs_height = tabs_->strip_height();
        tabs_->SetMinSize(wxSize(-1, tabs_height));
        tabs_->SetMaxSize(wxSize(-1, tabs_height));
    }
    if (tabs_ && read_tab_strip_settings().side != TabSide::kBottom) area_box->Add(tabs_, 0, wxEXPAND);
    area_box->Add(area_, 1, wxEXPAND);
    if (tabs_ && read_tab_strip_settings().side == TabSide::kBottom) area_box->Add(tabs_, 0, wxEXPAND);
    if (message_type == MessageBarType::kLeft) message_->SetMinSize(wxSize(std::max(200, graphics_width / 3), -1));
    sizer->Add(area_box, 1, wxEXPAND);
    centre_->SetSizer(sizer);
    splash_phase("Configuring Environment and Workspace");
    // COMMAND_WINDOW_TITLE: the command window's title over it.
    auto *command_box = new wxBoxSizer(wxVERTICAL);
    if (root_.command_titled) {
        command_title_ = new wxStaticText(command_host_, wxID_ANY, wxString::FromUTF8(root_.command_title));
        command_box->Add(command_title_, 0, wxEXPAND | wxLEFT, 4);
    }
    command_box->Add(command_row, 0, wxEXPAND);
    command_host_->SetSizer(command_box);
    const int area_height = graphics_height + (mdi ? kCaptionHeight + 2 * kFrameBorder : 0) + tabs_height;
    const int caption_height = root_.message_bar.title.empty()
                                   ? 0
                                   : bars_.GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    const int menu_height = kernel_menus().bar()->GetBestSize().GetHeight();
    const int title_height =
        caption_height + menu_height + (command_title_ ? command_title_->GetBestSize().GetHeight() : 0);
    if (message_type == MessageBarType::kLeft)
        SetClientSize(graphics_width + message_->GetMinSize().GetWidth(),
                      std::max(area_height, message_height) + menu_height + command_->GetBestSize().GetHeight());
    else
        SetClientSize(graphics_width,
                      area_height + message_height + title_height + command_->GetBestSize().GetHeight());
    splash_phase("Applying the Docking Behavior");
    // The stored placement: the corner always, the size when the keys
    // were given; else the frame takes most of the screen it opens on (four
    // fifths of its width, nine tenths of its height) and the graphics area
    // and its window follow.
    {
        const int at = wxDisplay::GetFromPoint(wxPoint(root_.x, root_.y));
        const wxRect screen = wxDisplay(unsigned(at == wxNOT_FOUND ? 0 : at)).GetClientArea();
        if (root_.size_given)
            SetSize(root_.width, root_.height);
        else if (screen.width > 0 && screen.height > 0)
            SetSize(screen.width * 4 / 5, screen.height * 9 / 10);
        // A frame taller or wider than the screen would put the command edit
        // out of sight (the MDI caption made the default one too tall): the
        // graphics area gives way, and its window follows the smaller view.
        const wxSize size = GetSize();
        if (screen.width > 0 && screen.height > 0 && (size.x > screen.width || size.y > screen.height))
            SetSize(std::min(size.x, screen.width), std::min(size.y, screen.height));
    }
    Move(root_.x, root_.y);
    if (root_.start_maximized) Maximize(true);
    else if (root_.size_locked) SetSizeHints(GetSize(), GetSize());
    splash_phase("Defining the System Appearance");
    // Panels' bars dock around the frame's own windows.
    bars_.SetManagedWindow(this);
    bars_.AddPane(centre_, wxAuiPaneInfo().Name("centre").CenterPane().PaneBorder(false));
    // The command window stays along the bottom, outside the message bar.
    bars_.AddPane(command_host_, wxAuiPaneInfo()
                                     .Name("command")
                                     .Bottom()
                                     .Layer(1)
                                     .CaptionVisible(false)
                                     .PaneBorder(false)
                                     .CloseButton(false)
                                     .Floatable(false)
                                     .Movable(false)
                                     .Dockable(false)
                                     .BestSize(command_host_->GetBestSize())
                                     .MinSize(command_host_->GetBestSize()));
    bars_.AddPane(message_host_, message_pane(message_height, graphics_width));
    bars_.AddPane(kernel_menus().bar(), menu_bar_pane());
    kernel_menus().bar()->on_titles_changed = [this] { refit_menu_bar(); };
    Bind(wxEVT_AUI_PANE_CLOSE, &CMainFrame::on_pane_close, this);
    apply_theme(theme_number_of(setting_text_or("ROOT_THEME", "", kSettingValueMax)));

    Bind(wxEVT_MAXIMIZE, &CMainFrame::on_maximize, this);
    Bind(wxEVT_ICONIZE, &CMainFrame::on_iconize, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::on_close, this);
    Bind(wxEVT_SIZE, &CMainFrame::on_size, this);
    Bind(wxEVT_CHAR_HOOK, &CMainFrame::on_char_hook, this);
    Bind(wxEVT_LEFT_DCLICK, &CMainFrame::on_double_click, this);
    Bind(wxEVT_TIMER, &CMainFrame::on_startup_timer, this, kStartupTimerId);
    Bind(wxEVT_TIMER, &CMainFrame::on_tick, this, kTickTimerId);
    shell_set_print_sink(print_to_message_window);
    shell_set_focus_hook(focus_command_edit);
    shell_set_prompt_sink(show_prompt);
    shell_set_command_text_sink(set_command_text);
    follow_document_buttons();
    tick_timer_.Start(kTickMs);
}

CMainFrame::~CMainFrame() {
    wx_panels_frame_closing();
    kernel_menus().detach();
    bars_.UnInit();
    shell_set_print_sink(nullptr);
    shell_set_focus_hook(nullptr);
    shell_set_prompt_sink(nullptr);
    shell_set_command_text_sink(nullptr);
    if (g_frame == this) g_frame = nullptr;
}

void CMainFrame::arm_startup_command(const ShellAction &action) {
    startup_action_ = action;
    startup_menu_lines_ = master_menu_lines(startup_configuration().master_menu);
    if (!action.command.empty() || !action.python_file.empty() || !startup_menu_lines_.empty())
        startup_timer_.StartOnce(kStartupCommandDelayMs);
}

GraphicsView *CMainFrame::graphics_view() {
    GraphicsView *v = area_->view_of(gwin_current());
    return v ? v : area_->view_of(1);
}

void CMainFrame::refresh_graphics() {
    for (GraphicsView *v : area_->views()) v->refresh_if_changed();
}

void CMainFrame::open_history() {
    if (history_) return;
    CHistoryDialog dialog(this, command_history());
    history_ = &dialog;
    const wxPoint corner = command_->ClientToScreen(wxPoint(command_->GetSize().x, 0));
    const int answer = dialog.Run(corner.x, corner.y);
    history_ = nullptr;
    if (answer == wxID_OK && !dialog.GetChosenCommand().empty()) command_->set_text(dialog.GetChosenCommand());
    command_->SetFocus();
}

void CMainFrame::apply_text_looks() {
    if (font_set("COMMAND_WINDOW")) command_->SetFont(look_font(root_.command, command_->GetFont()));
    if (root_.command.has_background) command_->SetBackgroundColour(wx_colour(root_.command.background));
    if (root_.command.has_text) command_->SetForegroundColour(wx_colour(root_.command.text));
    if (font_set("MESSAGE_WINDOW")) {
        message_->SetFont(look_font(root_.message, message_->GetFont()));
        wxTextAttr style = message_->GetDefaultStyle();
        style.SetFont(message_->GetFont());
        message_->SetDefaultStyle(style);
    }
    if (root_.message.has_background) message_->SetBackgroundColour(wx_colour(root_.message.background));
    if (root_.message.has_text) {
        message_->SetForegroundColour(wx_colour(root_.message.text));
        wxTextAttr style = message_->GetDefaultStyle();
        style.SetTextColour(wx_colour(root_.message.text));
        message_->SetDefaultStyle(style);
    }
}

void CMainFrame::apply_theme(int theme) {
    theme_ = theme;
    const ThemeColours c = theme_colours(theme);
    wxAuiDockArt *art = bars_.GetArtProvider();
    art->SetColour(wxAUI_DOCKART_BACKGROUND_COLOUR, wx_colour(c.bar_background));
    art->SetColour(wxAUI_DOCKART_SASH_COLOUR, wx_colour(c.sash));
    art->SetColour(wxAUI_DOCKART_BORDER_COLOUR, wx_colour(c.border));
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, wx_colour(c.caption_active));
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR, wx_colour(c.caption_active));
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, wx_colour(c.caption_inactive));
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR, wx_colour(c.caption_inactive));
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR, wx_colour(c.caption_text));
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, wx_colour(c.caption_text));
    art->SetColour(wxAUI_DOCKART_GRIPPER_COLOUR, wx_colour(c.border));
    status_->SetOwnBackgroundColour(wx_colour(c.bar_background));
    if (CEnhancedMenuBar *bar = kernel_menus().bar()) {
        bar->SetOwnBackgroundColour(wx_colour(c.bar_background));
        bar->Refresh();
    }
    SetOwnBackgroundColour(wx_colour(c.bar_background));
    if (command_title_) {
        command_title_->SetBackgroundColour(wx_colour(c.caption_inactive));
        command_title_->SetForegroundColour(wx_colour(c.caption_text));
    }
    bars_.Update();
    wx_panels_theme_changed();
    Refresh();
}

void CMainFrame::hide_menu_bar_for_ribbon(bool ribbon_shown) {
    CEnhancedMenuBar *bar = kernel_menus().bar();
    if (!bar) return;
    wxAuiPaneInfo &pane = bars_.GetPane(bar);
    if (!pane.IsOk()) return;
    // While the ribbon shows, the bar is hidden and takes no keys.
    if (ribbon_shown && pane.IsShown()) {
        pane.Hide();
        bar->SetReducedMode(1);
        ribbon_active_ = true;
    } else if (!ribbon_shown && ribbon_active_) {
        pane.Show();
        bar->SetReducedMode(0);
        ribbon_active_ = false;
    } else {
        return;
    }
    bars_.Update();
}

void CMainFrame::on_double_click(wxMouseEvent &event) {
    event.Skip();
    // A double click on the docked message bar's caption (or gripper)
    // floats it at the middle of the main window's right and bottom edges
    // (half their screen coordinates), unless it may not be dragged.
    wxAuiPaneInfo &pane = bars_.GetPane(message_host_);
    if (!pane.IsOk() || !pane.IsDocked() || !pane.IsFloatable() || !message_host_->IsShown()) return;
    const wxRect bar = message_host_->GetRect();
    const int caption = bars_.GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    const int gripper = bars_.GetArtProvider()->GetMetric(wxAUI_DOCKART_GRIPPER_SIZE);
    const wxPoint at = event.GetPosition();
    const bool on_caption = pane.HasCaption() && at.y >= bar.y - caption && at.y < bar.y && at.x >= bar.x &&
                            at.x <= bar.GetRight();
    const bool on_gripper = pane.HasGripper() && at.x >= bar.x - gripper && at.x < bar.x && at.y >= bar.y &&
                            at.y <= bar.GetBottom();
    if (!on_caption && !on_gripper) return;
    const wxRect main = GetScreenRect();
    pane.Float().FloatingPosition(wxPoint(main.GetRight() / 2, main.GetBottom() / 2));
    bars_.Update();
}

void CMainFrame::on_maximize(wxMaximizeEvent &event) {
    if (root_.maximize_locked) CallAfter([this] { Maximize(false); });
    event.Skip();
}

void CMainFrame::on_iconize(wxIconizeEvent &event) {
    if (root_.minimize_locked && event.IsIconized()) CallAfter([this] { Iconize(false); });
    event.Skip();
}

void CMainFrame::on_close(wxCloseEvent &event) {
    // A close from the caption or the system menu does nothing while
    // closing is locked.
    if (root_.close_locked && event.CanVeto()) {
        event.Veto();
        return;
    }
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
    if (key == WXK_TAB && !event.ControlDown() && wx_panels_tab_key(event.ShiftDown())) return;
    if (key == WXK_TAB && event.ControlDown()) {
        area_->next_window();
        return;
    }
    // Alt and a title's letter opens its menu (Ctrl and Alt together are
    // left to the text they type).
    if (event.AltDown() && !event.ControlDown() && key > 32 && key < 128 && kernel_menus().open_by_letter(key)) return;
    // F10 opens the first menu unless the kernel gave the key a text.
    if (key == WXK_F10 && !event.HasAnyModifiers() && !function_key_defined(10) && kernel_menus().open_first()) return;
    if (key >= WXK_F1 && key <= WXK_F12) {
        shell_function_key(key - WXK_F1 + 1);
        refresh_graphics();
        return;
    }
    event.Skip();
}

void CMainFrame::on_startup_timer(wxTimerEvent &) {
    // The start-up's splash window stays over the main window until the
    // start-up closes it.
    splash_raise();
    // The master menu and its toolbar come first, so that the start-up
    // command file finds them up.
    for (const std::string &line : startup_menu_lines_) shell_run_line(line.c_str());
    if (!startup_action_.command.empty() || !startup_action_.python_file.empty())
        shell_run_action(startup_action_, shell_run_line);
    refresh_graphics();
}

void CMainFrame::on_tick(wxTimerEvent &) {
    event_loop_run_for(0);
    // The graphics windows' procedures handle what the graphics area
    // posted: pointer moves draw the band of a running input, clicks and
    // keys answer it, paints restore the picture.
    gwin_dispatch_events();
    if (tabs_) tabs_->follow();
    if (++ticks_ % kTicksPerRefresh == 0) {
        refresh_graphics();
        wx_panels_report_placements();
        kernel_menus().follow_windows();
        follow_document_buttons();
    }
}
