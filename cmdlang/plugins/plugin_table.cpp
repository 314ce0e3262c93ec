// The plug-in command table: one static table of rows (one per plug-in
// word, the rows of one library contiguous and in load order) with the
// result slots of the plug-in functions.
#include "cmdlang/plugins/plugin_table.h"
#include "cmdlang/plugins/plugin_table_state.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "cmdlang/scanner/classify_state.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/text/text_copy.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "platform/shared_library.h"

namespace {

using LoadEntry = void (*)(int *, char *);
using UnloadEntry = void (*)(int *);
using CommandRoutine = void (*)(char *);
using NumberRoutine = void (*)(char *, double *);
using TextRoutine = void (*)(char *, char *);
using PointRoutine = void (*)(char *, double *);

CustomCommandTable &table() { return cus_command_table(); }

int row_kind(const CustomCommandRow &row) { return std::atoi(row.kind); }

CustomCommandRow *find_row(const char *word) {
    CustomCommandTable &t = table();
    for (int i = 0; i < t.count; ++i)
        if (std::strcmp(t.rows[i].command_name, word) == 0) return &t.rows[i];
    return nullptr;
}

// The rest of the statement after the plug-in word, up to a ";" or the line
// end outside quotes (both left in the input); the reader cuts it to the
// length of its word buffer, which is below the text slot's 135 characters.
void read_statement_text(char text[kCustomTextBytes]) {
    char buffer[kCustomTextBytes + 8] = {};
    cmd_read_word(buffer, ";\n");
    text_copy_cut(text, buffer, kCustomTextBytes);
}

void print_symbol_error() { vel_printf("(E) GetProcAddress - %s\n", shell_library_error()); }

// Copies one blank-ended word of the list into a field of size bytes;
// false when the word has no blank after it or does not fit the field.
bool take_word(const char *&p, const char *end, char *field, size_t size) {
    const char *blank = static_cast<const char *>(std::memchr(p, ' ', size_t(end - p)));
    if (!blank) return false;
    const size_t length = size_t(blank - p);
    const bool fits = length > 0 && length < size;
    if (fits) {
        std::memcpy(field, p, length);
        field[length] = 0;
    }
    p = blank + 1;
    return fits;
}

int unload(const char *name, int first) {
    CustomCommandTable &t = table();
    if (!messages_are_suppressed()) vel_printf("%s is already loaded. Unloading ...\n", name);
    void *module = t.rows[first].module;
    if (auto entry = reinterpret_cast<UnloadEntry>(shell_library_symbol(module, "Cus_ct_unload"))) {
        int status = 1;
        entry(&status);
        if (status == 0) vel_printf("Warning ! The DLL was unable to release its resources.\n");
    } else {
        print_symbol_error();
    }
    shell_free_library(module);
    int end = first;
    while (end < t.count && std::strcmp(t.rows[end].dll_name, name) == 0) ++end;
    const int removed = end - first;
    std::memmove(&t.rows[first], &t.rows[end], sizeof(CustomCommandRow) * size_t(t.count - end));
    std::memset(&t.rows[t.count - removed], 0, sizeof(CustomCommandRow) * size_t(removed));
    t.count -= removed;
    classify_tables_changed();
    if (t.debug) cus_dump_table(1);
    return 0;
}

int load(const char *name) {
    CustomCommandTable &t = table();
    void *module = shell_load_library(name);
    if (!module) {
        vel_printf("(E) Load library %s - %s\n", name, shell_library_error());
        return 0;
    }
    auto entry = reinterpret_cast<LoadEntry>(shell_library_symbol(module, "Cus_ct_load"));
    if (!entry) return 1;  // stays loaded, adds nothing
    int count = 0;
    // One byte more than the plug-in is given, so that the list always ends.
    char list[kCustomListBytes + 1] = {};
    entry(&count, list);
    if (count < 0) count = 0;
    const int free_rows = kCustomRows - t.count;
    if (count > free_rows) {
        vel_printf("Warning ! The DLL contains more than %d commands.\n", kCustomRows);
        count = free_rows;
    }
    const char *p = list;
    const char *end = list + std::strlen(list);
    int added = 0;
    for (int i = 0; i < count && p < end; ++i) {
        CustomCommandRow row{};
        bool ok = take_word(p, end, row.command_name, sizeof row.command_name);
        ok = take_word(p, end, row.routine_name, sizeof row.routine_name) && ok;
        ok = take_word(p, end, row.kind, sizeof row.kind) && ok;
        if (!ok) {
            // A word too long for its field, or a list cut short: the row
            // is refused rather than recorded under a cut name.
            vel_printf("(W) Plug-in command %d of %s refused: its list entry is malformed.\n", i + 1, name);
            continue;
        }
        text_copy_cut(row.dll_name, name, sizeof row.dll_name);
        row.module = module;
        row.in_use = 1;
        t.rows[t.count + added++] = row;
    }
    t.count += added;
    classify_tables_changed();
    if (t.debug) cus_dump_table(2);
    return 1;
}

// What a call of a plug-in word needs, copied out of its row before the rest
// of the statement is read.
struct PluginCall {
    char routine[sizeof(CustomCommandRow::routine_name)];
    int kind = 0;
    void *module = nullptr;
};

// The row of a plug-in word; false when the table is not in use yet or the
// word is none of its words.
bool find_call(const char *word, PluginCall *call) {
    if (table().first_use_pending || !word) return false;
    const CustomCommandRow *row = find_row(word);
    if (!row) return false;
    std::memcpy(call->routine, row->routine_name, sizeof call->routine);
    call->kind = row_kind(*row);
    call->module = row->module;
    return true;
}

}  // namespace

CustomCommandTable &cus_command_table() {
    static CustomCommandTable t = [] {
        CustomCommandTable fresh{};
        fresh.first_use_pending = 1;
        return fresh;
    }();
    return t;
}

extern "C" {

int cus_load_library(const char *given) {
    CustomCommandTable &t = table();
    // The name as the table keeps it (at most 95 characters).
    char name[sizeof t.rows[0].dll_name];
    text_copy_cut(name, given, sizeof name);
    if (char *setting = vel_getenv("DLL_DEBUG")) {
        if (setting[0] == 'y' || setting[0] == 'Y') t.debug = 1;
        std::free(setting);
    }
    if (t.debug) cus_dump_table(0);
    if (t.first_use_pending) {
        std::memset(t.rows, 0, sizeof t.rows);
        t.count = 0;
        t.first_use_pending = 0;
    }
    for (int i = 0; i < t.count; ++i)
        if (std::strcmp(t.rows[i].dll_name, name) == 0) return unload(name, i);
    return load(name);
}

int cus_call_command(const char *word) {
    CustomCommandTable &t = table();
    PluginCall call;
    if (!find_call(word, &call)) return 0;
    classify_side_effect();
    cmd_set_blank_skipping(0);
    char text[kCustomTextBytes];
    read_statement_text(text);
    void *address = shell_library_symbol(call.module, call.routine);
    if (!address) {
        vel_printf("(E) Error in calling dll routine %s.\n", call.routine);
        print_symbol_error();
        return 0;
    }
    switch (call.kind) {
    case 1: reinterpret_cast<NumberRoutine>(address)(text, &t.number_slot); break;
    case 2: reinterpret_cast<TextRoutine>(address)(text, t.text_slot); break;
    case 3: reinterpret_cast<PointRoutine>(address)(text, t.point_slot); break;
    default: reinterpret_cast<CommandRoutine>(address)(text); break;
    }
    t.text_slot[kCustomTextBytes - 1] = 0;
    return 1;
}

int cus_call_function(const char *word) {
    CustomCommandTable &t = table();
    PluginCall call;
    if (!find_call(word, &call)) return 0;
    classify_side_effect();
    char text[kCustomTextBytes];
    read_statement_text(text);
    if (call.kind < 1 || call.kind > 3) return 0;
    void *address = shell_library_symbol(call.module, call.routine);
    if (!address) {
        vel_printf("(E) Error in calling dll routine %s !\n", call.routine);
        print_symbol_error();
        return 0;
    }
    switch (call.kind) {
    case 1: reinterpret_cast<NumberRoutine>(address)(text, &t.number_slot); return 1;
    case 2:
        reinterpret_cast<TextRoutine>(address)(text, t.text_slot);
        t.text_slot[kCustomTextBytes - 1] = 0;
        return 3;
    default: reinterpret_cast<PointRoutine>(address)(text, t.point_slot); return 2;
    }
}

double cus_result_number(void) { return table().number_slot; }

void cus_result_point(double point[3]) { std::memcpy(point, table().point_slot, sizeof table().point_slot); }

void cus_result_string(char *text) { std::memcpy(text, table().text_slot, kCustomTextBytes); }

int cus_unload_all(void) {
    CustomCommandTable &t = table();
    if (t.first_use_pending) return 1;
    for (int i = 0; i < t.count; ++i) {
        if (!t.rows[i].dll_name[0]) continue;
        // Rows of one library are contiguous: release each module once.
        if (i > 0 && t.rows[i - 1].module == t.rows[i].module) continue;
        shell_free_library(t.rows[i].module);
    }
    return 1;
}

void cus_dump_table(int pass) {
    const CustomCommandTable &t = table();
    vel_printf("------------- Custom Table : pass = %d -----------------\n", pass);
    for (int i = 0; i < t.count; ++i) {
        const CustomCommandRow &r = t.rows[i];
        // The handle is printed whole: it is a 64-bit address here.
        vel_printf("%s - %lld - %d - %s - %s - %s\n", r.dll_name, (long long)(intptr_t)r.module, r.in_use,
                   r.command_name, r.routine_name, r.kind);
    }
    vel_printf("--------------------------------------------------------\n");
}

}  // extern "C"
