// The main frame's menu bar as a bar of the frame's docking manager (the
// toolkit's own menu bar cannot leave the frame): one title per menu, each
// opening its menu under it; dragged by its gripper it floats in a frame
// of its own and docks again on any side. It answers as the toolkit's menu
// bar does (menus by position, greyed titles), so the kernel's menus and
// the Window menu are built on it as before. A choice reaches the main
// frame as the menu event of the item. In its reduced mode (a ribbon in
// its place) it takes no keys and shows no document buttons.
#pragma once

#include <wx/menu.h>
#include <wx/window.h>

#include <functional>
#include <vector>

class CEnhancedMenuBar : public wxWindow {
public:
    // The bar on the frame; its choices go to target's handlers.
    CEnhancedMenuBar(wxWindow *parent, wxWindow *target);
    ~CEnhancedMenuBar() override;

    size_t GetMenuCount() const { return titles_.size(); }
    wxMenu *GetMenu(size_t at) const { return at < titles_.size() ? titles_[at].menu : nullptr; }
    // The title as given ("&Window") and as it shows ("Window").
    wxString GetMenuLabel(size_t at) const;
    wxString GetMenuLabelText(size_t at) const;
    // The position of the menu whose shown title is the text, else
    // wxNOT_FOUND (a probe of the test support, shell/wx/testing).
    int FindMenu(const wxString &title) const;
    // The bar owns the menus it holds; Remove hands one back.
    void Append(wxMenu *menu, const wxString &title);
    wxMenu *Remove(size_t at);
    void EnableTop(size_t at, bool enable);
    bool IsEnabledTop(size_t at) const { return at < titles_.size() && titles_[at].enabled; }
    wxMenuItem *FindItem(int id) const;
    // Where a title shows (client coordinates).
    wxRect title_rect(size_t at) const;

    // Opens the menu at the position under its title (from the keyboard:
    // its first item selected) and comes back at once; the menu stays up
    // until a choice, Esc or a click elsewhere closes it. With another
    // menu open, that one closes first; the pointer moved onto another
    // title while a menu is open opens that title's menu. A choice sends the item's menu
    // event to the target.
    void open_menu(int at, bool keyboard = false);
    void close_menu();
    // The position of the open menu, -1 when none is open.
    int open_menu_at() const { return open_; }
    wxMenu *open_menu_menu() const { return open_ >= 0 ? titles_[size_t(open_)].menu : nullptr; }
    // Closes the open menu and opens the next enabled title's (step 1) or
    // the previous one's (step -1) instead.
    void move_to_next(int step);
    // How many menus (the open one and its submenus) are up.
    int menus_up() const { return menus_up_; }

    // The reduced mode (not 0) switches off the keys and the document
    // buttons; the hooks can be switched off alone.
    void SetReducedMode(int mode);
    int reduced_mode() const { return reduced_mode_; }
    void SwitchHooksOff() { hooks_off_ = true; }
    bool takes_keys() const { return reduced_mode_ == 0 && !hooks_off_; }
    // BAR_DOCKING_ENABLED=no: the bar is not dragged out of its place.
    void DisableDragging() { no_dragging_ = true; }
    bool dragging_disabled() const { return no_dragging_; }
    int GetBarNumber() const;

    // The minimise, restore and close buttons of the active graphics
    // window at the bar's right end (shown: the window is maximised in
    // the plain MDI mode); each runs its command on that window.
    void set_document_buttons(bool shown);
    bool document_buttons_shown() const { return document_buttons_; }
    // Where document button n (0 minimise, 1 restore, 2 close) shows.
    wxRect document_button_rect(int n) const;
    std::function<void(int button)> on_document_button;
    // Called before a menu opens (its position), and after the last one
    // closed.
    std::function<void(int at)> on_menu_opening;
    std::function<void()> on_menus_closed;
    // Called when titles came or went (the bar's best size changed).
    std::function<void()> on_titles_changed;

    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

protected:
    wxSize DoGetBestSize() const override;

private:
    struct Title {
        wxString label;
        wxMenu *menu = nullptr;
        bool enabled = true;
    };
    int title_at(const wxPoint &p) const;
    int document_button_at(const wxPoint &p) const;
    void relayout();
    void on_paint(wxPaintEvent &event);
    void on_left_down(wxMouseEvent &event);
    void on_left_up(wxMouseEvent &event);
    void on_motion(wxMouseEvent &event);
    void on_leave(wxMouseEvent &event);
    void on_menu_event(wxMenuEvent &event);
    void on_menu_item(wxCommandEvent &event);
    void show_menu(int at, bool keyboard);
    static void place_popup(void *menu, int *x, int *y, int *push_in, void *data);
    static void menu_deactivated(void *widget, void *data);
    static int menu_pointer_moved(void *widget, void *event, void *data);
    wxPoint popup_at_;
    bool next_keyboard_ = false;

    wxWindow *target_;
    std::vector<Title> titles_;
    int pressed_ = -1, hot_ = -1, open_ = -1, next_ = -1, menus_up_ = 0;
    int reduced_mode_ = 0;
    bool hooks_off_ = false, no_dragging_ = false, document_buttons_ = false;
};
