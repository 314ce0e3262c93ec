// The main window, its graphics area, message window and command edit.
#include "shell/wx/main_frame.h"

#include <wx/clipbrd.h>
#include <wx/dcclient.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "graphics/window_layer.h"
#include "gwin/graphics_targets.h"
#include "gwin/window_events.h"
#include "kernel/file_names.h"
#include "kernel/settings.h"
#include "platform/event_loop.h"
#include "shell/core/line_roads.h"
#include "shell/core/startup_text.h"

namespace {

// Events a graphics window's queue may hold before pointer moves and
// paints are dropped.
constexpr int kQueueBound = 1024;
// The id of the start-up command's timer, its tick for the event loop's
// timers (macro threads, window timers), and how many ticks pass between
// looks at the graphics window's image.
constexpr int kStartupTimerId = 1025, kTickTimerId = 1026;
constexpr int kTickMs = 10, kTicksPerRefresh = 10;
// The message window's own menu.
enum MessageMenuId { kCopyAll = 32773, kEraseAll = 32775, kCopySelected, kExecSelected, kHelp, kAbout = 32782 };
// Lines of the message window (MESSAGE_LINES) when unset.
constexpr int kDefaultMessageLines = 10;

CMainFrame *g_frame = nullptr;

wxColour to_wx(uint32_t rgb) { return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

uint32_t from_wx(const wxColour &c) { return (uint32_t(c.Red()) << 16) | (uint32_t(c.Green()) << 8) | c.Blue(); }

void print_to_message_window(const std::string &text) {
    if (g_frame) g_frame->message_log().append_text(text, 0);
}

void focus_command_edit() {
    if (g_frame) g_frame->command_edit()->SetFocus();
}

int modifiers_of(const wxKeyboardState &k) {
    return (k.ShiftDown() ? kModShift : 0) | (k.ControlDown() ? kModControl : 0) | (k.AltDown() ? kModAlt : 0);
}

}  // namespace

// --- graphics area ---

GraphicsView::GraphicsView(wxWindow *parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &GraphicsView::on_paint, this);
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN,
                      wxEVT_RIGHT_UP, wxEVT_MOTION, wxEVT_MOUSEWHEEL})
        Bind(type, &GraphicsView::on_mouse, this);
    Bind(wxEVT_KEY_DOWN, &GraphicsView::on_key, this);
}

void GraphicsView::post(const GwinEvent &event, bool droppable) {
    const int id = gwin_current();
    if (!id || (droppable && gwin_pending_events(id) >= kQueueBound)) return;
    gwin_post_event(id, event);
}

void GraphicsView::on_paint(wxPaintEvent &) {
    wxPaintDC dc(this);
    ++paints_;
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    int w = 0, h = 0;
    if (!gwin_target_size(kTargetWindow, &w, &h) || w <= 0 || h <= 0) return;
    pixels_.resize(size_t(w) * size_t(h));
    if (!gwin_copy_pixels(kTargetWindow, pixels_.data(), w, h)) return;
    width_ = w;
    height_ = h;
    wxImage image(w, h, false);
    unsigned char *rgb = image.GetData();
    for (size_t i = 0; i < pixels_.size(); ++i) {
        rgb[3 * i] = (pixels_[i] >> 16) & 0xFF;
        rgb[3 * i + 1] = (pixels_[i] >> 8) & 0xFF;
        rgb[3 * i + 2] = pixels_[i] & 0xFF;
    }
    dc.DrawBitmap(wxBitmap(image), 0, 0);
    GwinEvent e;
    e.kind = GwinEventKind::kPaint;
    post(e, true);
}

void GraphicsView::on_mouse(wxMouseEvent &event) {
    GwinEvent e;
    e.x = event.GetX();
    e.y = event.GetY();
    e.modifiers = modifiers_of(event);
    const wxEventType t = event.GetEventType();
    bool droppable = false;
    if (t == wxEVT_MOTION) {
        e.kind = GwinEventKind::kPointerMove;
        droppable = true;
    } else if (t == wxEVT_MOUSEWHEEL) {
        e.kind = GwinEventKind::kWheel;
        const int step = event.GetWheelDelta() ? event.GetWheelDelta() : 1;
        e.delta = event.GetWheelRotation() / step;
    } else {
        const bool down = t == wxEVT_LEFT_DOWN || t == wxEVT_MIDDLE_DOWN || t == wxEVT_RIGHT_DOWN;
        e.kind = down ? GwinEventKind::kButtonDown : GwinEventKind::kButtonUp;
        e.button = event.LeftIsDown() || t == wxEVT_LEFT_UP || t == wxEVT_LEFT_DOWN ? 1
                   : (t == wxEVT_MIDDLE_DOWN || t == wxEVT_MIDDLE_UP)                ? 2
                                                                                      : 3;
        if (down) SetFocus();
    }
    post(e, droppable);
    event.Skip();
}

void GraphicsView::on_key(wxKeyEvent &event) {
    GwinEvent e;
    e.kind = GwinEventKind::kKeyDown;
    e.key = event.GetUnicodeKey() != WXK_NONE ? int(event.GetUnicodeKey()) : event.GetKeyCode();
    e.modifiers = modifiers_of(event);
    post(e, false);
    event.Skip();
}

// --- message window ---

MessageText::MessageText(wxWindow *parent)
    : wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                 wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2) {
    insertion_colour_ = from_wx(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    Bind(wxEVT_LEFT_DCLICK, &MessageText::on_double_click, this);
    Bind(wxEVT_RIGHT_UP, &MessageText::on_right_up, this);
    // The toolkit's own context menu of a text control does not open.
    Bind(wxEVT_RIGHT_DOWN, [](wxMouseEvent &) {});
    Bind(wxEVT_MENU, &MessageText::on_menu, this, kCopyAll, kAbout);
}

int MessageText::line_count() { return GetNumberOfLines(); }

void MessageText::remove_lines_before(int line) {
    const long at = XYToPosition(0, line);
    if (at > 0) Remove(0, at);
}

void MessageText::append(const std::string &text) {
    std::string shown;
    shown.reserve(text.size());
    for (char c : text)
        if (c != '\r') shown += c;
    SetDefaultStyle(wxTextAttr(to_wx(insertion_colour_)));
    AppendText(wxString::FromUTF8(shown));
}

void MessageText::colour_last_line(uint32_t colour) {
    const int lines = GetNumberOfLines();
    long start = XYToPosition(0, lines > 0 ? lines - 1 : 0);
    if (start < 0) start = 0;
    SetStyle(start, GetLastPosition(), wxTextAttr(to_wx(colour)));
}

void MessageText::colour_insertion(uint32_t colour) {
    insertion_colour_ = colour;
    SetDefaultStyle(wxTextAttr(to_wx(colour)));
}

void MessageText::on_double_click(wxMouseEvent &event) {
    long column = 0, row = 0;
    if (HitTest(event.GetPosition(), &column, &row) != wxTE_HT_UNKNOWN && g_frame) {
        g_frame->command_edit()->set_text(GetLineText(row).ToStdString());
        g_frame->command_edit()->SetFocus();
        return;
    }
    event.Skip();
}

void MessageText::on_right_up(wxMouseEvent &event) {
    char *name = vel_getenv("MESSAGE_CONTEXT_MENU");
    std::string menu_file;
    if (name) {
        char buffer[kFullPathBuffer] = {0};
        const char *expanded = envchar_expand_path(name, buffer);
        menu_file = expanded ? expanded : "";
    }
    std::free(name);
    if (!menu_file.empty() && wxFileExists(wxString::FromUTF8(menu_file))) {
        shell_run_menu_item(menu_file.c_str());
        if (g_frame) g_frame->refresh_graphics();
        return;
    }
    wxMenu menu;
    menu.Append(kCopyAll, "Copy All");
    menu.Append(kEraseAll, "Erase All");
    menu.Append(kCopySelected, "Copy Selected");
    menu.Append(kExecSelected, "Exec Selected");
    menu.AppendSeparator();
    menu.Append(kHelp, "Help");
    menu.Append(kAbout, "About ");
    PopupMenu(&menu, event.GetPosition());
}

void MessageText::on_menu(wxCommandEvent &event) {
    switch (event.GetId()) {
        case kCopyAll:
            SelectAll();
            Copy();
            SetSelection(0, 0);
            break;
        case kEraseAll: {
            Clear();
            char *readonly = vel_getenv("MESSAGE_READONLY");
            SetEditable(!(readonly && strcasecmp(readonly, "YES") == 0));
            std::free(readonly);
            break;
        }
        case kCopySelected:
            Copy();
            SetSelection(0, 0);
            break;
        case kExecSelected: {
            const std::string text = GetStringSelection().ToStdString();
            SetSelection(0, 0);
            shell_execute_text(text.c_str());
            break;
        }
        case kHelp: shell_run_command_line("help;"); break;
        case kAbout: wxMessageBox("Velko Version 1.0\nAn interactive 3D modelling and drawing system.", "About Velko"); break;
        default: break;
    }
    if (g_frame) {
        g_frame->refresh_graphics();
        g_frame->command_edit()->SetFocus();
    }
}

// --- command edit ---

CommandEdit::CommandEdit(wxWindow *parent)
    : wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER),
      core_(*this) {
    Bind(wxEVT_TEXT_ENTER, &CommandEdit::on_enter, this);
    Bind(wxEVT_CHAR, &CommandEdit::on_char, this);
    Bind(wxEVT_KEY_DOWN, &CommandEdit::on_key_down, this);
}

void CommandEdit::set_text(const std::string &text) {
    ChangeValue(wxString::FromUTF8(text));
    SetInsertionPointEnd();
    ShowPosition(GetLastPosition());
}

void CommandEdit::on_enter(wxCommandEvent &) {
    const std::string line = GetValue().ToStdString();
    core_.enter(line);
    if (g_frame) g_frame->refresh_graphics();
}

void CommandEdit::on_char(wxKeyEvent &event) {
    const int c = event.GetKeyCode();
    if (c >= 32 && c < 127 && core_.character(char(c))) return;
    event.Skip();
}

void CommandEdit::on_key_down(wxKeyEvent &event) {
    if (event.GetKeyCode() == WXK_ESCAPE) {
        RemoveSelection();
        return;
    }
    // A paste takes only the first line of the clipboard's text.
    if (event.GetKeyCode() == 'V' && event.ControlDown() && wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data)) {
            const std::string text = data.GetText().ToStdString();
            const std::string first = shell_paste_first_line(text);
            if (first.size() != text.size()) wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(first)));
        }
        wxTheClipboard->Close();
    }
    event.Skip();
}

// --- main frame ---

CMainFrame::CMainFrame(int graphics_width, int graphics_height)
    : wxFrame(nullptr, wxID_ANY, "Velko"), startup_timer_(this, kStartupTimerId), tick_timer_(this, kTickTimerId) {
    g_frame = this;
    view_ = new GraphicsView(this);
    message_ = new MessageText(this);
    command_ = new CommandEdit(this);
    log_ = std::make_unique<MessageLog>(*message_, MessageLog::read_buffer_size(),
                                        from_wx(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)));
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
    if (++ticks_ % kTicksPerRefresh == 0) refresh_graphics();
}
