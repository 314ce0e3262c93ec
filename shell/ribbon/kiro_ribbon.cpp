// The ribbon's builders and edits over the current description file.
#include "shell/ribbon/kiro_ribbon.h"

#include <cstdlib>
#include <functional>

#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "kernel/state/settings.h"
#include "shell/ribbon/kiro_ribbon_internal.h"
#include "shell/ribbon/kiro_text.h"
#include "shell/ribbon/ribbon_bar.h"

namespace shell_internal {
// Every edit reads this file again and writes it back, so the file holds the content and the bar
// model is only built from it. It changes after a description has been read without error; a
// failed load leaves the earlier name in place.
std::string g_current;   // the current description file (host path)
// Only the insertion and removal of pages and a second freeze look at this flag. Gallery edits,
// option menus and labels go ahead while the ribbon is frozen.
bool g_editable = true;  // cleared while the whole ribbon is frozen
// Kept up to date even while a view exists, but kiro_selected_page() asks the view first and falls
// back on this only without one.
int g_selected = 0;      // the selected page without a view
}  // namespace shell_internal
using shell_internal::g_current;
using shell_internal::g_editable;
using shell_internal::g_selected;

namespace {

// The limit counts bytes, not characters: cut("abcdef", 4) gives "abcd", and a string of exactly
// the limit comes back unchanged.
std::string cut(const std::string &s, size_t most) { return s.size() > most ? s.substr(0, most) : s; }


// The result is either null, meaning the element has no KeyTip, or the caller's own record. The
// caller must therefore keep the record alive for as long as it uses the pointer.
const ScreenTipRecord *tip_of(const KiroElement &e, ScreenTipRecord *record) {
    KiroPtr tip = e.first("KeyTip");
    if (!tip) return nullptr;
    *record = kiro_fill_screen_tip(*tip);
    return record;
}

// Turns one RibbonButton element into an item of the model. The box is null for a button standing
// directly in its group. The numbers are read with atoi, so a missing Id or Type counts as 0, and
// type 0 ends in the default case, where a warning is printed and nothing is added.
void build_button(RibbonBarModel &bar, RibbonGroup &group, const KiroElement &button, int page_id, RibbonBox *box) {
    ScreenTipRecord tip_record;
    const ScreenTipRecord *tip = tip_of(button, &tip_record);
    const int id = std::atoi(button.get("Id").c_str());
    const int type = std::atoi(button.get("Type").c_str());
    const std::string command = cut(button.get("Command"), kRecordCommandMax);
    const std::string keys = cut(button.get("Mnemonic"), kRecordKeysMax);
    kiro_dump("    RibbonButton Id is: %d\n", id);
    kiro_dump("    RibbonButton Type is: %d\n", type);
    kiro_dump("    RibbonButton command is: %s\n", command.c_str());
    switch (type) {
    case 4:
    case 104: {
        KiroPtr image = button.first("ImageButton");
        // A button without its ImageButton child is still added, with a default face, so its Id
        // and command stay in the ribbon.
        const ImageButtonFace face = image ? kiro_read_image_button(*image) : ImageButtonFace();
        if (type == 4) {
            bar.add_image_button(group, box, page_id, id, face.size_code, face.label, keys, face.image, command, tip);
        } else {
            // The menu of a type 104 button hangs below its ImageButton, not below the button
            // itself. Without one the button gets an empty list of records.
            KiroPtr menu = image ? image->first("DropDownMenu") : nullptr;
            const std::vector<RibbonItemRecord> records =
                menu ? kiro_fill_menu_records(*menu) : std::vector<RibbonItemRecord>();
            bar.add_menu_button(group, box, page_id, id, face.size_code, face.label, keys, face.image, command, records,
                                tip);
        }
        break;
    }
    case 7: {
        KiroPtr combo = button.first("ComboBox");
        const std::vector<RibbonItemRecord> records =
            combo ? kiro_fill_combo_records(*combo) : std::vector<RibbonItemRecord>();
        // A combo box is added without the tip, unlike the other types; width and height are 0
        // when the ComboBox child is absent.
        bar.add_combo_box(group, box, page_id, id, keys, command, records, combo ? combo->get_int("Width") : 0,
                          combo ? combo->get_int("Height") : 0);
        break;
    }
    case 8: {
        KiroPtr check = button.first("CheckBoxButton");
        bar.add_check_box(group, box, page_id, id, check ? check->get("Text") : std::string(), keys,
                          check ? check->get_bool("Default") : false, command, tip);
        break;
    }
    default: vel_printf("(W) Button type %d not implemnted yet.\n", type); break;
    }
}

// Walks pages, groups and buttons in document order, with one exception inside a group: its direct
// buttons are added before its boxes. A group written as box, button, box is thus built as button,
// box, box.
void build_pages(RibbonBarModel &bar, const KiroElement &ribbon) {
    for (const KiroPtr &page : ribbon.all("RibbonPage")) {
        const int page_id = std::atoi(page->get("Id").c_str());
        kiro_dump("\nRibbonPage Id is: %s\n", page->get("Id").c_str());
        const std::string label = kiro_expand_text(page->get("Label"));
        kiro_dump("RibbonPage TabLabel is: %s\n", page->get("Label").c_str());
        RibbonPage &tab = bar.add_tab_page(page_id, label, page->get("Mnemonic"));
        for (const KiroPtr &group : page->all("RibbonGroup")) {
            RibbonGroup &node = bar.add_group(tab, kiro_expand_text(group->get("Label")), group->get("Caption"));
            kiro_dump("    RibbonGroup Label is: %s\n", node.label.c_str());
            kiro_dump("    RibbonGroup CaptionMode is: %s\n", group->get("Caption").c_str());
            // Only the first launcher of a group is built; further ones are passed over without a
            // message.
            if (KiroPtr launcher = group->first("RibbonLauncher")) {
                ScreenTipRecord tip_record;
                const ScreenTipRecord *tip = tip_of(*launcher, &tip_record);
                bar.add_launcher(node, page_id, std::atoi(launcher->get("Id").c_str()),
                                 cut(launcher->get("Command"), kRecordCommandMax), tip);
            }
            for (const KiroPtr &button : group->all("RibbonButton")) build_button(bar, node, *button, page_id, nullptr);
            for (const KiroPtr &box : group->all("RibbonBox")) {
                // The box is added to the group first, because each of its buttons is then added
                // with both the group and the box it belongs to.
                RibbonBox &b = bar.add_box(node);
                for (const KiroPtr &button : box->all("RibbonButton")) build_button(bar, node, *button, page_id, &b);
            }
        }
    }
}

// Handles the quick access toolbar before looking for the application button, so a description
// with a toolbar but no application button still gets its toolbar. The application button's image
// is not set here but in kiro_ribbon_load().
void build_application_button(RibbonBarModel &bar, const KiroElement &ribbon) {
    if (KiroPtr quick = ribbon.first("QuickAccessToolbar")) {
        std::vector<RibbonItemRecord> records;
        for (const KiroPtr &button : quick->all("Button")) {
            // Buttons beyond the limit are dropped silently from the model. They stay in the
            // description, since edits write back the tree that was read and not these records.
            if (int(records.size()) == kQuickAccessMax) break;
            RibbonItemRecord r;
            r.id = std::atoi(button->get("Id").c_str());
            r.label = cut(button->get("Label"), kRecordLabelMax);
            r.image = kiro_fix_image_path(button->get("Image"));
            r.command = cut(button->get("Command"), kRecordCommandMax);
            r.keys = cut(button->get("Mnemonic"), kRecordKeysMax);
            kiro_dump("    Button Id is: %d\n", r.id);
            kiro_dump("    Button Label is: %s\n", r.label.c_str());
            kiro_dump("    Button image is: %s\n", r.image.c_str());
            kiro_dump("    Button command is: %s\n", r.command.c_str());
            if (KiroPtr tip = button->first("KeyTip")) {
                r.has_tip = true;
                r.tip = kiro_fill_screen_tip(*tip);
            }
            records.push_back(r);
        }
        bar.set_quick_access(records);
    }
    KiroPtr app = ribbon.first("ApplicationButton");
    if (!app) return;
    ApplicationMenu menu;
    if (KiroPtr tip = app->first("KeyTip")) {
        menu.has_tip = true;
        menu.tip = kiro_fill_screen_tip(*tip);
    }
    // The application menu is set even when these records stay empty, so a button without a
    // FileMenu still gets its tip and keys.
    std::vector<RibbonItemRecord> records;
    if (KiroPtr file_menu = app->first("FileMenu")) {
        if (KiroPtr drop = file_menu->first("DropDownMenu")) records = kiro_fill_menu_records(*drop);
        menu.exit_command = cut(file_menu->get("Exit"), kRecordCommandMax);
        menu.show_options = file_menu->get_bool("Options");
    }
    menu.app_keys = app->get("Appmnemonic");
    // Only the first byte serves as the key. An absent attribute gives an empty string, for which
    // substr(0, 1) is valid and yields an empty string again.
    menu.options_keys = app->get("Optmnemonic").substr(0, 1);
    menu.exit_keys = app->get("Exitmnemonic").substr(0, 1);
    bar.set_application_menu(records, menu);
}

// A negative index selects page 0. There is no upper check here, so the callers decide whether the
// page exists.
void set_selected(int index) {
    g_selected = index < 0 ? 0 : index;
    if (RibbonView *v = ribbon_bar().view()) v->select_page(g_selected);
}

// The ribbon's gallery element, made when the application button has none;
// null (with a message) when there is no application button.
KiroPtr gallery_of(const KiroElement &root) {
    // The returned element belongs to the tree under root, also when it was just made, so a change
    // to it is written when the root is written. Title and Size are set at once so that a new
    // gallery carries both attributes.
    KiroPtr ribbon = root.first("RibbonBar");
    KiroPtr app = ribbon ? ribbon->first("ApplicationButton") : nullptr;
    if (!app) {
        vel_printf("(E) The ribbon description has no application button and so no gallery.\n");
        return nullptr;
    }
    KiroPtr gallery = app->first("Gallery");
    if (!gallery) {
        gallery = KiroElement::make("Gallery");
        gallery->set("Title", "");
        gallery->set("Size", "0");
        app->append(gallery);
    }
    return gallery;
}

// Reads the current description, edits its gallery and writes it back.
void edit_gallery(const std::function<bool(KiroElement &)> &edit) {
    // The tree is read afresh for each edit, and an edit that answers false leaves the file
    // untouched. The ribbon is not rebuilt afterwards, because the gallery is no part of the bar
    // model; kiro_gallery_read() fetches it from the file each time.
    KiroPtr root;
    if (!kiro_read_description(g_current, &root)) return;
    KiroPtr gallery = gallery_of(*root);
    if (!gallery || !edit(*gallery)) return;
    kiro_write_current_description(*root);
}

// A missing or non-numeric Id counts as 0. The result is unsigned, so callers convert it to long
// before they subtract or compare it with a signed number.
unsigned item_id(const KiroPtr &item) { return unsigned(std::strtoul(item->get("Id").c_str(), nullptr, 10)); }

// Writes the edited root and rebuilds; the selection afterwards.
int write_and_rebuild(const KiroElement &root, int select) {
    // The write must come first, since the rebuild reads the content back from the file. When it
    // fails, the ribbon stays as it was built and the edit in memory is dropped.
    if (!kiro_write_current_description(root)) return 0;
    kiro_ribbon_rebuild(g_current);
    // Loading sets the selected page back to 0, so the selection can only be put in place after
    // the rebuild.
    set_selected(select);
    return 1;
}

// Builds a new element instead of appending the source's own, because elements are shared pointers
// and the same one would otherwise hang in two trees.
KiroPtr copy_tip(const KiroElement &source) {
    KiroPtr tip = KiroElement::make("KeyTip");
    for (const char *a : {"Title", "Image", "Help", "HelpImage"})
        if (source.has(a)) tip->set(a, source.get(a));
    tip->set_text(source.text());
    return tip;
}

// An attribute is copied only when present, so the copy keeps the difference between an absent
// attribute and an empty one. Attributes outside the list are left behind, and the copy has them
// in the order of the list.
void copy_attributes(const KiroElement &from, KiroElement &to, std::initializer_list<const char *> names) {
    for (const char *a : names)
        if (from.has(a)) to.set(a, from.get(a));
}

// An option's menu copied to any depth.
KiroPtr copy_menu(const KiroElement &menu, bool deep) {
    // The depth depends on the flag: with deep set, sub-menus are followed recursively, otherwise
    // only the options of this one menu are copied. KeyTips and comments of the source are not
    // carried over.
    KiroPtr out = KiroElement::make("DropDownMenu");
    copy_attributes(menu, *out, {"Id"});
    for (const KiroPtr &option : menu.all("Option")) {
        KiroPtr o = KiroElement::make("Option");
        copy_attributes(*option, *o, {"Id", "Label", "Image", "Command", "Mnemonic"});
        if (deep)
            if (KiroPtr sub = option->first("DropDownMenu")) o->append(copy_menu(*sub, true));
        out->append(o);
    }
    return out;
}

// Copies the attributes and tip of any button, but the content child only for the types
// build_button() knows, and only the child that fits the type. A new button type has to be added
// in both places, or inserted pages lose its content.
KiroPtr copy_button(const KiroElement &source) {
    KiroPtr b = KiroElement::make("RibbonButton");
    copy_attributes(source, *b, {"Id", "Command", "Mnemonic", "Type"});
    if (KiroPtr tip = source.first("KeyTip")) b->append(copy_tip(*tip));
    const int type = std::atoi(source.get("Type").c_str());
    if (type == 4 || type == 104) {
        if (KiroPtr image = source.first("ImageButton")) {
            KiroPtr i = KiroElement::make("ImageButton");
            copy_attributes(*image, *i, {"Label", "Image", "Size"});
            // Only type 104 shows a menu, so a menu below a type 4 image is left out. The menu is
            // copied one level deep.
            if (type == 104)
                if (KiroPtr menu = image->first("DropDownMenu")) i->append(copy_menu(*menu, false));
            b->append(i);
        }
    } else if (type == 7) {
        if (KiroPtr combo = source.first("ComboBox")) {
            KiroPtr c = KiroElement::make("ComboBox");
            copy_attributes(*combo, *c, {"Height", "Width"});
            for (const KiroPtr &option : combo->all("ComboOption")) {
                KiroPtr o = KiroElement::make("ComboOption");
                copy_attributes(*option, *o, {"Id", "Default", "Command", "Image", "Label"});
                c->append(o);
            }
            b->append(c);
        }
    } else if (type == 8) {
        if (KiroPtr check = source.first("CheckBoxButton")) {
            KiroPtr c = KiroElement::make("CheckBoxButton");
            copy_attributes(*check, *c, {"Text", "Default"});
            b->append(c);
        }
    }
    return b;
}

// Rebuilds a page from known elements and attributes, so comments in the other file do not follow
// it. Ids are taken over unchanged and are not compared with those of the ribbon that receives the
// page.
KiroPtr copy_page(const KiroElement &source) {
    KiroPtr page = KiroElement::make("RibbonPage");
    copy_attributes(source, *page, {"Id", "Label", "Mnemonic"});
    for (const KiroPtr &group : source.all("RibbonGroup")) {
        KiroPtr g = KiroElement::make("RibbonGroup");
        copy_attributes(*group, *g, {"Label", "Caption"});
        if (KiroPtr launcher = group->first("RibbonLauncher")) {
            KiroPtr l = KiroElement::make("RibbonLauncher");
            copy_attributes(*launcher, *l, {"Id", "Command"});
            if (KiroPtr tip = launcher->first("KeyTip")) l->append(copy_tip(*tip));
            g->append(l);
        }
        // Direct buttons go ahead of the boxes, the same order in which build_pages() adds them,
        // so the copied page looks like its source.
        for (const KiroPtr &button : group->all("RibbonButton")) g->append(copy_button(*button));
        for (const KiroPtr &box : group->all("RibbonBox")) {
            KiroPtr b = KiroElement::make("RibbonBox");
            copy_attributes(*box, *b, {"Newline"});
            for (const KiroPtr &button : box->all("RibbonButton")) b->append(copy_button(*button));
            g->append(b);
        }
        page->append(g);
    }
    return page;
}

// Options in document order, each before its own sub-menu's options.
KiroPtr find_option(const KiroElement &menu, int id) {
    // The search goes depth first and stops at the first match. With options 1 (sub-menu 5, 6), 2
    // and 5, a search for 5 finds the one in the sub-menu of 1.
    for (const KiroPtr &option : menu.all("Option")) {
        if (std::atoi(option->get("Id").c_str()) == id) return option;
        if (KiroPtr sub = option->first("DropDownMenu"))
            if (KiroPtr found = find_option(*sub, id)) return found;
    }
    return nullptr;
}

// The description of another file for an edit; null after the message.
KiroPtr read_other(const std::string &file) {
    // The name comes from the user and is turned into a host path here, whereas
    // kiro_read_description() is handed a host path already. The messages and the IF-error are the
    // same.
    const std::string path = kiro_host_name(file);
    KiroPtr root;
    std::string message;
    if (!kiro_read_file(path, &root, &message)) {
        vel_printf("(E)Failed to validate %s.\n(E)Error %s.\n", path.c_str(), message.c_str());
        set_iferr(3);
        return nullptr;
    }
    return root;
}

}  // namespace

int kiro_read_description(const std::string &file, KiroPtr *root) {
    std::string message;
    if (kiro_read_file(file, root, &message)) return 1;
    vel_printf("(E)Failed to validate %s.\n(E)Error %s.\n", file.c_str(), message.c_str());
    set_iferr(3);
    return 0;
}

int kiro_write_current_description(const KiroElement &root) {
    // The quick access toolbar is written as it was read: this ribbon's
    // quick access buttons cannot be rearranged, and keeping the element
    // keeps their labels and key letters.
    std::string message;
    if (kiro_write_file(root, g_current, &message)) return 1;
    vel_printf("(E)Failed to store %s.\n(E)Error %s.\n", g_current.c_str(), message.c_str());
    return 0;
}


// Builds the whole bar model from a host file. The old content is cleared before the file is read,
// so states that must survive have to be saved by the caller beforehand, as kiro_ribbon_rebuild()
// does.
void kiro_ribbon_load(const std::string &file) {
    RibbonBarModel &bar = ribbon_bar();
    if (bar.has_content()) bar.clear();
    // The value handed back is released with free() here. A value beginning with y or Y turns the
    // dumps on; any other value leaves the setting as it is, so it does not turn them off.
    if (char *debug = vel_getenv("RIBBON_DEBUG")) {
        if (debug[0] == 'y' || debug[0] == 'Y') kiro_debug() = true;
        std::free(debug);
    }
    KiroPtr root;
    if (!kiro_read_description(file, &root)) {
        // The emptied bar is installed even though the read failed, so the window does not go on
        // showing the items that were just cleared.
        bar.install();
        return;
    }
    // The argument may be g_current itself, as it is on a rebuild; cut() returns a new string, so
    // the assignment does not read from what it overwrites.
    g_current = cut(file, 255);
    bar.begin();
    if (KiroPtr ribbon = root->first("RibbonBar")) {
        build_application_button(bar, *ribbon);
        build_pages(bar, *ribbon);
        if (KiroPtr app = ribbon->first("ApplicationButton")) {
            bar.set_application_image(kiro_fix_image_path(app->get("Image")));
            kiro_dump("Application button image is: %s\n", app->get("Image").c_str());
        }
    }
    g_selected = 0;
    bar.install();
}

// Saving has to come before the load, which clears the bar, and restoring after it, when the new
// items exist.
void kiro_ribbon_rebuild(const std::string &file) {
    RibbonBarModel &bar = ribbon_bar();
    bar.save_states();
    kiro_ribbon_load(file);
    bar.restore_states();
}

// Copies the current description file and not the bar model, so what is disabled or checked is not
// stored. The current file stays the same: later edits still go to the old one, not to the stored
// copy.
int kiro_ribbon_store(const std::string &file) {
    KiroPtr root;
    if (!kiro_read_description(g_current, &root)) return 0;
    const std::string path = kiro_host_name(file);
    std::string message;
    if (kiro_write_file(*root, path, &message)) return 1;
    vel_printf("(E)Failed to store %s.\n(E)Error %s.\n", path.c_str(), message.c_str());
    return 0;
}

// The current file name is kept, so the description can still be edited or stored while the ribbon
// is hidden.
void kiro_ribbon_hide() {
    ribbon_bar().clear();
    if (RibbonView *v = ribbon_bar().view()) v->remove();
}

int kiro_ribbon_select_page(int index) {
    set_selected(index);
    return 1;
}

int kiro_ribbon_expand(bool expanded) {
    if (RibbonView *v = ribbon_bar().view()) v->set_expanded(expanded);
    return 1;
}

// The tree is written back without any edit; the call serves to build the ribbon again with the
// new label setting. The selected page is fetched beforehand because the load resets it.
int kiro_ribbon_set_labels(bool shown) {
    if (!ribbon_bar().set_labels_shown(shown)) return 0;
    const int selected = kiro_selected_page();
    KiroPtr root;
    if (!kiro_read_description(g_current, &root)) return 1;
    write_and_rebuild(*root, selected);
    return 1;
}

void kiro_ribbon_freeze(int page, int button, bool freeze) {
    // Once the whole ribbon is frozen, freezing a single page or button is refused too. Thawing
    // always gets through.
    if (!g_editable && freeze) {
        vel_printf("(E)Error. The RibbonBar is alerady frozen.\n");
        return;
    }
    // A negative page means the whole ribbon, and only this form changes the flag that blocks
    // inserting and removing pages.
    if (page < 0) {
        ribbon_bar().enable_all(!freeze);
        g_editable = !freeze;
        return;
    }
    // Callers count pages from 0 while the model is given them from 1, so page 0 goes out as 1. A
    // button of 0 or less is passed as -1, which stands for no particular button.
    ribbon_bar().enable_items(page + 1, button > 0 ? button : -1, !freeze);
}

void kiro_ribbon_set_check(int page, int button, int state) {
    if (page < 0) return;
    ribbon_bar().set_check(page + 1, button, state != 0);
}

// All checks run before the write, and until then only the tree in memory changes, so a refusal
// leaves both the file and the ribbon as they were.
int kiro_ribbon_insert_pages(const std::string &file, int position) {
    if (!g_editable) {
        vel_printf("(E)Error. The RibbonBar is frozen.Cannot insert new pages.\n");
        return 0;
    }
    KiroPtr root;
    if (!kiro_read_description(g_current, &root)) return 0;
    KiroPtr other = read_other(file);
    if (!other) return 0;
    const int selected = kiro_selected_page();
    KiroPtr ribbon = root->first("RibbonBar");
    // A description without a RibbonBar gets one here, so pages can be inserted into an empty
    // ribbon as well.
    if (!ribbon) {
        ribbon = KiroElement::make("RibbonBar");
        root->append(ribbon);
    }
    const int n = ribbon->count("RibbonPage");
    // Position -1 appends, and 0 up to the page count is accepted, the count itself meaning after
    // the last page. With 3 pages, 3 is valid and 4 is refused.
    if (position != -1 && position > n) {
        vel_printf("(E)Error. Given position %d is greater than max page index %d.\n", position, n);
        return 0;
    }
    if (position < -1) {
        vel_printf("(E)Error. Given position %d does not correspond to an existing page.\n", position);
        return 0;
    }
    KiroPtr source = other->first("RibbonBar");
    for (const KiroPtr &page : source ? source->all("RibbonPage") : std::vector<KiroPtr>()) {
        KiroPtr copy = copy_page(*page);
        // The count is taken again for every page, so appended pages follow each other in the
        // order of their file.
        if (position == -1) ribbon->insert(ribbon->count("RibbonPage"), copy);
        else ribbon->insert(position, copy);
    }
    return write_and_rebuild(*root, position == -1 || selected >= position ? selected + 1 : selected);
}

int kiro_ribbon_remove_page(int position) {
    if (!g_editable) {
        vel_printf("(E)Error. The RibbonBar is frozen.Cannot remove pages.\n");
        return 0;
    }
    KiroPtr root;
    if (!kiro_read_description(g_current, &root)) return 0;
    const int selected = kiro_selected_page();
    KiroPtr ribbon = root->first("RibbonBar");
    const int n = ribbon ? ribbon->count("RibbonPage") : 0;
    if (position < 0 || position >= n) {
        vel_printf("(E)Error. Given position %d does not correspond to an existing page.\n", position);
        return 0;
    }
    KiroPtr page = ribbon->item("RibbonPage", position);
    // The states are forgotten by the page's Id attribute, not by its position, so the Id must be
    // read from the page itself.
    ribbon_bar().forget_page_states(std::atoi(page->get("Id").c_str()));
    ribbon->remove(page);
    // Pages behind the removed one move down by one. With page 3 selected, removing page 1 selects
    // 2, which is the same page as before; removing a page behind the selected one changes
    // nothing.
    const int next = selected > position ? selected - 1 : selected;
    return write_and_rebuild(*root, next < 0 ? 0 : next);
}

int kiro_ribbon_set_option_menu(int option_id, const std::string &file) {
    const int selected = kiro_selected_page();
    KiroPtr root;
    if (!kiro_read_description(g_current, &root)) return 0;
    KiroPtr ribbon = root->first("RibbonBar");
    KiroPtr app = ribbon ? ribbon->first("ApplicationButton") : nullptr;
    KiroPtr file_menu = app ? app->first("FileMenu") : nullptr;
    KiroPtr menu = file_menu ? file_menu->first("DropDownMenu") : nullptr;
    // The option found is an element of the tree under root, so changing its children below is
    // what changes the text written back.
    KiroPtr option = menu ? find_option(*menu, option_id) : nullptr;
    if (!option) {
        vel_printf("(E) Option %d not found!\n", option_id);
        return 0;
    }
    KiroPtr other = read_other(file);
    if (!other) return 0;
    // The menu must be a direct child of the other file's root; one placed deeper, for instance
    // inside a RibbonBar, is not found.
    KiroPtr top = other->first("DropDownMenu");
    if (!top) {
        vel_printf("(E) %s holds no drop-down menu.\n", kiro_host_name(file).c_str());
        return 0;
    }
    // The old menu is replaced, not merged. It has to go first, because lookups take the first
    // DropDownMenu and would keep finding the old one.
    if (KiroPtr old = option->first("DropDownMenu")) option->remove(old);
    option->append(copy_menu(*top, true));
    return write_and_rebuild(*root, selected);
}

// Puts a line at Id 1 and moves the others down, like a list of recent files. With Size 3 and
// lines A1, B2, C3, adding D gives D1, A2, B3 and drops C. Adding B instead removes the old B,
// closes the gap (A1, C2), and ends as B1, A2, C3.
void kiro_gallery_add_line(const std::string &text, const std::string &action) {
    edit_gallery([&](KiroElement &gallery) {
        unsigned size = unsigned(std::strtoul(gallery.get("Size").c_str(), nullptr, 10));
        if (size > unsigned(kGalleryLinesMax)) size = unsigned(kGalleryLinesMax);
        // all() returns its own vector, so removing children inside the loop does not disturb it,
        // and the vector's pointers keep a removed element alive until the loop ends.
        for (const KiroPtr &item : gallery.all("GalleryItem"))
            if (item->get("Text") == text) {
                const unsigned removed = item_id(item);
                gallery.remove(item);
                for (const KiroPtr &other : gallery.all("GalleryItem"))
                    if (item_id(other) > removed) other->set_int("Id", long(item_id(other)) - 1);
                break;
            }
        // Runs after the duplicate is gone, so a repeated text does not push the last line out of
        // a full gallery.
        for (const KiroPtr &item : gallery.all("GalleryItem")) {
            if (item_id(item) + 1 > size) gallery.remove(item);
            else item->set_int("Id", long(item_id(item)) + 1);
        }
        KiroPtr line = KiroElement::make("GalleryItem");
        line->set("Id", "1");
        line->set("Text", text);
        line->set("Action", action);
        // The new line goes to the end of the element although its Id is 1. The order shown comes
        // from the Ids, not from the place in the file.
        gallery.append(line);
        return true;
    });
}

void kiro_gallery_delete_line(int id) {
    edit_gallery([&](KiroElement &gallery) {
        for (const KiroPtr &item : gallery.all("GalleryItem")) {
            const long n = long(item_id(item));
            if (n == id) gallery.remove(item);
            else if (n > id) item->set_int("Id", n - 1);
        }
        return true;
    });
}

// Shrinking removes the lines with the highest Ids: a size of 2 keeps 1 and 2, and a size of 0
// empties the gallery. A size outside the range is refused before the file is read.
void kiro_gallery_set_size(int size) {
    if (size < 0 || size > kGalleryLinesMax) {
        vel_printf("(E) A gallery holds 0 to %d lines, not %d.\n", kGalleryLinesMax, size);
        return;
    }
    edit_gallery([&](KiroElement &gallery) {
        gallery.set_int("Size", size);
        for (const KiroPtr &item : gallery.all("GalleryItem"))
            if (long(item_id(item)) > size) gallery.remove(item);
        return true;
    });
}

void kiro_gallery_set_title(const std::string &title) {
    edit_gallery([&](KiroElement &gallery) {
        gallery.set("Title", title);
        return true;
    });
}

std::vector<GalleryLine> kiro_gallery_read(std::string *title) {
    title->clear();
    std::vector<GalleryLine> lines;
    KiroPtr root;
    // Without a current file the result is empty and nothing is printed; the test must come first,
    // since reading an empty name would report an error.
    if (g_current.empty() || !kiro_read_description(g_current, &root)) return lines;
    KiroPtr ribbon = root->first("RibbonBar");
    KiroPtr app = ribbon ? ribbon->first("ApplicationButton") : nullptr;
    KiroPtr gallery = app ? app->first("Gallery") : nullptr;
    if (!gallery) return lines;
    *title = cut(kiro_expand_text(gallery->get("Title")), 255);
    const std::vector<KiroPtr> items = gallery->all("GalleryItem");
    if (int(items.size()) > kGalleryLinesMax)
        vel_printf("(E) The gallery holds %d lines; only the first %d are shown.\n", int(items.size()),
                   kGalleryLinesMax);
    for (const KiroPtr &item : items) {
        if (int(lines.size()) == kGalleryLinesMax) break;
        lines.push_back({int(item_id(item)), cut(item->get("Text"), 255), cut(item->get("Action"), 131)});
    }
    kiro_dump("ApplicationButton->Gallery title is: %s\n", title->c_str());
    kiro_dump("ApplicationButton->Gallery size is: %d\n", int(lines.size()));
    return lines;
}

// The pointer leads into the caller's vector and is valid only while that vector lives unchanged.
// If an Id occurs twice, the first line in the vector wins.
const GalleryLine *kiro_gallery_line(const std::vector<GalleryLine> &lines, int id) {
    for (const GalleryLine &l : lines)
        if (l.id == id) return &l;
    return nullptr;
}

std::vector<std::string> kiro_gallery_shown(const std::vector<GalleryLine> &lines) {
    std::vector<std::string> out;
    // Sorts by asking for each Id in turn. Lines stored with the Ids 2, 1 come out as 1, 2; with
    // 1, 2, 5 the loop ends at 3, so the line with Id 5 is not shown.
    for (int n = 1; n <= int(lines.size()); ++n)
        if (const GalleryLine *l = kiro_gallery_line(lines, n)) out.push_back(std::to_string(n) + "  " + l->text);
    return out;
}

// Maps the operation number to its function. The field position has several meanings: a page index
// for most operations, but the Id of a menu option in operation 11.
int kiro_ribbon_request(const RibbonRequest &r) {
    switch (r.operation) {
    case 0:
        // Loading the ribbon's own file again builds it again as an edit
        // does, keeping what is disabled and checked; another file starts
        // a new ribbon.
        if (ribbon_bar().has_content() && r.file == g_current) kiro_ribbon_rebuild(r.file);
        else kiro_ribbon_load(r.file);
        // Neither loading function returns a result, so success is judged by whether the bar has
        // content afterwards.
        return ribbon_bar().has_content() ? 1 : 0;
    case 1: kiro_ribbon_hide(); return 1;
    case 2: kiro_gallery_add_line(r.add, r.action); return 1;
    case 3: kiro_gallery_set_title(r.title); return 1;
    case 4: return kiro_ribbon_store(r.save_file);
    case 5: kiro_gallery_set_size(r.size); return 1;
    case 6: kiro_gallery_delete_line(r.remove_index); return 1;
    case 7: return kiro_ribbon_expand(r.maximize != 0);
    case 8: return kiro_ribbon_insert_pages(r.file, r.position);
    case 9: return kiro_ribbon_remove_page(r.position);
    case 10: return kiro_ribbon_select_page(r.position);
    case 11: return kiro_ribbon_set_option_menu(r.position, r.file);
    case 12: kiro_ribbon_freeze(r.position, r.button, r.freeze != 0); return 1;
    case 13: return kiro_ribbon_set_labels(r.label != 0);
    case 14: kiro_ribbon_set_check(r.position, r.button, r.state); return 1;
    default: vel_printf("(E) Unknown ribbon operation %d.\n", r.operation); return 0;
    }
}

int kiro_selected_page() {
    // The view is asked first because the user can change the page there without g_selected being
    // told.
    if (RibbonView *v = ribbon_bar().view()) return v->selected_page();
    return g_selected;
}

