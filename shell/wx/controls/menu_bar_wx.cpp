// The menu bar drawn and run by the program.
#include "shell/wx/controls/menu_bar_wx.h"

#include <dlfcn.h>

#include <wx/dcbuffer.h>
#include <wx/weakref.h>
#include <wx/settings.h>

#include <algorithm>
#include <cstring>

#include "shell/core/controls/menu_bar_rules.h"
#include "shell/wx/controls/menu_pictures_wx.h"

namespace {

// Room around a title's text, and the document buttons' side.
constexpr int kTitlePad = 8, kBarPad = 3, kDocumentButton = 16;

// The position of the underlined letter in the shown title, -1 for none.
int mnemonic_index(const wxString &label) {
    // Counts the characters as shown, because DrawLabel takes the underline's position in the text
    // without its markers. "Save && &Exit" shows as "Save & Exit": five characters, one for the
    // pair and one for the space give 7, the place of the E.
    int shown = 0;
    for (size_t i = 0; i < label.length(); ++i) {
        if (label[i] == '&' && i + 1 < label.length()) {
            if (label[i + 1] != '&') return shown;
            // Steps over the second half of a doubled ampersand, so that the pair counts as one
            // shown character.
            ++i;
        } else if (label[i] == '&') {
            continue;
        }
        ++shown;
    }
    return -1;
}

// The toolkit's menu calls (looked up at run time in the GTK library the
// toolkit runs on).
struct MenuPopups {
    using Popup = void (*)(void *menu, void *parent_shell, void *parent_item,
                           void (*place)(void *, int *, int *, int *, void *), void *data, unsigned button,
                           unsigned time);
    using Cancel = void (*)(void *);
    using SelectFirst = void (*)(void *, int);
    using Connect = unsigned long (*)(void *, const char *, void (*)(), void *, void *, int);
    using Disconnect = unsigned (*)(void *, int, unsigned, unsigned, void *, void *, void *);
    Popup popup = nullptr;
    Cancel cancel = nullptr;
    SelectFirst select_first = nullptr;
    Connect connect = nullptr;
    Disconnect disconnect_data = nullptr;
    bool ok = false;
    // RTLD_DEFAULT searches the libraries already loaded into the process; a function that is not
    // found leaves its pointer null.
    MenuPopups() {
        popup = reinterpret_cast<Popup>(dlsym(RTLD_DEFAULT, "gtk_menu_popup"));
        cancel = reinterpret_cast<Cancel>(dlsym(RTLD_DEFAULT, "gtk_menu_shell_cancel"));
        select_first = reinterpret_cast<SelectFirst>(dlsym(RTLD_DEFAULT, "gtk_menu_shell_select_first"));
        connect = reinterpret_cast<Connect>(dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
        disconnect_data = reinterpret_cast<Disconnect>(dlsym(RTLD_DEFAULT, "g_signal_handlers_disconnect_matched"));
        // All five or nothing: callers test this one flag before using the table, so a partly
        // filled table is never used to pop up a menu or to connect a handler.
        ok = popup && cancel && select_first && connect && disconnect_data;
    }
};
// G_SIGNAL_MATCH_DATA.
constexpr int kMatchData = 16;
// Where a motion event of the toolkit holds its screen x (then y), as
// doubles: after type, window, send_event, time, x, y, axes, state,
// is_hint and device on a 64-bit system.
constexpr size_t kMotionRootX = 64;
// With padding, type, window, and send_event with time take 8 bytes each, x, y and axes 24, state
// with is_hint 8 and device 8: 64 in all. Pointers of another size would move the doubles that
// menu_pointer_moved reads.
static_assert(sizeof(void *) == 8, "the motion event's layout is that of a 64-bit system");

// The lookup runs once, at the first call, and later calls share the result. That first call must
// come after the toolkit has loaded GTK, which is so once a bar has a menu.
const MenuPopups &menu_popups() {
    static const MenuPopups calls;
    return calls;
}

}  // namespace

// The parent is the window the bar stands in, while target receives the menu events. The target is
// held as a plain pointer and not owned, so it must live as long as the bar can send events.
CEnhancedMenuBar::CEnhancedMenuBar(wxWindow *parent, wxWindow *target)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE),
      target_(target) {
    // wxAutoBufferedPaintDC in on_paint needs this style; the background is then drawn there and
    // not erased beforehand.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    Bind(wxEVT_PAINT, &CEnhancedMenuBar::on_paint, this);
    Bind(wxEVT_LEFT_DOWN, &CEnhancedMenuBar::on_left_down, this);
    Bind(wxEVT_LEFT_UP, &CEnhancedMenuBar::on_left_up, this);
    Bind(wxEVT_MOTION, &CEnhancedMenuBar::on_motion, this);
    Bind(wxEVT_LEAVE_WINDOW, &CEnhancedMenuBar::on_leave, this);
    // These three arrive from the popped-up menus, not from the bar's own window, because Append
    // makes the bar their invoking window.
    Bind(wxEVT_MENU_OPEN, &CEnhancedMenuBar::on_menu_event, this);
    Bind(wxEVT_MENU_CLOSE, &CEnhancedMenuBar::on_menu_event, this);
    Bind(wxEVT_MENU, &CEnhancedMenuBar::on_menu_item, this);
}

// The signal handlers carry this bar as their data, so they are taken off before the menus are
// deleted; otherwise closing a menu could call into a bar that is going away.
CEnhancedMenuBar::~CEnhancedMenuBar() {
    const MenuPopups &gtk = menu_popups();
    for (Title &t : titles_) {
        // Matching on the data alone makes GObject ignore the zero and null arguments, so one call
        // removes both handlers that Append connected.
        if (gtk.ok) gtk.disconnect_data(t.menu->m_menu, kMatchData, 0, 0, nullptr, nullptr, this);
        t.menu->SetInvokingWindow(nullptr);
        delete t.menu;
    }
}

wxString CEnhancedMenuBar::GetMenuLabel(size_t at) const { return at < titles_.size() ? titles_[at].label : wxString(); }

wxString CEnhancedMenuBar::GetMenuLabelText(size_t at) const {
    return at < titles_.size() ? wxString::FromUTF8(menu_title_text(titles_[at].label.ToStdString(wxConvUTF8)))
                               : wxString();
}

void CEnhancedMenuBar::Append(wxMenu *menu, const wxString &title) {
    // The menu's items send their events to the bar, which hands them to
    // the frame; the bar hears when the menu closes.
    menu->SetInvokingWindow(this);
    const MenuPopups &gtk = menu_popups();
    if (gtk.ok) {
        // The casts only fit the connect function's type. GTK calls each handler with the signal's
        // own arguments and the data last, so the parameters of menu_deactivated and
        // menu_pointer_moved must keep that order.
        gtk.connect(menu->m_menu, "deactivate", reinterpret_cast<void (*)()>(&CEnhancedMenuBar::menu_deactivated), this,
                    nullptr, 0);
        gtk.connect(menu->m_menu, "motion-notify-event",
                    reinterpret_cast<void (*)()>(&CEnhancedMenuBar::menu_pointer_moved), this, nullptr, 0);
    }
    Title t;
    t.label = title;
    t.menu = menu;
    titles_.push_back(t);
    relayout();
}

wxMenu *CEnhancedMenuBar::Remove(size_t at) {
    if (at >= titles_.size()) return nullptr;
    // Closing comes first, while the handler is still connected: the cancel emits "deactivate",
    // and menu_deactivated then resets open_. Disconnecting earlier would leave open_ pointing at
    // a title that is gone.
    if (int(at) == open_) close_menu();
    wxMenu *menu = titles_[at].menu;
    const MenuPopups &gtk = menu_popups();
    if (gtk.ok) gtk.disconnect_data(menu->m_menu, kMatchData, 0, 0, nullptr, nullptr, this);
    menu->SetInvokingWindow(nullptr);
    titles_.erase(titles_.begin() + long(at));
    // Both hold positions, which may name another title after the erase.
    hot_ = pressed_ = -1;
    relayout();
    return menu;
}

void CEnhancedMenuBar::EnableTop(size_t at, bool enable) {
    if (at >= titles_.size() || titles_[at].enabled == enable) return;
    titles_[at].enabled = enable;
    Refresh();
}

wxMenuItem *CEnhancedMenuBar::FindItem(int id) const {
    // Titles are searched from left to right and wxMenu looks into submenus too; when an id occurs
    // twice, the first one found is returned.
    for (const Title &t : titles_)
        if (wxMenuItem *item = t.menu->FindItem(id)) return item;
    return nullptr;
}

int CEnhancedMenuBar::GetBarNumber() const { return kMenuBarNumber; }

// Nothing is cached: the widths are summed from the left on each call. Texts 40 and 30 pixels wide
// give title 0 at x 3 with width 56, and title 1 at x 59 with width 46. A position past the end
// gives an empty rectangle.
wxRect CEnhancedMenuBar::title_rect(size_t at) const {
    wxClientDC dc(const_cast<CEnhancedMenuBar *>(this));
    dc.SetFont(GetFont());
    // Before the bar has been given a height, its best height stands in.
    const int height = GetClientSize().y > 0 ? GetClientSize().y : DoGetBestSize().y;
    int x = kBarPad;
    for (size_t i = 0; i < titles_.size(); ++i) {
        const int width = dc.GetTextExtent(GetMenuLabelText(i)).x + 2 * kTitlePad;
        if (i == at) return wxRect(x, 0, width, height);
        x += width;
    }
    return wxRect();
}

wxRect CEnhancedMenuBar::document_button_rect(int n) const {
    const wxSize size = GetClientSize();
    const int y = std::max(0, (size.y - kDocumentButton) / 2);
    // The buttons are counted back from the right end, 18 pixels apart. In a bar 300 pixels wide
    // they start at 243, 261 and 279.
    return wxRect(size.x - kBarPad - (3 - n) * (kDocumentButton + 2), y, kDocumentButton, kDocumentButton);
}

wxSize CEnhancedMenuBar::DoGetBestSize() const {
    wxClientDC dc(const_cast<CEnhancedMenuBar *>(this));
    dc.SetFont(GetFont());
    int width = 2 * kBarPad;
    for (size_t i = 0; i < titles_.size(); ++i) width += dc.GetTextExtent(GetMenuLabelText(i)).x + 2 * kTitlePad;
    // Room for the three buttons is counted even while they are hidden, so showing them does not
    // change the best size and set_document_buttons needs only a repaint.
    width += 3 * (kDocumentButton + 2);
    return wxSize(width, dc.GetCharHeight() + 10);
}

void CEnhancedMenuBar::relayout() {
    // wxWidgets caches the best size, so it must be dropped before on_titles_changed runs, or a
    // handler asking for the size would get the old one.
    InvalidateBestSize();
    Refresh();
    if (on_titles_changed) on_titles_changed();
}

int CEnhancedMenuBar::title_at(const wxPoint &p) const {
    for (size_t i = 0; i < titles_.size(); ++i)
        if (title_rect(i).Contains(p)) return int(i);
    return -1;
}

int CEnhancedMenuBar::document_button_at(const wxPoint &p) const {
    // Hidden buttons take no clicks, although document_button_rect still gives their places.
    if (!document_buttons_) return -1;
    for (int n = 0; n < 3; ++n)
        if (document_button_rect(n).Contains(p)) return n;
    return -1;
}

void CEnhancedMenuBar::on_paint(wxPaintEvent &) {
    wxAutoBufferedPaintDC dc(this);
    const wxColour back = GetBackgroundColour();
    dc.SetBackground(wxBrush(back));
    dc.Clear();
    dc.SetFont(GetFont());
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT);
    const wxColour grey = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    for (size_t i = 0; i < titles_.size(); ++i) {
        const wxRect r = title_rect(i);
        // While a menu is open only its title is lit; the title under the pointer counts only when
        // none is open. A disabled title is never lit.
        const bool lit = titles_[i].enabled && (int(i) == open_ || (int(i) == hot_ && open_ < 0));
        if (lit) {
            dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
            dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
            dc.DrawRectangle(r.Deflate(1, 2));
        }
        dc.SetTextForeground(!titles_[i].enabled ? grey
                                                 : lit ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                                       : text);
        // The letter is underlined only while the bar takes keys, so reduced mode and switched-off
        // hooks both remove the underline.
        dc.DrawLabel(GetMenuLabelText(i), r, wxALIGN_CENTRE, takes_keys() ? mnemonic_index(titles_[i].label) : -1);
    }
    if (!document_buttons_) return;
    dc.SetPen(wxPen(text, 2));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (int n = 0; n < 3; ++n) {
        const wxRect r = document_button_rect(n).Deflate(4);
        if (n == 0) dc.DrawLine(r.GetLeft(), r.GetBottom(), r.GetRight(), r.GetBottom());
        if (n == 1) dc.DrawRectangle(r);
        if (n == 2) {
            dc.DrawLine(r.GetTopLeft(), r.GetBottomRight());
            dc.DrawLine(r.GetTopRight(), r.GetBottomLeft());
        }
    }
}

void CEnhancedMenuBar::on_left_down(wxMouseEvent &event) {
    const int doc = document_button_at(event.GetPosition());
    // One number holds either target: a title's position, or 100 to 102 for the document buttons,
    // with -1 for neither. A document button wins where a narrow bar makes it overlap a title.
    pressed_ = doc >= 0 ? 100 + doc : title_at(event.GetPosition());
    event.Skip();
}

void CEnhancedMenuBar::on_left_up(wxMouseEvent &event) {
    // A press on one title and a release on another opens nothing.
    const int doc = document_button_at(event.GetPosition());
    const int released = doc >= 0 ? 100 + doc : title_at(event.GetPosition());
    const int pressed = pressed_;
    pressed_ = -1;
    // The first test matters when press and release both miss: the two values are then equal, at
    // -1, and must still do nothing.
    if (released < 0 || released != pressed) return;
    if (doc >= 0) {
        if (on_document_button) on_document_button(doc);
        return;
    }
    if (titles_[size_t(released)].enabled) open_menu(released);
}

void CEnhancedMenuBar::on_motion(wxMouseEvent &event) {
    const int at = title_at(event.GetPosition());
    // Repaints only when the pointer crosses to another title, not at each motion event.
    if (at != hot_) {
        hot_ = at;
        Refresh();
    }
    event.Skip();
}

void CEnhancedMenuBar::on_leave(wxMouseEvent &event) {
    if (hot_ >= 0) {
        hot_ = -1;
        Refresh();
    }
    event.Skip();
}

void CEnhancedMenuBar::on_menu_event(wxMenuEvent &event) {
    // The open menu counts 1 and a submenu of it 2; above 1, the arrow keys and the pointer no
    // longer switch titles. The floor of 0 below is needed because show_menu and menu_deactivated
    // reset the count themselves, and a close event may still follow.
    if (event.GetEventType() == wxEVT_MENU_OPEN) ++menus_up_;
    else menus_up_ = std::max(0, menus_up_ - 1);
    // The frame sees the bar's menus open and close as it saw those of
    // the toolkit's bar.
    if (target_ && event.GetMenu() == open_menu_menu()) {
        wxMenuEvent copy(event);
        copy.SetEventObject(this);
        target_->GetEventHandler()->ProcessEvent(copy);
    }
}

void CEnhancedMenuBar::SetReducedMode(int mode) {
    reduced_mode_ = mode;
    // Going back to mode 0 does not bring the buttons back; set_document_buttons must be called
    // again.
    if (mode) set_document_buttons(false);
    Refresh();
}

void CEnhancedMenuBar::set_document_buttons(bool shown) {
    // A request to show them in reduced mode is turned into hiding and is not remembered.
    shown = shown && reduced_mode_ == 0;
    if (shown == document_buttons_) return;
    document_buttons_ = shown;
    Refresh();
}

void CEnhancedMenuBar::move_to_next(int step) {
    if (open_ < 0) return;
    std::vector<bool> enabled;
    for (const Title &t : titles_) enabled.push_back(t.enabled);
    const int next = menu_title_step(enabled, open_, step);
    // A negative result, or the open title itself, leaves the current menu up.
    if (next >= 0 && next != open_) open_menu(next, true);
}

void CEnhancedMenuBar::close_menu() {
    // Only asks GTK to close; open_ is reset by menu_deactivated when the signal comes.
    if (open_ >= 0) menu_popups().cancel(titles_[size_t(open_)].menu->m_menu);
}

void CEnhancedMenuBar::open_menu(int at, bool keyboard) {
    if (at < 0 || at >= int(titles_.size()) || !titles_[size_t(at)].enabled) return;
    if (open_ >= 0) {
        // Another title: its menu opens once the open one has closed.
        if (at != open_) {
            // Must be stored before the cancel below, because menu_deactivated reads both values
            // to decide what opens next. For the title already open nothing is stored, so the call
            // just closes its menu.
            next_ = at;
            next_keyboard_ = keyboard;
        }
        menu_popups().cancel(titles_[size_t(open_)].menu->m_menu);
        return;
    }
    show_menu(at, keyboard);
}

void CEnhancedMenuBar::show_menu(int at, bool keyboard) {
    const MenuPopups &gtk = menu_popups();
    // The position is checked again because menu_deactivated calls this later from the event loop,
    // when the title may have been removed or disabled.
    if (!gtk.ok || at < 0 || at >= int(titles_.size()) || !titles_[size_t(at)].enabled) return;
    // Runs before the menu and the title's place are read below, so changes the hook makes to them
    // are taken up.
    if (on_menu_opening) on_menu_opening(at);
    // The state is set before the popup: on_menu_event compares menus with open_ and counts up
    // from 0, and place_popup reads popup_at_.
    open_ = at;
    next_ = -1;
    menus_up_ = 0;
    hot_ = -1;
    Refresh();
    Update();
    wxMenu *menu = titles_[size_t(at)].menu;
    const wxRect r = title_rect(size_t(at));
    // GetBottom is the last row inside the title, so one more is the first row under the bar: for
    // a height of 24 it is 23 and the menu starts at 24.
    popup_at_ = ClientToScreen(wxPoint(r.x, r.GetBottom() + 1));
    // This bar pops its menus up itself, so it gives their entries their
    // pictures as the toolkit would.
    show_menu_pictures(menu, this);
    // The toolkit's menu is shown as a menu bar shows it: the call comes
    // back at once, the menu stays up until a choice, a click elsewhere or
    // Esc closes it (its items send their menu events to this bar).
    gtk.popup(menu->m_menu, nullptr, nullptr, &CEnhancedMenuBar::place_popup, this, keyboard ? 0 : 1, 0);
    // Comes after the popup, since the selection belongs to a menu that is up. The 1 makes GTK
    // look for the first item that can be selected.
    if (keyboard) gtk.select_first(menu->m_menu, 1);
}

// GTK calls this back for the menu's position, in screen coordinates; push_in lets it move the
// menu to keep it on the screen.
void CEnhancedMenuBar::place_popup(void *, int *x, int *y, int *push_in, void *data) {
    auto *bar = static_cast<CEnhancedMenuBar *>(data);
    *x = bar->popup_at_.x;
    *y = bar->popup_at_.y;
    *push_in = 1;
}

void CEnhancedMenuBar::menu_deactivated(void *widget, void *data) {
    auto *bar = static_cast<CEnhancedMenuBar *>(data);
    wxMenu *open = bar->open_menu_menu();
    // Only the menu recorded as open counts; a signal from another one must not clear the state.
    if (!open || open->m_menu != widget) return;
    // Copied before the reset, as the deferred call below needs the values while the fields must
    // already say that no menu is open.
    const int next = bar->next_;
    const bool keyboard = bar->next_keyboard_;
    bar->open_ = -1;
    bar->next_ = -1;
    bar->menus_up_ = 0;
    bar->Refresh();
    // From the event loop: the toolkit is still closing the menu.
    wxWeakRef<wxWindow> self(bar);
    // The weak reference turns null when the bar is destroyed before the call runs. With a next
    // title its menu opens; otherwise on_menus_closed runs, unless another menu has opened in the
    // meantime.
    bar->CallAfter([self, next, keyboard] {
        auto *b = static_cast<CEnhancedMenuBar *>(self.get());
        if (!b) return;
        if (next >= 0) b->show_menu(next, keyboard);
        else if (b->open_ < 0 && b->on_menus_closed) b->on_menus_closed();
    });
}

int CEnhancedMenuBar::menu_pointer_moved(void *widget, void *event, void *data) {
    auto *bar = static_cast<CEnhancedMenuBar *>(data);
    wxMenu *open = bar->open_menu_menu();
    if (!open || open->m_menu != widget || !event || bar->menus_up_ > 1) return 0;
    // The open menu holds the pointer: its motion events tell when the
    // pointer rests on another title, whose menu then opens instead (the
    // screen coordinates of the toolkit's motion event).
    double root_x = 0, root_y = 0;
    // The bytes are copied out, so no declaration of GTK's event type is needed; y follows x
    // directly.
    std::memcpy(&root_x, static_cast<const char *>(event) + kMotionRootX, sizeof root_x);
    std::memcpy(&root_y, static_cast<const char *>(event) + kMotionRootX + sizeof root_x, sizeof root_y);
    const int at = bar->title_at(bar->ScreenToClient(wxPoint(int(root_x), int(root_y))));
    if (at >= 0 && at != bar->open_ && bar->titles_[size_t(at)].enabled) {
        wxWeakRef<wxWindow> self(bar);
        // Deferred because opening another title closes this menu, which must not happen inside
        // its own motion handler. The 0 returned lets GTK go on handling the event.
        bar->CallAfter([self, at] {
            if (auto *b = static_cast<CEnhancedMenuBar *>(self.get())) b->open_menu(at);
        });
    }
    return 0;
}

void CEnhancedMenuBar::on_menu_item(wxCommandEvent &event) {
    // The item's event goes on to the frame's handlers.
    if (!target_) return;
    // The event is not skipped, so it does not also travel up through the bar's parents and reach
    // the target a second time.
    wxCommandEvent copy(event);
    target_->GetEventHandler()->ProcessEvent(copy);
}
