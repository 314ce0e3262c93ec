// The dialogs' rules: box kinds, the prompt's place, the file and folder
// dialogs' settings.
#include "shell/core/controls/dialog_rules.h"

#include <unistd.h>

#include <cstdlib>

#include "kernel/file_layer/file_names.h"
#include "kernel/state/settings.h"
#include "shell/core/controls/message_box_layout.h"

// Computes what the dialogs show and where they stand, without opening any. The functions keep no
// state: results come from the arguments, from settings read through vel_getenv and, for the start
// folder, from the working folder or mf_full_path. The file filter passes through stages, with
// file_dialog_filter putting in the default, file_dialog_toolkit_filter stripping the end and
// file_dialog_type_count counting what is left.
const char *const kPromptDialogCaption = "Velko Prompt Dialog";

namespace {

std::string drop_leading_blanks(const std::string &s) {
    const size_t first = s.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : s.substr(first);
}

std::string trim(const std::string &s) {
    const std::string front = drop_leading_blanks(s);
    const size_t last = front.find_last_not_of(" \t");
    return last == std::string::npos ? std::string() : front.substr(0, last + 1);
}

}  // namespace

BoxSound box_sound(unsigned style) {
    // The mask keeps bits 4 to 7, so flags elsewhere in the style word have no effect on the
    // sound.
    switch (style & 0xF0) {
        case kMbIconQuestion: return BoxSound::kQuestion;
        case kMbIconError:
        case kMbIconWarning: return BoxSound::kError;
        case kMbIconInformation: return BoxSound::kInformation;
        default: return BoxSound::kNone;
    }
}

std::string box_text(const std::string &text) { return text.empty() ? std::string(" ") : text; }

DialogPlace prompt_dialog_place(int left, int top, int right, int bottom, int x, int y) {
    // A single -1 centres the dialog on both axes and the other coordinate is ignored. For a
    // window from 0,0 to 1000,800 the corner is x = 500 - 160 = 340 and y = 400 - 60 = 340.
    if (x == -1 || y == -1)
        return {(left + right) / 2 - kPromptDialogWidth / 2, (top + bottom) / 2 - kPromptDialogHeight / 2};
    return {left + x, top + y};
}

std::string prompt_dialog_caption(const std::string &caption) {
    return caption.empty() ? std::string(kPromptDialogCaption) : caption;
}

std::string dialog_setting(const char *name) {
    char *v = vel_getenv(name);
    const std::string value = v ? v : "";
    // The buffer is released here, so its text has to be copied into value first; free accepts the
    // null of an unset name.
    std::free(v);
    return drop_leading_blanks(value);
}

std::string dialog_text(const std::string &text) { return drop_leading_blanks(text); }

std::string file_dialog_filter(const std::string &filter) {
    const std::string f = drop_leading_blanks(filter);
    return f.empty() ? std::string("All Files (*.*)|*.*||") : f;
}

std::string file_dialog_toolkit_filter(const std::string &filter) {
    std::string f = file_dialog_filter(filter);
    while (!f.empty() && f.back() == '|') f.pop_back();
    return f;
}

int file_dialog_type_count(const std::string &filter) {
    const std::string f = file_dialog_toolkit_filter(filter);
    int bars = 0;
    for (char c : f) bars += c == '|';
    // After stripping, n pairs hold 2n - 1 bars: "A|*.a|B|*.b" has 3, which gives 3 / 2 + 1 = 2. A
    // filter without bars counts as one type.
    return bars / 2 + 1;
}

int file_dialog_type_index(const std::string &value, int type_count) {
    const std::string v = trim(value);
    char *end = nullptr;
    const long n = v.empty() ? 0 : std::strtol(v.c_str(), &end, 10);
    // The whole trimmed value has to be a number: for "2x" strtol stops at the x and the answer is
    // 0.
    if (v.empty() || (end && *end) || n < 1) return 0;
    // With 3 types "2" gives 1 and "9" is capped at 2; a type_count of 0 or less gives 0. The cap
    // is applied before the cast, so a huge number is never narrowed to int.
    return int(n - 1 < type_count - 1 ? n - 1 : (type_count > 0 ? type_count - 1 : 0));
}

std::string file_dialog_join(const std::vector<std::string> &paths, const std::string &separator) {
    const std::string sep = trim(separator);
    std::string joined;
    for (size_t i = 0; i < paths.size(); ++i) joined += (i ? sep : std::string()) + paths[i];
    return joined;
}

std::string file_dialog_start_folder(const std::string &folder) {
    const std::string f = trim(folder);
    if (f.empty() || f == ".") {
        char buffer[4096] = {};
        // getcwd answers null when it fails, for instance when the path does not fit the buffer;
        // the folder is then empty.
        return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
    }
    char out[kFullPathBuffer] = {};
    int length = 0;
    mf_full_path(f.c_str(), out, &length);
    // A negative length is taken as 0, because converted to size_t it would become a huge count.
    return std::string(out, size_t(length > 0 ? length : 0));
}

const char *file_dialog_accept_setting(int kind) {
    return kind == 3 || kind == 4 ? "FILE_DIALOG_SAVE_BUTTON" : "FILE_DIALOG_OPEN_BUTTON";
}

namespace {
struct PlainType {
    const char *name, *patterns;
};
// The order of the rows matters, since a chosen type is a position in this table: the default "3"
// selects "Models".
const PlainType kPlainTypes[] = {
    {"All", "*.*"},
    {"Text", "*.dat;*.asc;*.tab;*.men;*.cmd;*.dlg"},
    {"Models", "*.MOD"},
    {"Sat", "*.SAT"},
    {"Plots", "*.PLO"},
    {"VRML 1.0", "*.wrl"},
    {"Images", "*.tif;*.gif;*.bmp;*.tga;*.ps"},
    {"Textures", "*.lwi"},
    {"AutoCAD", "*.dxf;*.dwg"},
};
// Taken from the table, now 9, so the cap on the chosen type follows when a row is added.
constexpr int kPlainTypeCount = int(sizeof kPlainTypes / sizeof kPlainTypes[0]);
}  // namespace

std::string plain_file_dialog_filter() {
    std::string filter;
    for (const PlainType &t : kPlainTypes)
        filter += (filter.empty() ? "" : "|") + std::string(t.name) + "|" + t.patterns;
    return filter;
}

int plain_file_dialog_type_index(const std::string &value) {
    // Only a blank value takes the default; one such as "abc" is passed on and gives 0, the first
    // type.
    return file_dialog_type_index(trim(value).empty() ? std::string("3") : value, kPlainTypeCount);
}

const char *plain_file_dialog_caption(int kind) { return kind == 1 || kind == 2 ? "Open" : "Save As"; }

FolderDialogTexts folder_dialog_texts(const std::string &caption, const std::string &prompt) {
    FolderDialogTexts t;
    t.caption = trim(caption).empty() ? std::string() : drop_leading_blanks(caption);
    t.prompt = trim(prompt).empty() ? std::string() : drop_leading_blanks(prompt);
    const std::string ok = dialog_setting("FOLDER_DIALOG_OK_BUTTON");
    const std::string cancel = dialog_setting("FOLDER_DIALOG_CANCEL_BUTTON");
    // An unset or blank setting leaves the struct's "Ok" and "Cancel" in place. The two settings
    // below are assigned even when empty, because empty is what leaves out the button and the
    // field.
    if (!ok.empty()) t.ok = ok;
    if (!cancel.empty()) t.cancel = cancel;
    t.new_button = dialog_setting("FOLDER_DIALOG_NEW_BUTTON");
    t.edit_label = dialog_setting("FOLDER_DIALOG_EDIT_LABEL");
    return t;
}
