// The windowed shell: the graphics-window frames and the main window's
// parts.
#include "shell/wx/wx_shell.h"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "gwin/window_table.h"
#include "shell/ribbon/kiro_ribbon.h"
#include "shell/ribbon/kiro_toolbar.h"
#include "shell/core/bars/frame_registry.h"
#include "shell/core/text/line_roads.h"
#include "shell/core/controls/dialog_rules.h"
#include "shell/core/controls/message_box_layout.h"
#include "shell/core/text/message_log.h"
#include "shell/core/window_macros.h"
#include "shell/wx/frame/child_frames.h"
#include "shell/wx/frame/graphics_view.h"
#include "shell/wx/frame/help_view.h"
#include "shell/wx/controls/kernel_menus.h"
#include "shell/wx/controls/menu_bar_wx.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/frame/mdi_area.h"
#include "shell/wx/dialogs/message_box_dialog.h"
#include "shell/wx/dialogs/splash_window.h"
#include "shell/core/bars/appearance_settings.h"

// Window 1 is already in the records when this runs, so only its frame on the screen is made here,
// from its recorded placement. Without an MDI area the call just keeps the frame pointer, which
// other methods test before they touch the main window.
void WxShell::attach(CMainFrame *frame) {
    frame_ = frame;
    MdiArea *area = mdi_area();
    if (!area) return;
    const FramePlacement p = frame_placement(1);
    FrameRect client{p.x, p.y, p.width, p.height};
    // In the MDI modes window 1's frame is placed in the area that the
    // command and message windows leave, so that all of it is seen: a
    // frame of the kernel's first size could reach under the message
    // window. Its window and page follow the view's size as they follow
    // any resize.
    const wxSize room = area->GetClientSize();
    // The outer size less the child's own decoration: with a border b and a caption c, a room of
    // 800 by 600 leaves a client of 800 - 2b by 600 - c - 2b.
    const int width = room.x - 2 * kFrameBorder, height = room.y - kCaptionHeight - 2 * kFrameBorder;
    // With maximised children, or a room too small to leave a positive size, the recorded
    // placement stands.
    if (!area->children_maximised() && width > 0 && height > 0) {
        client = {0, 0, width, height};
        // Named with the base class so that only the record changes: this class's own move_gwindow
        // would go on to move a child that create_child has yet to make.
        HeadlessShell::move_gwindow(1, 0, 0, width, height);
    }
    area->create_child(1, frame_title(1), client, false);
    // The answer is dropped, so no focus macro runs from here for window 1. The same first_window_
    // is handed over again at each later creation.
    creation_focus_handover(&first_window_, -1, 1);
    area->show_active(1);
}

// The record comes first, since the frame's placement and client size are read back from it; then
// the child on the screen, then the focus macros. Without an area the record alone is made and its
// handle returned.
WindowHandle WxShell::create_gwindow_frame(int id, const std::string &title, int x, int y, int width, int height) {
    const WindowHandle h = HeadlessShell::create_gwindow_frame(id, title, x, y, width, height);
    MdiArea *area = mdi_area();
    if (h == kNoWindow || !area) return h;
    int client_width = 0, client_height = 0;
    client_size(h, &client_width, &client_height);
    const FramePlacement p = frame_placement(id);
    // A client size that differs from the recorded placement marks a maximised window: a placement
    // of 400 by 300 with a client of 1000 by 700 opens maximised, equal sizes open a normal frame.
    const bool maximised = client_width != p.width || client_height != p.height;
    // The window of the active MDI child before this one (-1: none).
    const int current = frame_registry().current_window;
    // Taken before create_child, so that it names the window losing the focus and not the new one.
    // A current window without a child in the area counts as none.
    const int previous = area->child(current) ? current : -1;
    if (!area->create_child(id, title, {p.x, p.y, client_width, client_height}, maximised)) {
        // Takes the record back, so that no window stays recorded without a frame on the screen.
        HeadlessShell::delete_gwindow_frame(id);
        return kNoWindow;
    }
    const CreationHandover handover = creation_focus_handover(&first_window_, previous, id);
    // The old window's macro runs before the new one's, and with the new child already in place.
    if (handover.lose) shell_run_window_macro(WindowMacro::kLoseFocus, previous);
    if (handover.get && !handover.queued) shell_run_window_macro(WindowMacro::kGetFocus, id);
    // The queued macro runs from the event loop after this method has returned, hence the id
    // captured by value. At most one of the two get-focus calls happens.
    if (handover.get && handover.queued) wxTheApp->CallAfter([id] { shell_run_window_macro(WindowMacro::kGetFocus, id); });
    return h;
}

void WxShell::delete_gwindow_frame(int id) {
    if (MdiArea *area = mdi_area()) area->destroy_frame(id);
    HeadlessShell::delete_gwindow_frame(id);
}

// The records decide: when the headless shell answers 0, the screen is left alone and the 0 is
// passed on. Maximising, minimising, restoring and showing follow the same pattern.
int WxShell::activate_gwindow(int id) {
    const int done = HeadlessShell::activate_gwindow(id);
    if (done)
        if (MdiArea *area = mdi_area()) area->show_active(id);
    return done;
}

void WxShell::set_gwindow_title(int id, const std::string &title) {
    HeadlessShell::set_gwindow_title(id, title);
    if (MdiArea *area = mdi_area()) area->set_title(id, title);
}

void WxShell::move_gwindow(int id, int x, int y, int width, int height) {
    HeadlessShell::move_gwindow(id, x, y, width, height);
    // With a single frame the new placement is only recorded; the frame on the screen stays as it
    // is.
    if (GIF2_get_windowing_mode() == kModeSingleFrame) return;
    if (MdiArea *area = mdi_area()) area->move_child(id, x, y, width, height);
}

// Needs an MDI area, which both callers have checked. The base class is named in both calls so
// that the records follow the screen without moving or restoring the children a second time.
void WxShell::note_placements() {
    MdiArea *area = mdi_area();
    for (CChildFrame *c : area->children()) {
        const FrameRect r = c->normal_rect();
        HeadlessShell::move_gwindow(c->window(), r.x, r.y, r.width, r.height);
        HeadlessShell::restore_gwindow(c->window());
    }
}

void WxShell::cascade_gwindows(int id) {
    MdiArea *area = mdi_area();
    const int mode = GIF2_get_windowing_mode();
    if (area && (mode == kModeMdi || mode == kModeTabbedMdi)) {
        area->cascade();
        note_placements();
    }
    // Runs in every windowing mode, after the children's new places have been recorded.
    HeadlessShell::cascade_gwindows(id);
}

void WxShell::tile_gwindows(int kind, int id) {
    MdiArea *area = mdi_area();
    const int mode = GIF2_get_windowing_mode();
    if (area && (mode == kModeMdi || mode == kModeTabbedMdi)) {
        // Window 1 comes back first when the window tiled is an MDI child;
        // its restore macro does not run for it.
        if (area->child(id)) area->restore_first_window();
        // The kernel's kinds: 3 side by side, 2 one above the other.
        area->tile(kind == kTileHorizontal ? kTileColumns : kTileRows);
        note_placements();
    }
    HeadlessShell::tile_gwindows(kind, id);
}

int WxShell::maximize_gwindow(int id) {
    const int done = HeadlessShell::maximize_gwindow(id);
    if (done)
        if (MdiArea *area = mdi_area()) area->maximize(id);
    return done;
}

int WxShell::minimize_gwindow(int id) {
    const int done = HeadlessShell::minimize_gwindow(id);
    if (done)
        if (MdiArea *area = mdi_area()) area->minimize(id);
    return done;
}

int WxShell::restore_gwindow(int id) {
    const int done = HeadlessShell::restore_gwindow(id);
    MdiArea *area = mdi_area();
    if (!done || !area) return done;
    // Has to come before the zoomed test below. For a window maximised, then minimised, then
    // restored, the child comes back maximised while the record says restored, so the record alone
    // is maximised again.
    area->restore(id);
    // The restore of a minimised frame that was maximised maximised it.
    if (CChildFrame *c = area->child(id))
        if (c->zoomed()) HeadlessShell::maximize_gwindow(id);
    return done;
}

// Every command other than kShowHide counts as showing the frame.
int WxShell::show_gwindow(int id, int show_command) {
    const int done = HeadlessShell::show_gwindow(id, show_command);
    if (done)
        if (MdiArea *area = mdi_area()) area->show(id, show_command != kShowHide);
    return done;
}

// Flag 1 takes the window out of the area, 0 puts it back, and another value is refused before
// anything changes.
WindowHandle WxShell::float_gwindow(int id, int flag) {
    MdiArea *area = mdi_area();
    const int mode = GIF2_get_windowing_mode();
    const bool mdi = mode == kModeMdi || mode == kModeTabbedMdi;
    if (flag != 0 && flag != 1) return kNoWindow;
    // Floating a floating window, or fixing a fixed one, changes nothing.
    if (area && mdi && (flag != 0) == (area->floating(id) != nullptr)) return GIF2_get_window_handle(id);
    // A refusal here leaves the frame where it is; otherwise the window is shown active in its new
    // place, floated or docked.
    const WindowHandle h = HeadlessShell::float_gwindow(id, flag);
    if (h == kNoWindow || !area) return h;
    if (flag) area->float_window(id);
    else area->dock_window(id);
    area->show_active(id);
    return h;
}

// line_open_ remembers whether the last piece left its line unfinished. "ab" with ends_line 0,
// then "cd" with 1: the first passes 1 and starts a line, the second passes 0 and continues it,
// and the next piece starts a new one. The state is kept up even without a main frame.
void WxShell::piece(const std::string &text, int ends_line, uint32_t colour) {
    if (frame_) frame_->message_log().line(text, line_open_ ? 0 : 1, colour);
    line_open_ = ends_line ? 0 : 1;
}

void WxShell::message_line(const std::string &text, int ends_line, uint32_t colour) {
    piece(text, ends_line, colour);
}

void WxShell::message_line_default(const std::string &text, int ends_line) {
    piece(text, ends_line, kMessageTextColour);
}

void WxShell::set_main_title(const std::string &title) {
    HeadlessShell::set_main_title(title);
    if (frame_) frame_->SetTitle(wxString::FromUTF8(title));
}

void WxShell::error_box(const std::string &text, const std::string &title) {
    message_box(text, title, kMbOk | kMbIconError);
}

void WxShell::beep_information() { wxBell(); }

void WxShell::focus_command_line() {
    if (frame_) frame_->command_edit()->SetFocus();
}

int WxShell::commands_busy() { return shell_busy_flag(0) || shell_busy_flag(1); }

int WxShell::question_box(const std::string &text, const std::string &title) {
    // Any answer but Yes counts as No.
    return message_box(text, title, kMbYesNo | kMbIconQuestion) == kIdYes ? 1 : 0;
}

// An empty text shows as one blank, so the box keeps its height.
static int show_box(wxWindow *parent, const std::string &text, const std::string &title, unsigned style) {
    // ShowModal returns only when the box is closed, so the box can live on the stack.
    CMessageBoxDialog box(parent, box_text(text), title.empty() ? kProgramTitle : title, style);
    return box.ShowModal();
}

int WxShell::message_box(const std::string &text, const std::string &title, unsigned style) {
    // A box with an icon rings as it opens.
    if (box_sound(style) != BoxSound::kNone) wxBell();
    return show_box(frame_, text, title, style);
}

int WxShell::message_box_of_kind(int kind, const std::string &text, const std::string &title, int default_button) {
    // The kind tells the sound (the plain box of kind 5 rings too); the
    // toolkit has one bell for all of them.
    const BoxKind b = box_kind(kind, default_button);
    // The sound comes from the kind; going through message_box would take it from the style
    // instead.
    if (b.sound != BoxSound::kNone) wxBell();
    return show_box(frame_, text, title, b.style);
}

int WxShell::show_help_page(const std::string &title, const std::string &html, const std::string &folder) {
    if (!frame_) return HeadlessShell::show_help_page(title, html, folder);
    return show_help_view(frame_, title, html, folder);
}

void WxShell::warp_pointer(int id, int x, int y) {
    MdiArea *area = mdi_area();
    if (GraphicsView *view = area ? area->view_of(id) : nullptr) view->WarpPointer(x, y);
}

int WxShell::show_popup_menu(const MenuEntrySet &entries, int x, int y) {
    // The menu opens over the graphics view, so the main frame alone is not enough to show it.
    if (!frame_ || !frame_->graphics_view()) return HeadlessShell::show_popup_menu(entries, x, y);
    return kernel_menus().popup(entries, frame_->graphics_view(), wxPoint(x, y));
}

int WxShell::make_menubar(int append, const MenuEntrySet &entries) {
    if (!frame_) return HeadlessShell::make_menubar(append, entries);
    return kernel_menus().make(append, entries);
}

void WxShell::delete_menus() {
    if (frame_) kernel_menus().remove();
}

WindowHandle WxShell::menubar_handle() {
    CEnhancedMenuBar *bar = frame_ ? kernel_menus().bar() : nullptr;
    // The handle is the bar's address as a number, good only while that bar exists.
    return bar ? WindowHandle(reinterpret_cast<std::uintptr_t>(bar)) : kNoWindow;
}

void WxShell::set_menubar_item_state(int state, int menu, int item) {
    if (frame_) kernel_menus().set_state(state, menu, item);
}

int WxShell::load_toolbar(int id, const std::string &file) { return kiro_toolbars_load(id, file); }

void WxShell::remove_toolbar(int id) { kiro_toolbar_remove(id); }

int WxShell::ribbon_operation(const RibbonRequest &request) { return kiro_ribbon_request(request); }

void WxShell::show_splash(const std::string &text) { splash_show_text(frame_, text); }

void WxShell::set_theme(int theme) {
    // The number is checked first, so an unsupported theme is dealt with even when there is no
    // main frame.
    if (!theme_check(theme) || !frame_) return;
    frame_->apply_theme(theme);
}
