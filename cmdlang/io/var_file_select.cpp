// The selection of a variable-file statement (VarSelection): the list of
// names and element names, the bit sets of the numbered families V, S and P,
// and the test whether a variable or element is selected. Also the message
// line shared by the variable-file routines.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/io/var_file.h"
#include "kernel/containers/bits.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/variable_state.h"

namespace {

struct VarSelection {
    std::vector<std::string> names;
    int chars = 0;
    std::vector<unsigned char> bits[3];  // V, S, P; most significant bit first
};

VarSelection &selection() {
    static VarSelection s;
    return s;
}

std::string upper(const char *text, int length) {
    std::string s(text, size_t(length > 0 ? length : 0));
    for (char &c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The family (1 V, 2 S, 3 P) and number of a name made of the letter and
// digits only; 0 otherwise.
int numbered_family(const char *name, int length, int *n) {
    if (length < 2) return 0;
    const char c = char(std::toupper(static_cast<unsigned char>(name[0])));
    const int family = c == 'V' ? 1 : c == 'S' ? 2 : c == 'P' ? 3 : 0;
    if (!family) return 0;
    long value = 0;
    for (int i = 1; i < length; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
        if (value <= kVarNumberedMax) value = value * 10 + (name[i] - '0');
    }
    *n = value > kVarNumberedMax + 1 ? kVarNumberedMax + 1 : int(value);
    return family;
}

}  // namespace

extern "C" {

void var_select_clear(void) {
    VarSelection &s = selection();
    s.names.clear();
    s.chars = 0;
    for (auto &b : s.bits) b.assign(size_t(kVarNumberedMax / 8 + 1), 0);
}

void var_select_add(int element, int index, const char *name, int length, int *status) {
    VarSelection &s = selection();
    std::string entry = upper(name, length > 132 ? 132 : length);
    if (element) entry += "[" + std::to_string(index) + "]";
    if (int(s.names.size()) >= kVarSelectEntries || s.chars + int(entry.size()) >= kVarSelectChars) {
        *status = 1;
        return;
    }
    s.names.push_back(entry);
    s.chars += int(entry.size());
    *status = 0;
}

void var_select_numbered(int family, int n) {
    if (family < 1 || family > 3 || n < 0 || n > kVarNumberedMax) return;
    auto &b = selection().bits[family - 1];
    if (b.empty()) b.assign(size_t(kVarNumberedMax / 8 + 1), 0);
    mapset(b.data(), n);
}

int var_is_selected(const char *name, int length, const char *plain, int plain_length) {
    (void)plain;
    (void)plain_length;
    VarSelection &s = selection();
    int n = 0;
    const int family = numbered_family(name, length, &n);
    if (family) {
        const auto &b = s.bits[family - 1];
        if (b.empty() || n > kVarNumberedMax || !ibtest(b.data(), n)) return 0;
        int v = 0, st = 0, p = 0;
        get_highest_numbered_vars(&v, &st, &p);
        int *h = family == 1 ? &v : family == 2 ? &st : &p;
        if (n > *h) {
            *h = n;
            set_highest_numbered_vars(v, st, p);
        }
        return 1;
    }
    const std::string wanted = upper(name, length);
    for (const std::string &e : s.names)
        if (e == wanted) return 1;
    return 0;
}

void var_file_message(int group, int number, const char *text, int error) {
    if (error) set_iferr(3);
    if (messages_are_suppressed()) return;
    char buffer[160] = {};
    get_message_text_by_value(group, number, buffer);
    std::string line = buffer;
    if (text && *text) line += std::string(" ") + text;
    message_line_out(line.c_str(), int(line.size()));
}
}
