// The update of one variable or array element inside an existing variable
// file: the file's other variables are read in as copies at a raised
// creation level, the new value is set at that level, and everything is
// written as a new file that replaces the old one whole before the level is
// dropped again.
#include <cctype>
#include <cstring>
#include <string>

#include "cmdlang/variables/numbered_variables.h"
#include "cmdlang/io/var_file.h"
#include "cmdlang/io/var_statements.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "kernel/file_layer/file_ops.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"

namespace {

struct PutValue {
    int kind = 0;  // 1 number, 2 text, 3 point
    double value[3] = {0, 0, 0};
    std::string text;
};

// The selection holds exactly the scalar being stored.
void select_scalar(const std::string &name, int kind) {
    int n = 0;
    const char *s = name.c_str();
    if (kind == 1 && parse_v_name(s, &n)) var_select_numbered(1, n - 3);
    else if (kind == 2 && parse_s_name(s, &n)) var_select_numbered(2, n);
    else if (kind == 3 && parse_p_name(s, &n)) var_select_numbered(3, n);
    else {
        int status = 0;
        var_select_add(0, 0, name.c_str(), int(name.size()), &status);
    }
}

void put(int use_current, const char *file, int file_length, const char *name, int length, int index,
         const PutValue &v) {
    KernelFlags &k = kernel_flags();
    std::string f = use_current ? std::string(var_current_file())
                                : std::string(file ? file : "", size_t(file_length > 0 ? file_length : 0));
    std::string n(name ? name : "", size_t(length > 0 ? length : 0));
    for (char &c : n) c = char(std::toupper(static_cast<unsigned char>(c)));
    var_select_clear();
    if (index < 1) select_scalar(n, v.kind);
    if (f.empty() || !mf_file_exists(f.c_str(), nullptr)) {
        var_file_message(2, 18, f.c_str(), 1);
        k.global_status = 1;
        return;
    }
    const int word = 0, read = 0;
    int unit = 0, status = 0;
    mfopen(f.c_str(), &read, &word, &unit, &status);
    if (status != 0 || unit == 0) {
        var_file_message(2, 16, f.c_str(), 1);
        k.global_status = 1;
        return;
    }
    const int outer = var_get_creation_level();
    const int level = var_push_level();
    var_mark_level_declared();
    var_file_read(&unit, f.c_str(), int(f.size()), 1, 1, 1);
    mf_close(unit, &status);
    // The file is written whole beside the old one, which it replaces only
    // when complete.
    mf_open_replacing(f.c_str(), &word, &unit, &status);
    if (status == 0) {
        int st = 0;
        const int nl = int(n.size());
        if (index < 1) {
            if (v.kind == 1) var_set_num_at_level(n.c_str(), nl, level, v.value[0], &st);
            if (v.kind == 2) var_set_str_at_level(n.c_str(), nl, level, v.text.c_str(), int(v.text.size()), &st);
            if (v.kind == 3 && var_set_pnt_at_level(n.c_str(), nl, level, v.value, &st)) modpva(n.c_str(), &nl, v.value, &st);
        } else {
            if (v.kind == 1) hst_set_num(n.c_str(), index, v.value[0]);
            if (v.kind == 2) hst_set_str(n.c_str(), index, v.text.c_str());
            if (v.kind == 3) hst_set_pnt(n.c_str(), index, v.value);
        }
        status = var_file_write(&unit, 1, 1);
    }
    if (status != 0) {
        report_error_code(f.c_str(), int(f.size()), status, 3);
        k.global_status = 1;
    } else {
        k.global_status = 0;
    }
    int restore_status = 0;
    var_restore_level(level, &restore_status);
    var_delete_level(level);
    var_set_creation_level(outer);
}

}  // namespace

extern "C" {

void var_file_put_num(int, int use_current, const char *file, int file_length, const char *name, int length,
                      int index, double value) {
    PutValue v;
    v.kind = 1;
    v.value[0] = value;
    put(use_current, file, file_length, name, length, index, v);
}

void var_file_put_pnt(int, int use_current, const char *file, int file_length, const char *name, int length,
                      int index, const double point[3]) {
    PutValue v;
    v.kind = 3;
    for (int i = 0; i < 3; ++i) v.value[i] = point[i];
    put(use_current, file, file_length, name, length, index, v);
}

void var_file_put_str(int, int use_current, const char *file, int file_length, const char *name, int length,
                      int index, const char *text, int text_length) {
    PutValue v;
    v.kind = 2;
    v.text.assign(text ? text : "", size_t(text_length > 0 ? text_length : 0));
    if (v.text.size() > size_t(kVarTextMax)) v.text.resize(size_t(kVarTextMax));
    put(use_current, file, file_length, name, length, index, v);
}
}
