// The ribbon bar's nodes, command ids, states and what using an item does.
#include "shell/ribbon/ribbon_bar.h"

#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"
#include "shell/core/controls/dynamic_ids.h"
#include "shell/core/gui_event.h"
#include "shell/core/text/line_roads.h"

// Keeps the ribbon as pages, groups and boxes that refer to their items by command id, while
// items_ owns the items. A build runs begin, then the add and set methods, then install, which has
// an attached view rebuild itself; later changes alter the state maps and ask the view to refresh.
// Command ids are allocated anew for each build, so save_states and restore_states carry states
// across by page and item number. use and choose turn a user's action into a posted event followed
// by the command text. All callers share the one model made on the first call.
RibbonBarModel &ribbon_bar() {
    static RibbonBarModel bar;
    return bar;
}

RibbonBarModel::~RibbonBarModel() {
    // The pool outlives the ribbon only in a running program; at the very
    // end both go and nothing needs giving back.
}

// Gives back the ids of items, groups and boxes alike, since ids_ lists them all. The saved
// states, the label setting and the view are left alone, so states saved before a rebuild survive
// it. The view is not told here; that is left to install.
void RibbonBarModel::clear() {
    for (int id : ids_) dynamic_command_ids().ReleaseCommand(id);
    ids_.clear();
    items_.clear();
    pages_.clear();
    quick_.clear();
    app_ = ApplicationMenu();
    disabled_.clear();
    checks_.clear();
    check_records_.clear();
    content_ = false;
}

void RibbonBarModel::begin() {
    clear();
    content_ = true;
}

// Enters a new item under a fresh command id. A box takes the id in preference to its group; with
// neither, the caller must keep the id itself, or nothing but items_ leads to the item.
RibbonItem &RibbonBarModel::new_item(RibbonItemKind kind, int page_id, int item_id, RibbonGroup *group,
                                     RibbonBox *box) {
    auto item = std::make_unique<RibbonItem>();
    item->kind = kind;
    item->page_id = page_id;
    item->item_id = item_id;
    item->command_id = dynamic_command_ids().Allocate();
    ids_.push_back(item->command_id);
    if (box) box->items.push_back(item->command_id);
    else if (group) group->items.push_back(item->command_id);
    // Taken before the move, which empties the local pointer. The item itself does not move, so
    // the reference stays good while it is in items_.
    RibbonItem &ref = *item;
    items_[item->command_id] = std::move(item);
    return ref;
}

RibbonPage &RibbonBarModel::add_tab_page(int page_id, const std::string &label, const std::string &keys) {
    RibbonPage page;
    page.id = page_id;
    page.label = label;
    page.keys = keys;
    // pages_ takes a copy, so groups must be added through the returned reference. add_group and
    // add_box work the same way.
    pages_.push_back(page);
    return pages_.back();
}

RibbonGroup &RibbonBarModel::add_group(RibbonPage &page, const std::string &label, const std::string &caption) {
    RibbonGroup group;
    // Groups and boxes draw from the same pool as items but have no entry in items_, so item()
    // returns null for their ids.
    group.command_id = dynamic_command_ids().Allocate();
    ids_.push_back(group.command_id);
    group.label = label;
    group.caption = caption;
    page.groups.push_back(group);
    return page.groups.back();
}

void RibbonBarModel::add_launcher(RibbonGroup &group, int page_id, int item_id, const std::string &command,
                                  const ScreenTipRecord *tip) {
    // With no group or box given, the launcher is missing from the group's items. page_items
    // therefore does not list it, and enable_items, enable_all and set_check do not reach it.
    RibbonItem &item = new_item(RibbonItemKind::kLauncher, page_id, item_id, nullptr, nullptr);
    item.command = command;
    if (tip) {
        item.has_tip = true;
        item.tip = *tip;
    }
    group.launcher = item.command_id;
}

RibbonBox &RibbonBarModel::add_box(RibbonGroup &group) {
    RibbonBox box;
    box.command_id = dynamic_command_ids().Allocate();
    ids_.push_back(box.command_id);
    group.boxes.push_back(box);
    return group.boxes.back();
}

int RibbonBarModel::add_image_button(RibbonGroup &group, RibbonBox *box, int page_id, int item_id, int size_code,
                                     const std::string &label, const std::string &keys, const std::string &image,
                                     const std::string &command, const ScreenTipRecord *tip) {
    RibbonItem &item = new_item(RibbonItemKind::kImageButton, page_id, item_id, &group, box);
    item.size_code = size_code;
    item.label = label;
    item.keys = keys;
    item.image = image;
    item.command = command;
    if (tip) {
        item.has_tip = true;
        item.tip = *tip;
    }
    return item.command_id;
}

int RibbonBarModel::add_combo_box(RibbonGroup &group, RibbonBox *box, int page_id, int item_id,
                                  const std::string &keys, const std::string &command,
                                  const std::vector<RibbonItemRecord> &options, int width, int height) {
    RibbonItem &item = new_item(RibbonItemKind::kComboBox, page_id, item_id, &group, box);
    item.keys = keys;
    item.command = command;
    item.options = options;
    item.width = width;
    item.height = height;
    return item.command_id;
}

int RibbonBarModel::add_check_box(RibbonGroup &group, RibbonBox *box, int page_id, int item_id,
                                  const std::string &text, const std::string &keys, bool state,
                                  const std::string &command, const ScreenTipRecord *tip) {
    RibbonItem &item = new_item(RibbonItemKind::kCheckBox, page_id, item_id, &group, box);
    item.label = text;
    item.keys = keys;
    item.command = command;
    if (tip) {
        item.has_tip = true;
        item.tip = *tip;
    }
    // The state is held twice: by command id for the running ribbon, and by page and item number
    // for save_states, because the command id does not outlive a rebuild. Whoever changes one must
    // change the other.
    checks_[item.command_id] = state;
    check_records_[{page_id, item_id}] = state;
    return item.command_id;
}

int RibbonBarModel::add_menu_button(RibbonGroup &group, RibbonBox *box, int page_id, int item_id, int size_code,
                                    const std::string &label, const std::string &keys, const std::string &image,
                                    const std::string &command, const std::vector<RibbonItemRecord> &records,
                                    const ScreenTipRecord *tip) {
    const int id = add_image_button(group, box, page_id, item_id, size_code, label, keys, image, command, tip);
    // The button is built as an image button first and then changes its kind, so both share one
    // way of filling the fields.
    items_[id]->kind = RibbonItemKind::kMenuButton;
    for (const RibbonItemRecord &r : records) {
        // Entries carry the page and item number of their button, so using one posts the button's
        // numbers. They are reached through the button's entries and not through page_items.
        RibbonItem &entry = new_item(RibbonItemKind::kMenuEntry, page_id, item_id, nullptr, nullptr);
        entry.label = r.label;
        entry.keys = r.keys;
        entry.image = r.image;
        entry.command = r.command;
        entry.owner = id;
        items_[id]->entries.push_back(entry.command_id);
    }
    return id;
}

void RibbonBarModel::set_quick_access(const std::vector<RibbonItemRecord> &records) {
    for (const RibbonItemRecord &r : records) {
        // The count is of quick_ itself, so a second call without a clear adds behind the first
        // until the limit is reached.
        if (int(quick_.size()) == kQuickAccessMax) break;
        // Quick access items have page 0 and their position, counted from 1, as item number; the
        // record's own id is not used. enable_items and set_check ignore pages below 1 and so
        // leave them alone.
        RibbonItem &item = new_item(RibbonItemKind::kQuickAccess, 0, int(quick_.size()) + 1, nullptr, nullptr);
        item.label = r.label;
        item.keys = r.keys.substr(0, 11);
        item.image = r.image;
        item.command = r.command;
        item.has_tip = r.has_tip;
        item.tip = r.tip;
        quick_.push_back(item.command_id);
    }
}

int RibbonBarModel::menu_level(const std::vector<RibbonItemRecord> &records, std::vector<int> *into) {
    int position = 0;
    for (const RibbonItemRecord &r : records) {
        // Positions start again at 1 on each level. With options A and B, where A holds X and Y,
        // the numbers are A 1, X 1, Y 2 and B 2, all on page -1.
        RibbonItem &item = new_item(RibbonItemKind::kAppOption, -1, ++position, nullptr, nullptr);
        item.label = r.label;
        item.keys = r.keys;
        item.image = r.image;
        item.command = r.command;
        const int id = item.command_id;
        into->push_back(id);
        // The nested call collects its ids in a list of its own, so an option holds just its
        // direct children and into just this level.
        std::vector<int> sub;
        menu_level(r.submenu, &sub);
        items_[id]->submenu = sub;
    }
    return position;
}

void RibbonBarModel::set_application_menu(const std::vector<RibbonItemRecord> &records, const ApplicationMenu &menu) {
    // The image set earlier is carried over the assignment; the one in the passed menu is dropped,
    // as are its options, which are built from the records instead.
    const std::string image = app_.image;
    app_ = menu;
    app_.present = true;
    app_.image = image;
    app_.options.clear();
    menu_level(records, &app_.options);
}

void RibbonBarModel::install() {
    // Without a view the model is complete all the same. With one, the rebuild comes first so that
    // the states are applied to the new controls.
    if (view_) {
        view_->rebuild();
        view_->refresh_states();
    }
}

const RibbonItem *RibbonBarModel::item(int command_id) const {
    const auto it = items_.find(command_id);
    return it == items_.end() ? nullptr : it->second.get();
}

RibbonItem *RibbonBarModel::find(int command_id) {
    const auto it = items_.find(command_id);
    return it == items_.end() ? nullptr : it->second.get();
}

bool RibbonBarModel::checked(int command_id) const {
    const auto it = checks_.find(command_id);
    // An id with no check state counts as unchecked.
    return it != checks_.end() && it->second;
}

RibbonPage *RibbonBarModel::page_by_id(int page_id) {
    // If two pages have the same id, the first one added is found.
    for (RibbonPage &p : pages_)
        if (p.id == page_id) return &p;
    return nullptr;
}

// The addressable items of a page (launchers are not), in building order.
std::vector<int> RibbonBarModel::page_items(const RibbonPage &page) const {
    // Within a group, the items placed directly in it come before those in its boxes.
    std::vector<int> out;
    for (const RibbonGroup &g : page.groups) {
        for (int id : g.items) out.push_back(id);
        for (const RibbonBox &b : g.boxes)
            for (int id : b.items) out.push_back(id);
    }
    return out;
}

void RibbonBarModel::state_changed() {
    if (view_) view_->refresh_states();
}

void RibbonBarModel::enable_items(int page_id, int item_id, bool enable) {
    if (page_id < 1) return;
    RibbonPage *page = page_by_id(page_id);
    if (!page) {
        vel_printf("(W)RibbonPage %d not found\n", page_id);
        return;
    }
    std::vector<int> targets;
    for (int id : page_items(*page)) {
        const RibbonItem &it = *items_[id];
        // An item number below 1 means the whole page. Otherwise the search ends at the first
        // match, and a menu button brings its entries along.
        if (item_id >= 1 && it.item_id != item_id) continue;
        for (int entry : it.entries) targets.push_back(entry);
        targets.push_back(id);
        if (item_id >= 1) break;
    }
    // A whole page without items is not reported; only a named item that is missing is.
    if (item_id >= 1 && targets.empty()) {
        vel_printf("(W)RibbonButton %d in page %d not found\n", item_id, page_id);
        return;
    }
    for (int id : targets) {
        // The map is keyed by command id, and its value keeps the page and item number that
        // save_states needs. Under a whole-page call each item is stored with its own number, so
        // it can be restored singly.
        if (enable) disabled_.erase(id);
        else disabled_[id] = {page_id, items_[id]->item_id};
    }
    state_changed();
}

// Freezing overwrites the page and item number that enable_items stored, with -1 as a mark for the
// whole ribbon. Enabling erases the entries whoever set them, so an item disabled singly before is
// enabled too.
void RibbonBarModel::enable_all(bool enable) {
    for (const RibbonPage &page : pages_)
        for (int id : page_items(page)) {
            const RibbonItem &it = *items_[id];
            for (int entry : it.entries) {
                if (enable) disabled_.erase(entry);
                else disabled_[entry] = {-1, -1};
            }
            if (enable) disabled_.erase(id);
            else disabled_[id] = {-1, -1};
        }
    state_changed();
}

void RibbonBarModel::set_check(int page_id, int item_id, bool state) {
    if (page_id < 1) return;
    RibbonPage *page = page_by_id(page_id);
    if (!page) {
        vel_printf("(W)RibbonPage %d not found\n", page_id);
        return;
    }
    for (int id : page_items(*page))
        if (items_[id]->item_id == item_id) {
            checks_[id] = state;
            check_records_[{page_id, item_id}] = state;
            state_changed();
            return;
        }
    vel_printf("(W)RibbonButton %d in page %d not found\n", item_id, page_id);
}

void RibbonBarModel::save_states() {
    saved_disabled_.clear();
    // A menu button and its entries share one page and item number and so fall together into one
    // saved entry; enable_items spreads it over them again on restore.
    for (const auto &[id, where] : disabled_) saved_disabled_[where] = true;
    saved_checks_ = check_records_;
}

void RibbonBarModel::restore_states() {
    // Entries of the whole ribbon (page -1) are not carried over.
    for (const auto &[where, flag] : saved_disabled_)
        if (where.first >= 1) enable_items(where.first, where.second, false);
    // The new items must exist by now. A saved page or item that the new ribbon lacks gives a
    // warning and is passed over. A saved check state wins over the one the item was built with.
    for (const auto &[where, state] : saved_checks_) set_check(where.first, where.second, state);
    // Emptied so that a second restore without a new save changes nothing.
    saved_disabled_.clear();
    saved_checks_.clear();
}

void RibbonBarModel::forget_page_states(int page_id) {
    // erase returns the next element; stepping on from an erased iterator would be undefined. The
    // live maps are cleared along with the saved ones, or the next save_states would bring the
    // page's states back.
    for (auto it = saved_disabled_.begin(); it != saved_disabled_.end();)
        it = it->first.first == page_id ? saved_disabled_.erase(it) : std::next(it);
    for (auto it = saved_checks_.begin(); it != saved_checks_.end();)
        it = it->first.first == page_id ? saved_checks_.erase(it) : std::next(it);
    for (auto it = disabled_.begin(); it != disabled_.end();)
        it = it->second.first == page_id ? disabled_.erase(it) : std::next(it);
    for (auto it = check_records_.begin(); it != check_records_.end();)
        it = it->first.first == page_id ? check_records_.erase(it) : std::next(it);
}

int RibbonBarModel::set_labels_shown(bool shown) {
    // Refused until begin has run. The setting outlasts a rebuild, because clear does not reset
    // it.
    if (!content_) return 0;
    labels_ = shown;
    return 1;
}

int RibbonBarModel::use(int command_id) {
    RibbonItem *item = find(command_id);
    // Combo boxes go through choose instead, as they need the chosen text.
    if (!item || item->kind == RibbonItemKind::kComboBox || disabled_.count(command_id)) return 0;
    std::string state;
    if (item->kind == RibbonItemKind::kCheckBox) {
        // A check box changes before its event and command go out, so both already meet the new
        // state. The event carries "1" or "-1"; for other kinds the state is empty.
        const bool now = !checked(command_id);
        checks_[command_id] = now;
        check_records_[{item->page_id, item->item_id}] = now;
        state = now ? "1" : "-1";
        state_changed();
    }
    // The item may go while its command runs (a command that loads another
    // ribbon): everything needed is copied first.
    const GuiEvent event{0, 0, item->page_id, item->item_id, kWtRibbon, state};
    // An item without a command still runs a lone ";", while choose returns 0 for a combo box
    // without one and posts nothing.
    const std::string command = item->command.empty() ? ";" : item->command;
    shell_post_gui_event(event);
    shell_execute_text(command.c_str());
    return 1;
}

int RibbonBarModel::choose(int command_id, const std::string &text) {
    RibbonItem *item = find(command_id);
    if (!item || item->kind != RibbonItemKind::kComboBox || item->command.empty() || disabled_.count(command_id))
        return 0;
    // Stays 0 when the text is no option's label. If the option with Id 7 has the label "Red",
    // choosing "Red" posts 7; among equal labels the first one counts.
    int rn = 0;
    for (const RibbonItemRecord &r : item->options)
        if (r.label == text) {
            rn = r.id;
            break;
        }
    const GuiEvent event{0, rn, item->page_id, item->item_id, kWtRibbon, text};
    // Copied before the command runs, for the same reason as in use: the item may be gone by then.
    const std::string command = item->command;
    shell_post_gui_event(event);
    shell_execute_text(command.c_str());
    return 1;
}

void RibbonBarModel::choose_gallery_line(int id, const std::string &name, const std::string &action) {
    char buffer[kFullPathBuffer] = {};
    // A null result falls back to the action as written. Any other result is copied into the
    // command string while buffer still exists.
    const char *expanded = envchar_expand_path(action.c_str(), buffer);
    // A short POLLING wait first lets a statement that waits for the
    // gallery's event take it before the action runs.
    const std::string command = "polling t=400;;" + std::string(expanded ? expanded : action.c_str());
    // Page -2 keeps gallery events apart from quick access (0) and the application menu (-1). The
    // event is posted ahead of the text, which for the action "run" is "polling t=400;;run".
    shell_post_gui_event(GuiEvent{0, 0, -2, id, kWtRibbon, name});
    shell_execute_text(command.c_str());
}
