// The kernel's menus on the main frame: the menu bar built from the menu
// definitions (BAR), behind the program's own Window menu, and the
// run-time popup menus (POPUP). Every item takes a command id from the
// dynamic pool; choosing one posts its event (WT 4 from the bar, WT 3 from
// a popup) and runs its command text. Items may show an accelerator, an
// image and a check mark that flips when chosen; a menu marked as the
// window list lists the open graphics windows.
#pragma once

#include <wx/gdicmn.h>

#include <map>
#include <string>
#include <vector>

#include "gwin/menus/menu_entries.h"
#include "shell/core/controls/menu_model.h"

class CMainFrame;
class wxMenu;
class CEnhancedMenuBar;
class wxMenuEvent;
class wxCommandEvent;
class wxWindow;

class KernelMenus {
public:
    // Binds the menu events on the frame and makes the menu bar holding
    // the Window menu (the frame docks it).
    void attach(CMainFrame *frame);
    void detach();
    // Builds the kernel's menus from the entries, after those already
    // there (append) or in their place; the number of kernel menus in the
    // bar. Past the slots of the bar the message box says "Too many
    // options in the menu bar" and the menus made so far stay.
    int make(int append, const MenuEntrySet &entries);
    // Removes the kernel's menus; their ids go back to the pool.
    void remove();
    // Greys (enable 0) or enables the kernel's menus: menu 0 every one (the
    // first menu of the bar, the Window menu, never), menu n the n-th menu
    // of the bar; with item n above 0, only that item of the menu.
    void set_state(int enable, int menu, int item);
    // Shows a popup menu of the entries over the window at the point; 1.
    // A right press in the main window while it is up opens it again there.
    int popup(const MenuEntrySet &entries, wxWindow *over, const wxPoint &at);
    // How often a popup was opened (again), and where it opened last
    // (screen coordinates).
    int popups_opened() const { return popups_opened_; }
    wxPoint last_popup_place() const { return last_popup_place_; }
    CEnhancedMenuBar *bar() const { return bar_; }
    // Alt and a letter: opens the menu of that mnemonic; F10 the first
    // menu. False when the bar takes no keys or has no such menu.
    bool open_by_letter(int letter);
    bool open_first();
    // The window list follows the graphics windows: rebuilt when their
    // numbers, titles or the current one changed (the main frame's timer;
    // a menu cannot change while it opens).
    void follow_windows();
    int kernel_menu_count() const { return int(menus_.size()); }

private:
    // Builds, shows and tracks one popup; a choice runs its command.
    void show_popup(const MenuBuild &b, wxWindow *over, const wxPoint &at);
    void fill(wxMenu *menu, const MenuNode &node, bool from_bar);
    void on_menu(wxCommandEvent &event);
    void on_menu_open(wxMenuEvent &event);
    void refresh_marks();
    void refresh_window_list();
    void release_bar_ids();
    // The shortcuts of the bar's enabled items, on the frame.
    void refresh_accelerators();

    CMainFrame *frame_ = nullptr;
    CEnhancedMenuBar *bar_ = nullptr;
    int popups_opened_ = 0;
    wxPoint last_popup_place_;
    std::vector<wxMenu *> menus_;              // the kernel's menus, in bar order
    std::map<int, std::string> bar_texts_;      // command id -> text of bar items
    std::vector<int> bar_ids_;
    std::map<int, std::string> popup_texts_;
    std::vector<int> popup_ids_;
    std::vector<int> *taking_ = nullptr;        // where fill() keeps the ids it takes
    std::map<int, std::string> *texts_ = nullptr;
    MenuToggles toggles_;
    wxMenu *window_list_ = nullptr;
    std::vector<int> window_items_;
    std::string window_signature_;  // the windows the list shows
};

KernelMenus &kernel_menus();
