// Tree-control rules.
#include "shell/core/controls/tree_rules.h"

#include <cctype>
#include <cstdlib>

namespace {

std::string upper(std::string text) {
    for (char &c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string trimmed(const std::string &text) {
    const size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos) return std::string();
    return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

}  // namespace

TreeSwitches tree_switches(const std::function<std::string(const char *)> &lookup) {
    TreeSwitches s;
    const std::string separator = lookup("TREEVIEW_PATH_SEPARATOR");
    // An unset switch leaves the default from TreeSwitches, here "/".
    if (!separator.empty()) s.separator = separator;
    const std::string behaviour = lookup("TREEVIEW_BEHAVIOUR");
    // Text that is not a number reads as 0, which tree_activation handles like behaviour 1.
    if (!behaviour.empty()) s.behaviour = std::atoi(behaviour.c_str());
    s.st_as_uid = upper(lookup("TREEVIEW_ST_AS_UID")) == "YES";
    s.drag = upper(lookup("TREEVIEW_DRAGNDROP")) == "YES";
    s.right_click = upper(lookup("TREEVIEW_RIGHTCLICK")) == "YES";
    // Opposite to the switches above: lines stay on unless the value is NO.
    s.lines = upper(lookup("TREEVIEW_LINE")) != "NO";
    const std::string extra = trimmed(lookup("TREEVIEW_EXTRAINFO_SEPARATOR"));
    // The first character opens; its repeats and then blanks are skipped, and the next character
    // closes. "(( ))" gives "(" and ")". A value such as "((" finds no closing character, so cut
    // stays false.
    if (extra.size() >= 2) {
        s.open = extra[0];
        size_t at = 0;
        while (at < extra.size() && extra[at] == s.open) ++at;
        while (at < extra.size() && extra[at] == ' ') ++at;
        if (at < extra.size()) {
            s.close = extra[at];
            s.cut = true;
        }
    }
    return s;
}

std::string tree_cut(const std::string &label, const TreeSwitches &switches) {
    if (!switches.cut) return label;
    // The search takes the last closing and the first opening separator, so "Bolt {M8} x {2}"
    // shows "Bolt ". A closing one without any opening one gives an empty text, and an opening one
    // after the last closing one leaves the label whole.
    const size_t close = label.rfind(switches.close);
    if (close == std::string::npos) return label;
    const size_t open = label.find(switches.open);
    if (open == std::string::npos) return std::string();
    return open < close ? label.substr(0, open) : label;
}

TreeLabel tree_label(const std::string &label, bool top_level, const TreeSwitches &switches) {
    TreeLabel t;
    t.shown = tree_cut(label, switches);
    t.value = label;
    // Top-level labels keep their "#" and have no group.
    if (top_level) return t;
    const size_t hash = t.shown.find('#');
    // A "#" at position 0 has no group before it and stays in the text. Below the top level
    // "Bolts#M8 {x}" gives group "Bolts", shown "M8 " and value "M8 {x}", as the value is not cut.
    if (hash != std::string::npos && hash >= 1) {
        t.group = t.shown.substr(0, hash);
        t.shown = t.shown.substr(hash + 1);
        // The value keeps what follows the "#" of the label as given.
        t.value = label.substr(label.find('#') + 1);
    }
    return t;
}

std::string tree_path(const std::vector<std::string> &shown_from_top, const std::string &separator) {
    std::string path;
    // The separator also follows the last label: A and B give "A/B/".
    for (const std::string &label : shown_from_top) path += label + separator;
    return path;
}

TreeActivation tree_activation(int behaviour, bool leaf) {
    TreeActivation a;
    // Behaviour 2 enters the line even for a node with children but runs commands only for leaves;
    // 3 does both for every node.
    switch (behaviour) {
    case 2:
        a.run_command = leaf;
        a.enter_line = true;
        break;
    case 3:
        a.run_command = true;
        a.enter_line = true;
        break;
    default:
        a.run_command = leaf;
        a.enter_line = leaf;
        break;
    }
    return a;
}

namespace {
// A count rather than a flag, so one drag's end does not hide another still running. Starts and
// ends must pair up; a surplus end stops at 0.
int g_own_drags = 0;
}

void tree_drag_started() { ++g_own_drags; }
void tree_drag_ended() {
    if (g_own_drags > 0) --g_own_drags;
}

bool dropped_name_allowed(const std::string &name) { return name.empty() || name[0] != '!' || g_own_drags > 0; }
