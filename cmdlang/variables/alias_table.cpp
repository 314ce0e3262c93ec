// The alias table: normalised names and the command texts they stand for.
#include "cmdlang/variables/alias_table.h"
#include "cmdlang/variables/alias_table_state.h"

#include <cstring>
#include <new>
#include <string>

#include "cmdlang/variables/name_table.h"

NameTable<AliasEntry> &alias_entries() {
    static NameTable<AliasEntry> table;
    return table;
}

namespace {

constexpr size_t kAliasNameMax = 67;
constexpr size_t kAliasTextMax = 132;

NameTable<AliasEntry> &aliases() { return alias_entries(); }

bool alias_name(const char *text, int length, std::string &out) {
    return var_normalized(text, length, out) && out.size() <= kAliasNameMax;
}

}  // namespace

extern "C" {

void alias_set(const char *name, int name_length, const char *text, int text_length, int *status) {
    std::string key;
    *status = 1;
    if (!alias_name(name, name_length, key)) return;
    try {
        std::string value;
        for (int i = 0; text && i < text_length && text[i] && value.size() < kAliasTextMax; ++i) value += text[i];
        AliasEntry *e = aliases().find_or_add(key);
        e->text = std::move(value);
        *status = 0;
    } catch (const std::bad_alloc &) {
    }
}

void alias_get(const char *name, int name_length, char *text, int *text_length, int *status) {
    std::string key;
    const AliasEntry *e = alias_name(name, name_length, key) ? aliases().find(key) : nullptr;
    *status = e ? 0 : 1;
    if (e) table_text_out(e->text, text, text_length);
}

void alias_delete(const char *name, int name_length, int *status) {
    std::string key;
    *status = alias_name(name, name_length, key) && aliases().remove(key) ? 0 : 1;
}

void alias_rewind(void) { aliases().rewind(); }

void alias_next(char *name, int *name_length, char *text, int *text_length, int *status) {
    const AliasEntry *e = aliases().next();
    *status = e ? 0 : 1;
    if (!e) return;
    table_text_out(e->name, name, name_length);
    table_text_out(e->text, text, text_length);
}

}  // extern "C"
