// The text rules and record filling of the description builders.
#include "shell/ribbon/kiro_text.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "cmdlang/variables/variable_exports.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// Turns description texts and elements into the strings and records that the ribbon and toolbar
// builders hand on. A label is expanded first and cut afterwards, so the length limit applies to
// the shown text and not to the message key; image names go through kiro_fix_image_path, and
// commands are cut but not expanded. The fill functions read one element's options and return the
// records by value, with menus calling themselves for nested menus. The only state kept between
// calls is the dump switch behind kiro_debug.
std::string cut(const std::string &s, size_t most) { return s.size() > most ? s.substr(0, most) : s; }

// A message key: two characters, the group digits, a comma, the number.
std::string message_of_key(const std::string &key) {
    // The search starts behind the "m(". For "m(12,7)" the group is read from "12" and the number
    // from "7)", where atoi stops at the bracket by itself. A key without a comma comes back
    // unchanged.
    const size_t comma = key.find(',', 2);
    if (comma == std::string::npos) return key;
    const int group = std::atoi(key.substr(2, comma - 2).c_str());
    const int number = std::atoi(key.c_str() + comma + 1);
    char buffer[1024] = {};
    // When no message is found the key itself is shown. When one is found it replaces the whole
    // text, including anything written after the closing bracket.
    if (get_message_text_by_value(group, number, buffer) <= 0) return key;
    std::string text = buffer;
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.pop_back();
    return text;
}

}  // namespace

std::string kiro_expand_text(const std::string &text) {
    std::string out = text;
    // The message step must stay first: a message whose text begins with "^" is then looked up as
    // a string variable. The variable's value is not expanded again.
    if (out.size() >= 2 && (out[0] == 'm' || out[0] == 'M') && out[1] == '(') out = message_of_key(out);
    if (!out.empty() && out[0] == '^') {
        char value[256] = {};
        const std::string name = out.substr(1);
        out = hst_get_str(name.c_str(), 0, value) == 0 ? std::string(value) : std::string("!UNDEF");
    }
    return out;
}

std::string kiro_fix_image_path(const std::string &path) {
    if (path.empty()) return path;
    // The cut comes before the completion, so the limit holds for the name going in, not for the
    // completed name.
    std::string slashed = cut(path, kRecordImageMax);
    for (char &c : slashed)
        if (c == '\\') c = '/';
    char out[kFileNameMax + 1] = {};
    efname(out, slashed.c_str(), "");
    // An empty result from efname falls back to the slashed name, so a path that is not empty
    // never becomes empty here.
    return out[0] ? std::string(out) : slashed;
}

std::string kiro_host_name(const std::string &file) {
    std::string slashed = file;
    for (char &c : slashed)
        if (c == '\\') c = '/';
    char out[kFullPathBuffer] = {};
    int length = 0;
    mf_full_path(slashed.c_str(), out, &length);
    return length > 0 ? std::string(out, size_t(length)) : slashed;
}

std::string kiro_strip_tip_text(const std::string &text) {
    // Only new lines at the very start are skipped; a blank or tab in front of them ends the
    // skipping. Tabs vanish without a replacement, so "a\tb" becomes "ab".
    size_t start = 0;
    while (start < text.size() && (text[start] == '\n' || text[start] == '\r')) ++start;
    std::string out;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] != '\t') out += text[i];
    return out;
}

std::string kiro_caption_lines(const std::string &caption) {
    std::string out = caption;
    for (char &c : out)
        if (c == ';') c = '\n';
    return out;
}

ScreenTipRecord kiro_fill_screen_tip(const KiroElement &key_tip) {
    ScreenTipRecord r;
    const std::string stripped = kiro_strip_tip_text(key_tip.text());
    size_t at = 0;
    // Each line is expanded by itself, so a message key or "^" counts only where it begins a line.
    // Blank lines inside the text stay, but a last piece of blanks with no new line after it adds
    // nothing: "  One\n\n  Two\n  " gives "One\n\nTwo\n".
    while (at < stripped.size()) {
        size_t end = stripped.find('\n', at);
        if (end == std::string::npos) end = stripped.size();
        std::string line = stripped.substr(at, end - at);
        // Leading blanks of an indented line are layout, not text.
        const size_t first = line.find_first_not_of(' ');
        line = first == std::string::npos ? std::string() : line.substr(first);
        if (!line.empty() || end < stripped.size()) r.text += cut(kiro_expand_text(line), 1023) + "\n";
        at = end + 1;
    }
    // A text ending in blank lines keeps no empty lines at its end.
    while (r.text.size() >= 2 && r.text.compare(r.text.size() - 2, 2, "\n\n") == 0) r.text.pop_back();
    // The loop above needs two characters and so leaves a single new line when the text held only
    // blank lines; that counts as no text.
    if (r.text == "\n") r.text.clear();
    r.title = cut(kiro_expand_text(key_tip.get("Title")), 131);
    r.image = kiro_fix_image_path(key_tip.get("Image"));
    r.help = cut(kiro_expand_text(key_tip.get("Help")), 131);
    r.help_image = kiro_fix_image_path(key_tip.get("HelpImage"));
    return r;
}

std::vector<RibbonItemRecord> kiro_fill_combo_records(const KiroElement &combo) {
    std::vector<RibbonItemRecord> records;
    int selected = 0;
    for (const KiroPtr &option : combo.all("ComboOption")) {
        if (int(records.size()) == kComboOptionsMax) break;
        RibbonItemRecord r;
        r.id = std::atoi(option->get("Id").c_str());
        r.label = cut(kiro_expand_text(option->get("Label")), kRecordLabelMax);
        r.image = kiro_fix_image_path(option->get("Image"));
        r.command = cut(option->get("Command"), kRecordCommandMax);
        // The record is not yet in the vector, so its size is the index this option will get. A
        // later Default overwrites an earlier one, and options behind the limit are not looked at.
        if (option->get_bool("Default")) selected = int(records.size());
        kiro_dump("    ComboOption Id is: %d\n", r.id);
        kiro_dump("    ComboOption Label is: %s\n", r.label.c_str());
        kiro_dump("    ComboOption image is: %s\n", r.image.c_str());
        kiro_dump("    ComboOption command is: %s\n", r.command.c_str());
        records.push_back(r);
    }
    if (!records.empty()) records.front().selected = selected;
    return records;
}

std::vector<RibbonItemRecord> kiro_fill_menu_records(const KiroElement &menu) {
    std::vector<RibbonItemRecord> records;
    for (const KiroPtr &option : menu.all("Option")) {
        // The count is per level because each nested call fills a vector of its own.
        if (int(records.size()) == kMenuOptionsMax) {
            vel_printf("(W) maximum number of option in the DropDownMenu was reached!\n");
            break;
        }
        RibbonItemRecord r;
        r.id = std::atoi(option->get("Id").c_str());
        r.label = cut(kiro_expand_text(option->get("Label")), kRecordLabelMax);
        r.image = kiro_fix_image_path(option->get("Image"));
        r.command = cut(option->get("Command"), kRecordCommandMax);
        r.keys = option->has("Mnemonic") ? cut(option->get("Mnemonic"), kRecordKeysMax) : "?";
        if (KiroPtr sub = option->first("DropDownMenu")) r.submenu = kiro_fill_menu_records(*sub);
        records.push_back(r);
    }
    return records;
}

ImageButtonFace kiro_read_image_button(const KiroElement &image_button) {
    ImageButtonFace f;
    f.size_text = image_button.get("Size");
    // Only the first three letters count, in lower case: "big" and "bigger" give 1, while "Big"
    // and an empty size give 2.
    f.size_code = f.size_text.compare(0, 3, "big") == 0 ? 1 : 2;
    f.label = cut(kiro_expand_text(image_button.get("Label")), kRecordLabelMax);
    f.image = kiro_fix_image_path(image_button.get("Image"));
    kiro_dump("    ImageButton Size is: %s\n", f.size_text.c_str());
    kiro_dump("    ImageButton Label is: %s\n", f.label.c_str());
    kiro_dump("    ImageButton image is: %s\n", f.image.c_str());
    return f;
}

bool &kiro_debug() {
    static bool on = false;
    return on;
}

void kiro_dump(const char *format, ...) {
    if (!kiro_debug()) return;
    char line[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    // The finished line goes out through "%s" so that a percent sign in a label is not read as a
    // format again. Lines are cut to 2047 characters.
    vel_printf("%s", line);
}

std::string kiro_menu_entry_label(const std::string &label, const std::string &mnemonic) {
    // While mark stays npos it equals no index below, so no letter is marked.
    size_t mark = std::string::npos;
    if (!mnemonic.empty() && mnemonic != "?") {
        const int key = std::tolower(static_cast<unsigned char>(mnemonic[0]));
        for (size_t i = 0; i < label.size() && mark == std::string::npos; ++i)
            if (std::tolower(static_cast<unsigned char>(label[i])) == key) mark = i;
    }
    std::string out;
    // The mark goes in front of its letter and a shown "&" is doubled behind itself: "Save & Exit"
    // with mnemonic "E" becomes "Sav&e && Exit", since the first "e" of any case wins.
    for (size_t i = 0; i < label.size(); ++i) {
        if (i == mark) out += '&';
        out += label[i];
        if (label[i] == '&') out += '&';
    }
    return out;
}
