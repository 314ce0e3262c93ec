// The variable-file statements (VARIABLES, RETRIEVE, DATA) and the DATA
// references: the statement record with its items, the current variable
// file, and the executors that save, load, fetch and store through the
// file routines of var_file.h.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/grammar/assignment_echo.h"
#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/variables/numbered_variables.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/io/var_file.h"
#include "cmdlang/io/var_statements.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/file_layer/file_ops.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/variable_state.h"

namespace {

constexpr int kItemsMax = 32;

struct VarItem {
    std::string name;
    int kind = 0;  // 1 numeric, 2 string, 3 point
    int lower = 0, upper = 0;
};

// VarStatement: the record each statement rebuilds.
struct VarStatement {
    std::string file;
    int kind = 0;  // 1 save, 2 load, 3 choose
    std::vector<VarItem> items;
    int overflow = 0;  // more than kItemsMax items were named
    std::string current;       // the current variable file
    std::string current_path;  // its full path
};

VarStatement &record() {
    static VarStatement r;
    return r;
}

std::string upper(const char *s) {
    std::string t = s ? s : "";
    for (char &c : t) c = char(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

std::string var_name_of(const char *file) {
    char name[kFileNameMax + 1] = {};
    efname(name, file, ".var");
    return name;
}

void set_file(int kind, const char *name) {
    VarStatement &r = record();
    r.kind = kind;
    r.file = var_name_of(name);
    r.items.clear();
    r.overflow = 0;
}

int add_item(int kind, const char *name, int lower, int upper_bound) {
    VarStatement &r = record();
    if (int(r.items.size()) >= kItemsMax) {
        if (!r.overflow) {
            vel_printf("(E) A variable-file statement names at most %d items\n", kItemsMax);
            set_iferr(3);
        }
        r.overflow = 1;
        return 0;
    }
    VarItem item;
    item.name = upper(name);
    item.kind = kind;
    item.lower = lower;
    item.upper = upper_bound;
    if (lower == 0) {
        int n = 0;
        const char *s = item.name.c_str();
        if (kind == 1 && parse_v_name(s, &n)) item.lower = -(n - 3);
        if (kind == 2 && parse_s_name(s, &n)) item.lower = -n;
        if (kind == 3 && parse_p_name(s, &n)) item.lower = -n;
    }
    r.items.push_back(item);
    return int(r.items.size());
}

// Builds the selection from the items; 0 when it filled up.
int build_selection() {
    for (const VarItem &item : record().items) {
        int status = 0;
        if (item.lower == 0) {
            var_select_add(0, 0, item.name.c_str(), int(item.name.size()), &status);
        } else if (item.lower < 0) {
            const int n = -item.lower;
            var_select_numbered(item.kind, n);
            for (int k = n + 1; k <= item.upper && k <= kVarNumberedMax; ++k) var_select_numbered(item.kind, k);
        } else {
            const int last = item.lower > std::abs(item.upper) ? item.lower : std::abs(item.upper);
            for (int i = item.lower; i <= last && status == 0; ++i)
                var_select_add(1, i, item.name.c_str(), int(item.name.size()), &status);
        }
        if (status) {
            // Every element of an array is a name of the selection: say why
            // nothing is saved or read rather than doing nothing.
            vel_printf("(E) Too many variables for one variable-file statement: at most %d names of %d characters "
                       "in all (%s)\n",
                       kVarSelectEntries, kVarSelectChars, item.name.c_str());
            set_iferr(3);
            return 0;
        }
    }
    return 1;
}

int open_for_reading(const std::string &file);

// Reports a variable file that could not be written: the old file is left
// as it was.
void report_write_failure(const std::string &file, int status) {
    report_error_code(file.c_str(), int(file.size()), status, 3);
    set_iferr(3);
}

// Reads the old file with every unselected variable made a copy at a raised
// level, writes them together with the selected ones on the new file's unit
// (opened for replacement), and drops the level again: the file's other
// variables are kept. 1 when the new file is in place; failures are
// reported.
int merge_into(int unit, const std::string &file) {
    const int outer = var_get_creation_level();
    const int level = var_push_level();
    var_mark_level_declared();
    int written = 0, status = 0;
    if (const int old = open_for_reading(file)) {
        var_file_read(&old, file.c_str(), int(file.size()), 1, 1, 1);
        mf_close(old, &status);
        status = var_file_write(&unit, 1, 1);
        if (status) report_write_failure(file, status);
        written = status == 0;
    } else {
        mf_close(unit, &status);
    }
    int restore_status = 0;
    var_restore_level(level, &restore_status);
    var_delete_level(level);
    var_set_creation_level(outer);
    return written;
}

int open_for_reading(const std::string &file) {
    const int read_mode = 0, word = 0;
    int unit = 0, status = 0;
    mfopen(file.c_str(), &read_mode, &word, &unit, &status);
    if (status != 0 || unit == 0) {
        report_error_code(file.c_str(), int(file.size()), status ? status : -1, 3);
        set_iferr(3);
        return 0;
    }
    return unit;
}

void save(int all) {
    VarStatement &r = record();
    const KernelFlags &k = kernel_flags();
    const int length = int(r.file.size()), size = 500, word = 0;
    const int existed = mf_file_exists(r.file.c_str(), nullptr);
    // The file is written whole beside the old one, which it replaces only
    // when complete.
    const int mode = 3;
    int unit = 0, status = 0;
    if (all) {
        const int ask = !k.interp_quiet && !k.prompts_off;
        if (!open_output_file(r.file.c_str(), &length, &mode, &size, &ask, &word, &unit, &status)) return;
        status = var_file_write(&unit, 1, 0);
    } else {
        if (!build_selection()) return;
        const int ask = 0;
        if (!open_output_file(r.file.c_str(), &length, &mode, &size, &ask, &word, &unit, &status)) return;
        if (existed && !merge_into(unit, r.file)) return;
        if (!existed) status = var_file_write(&unit, 0, 0);
    }
    if (status) {
        report_write_failure(r.file, status);
        return;
    }
    if (k.interp_quiet || k.messages_suppressed) return;
    char text[160] = {};
    get_message_text_by_value(8, 86, text);
    const std::string line = velko::name_on_disk(r.file) + " " + text;
    message_line_out(line.c_str(), int(line.size()));
}

void load(int all) {
    VarStatement &r = record();
    if (!all && !build_selection()) return;
    const int unit = open_for_reading(r.file);
    if (!unit) return;
    var_file_read(&unit, r.file.c_str(), int(r.file.size()), all, 0, 0);
    int status = 0;
    mf_close(unit, &status);
    if (all) {
        set_point_variables_shown(1);
        if (var_file_hooks().mark_point_variables) var_file_hooks().mark_point_variables();
    }
}

void run(int all) {
    VarStatement &r = record();
    var_select_clear();
    if (r.overflow) return;
    if (r.kind == 1) save(all);
    else if (r.kind == 2) load(all);
}

// The numbered-name rule of the single-variable references.
void offset_name(std::string &name, int &index, char letter, int kind, int offset_flag) {
    if (name.empty() || name[0] != letter) return;
    if (offset_flag) {
        if (var_type_of(name.c_str()) == kind) return;
        if (name.size() < 2 || name.find_first_not_of("0123456789", 1) != std::string::npos) return;
        const long m = std::strtol(name.c_str() + 1, nullptr, 10);
        name = std::string(1, letter) + std::to_string(m + index);
        index = 0;
    } else if (name.size() == 1 && index != 0) {
        name = std::string(1, letter) + std::to_string(index);
        index = 0;
    }
}

// The file of a reference: the one named (which must exist) or the
// current one. Empty after the error line.
std::string reference_file(const char *file) {
    if (file && *file) {
        const std::string name = var_name_of(file);
        if (!mf_file_exists(name.c_str(), nullptr)) {
            char path[kFullPathBuffer] = {};
            int length = 0;
            mf_full_path(name.c_str(), path, &length);
            var_file_message(2, 15, length ? path : name.c_str(), 1);
            return "";
        }
        return name;
    }
    if (record().current.empty()) {
        var_file_message(2, 17, "", 1);
        return "";
    }
    return record().current;
}

std::string source_label(const std::string &name, int index) {
    return index >= 1 ? name + "[" + std::to_string(index) + "]" : name;
}

// Opens the file and looks the source up (kind 1 number, 2 text, 3
// point). 1 when found; last status 0 found, 2 not found, 3 no file.
int fetch(const std::string &file, int kind, const std::string &label, double values[3], int *count,
          char text[133], int *text_length) {
    const int read_mode = 0, word = 0;
    int unit = 0, status = 0;
    mfopen(file.c_str(), &read_mode, &word, &unit, &status);
    if (status != 0 || unit == 0) {
        set_last_status(3);
        set_iferr(3);
        return 0;
    }
    const int n = int(label.size());
    *count = 1;
    if (kind == 1) {
        var_file_find_num(&unit, label.c_str(), n, &values[0]);
        if (kernel_flags().global_status != 0) {
            mf_rewind(&unit, &status);
            var_file_find_pnt(&unit, label.c_str(), n, values);
            *count = 3;
        }
    } else if (kind == 3) {
        var_file_find_pnt(&unit, label.c_str(), n, values);
    } else {
        var_file_find_str(&unit, label.c_str(), n, text, text_length);
    }
    const int found = kernel_flags().global_status == 0;
    mf_close(unit, &status);
    set_last_status(found ? 0 : 2);
    return found;
}

void fetch_any(int kind, const char *target, int target_index, const char *source, int source_index,
               const char *file, int offset_flag) {
    const std::string f = reference_file(file);
    if (f.empty()) return;
    std::string name = upper(source);
    int index = source_index;
    offset_name(name, index, kind == 1 ? 'V' : kind == 2 ? 'S' : 'P', kind, offset_flag);
    double values[3] = {0, 0, 0};
    int count = 0, text_length = 0;
    char text[133] = {};
    if (!fetch(f, kind, source_label(name, index), values, &count, text, &text_length)) return;
    const std::string t = upper(target);
    if (kind == 2) {
        stmt_assign_str(t.c_str(), target_index, text);
        return;
    }
    if (kind == 3) {
        stmt_assign_pnt(t.c_str(), target_index, values);
        return;
    }
    int v = 0;
    if (target_index == 0 && parse_v_name(t.c_str(), &v) && count > 1) {
        // V<n> takes the values into V<n> and the numbered variables after it.
        var_store_num_list(t.c_str(), 0, count, values);
        return;
    }
    if (target_index > 0) {
        var_store_num_list(t.c_str(), target_index, count, values);
        return;
    }
    const int n = int(t.size());
    int status = 0;
    modnva(t.c_str(), n, values[0], &status);
}

void store_any(int kind, const char *name, int index, const char *file, const void *value, int offset_flag) {
    const std::string f = reference_file(file);
    if (f.empty()) return;
    std::string n = upper(name);
    offset_name(n, index, kind == 1 ? 'V' : kind == 2 ? 'S' : 'P', kind, offset_flag);
    const int fl = int(f.size()), nl = int(n.size());
    if (kind == 1) var_file_put_num(0, 0, f.c_str(), fl, n.c_str(), nl, index, *static_cast<const double *>(value));
    if (kind == 3) var_file_put_pnt(0, 0, f.c_str(), fl, n.c_str(), nl, index, static_cast<const double *>(value));
    if (kind == 2) {
        const char *t = static_cast<const char *>(value);
        var_file_put_str(0, 0, f.c_str(), fl, n.c_str(), nl, index, t, int(std::strlen(t)));
    }
    set_last_status(0);
}

// --- hook adapters ---
// The grammar names the kind (1 numeric, 2 string, 3 point); the statement
// of that kind does the work.
using AddItem = int (*)(const char *, int, int);
using FetchItem = void (*)(const char *, int, const char *, int, const char *, int);
constexpr AddItem kAddItem[] = {stmt_var_add_num, stmt_var_add_str, stmt_var_add_pnt};
constexpr FetchItem kFetchItem[] = {stmt_var_fetch_num, stmt_var_fetch_str, stmt_var_fetch_pnt};

void hook_add_item(int kind, const char *name, int lower, int upper_bound) {
    if (kind >= 1 && kind <= 3) kAddItem[kind - 1](name, lower, upper_bound);
}
void hook_run(int all) { all ? stmt_var_run_all() : stmt_var_run_list(); }
void hook_fetch(int kind, const char *target, int target_index, const char *source, int source_index,
                const char *file, int offset_flag) {
    if (kind >= 1 && kind <= 3) kFetchItem[kind - 1](target, target_index, source, source_index, file, offset_flag);
}
void hook_store(int kind, const char *name, int index, const char *file, const void *value, int offset_flag) {
    if (kind == 1) stmt_var_store_num(name, index, file, *static_cast<const double *>(value), offset_flag);
    if (kind == 2) stmt_var_store_str(name, index, file, static_cast<const char *>(value), offset_flag);
    if (kind == 3) stmt_var_store_pnt(name, index, file, static_cast<const double *>(value), offset_flag);
}

}  // namespace

VarFileHooks &var_file_hooks() {
    static VarFileHooks h;
    return h;
}

extern "C" {

void stmt_var_save_file(const char *name) { set_file(1, name); }
void stmt_var_load_file(const char *name) { set_file(2, name); }
int stmt_var_add_num(const char *name, int lower, int upper) { return add_item(1, name, lower, upper); }
int stmt_var_add_str(const char *name, int lower, int upper) { return add_item(2, name, lower, upper); }
int stmt_var_add_pnt(const char *name, int lower, int upper) { return add_item(3, name, lower, upper); }
void stmt_var_run_all(void) { run(1); }
void stmt_var_run_list(void) { run(0); }

void stmt_var_choose_file(const char *name) {
    VarStatement &r = record();
    var_select_clear();
    if (!name || !*name) {
        r.current.clear();
        r.current_path.clear();
        return;
    }
    set_file(3, name);
    const int unit = open_for_reading(r.file);
    if (!unit) return;
    // One reading with nothing selected checks the mark and changes nothing.
    const int outer = var_get_creation_level();
    const int level = var_push_level();
    set_iferr_state(0);
    var_file_read(&unit, r.file.c_str(), int(r.file.size()), 0, 1, 0);
    var_delete_level(level);
    var_set_creation_level(outer);
    int status = 0;
    mf_close(unit, &status);
    if (get_iferr() == 3) return;
    set_last_status(0);
    set_iferr_state(0);
    r.current = r.file;
    char path[kFullPathBuffer] = {};
    int length = 0;
    mf_full_path(r.file.c_str(), path, &length);
    r.current_path = path;
}

void stmt_var_fetch_num(const char *target, int target_index, const char *source, int source_index,
                        const char *file, int offset_flag) {
    fetch_any(1, target, target_index, source, source_index, file, offset_flag);
}
void stmt_var_fetch_pnt(const char *target, int target_index, const char *source, int source_index,
                        const char *file, int offset_flag) {
    fetch_any(3, target, target_index, source, source_index, file, offset_flag);
}
void stmt_var_fetch_str(const char *target, int target_index, const char *source, int source_index,
                        const char *file, int offset_flag) {
    fetch_any(2, target, target_index, source, source_index, file, offset_flag);
}
void stmt_var_store_num(const char *name, int index, const char *file, double value, int offset_flag) {
    store_any(1, name, index, file, &value, offset_flag);
}
void stmt_var_store_pnt(const char *name, int index, const char *file, const double point[3], int offset_flag) {
    store_any(3, name, index, file, point, offset_flag);
}
void stmt_var_store_str(const char *name, int index, const char *file, const char *text, int offset_flag) {
    store_any(2, name, index, file, text, offset_flag);
}

void stmt_eval_number_text(char *text, const char *source, int source_index, const char *file, int offset_flag) {
    text[0] = '\0';
    const int outer = var_get_creation_level();
    const int level = var_push_level();
    var_mark_level_declared();
    int status = 0;
    var_set_num_at_level("X", 1, level, 0.0, &status);
    fetch_any(1, "X", 0, source, source_index, file, offset_flag);
    double value = 0;
    if (get_last_status() == 0 && hst_get_num("X", 0, &value) == 0) format_number(text, value);
    var_restore_level(level, &status);
    var_delete_level(level);
    var_set_creation_level(outer);
}

const char *var_current_file(void) { return record().current.c_str(); }

void var_statements_attach(void) {
    StatementHooks &h = statement_hooks();
    h.var_save_file = stmt_var_save_file;
    h.var_load_file = stmt_var_load_file;
    h.var_add_item = hook_add_item;
    h.var_run = hook_run;
    h.var_choose_file = stmt_var_choose_file;
    h.var_fetch = hook_fetch;
    h.var_store = hook_store;
}

}
