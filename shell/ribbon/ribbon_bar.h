// The ribbon bar as the program keeps it, free of any toolkit: its pages,
// groups, launchers, buttons, boxes, check boxes, combo boxes and drop-down
// menus, the quick access buttons and the application menu, each item with
// a command id of the dynamic pool and the page Id and item Id it answers
// to; the disabled items and check states (kept by page Id and item Id
// across a rebuild); and what using an item posts and runs. The windowed
// shell draws this model (RibbonView) and tells it when an item is used.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shell/ribbon/kiro_text.h"

enum class RibbonItemKind { kLauncher, kImageButton, kComboBox, kCheckBox, kMenuButton, kMenuEntry, kQuickAccess,
                            kAppOption };

struct RibbonItem {
    RibbonItemKind kind = RibbonItemKind::kImageButton;
    int command_id = 0;
    int page_id = 0, item_id = 0;
    std::string label, keys, image, command;
    int size_code = 2;          // image buttons: 1 large, 2 small
    bool has_tip = false;
    ScreenTipRecord tip;
    std::vector<RibbonItemRecord> options;  // combo options
    int width = 0, height = 0;              // combo boxes
    std::vector<int> entries;               // a menu button's entry command ids
    int owner = 0;                          // a menu entry's button command id
    std::vector<int> submenu;               // an application-menu option's own options
};

// A box of a group (a tool group): its items in order.
struct RibbonBox {
    int command_id = 0;
    std::vector<int> items;
};

struct RibbonGroup {
    int command_id = 0;
    std::string label, caption;
    int launcher = 0;         // the launcher's command id, 0 none
    std::vector<int> items;   // the direct items
    std::vector<RibbonBox> boxes;
};

struct RibbonPage {
    int id = 0;
    std::string label, keys;
    std::vector<RibbonGroup> groups;
};

struct ApplicationMenu {
    bool present = false;
    std::vector<int> options;  // top-level options' command ids
    std::string app_keys, options_keys, exit_keys, exit_command, image;
    bool show_options = false;
    bool has_tip = false;
    ScreenTipRecord tip;
};

// What the windowed shell does with the model; every call comes after the
// model changed. Without a view the model works alone (tests, no window).
class RibbonView {
public:
    virtual ~RibbonView() = default;
    // The whole ribbon was built again (or cleared: no pages).
    virtual void rebuild() = 0;
    // Enabled and checked states changed.
    virtual void refresh_states() = 0;
    virtual int selected_page() = 0;
    virtual void select_page(int index) = 0;
    // Pages shown expanded (true) or minimised.
    virtual void set_expanded(bool expanded) = 0;
    // The ribbon goes away (its content is already cleared).
    virtual void remove() = 0;
    virtual bool visible() = 0;
};

class RibbonBarModel {
public:
    RibbonBarModel() = default;
    ~RibbonBarModel();
    RibbonBarModel(const RibbonBarModel &) = delete;
    RibbonBarModel &operator=(const RibbonBarModel &) = delete;

    // --- construction ---
    bool has_content() const { return content_; }
    // Drops every node, every command id (back to the pool), the disabled
    // items and check states.
    void clear();
    // A new, empty ribbon that the adding operations fill.
    void begin();
    RibbonPage &add_tab_page(int page_id, const std::string &label, const std::string &keys);
    RibbonGroup &add_group(RibbonPage &page, const std::string &label, const std::string &caption);
    void add_launcher(RibbonGroup &group, int page_id, int item_id, const std::string &command, const ScreenTipRecord *tip);
    RibbonBox &add_box(RibbonGroup &group);
    // box null: the item goes straight into the group.
    int add_image_button(RibbonGroup &group, RibbonBox *box, int page_id, int item_id, int size_code,
                         const std::string &label, const std::string &keys, const std::string &image,
                         const std::string &command, const ScreenTipRecord *tip);
    int add_combo_box(RibbonGroup &group, RibbonBox *box, int page_id, int item_id, const std::string &keys,
                      const std::string &command, const std::vector<RibbonItemRecord> &options, int width, int height);
    int add_check_box(RibbonGroup &group, RibbonBox *box, int page_id, int item_id, const std::string &text,
                      const std::string &keys, bool state, const std::string &command, const ScreenTipRecord *tip);
    // One menu entry per first-level record (deeper levels are not shown).
    int add_menu_button(RibbonGroup &group, RibbonBox *box, int page_id, int item_id, int size_code,
                        const std::string &label, const std::string &keys, const std::string &image,
                        const std::string &command, const std::vector<RibbonItemRecord> &records,
                        const ScreenTipRecord *tip);
    // At most 32: page 0, item Id the position from 1.
    void set_quick_access(const std::vector<RibbonItemRecord> &records);
    // Page -1, item Id the position within its level from 1, any depth.
    void set_application_menu(const std::vector<RibbonItemRecord> &records, const ApplicationMenu &menu);
    void set_application_image(const std::string &image) { app_.image = image; }
    // The build is complete: the view shows it with no page selected.
    void install();

    // --- what the view reads ---
    const std::vector<RibbonPage> &pages() const { return pages_; }
    const std::vector<int> &quick_access() const { return quick_; }
    const ApplicationMenu &application_menu() const { return app_; }
    const RibbonItem *item(int command_id) const;
    bool enabled(int command_id) const { return !disabled_.count(command_id); }
    bool checked(int command_id) const;
    bool labels_shown() const { return labels_; }
    // Every command id handed out for this ribbon.
    const std::vector<int> &command_ids() const { return ids_; }

    // --- states by page Id and item Id ---
    // Page Ids below 1 are ignored; a missing page prints "(W)RibbonPage %d
    // not found\n", a missing item "(W)RibbonButton %d in page %d not
    // found\n". item_id below 1: every item of the page (drop-down entries
    // too).
    void enable_items(int page_id, int item_id, bool enable);
    void enable_all(bool enable);
    // Check boxes only; no event, no command.
    void set_check(int page_id, int item_id, bool state);
    void save_states();
    void restore_states();
    void forget_page_states(int page_id);
    // 0 when the ribbon has no content.
    int set_labels_shown(bool shown);

    // --- use ---
    // A launcher, button, check box, menu entry, quick-access button or
    // application-menu option was used: a check box flips first; the event
    // (0, 0, page, item, 12, "1"/"-1"/"") is posted and the command runs
    // (";" when empty). Disabled items do nothing. 1 when it ran.
    int use(int command_id);
    // A combo option was chosen: with a command text the event (0, the
    // first option id whose label is the text or 0, page, item, 12, text)
    // is posted and the command runs; without one nothing happens.
    int choose(int command_id, const std::string &text);
    // The gallery line with that Id and name was chosen: the event (0, 0,
    // -2, id, 12, name), then the action (its ENVCHAR references expanded)
    // runs.
    static void choose_gallery_line(int id, const std::string &name, const std::string &action);

    // The windowed shell's view (null: none).
    void set_view(RibbonView *view) { view_ = view; }
    RibbonView *view() const { return view_; }

private:
    RibbonItem &new_item(RibbonItemKind kind, int page_id, int item_id, RibbonGroup *group, RibbonBox *box);
    RibbonPage *page_by_id(int page_id);
    RibbonItem *find(int command_id);
    std::vector<int> page_items(const RibbonPage &page) const;
    int menu_level(const std::vector<RibbonItemRecord> &records, std::vector<int> *into);
    void state_changed();

    bool content_ = false;
    bool labels_ = true;
    std::vector<RibbonPage> pages_;
    std::vector<int> quick_;
    ApplicationMenu app_;
    std::map<int, std::unique_ptr<RibbonItem>> items_;
    std::vector<int> ids_;
    // Disabled: command id -> (page Id, item Id).
    std::map<int, std::pair<int, int>> disabled_;
    // Check states: command id -> state; by (page, item) for the rebuild.
    std::map<int, bool> checks_;
    std::map<std::pair<int, int>, bool> check_records_;
    std::map<std::pair<int, int>, bool> saved_disabled_, saved_checks_;
    RibbonView *view_ = nullptr;
};

// The one ribbon of the program.
RibbonBarModel &ribbon_bar();
