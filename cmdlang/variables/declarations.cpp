// The declaration statements' item machinery: checking the names, sizes
// and range ends of the items and declaring them in the current creation
// level (re-creating a variable of an outer level saves its outer value).
#include "cmdlang/variables/declarations.h"
#include "cmdlang/variables/declarations_state.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/variables/numbered_variables.h"
#include "cmdlang/variables/variable_errors.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_nodes.h"
#include "cmdlang/scanner/word_classifier.h"
#include "cmdlang/scanner/word_case.h"
#include "kernel/state/variable_state.h"

PendingDeclaration &pending_declaration() {
    static PendingDeclaration p;
    return p;
}

namespace {

enum DeclKind { kDeclNumerics = 1, kDeclStrings = 2, kDeclPoints = 3, kDeclDatabase = 4 };

constexpr size_t kDeclNameMax = 14;

PendingDeclaration &pending() { return pending_declaration(); }

void clear_item() {
    PendingDeclaration &p = pending();
    p.name.clear();
    p.second_name.clear();
    p.array_size = 0;
    p.delete_mode = p.range_mode = false;
    p.range_end = 0;
}

bool digits_only(const std::string &s, size_t from) {
    for (size_t i = from; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// A letter of letters followed by digits (at least one unless bare is
// allowed).
bool numbered_form(const std::string &name, const char *letters, bool bare) {
    if (name.empty() || !std::strchr(letters, name[0])) return false;
    return (name.size() > 1 || bare) && digits_only(name, 1);
}

bool reserved_word(const std::string &name) {
    // The reserved-word lookup consumes the scanner's unit flag; a name
    // check must leave the scanner as it was.
    const int unit_flag = lex_state().unit_flag;
    const bool reserved = reserved_word_token(name.c_str()) != 0;
    lex_state().unit_flag = unit_flag;
    return reserved;
}

// A name that another kind's numbered variables or the point syntax own.
bool foreign_form(int kind, const std::string &name) {
    switch (kind) {
        case kDeclNumerics: return numbered_form(name, "PS", true);
        case kDeclPoints: return numbered_form(name, "SV", false) || lex_qualifier_token(name.c_str()) != 0;
        case kDeclStrings:
        case kDeclDatabase: return numbered_form(name, "PV", false);
        default: return false;
    }
}

// What the executor of a kind does with the store.
struct KindOps {
    // 1 when a plain variable of the kind exists, with its level.
    bool (*plain_level)(const std::string &name, int *level);
    // 1 when an array of the kind exists, with its level.
    bool (*array_level)(const std::string &name, int *level);
    VarHandle (*create_plain)(const std::string &name, int level, int *status);
    VarHandle (*create_array)(const char *name, int length, int level, int count, int *status);
    int (*resize)(const char *name, int length, int count, int *status);
    void (*delete_array)(const char *name, int *status);
};

bool num_plain(const std::string &name, int *level) {
    const NumVarNode *node = var_find_num(name);
    if (node) *level = node->level;
    return node != nullptr;
}

bool num_array(const std::string &name, int *level) {
    const int length = int(name.size()), index = 1;
    int count = 0, status = 1;
    double value = 0;
    kepnar(name.c_str(), &length, &index, &value, level, &count, &status);
    return status == 0;
}

bool pnt_plain(const std::string &name, int *level) {
    const int length = int(name.size());
    double point[3];
    int status = 1;
    keppts(name.c_str(), &length, point, level, &status);
    return status == 0 || status == 2;  // an undefined point exists
}

bool pnt_array(const std::string &name, int *level) {
    const int length = int(name.size()), index = 1;
    int count = 0, status = 1;
    double point[3];
    keppar(name.c_str(), &length, &index, point, level, &count, &status);
    return status == 0 || status == 2;
}

bool str_plain(const std::string &name, int *level) {
    const int length = int(name.size());
    char text[kVarTextMax + 1];
    int text_length = 0, status = 1;
    kepstr(name.c_str(), &length, text, &text_length, level, &status);
    return status == 0;
}

bool str_array(const std::string &name, int *level) {
    const int length = int(name.size()), index = 1;
    char text[kVarTextMax + 1];
    int text_length = 0, count = 0, status = 1;
    kepsar(name.c_str(), &length, &index, text, &text_length, level, &count, &status);
    return status == 0;
}

VarHandle num_create(const std::string &name, int level, int *status) {
    return var_set_num_at_level(name.c_str(), int(name.size()), level, 0.0, status);
}

VarHandle str_create(const std::string &name, int level, int *status) {
    return var_set_str_at_level(name.c_str(), int(name.size()), level, "", 0, status);
}

VarHandle query_create(const std::string &name, int level, int *status) {
    return var_set_query_str_at_level(name.c_str(), int(name.size()), level, "", 0, status);
}

VarHandle pnt_create(const std::string &name, int level, int *status) {
    const double origin[3] = {0, 0, 0};
    return var_set_pnt_at_level(name.c_str(), int(name.size()), level, origin, status);
}

const KindOps kNumOps{num_plain, num_array, num_create, var_decl_num_array, var_resize_num_array,
                      var_delete_num_array};
const KindOps kStrOps{str_plain, str_array, str_create, var_decl_str_array, var_resize_str_array,
                      var_delete_str_array};
const KindOps kQueryOps{str_plain, str_array, query_create, var_decl_query_str_array, var_resize_str_array,
                        var_delete_str_array};
const KindOps kPntOps{pnt_plain, pnt_array, pnt_create, var_decl_pnt_array, var_resize_pnt_array,
                      var_delete_pnt_array};

// The executor of every kind.
int declare(const KindOps &ops, const char *text) {
    const PendingDeclaration &p = pending();
    std::string name;
    if (!var_normalized(text, int(std::strlen(text ? text : "")), name)) {
        decl_report_error(1, text ? text : "");
        return 0;
    }
    const int current = var_get_creation_level();
    int level = 0, status = 0;
    if (ops.plain_level(name, &level) && level >= current) {
        decl_report_error(3, name.c_str());
        return 0;
    }
    if (ops.array_level(name, &level) && level >= current) {
        if (p.delete_mode) {
            ops.delete_array(name.c_str(), &status);
            return 1;
        }
        if (p.array_size == 0) {
            decl_report_error(3, name.c_str());
            return 0;
        }
        ops.resize(name.c_str(), int(name.size()), p.array_size, &status);
    } else if (p.array_size == 0) {
        ops.create_plain(name, current, &status);
    } else {
        ops.create_array(name.c_str(), int(name.size()), current, p.array_size, &status);
    }
    if (status != 0) {
        decl_report_error(status, name.c_str());
        return 0;
    }
    var_mark_level_declared();
    return 1;
}

int execute_kind(int kind, const char *name) {
    switch (kind) {
        case kDeclNumerics: return decl_num_var(name);
        case kDeclStrings: return decl_str_var(name);
        case kDeclPoints: return decl_pnt_var(name);
        case kDeclDatabase: return decl_query_str_var(name);
        default: return 0;
    }
}

}  // namespace

extern "C" {

int hst_decl_type(int kind) {
    pending().kind = kind;
    clear_item();
    return 1;
}

int hst_decl_name(const char *text) {
    PendingDeclaration &p = pending();
    const std::string raw(text ? text : "");
    if (raw.size() > kDeclNameMax) {
        decl_report_error(4, raw.c_str());
        p.name.clear();
        return 0;
    }
    const std::string name = upper_copy(raw.c_str());
    if (reserved_word(name) || foreign_form(p.kind, name)) {
        decl_report_error(6, name.c_str());
        p.name.clear();
        return 0;
    }
    if (p.name.empty()) p.name = name;
    else p.second_name = name;
    return 1;
}

int hst_decl_size(int size) {
    PendingDeclaration &p = pending();
    if (p.name == "P" || p.name == "S" || p.name == "V") {
        decl_report_error(6, p.name.c_str());
        p.name.clear();
        return 0;
    }
    if (size > 0) {
        p.array_size = size;
        return 1;
    }
    if (size == 0 && var_type_of(p.name.c_str()) > kVarPnt) {
        p.delete_mode = true;
        return 1;
    }
    decl_report_error(5, p.name.c_str());
    p.name.clear();
    return 0;
}

int hst_decl_exe(void) {
    PendingDeclaration &p = pending();
    if (p.name.empty()) {
        clear_item();
        return 0;
    }
    if (p.range_mode) decl_range();
    else execute_kind(p.kind, p.name.c_str());
    clear_item();
    return 1;
}

void decl_set_range_end(int flag, int value) {
    PendingDeclaration &p = pending();
    p.range_mode = true;
    if (flag != 0) {
        p.range_end = value;
        return;
    }
    const char c = p.second_name.empty() ? 0 : char(std::toupper(static_cast<unsigned char>(p.second_name[0])));
    p.range_end = c == 'P' || c == 'S' || c == 'V' ? std::atoi(p.second_name.c_str() + 1) : 0;
}

void decl_pending_get(int *kind, char *name, int *array_flag, int *end) {
    const PendingDeclaration &p = pending();
    *kind = p.kind == kDeclDatabase ? kDeclStrings : p.kind;
    std::strcpy(name, p.name.substr(0, 15).c_str());
    if (p.range_mode) {
        *array_flag = p.array_size;
        *end = p.range_end;
    } else if (p.array_size > 0) {
        *array_flag = 1;
        *end = p.array_size;
    } else {
        *array_flag = 0;
        *end = 0;
    }
}

int decl_range_count(const char *name, int first, int last) {
    if (first == 0 && last != 0) first = var_name_number(name);
    return last - first + 1;
}

int decl_num_var(const char *name) { return declare(kNumOps, name); }
int decl_str_var(const char *name) { return declare(kStrOps, name); }
int decl_pnt_var(const char *name) { return declare(kPntOps, name); }
int decl_query_str_var(const char *name) { return declare(kQueryOps, name); }

int decl_range(void) {
    PendingDeclaration &p = pending();
    const char letter = p.name.empty() ? 0 : p.name[0];
    const int first = std::atoi(p.name.c_str() + (p.name.empty() ? 0 : 1));
    const char fits = p.kind == kDeclNumerics ? 'V' : p.kind == kDeclPoints ? 'P' : 'S';
    if (first < 1 || first >= p.range_end || letter != fits) {
        decl_report_error(5, p.name.c_str());
        return 0;
    }
    int highest = 0;
    for (int n = first; n <= p.range_end; ++n) {
        const std::string name = fits + std::to_string(n);
        if (execute_kind(p.kind, name.c_str())) highest = n;
    }
    int &kept = p.highest[fits == 'V' ? 0 : fits == 'S' ? 1 : 2];
    if (highest > kept) {
        kept = highest;
        set_highest_numbered_vars(p.highest[0], p.highest[1], p.highest[2]);
    }
    return 1;
}

void decl_report_error(int code, const char *name) {
    const std::string n(name ? name : "");
    switch (code) {
        case 0: return;
        case 2: return var_error_with_name("Variable already defined with different type", n);
        case 3: return var_error_with_name(var_message_text(1, 87), n);
        case 4: return var_error_with_name(var_message_text(1, 86), n);
        case 5: return var_error_with_input(var_message_text(1, 74));
        case 6: return var_error_with_name(var_message_text(1, 83), n);
        case 7: return var_error_with_name(var_message_text(2, 56), n);
        case 8: return var_error_with_name(var_message_text(1, 4), n);
        case 9: return var_error_with_input(var_message_text(1, 4));
        case 10: return var_error_with_input(var_message_text(1, 1));
        case kVarOverLimit: return;  // the memory limit's message was printed
        default:
            if (code == 1 || code > 10) var_error_with_name(var_message_text(1, 74), n);
            return;
    }
}

void decl_highest_numbered(int *v, int *s, int *p) {
    if (v) *v = pending().highest[0];
    if (s) *s = pending().highest[1];
    if (p) *p = pending().highest[2];
}


}  // extern "C"
