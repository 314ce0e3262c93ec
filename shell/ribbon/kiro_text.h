// How the ribbon and toolbar builders turn description texts into what is
// shown: message keys and string variables in labels, image paths in the
// system's file names, key-tip texts, caption line breaks; and the item
// records a menu, a combo box or the quick access toolbar is handed over in.
#pragma once

#include <string>
#include <vector>

#include "shell/ribbon/kiro_lib.h"

// Limits of the records.
constexpr int kMenuOptionsMax = 32, kComboOptionsMax = 256, kQuickAccessMax = 32;
constexpr size_t kRecordCommandMax = 131, kRecordLabelMax = 255, kRecordKeysMax = 63, kRecordImageMax = 1023;

// A label as shown: "m(" or "M(" and a message key ("m(12,7)") becomes the
// text of message (12, 7); then "^" and a name becomes the value of that
// string variable, "!UNDEF" when there is none.
std::string kiro_expand_text(const std::string &text);
// Backslashes become slashes; then the name is completed as a file name
// of the system (locations, ENVCHAR references) without a default
// extension. An empty path stays empty.
std::string kiro_fix_image_path(const std::string &path);
// A menu entry's label for the toolkit: "&" in the label doubled so that it
// shows, and the first letter of the mnemonic (any case) marked with "&"
// where it first occurs in the label. No mnemonic ("" or the "?" of an
// option without one), or one not in the label: no letter marked.
std::string kiro_menu_entry_label(const std::string &label, const std::string &mnemonic);
// A description file's name as the file layer opens it (backslashes as
// slashes, completed to the full path, case kept as the layer keeps it).
std::string kiro_host_name(const std::string &file);
// The new lines at the start and every tab removed.
std::string kiro_strip_tip_text(const std::string &text);
// A caption with each ";" a line break.
std::string kiro_caption_lines(const std::string &caption);

struct ScreenTipRecord {
    std::string title, image, help, help_image;
    std::string text;  // lines, each ended by a new line
};

struct RibbonItemRecord {
    int id = 0;
    int selected = 0;  // combo boxes: the index of the option marked Default
    std::string image, label, keys, command;
    std::vector<RibbonItemRecord> submenu;  // a menu option's own menu
    bool has_tip = false;
    ScreenTipRecord tip;
};

// From a KeyTip element: its text stripped, each line expanded; title and
// help expanded; both images through kiro_fix_image_path.
ScreenTipRecord kiro_fill_screen_tip(const KiroElement &key_tip);
// The options of a ComboBox (at most 256; the rest dropped); the first
// record's selected field holds the index of the last option marked
// Default (0 when none).
std::vector<RibbonItemRecord> kiro_fill_combo_records(const KiroElement &combo);
// The options of a DropDownMenu, 32 per level ("(W) maximum number of
// option in the DropDownMenu was reached!" once a level), sub-menus
// nested; an option without Mnemonic gets the key letters "?".
std::vector<RibbonItemRecord> kiro_fill_menu_records(const KiroElement &menu);

// What an image button shows: size code 1 large ("big..."), 2 small.
struct ImageButtonFace {
    int size_code = 2;
    std::string size_text, label, image;
};
ImageButtonFace kiro_read_image_button(const KiroElement &image_button);

// The dump lines of the builders: switched on by a load while
// RIBBON_DEBUG begins with "y", never off again (tests reset it).
bool &kiro_debug();
void kiro_dump(const char *format, ...) __attribute__((format(printf, 1, 2)));
