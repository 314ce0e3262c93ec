// The parameter table: named texts of the PARAMETER statement.
#include "cmdlang/statements/parameter_table.h"

#include <cctype>
#include <cstring>
#include <new>
#include <string>

#include "cmdlang/variables/name_table.h"

namespace {

constexpr size_t kParamNameMax = 15;
constexpr size_t kParamTextMax = 132;

struct ParameterEntry {
    std::unique_ptr<ParameterEntry> next;
    std::string name;
    std::string text;
};

NameTable<ParameterEntry> &parameters() {
    static NameTable<ParameterEntry> table;
    return table;
}

std::string cut(const char *text, int length, size_t max) {
    std::string out;
    for (int i = 0; text && i < length && text[i] && out.size() < max; ++i) out += text[i];
    return out;
}

// The key of a name: letters a to z upper-cased, blanks at the end (and,
// with leading, at the start) dropped, at most 15 characters.
std::string key_of(const char *name, int length, bool leading) {
    std::string key = cut(name, length, std::string::npos);
    for (char &c : key)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (leading) {
        const size_t first = key.find_first_not_of(' ');
        key.erase(0, first == std::string::npos ? key.size() : first);
    }
    while (!key.empty() && key.back() == ' ') key.pop_back();
    return key.substr(0, kParamNameMax);
}

}  // namespace

extern "C" {

void param_set(const char *name, int name_length, const char *text, int text_length, int *status) {
    *status = 1;
    if (!name || name_length < 1 || !std::isalpha(static_cast<unsigned char>(name[0]))) return;
    try {
        const std::string key = key_of(name, name_length, false);
        ParameterEntry *e = parameters().find_or_add(key);
        e->text = cut(text, text_length, kParamTextMax);
        *status = 0;
    } catch (const std::bad_alloc &) {
    }
}

void param_get(const char *name, int name_length, char *text, int *text_length, int *status) {
    const ParameterEntry *e = parameters().find(key_of(name, name_length, true));
    *status = e ? 0 : 1;
    if (e) table_text_out(e->text, text, text_length);
}

void param_delete(const char *name, int name_length, int *status) {
    *status = parameters().remove(key_of(name, name_length, true)) ? 0 : 1;
}

void param_clear(void) { parameters().clear(); }

void param_rewind(void) { parameters().rewind(); }

void param_next(char *name, int *name_length, char *text, int *text_length, int *status) {
    const ParameterEntry *e = parameters().next();
    *status = e ? 0 : 1;
    if (!e) return;
    table_text_out(e->name, name, name_length);
    table_text_out(e->text, text, text_length);
}

}  // extern "C"
