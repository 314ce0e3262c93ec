// The variable services' entries in the interpreter's hook table, and the
// reset of everything they keep.
#include "cmdlang/variables_attach.h"

#include <cstring>

#include "cmdlang/alias_table.h"
#include "cmdlang/declarations.h"
#include "cmdlang/interp_hooks.h"
#include "cmdlang/number_tables.h"
#include "cmdlang/parameter_table.h"
#include "cmdlang/query_strings.h"
#include "cmdlang/string_services.h"
#include "cmdlang/trace_table.h"
#include "cmdlang/variable_exports.h"
#include "cmdlang/variable_store.h"

namespace {

int alias_text(const char *name, char *text, int size) {
    char found[133];
    int length = 0, status = 1;
    alias_get(name, int(std::strlen(name)), found, &length, &status);
    if (status != 0 || size < 1) return -1;
    if (length > size - 1) length = size - 1;
    std::memcpy(text, found, size_t(length));
    text[length] = 0;
    return length;
}

int trace_entry_get(const char *name, TraceRecord *record) {
    int status = 1;
    trace_get(name, record, &status);
    return status == 0;
}

void trace_entry_set(const char *name, const TraceRecord *record) {
    int status = 0;
    trace_set(name, record, &status);
}

// A number (digits and points, optionally ending in I or F) or the name of
// a numeric variable or numeric array.
int value_name(const char *text) {
    if (text_is_unit_number(text)) return 1;
    return text_is_value(text);
}

void lex_carets(char *dst, const char *src) { lex_expand_carets(dst, src); }

void text_carets(char *dst, const char *src) { text_expand_carets(dst, src); }

}  // namespace

extern "C" {

void cmdlang_variables_attach(void) {
    InterpHooks &h = interp_hooks();
    h.var_kind = var_kind;
    h.alias_text = alias_text;
    h.trace_get = trace_entry_get;
    h.trace_set = trace_entry_set;
    h.set_trace_switch = trace_switch_set;
    h.value_name_check = value_name;
    h.lex_expand_carets = lex_carets;
    h.text_expand_carets = text_carets;
}

void cmdlang_variables_reset(void) {
    var_store_reset();
    alias_table_reset();
    trace_table_reset();
    param_clear();
    number_tables_reset();
    query_switch_set(0);
    decl_reset();
    text_expand_forget_switch();
    minmax_reset();
}

}  // extern "C"
