// Procedure arguments: the record of each command-file depth that a DO or
// CALL statement fills with its arguments, the ARGUMENTS statement that
// binds them to parameters in the called file, and the return that writes
// by-reference parameters back to the caller's variables.
#include <cctype>
#include <cstring>
#include <memory>
#include <string>

#include "cmdlang/command_files/command_files.h"
#include "cmdlang/variables/declarations.h"
#include "cmdlang/command_files/file_control.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/numbered_variables.h"

namespace {

// Works on one record per file depth: the caller fills the record one level deeper than its own,
// and the called file reads that same record at its current depth. Arguments are added first, then
// by-reference values are captured, then ARGUMENTS begins, takes its parameters and ends, and the
// return comes last. Capture has to precede the end of ARGUMENTS, which binds by-reference
// parameters from the captured lists. The record is shared by all these steps and lives until the
// return, a free or a reset.
struct ProcedureArgs {
    int state = 0;  // 0 empty, 1 arguments given, 2 ARGUMENTS started
    int count = 0;
    // 1 number, 2 text, 3 point; 3 more for an array and 6 more for by reference. A text array by
    // reference is 2 + 3 + 6 = 11.
    int kind[kMaxArguments] = {};
    VarValue value[kMaxArguments];
    std::string name[kMaxArguments];
    int first[kMaxArguments] = {}, last[kMaxArguments] = {};
    int parameter_count = 0;
    int parameter_kind[kMaxArguments] = {};
    std::string parameter_name[kMaxArguments];
    int parameter_size[kMaxArguments] = {}, parameter_end[kMaxArguments] = {};
    int kinds_match[kMaxArguments] = {};
    VarValueList saved[kMaxArguments];
    int bound = 0;  // pairs bound by ARGUMENTS
};

std::unique_ptr<ProcedureArgs> g_records[kMaxFileDepth + 1];

int clamp_depth(int depth) { return depth < 0 ? 0 : depth > kMaxFileDepth ? kMaxFileDepth : depth; }

std::string lower(const char *s) {
    std::string out = s ? s : "";
    for (char &c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

ProcedureArgs &record_at(int depth) {
    std::unique_ptr<ProcedureArgs> &r = g_records[clamp_depth(depth)];
    if (!r) r = std::make_unique<ProcedureArgs>();
    return *r;
}

// The remainder drops the by-reference offset, leaving 0..2 for plain values and 3..5 for arrays:
// kind 11 gives 10 % 6 = 4, an array; kind 8 gives 1, a plain text.
bool is_array_kind(int kind) { return (kind - 1) % 6 >= 3; }

// The parameter side of a value transfer: element 1 of an array parameter,
// the plain variable otherwise.
VarSlot parameter_slot(const ProcedureArgs &r, int i) {
    VarSlot slot;
    slot.name = r.parameter_name[i];
    slot.index = is_array_kind(r.parameter_kind[i]) ? 1 : 0;
    slot.last = is_array_kind(r.parameter_kind[i]) ? r.parameter_size[i] : 0;
    return slot;
}

}  // namespace

extern "C" {

int cmd_free_arguments(void) {
    g_records[clamp_depth(cmd_file_depth() + 1)].reset();
    return 1;
}

int cmd_add_argument(int kind, const char *name, int first, int last) {
    ProcedureArgs &r = record_at(cmd_file_depth() + 1);
    if (r.count >= kMaxArguments) return 0;
    const int i = r.count++;
    r.kind[i] = kind;
    // Cut to 15 characters, the most that the 16-byte name buffer of the parameter side can hold.
    r.name[i] = lower(name).substr(0, 15);
    r.first[i] = first;
    r.last[i] = last;
    r.state = 1;
    return 1;
}

int cmd_add_value_argument(int kind, const void *value) {
    ProcedureArgs &r = record_at(cmd_file_depth() + 1);
    if (r.count >= kMaxArguments || !value) return 0;
    const int i = r.count++;
    r.kind[i] = kind;
    if (kind == 1) std::memcpy(&r.value[i].number, value, sizeof(double));
    else if (kind == 2) r.value[i].text = std::string(static_cast<const char *>(value)).substr(0, 132);
    else if (kind == 3) std::memcpy(r.value[i].point, value, 3 * sizeof(double));
    r.state = 1;
    return 1;
}

void cmd_arguments_begin(void) {
    ProcedureArgs &r = record_at(cmd_file_depth());
    r.state = 2;
    // Only the parameter side restarts; the arguments stored by the caller stay for matching by
    // position.
    r.parameter_count = 0;
}

int cmd_arguments_parameter(int by_reference) {
    ProcedureArgs &r = record_at(cmd_file_depth());
    if (r.parameter_count >= kMaxArguments) return 0;
    const int i = r.parameter_count++;
    int type = 0, array_flag = 0, end = 0;
    char name[16] = {};
    decl_pending_get(&type, name, &array_flag, &end);
    // An array declared with end 1 takes its size from the argument at the same position. This has
    // to happen before hst_decl_exe, which carries out the pending declaration.
    if (array_flag == 1 && end == 1 && i < r.count) {
        const int size = decl_range_count(r.name[i].c_str(), r.first[i], r.last[i]);
        if (size > 0) hst_decl_size(size);
        end = size;
    }
    r.parameter_name[i] = name;
    r.parameter_size[i] = array_flag == 1 ? end : array_flag;
    r.parameter_end[i] = end;
    r.parameter_kind[i] = type + (array_flag ? 3 : 0) + (by_reference ? 6 : 0);
    // The index is tested first: a surplus parameter has no argument and counts as no match.
    r.kinds_match[i] = i < r.count && r.parameter_kind[i] == r.kind[i];
    return hst_decl_exe();
}

int cmd_arguments_end(void) {
    ProcedureArgs &r = record_at(cmd_file_depth());
    if (r.parameter_count != r.count) cmd_error("Number of arguments differs");
    // With 3 arguments and 2 parameters bound is 2, so the loop below, and later the return, touch
    // only pairs filled on both sides.
    r.bound = r.parameter_count < r.count ? r.parameter_count : r.count;
    for (int i = 0; i < r.bound; ++i) {
        if (!r.kinds_match[i]) cmd_error("paramter type differs");
        const VarSlot into = parameter_slot(r, i);
        if (r.kind[i] >= 7) {
            VarValueList list = r.saved[i];
            list.name = into.name;
            list.index = into.index;
            // The argument's range is shifted to start at element 1: elements 5..9 go to 1..5, as
            // last = 1 + (9 - 5).
            if (is_array_kind(r.kind[i])) list.last = into.index + (r.last[i] - r.first[i]);
            var_restore_values(list);
        } else if (r.kind[i] >= 4) {
            VarSlot from{r.name[i], r.first[i], r.last[i]};
            var_copy_values(r.kind[i], from, into, VarValue());
        } else {
            var_copy_values(r.kind[i], VarSlot(), into, r.value[i]);
        }
    }
    return 1;
}

int procedure_arguments_given(int depth) {
    // Looks at the slot directly, because record_at would create a record merely by being asked.
    const std::unique_ptr<ProcedureArgs> &r = g_records[clamp_depth(depth)];
    return r && r->state != 0 ? 1 : 0;
}

void procedure_capture_arguments(int depth) {
    std::unique_ptr<ProcedureArgs> &next = g_records[clamp_depth(depth)];
    if (!next) return;
    for (int i = 0; i < next->count; ++i) {
        if (next->kind[i] < 7) continue;
        VarValueList &list = next->saved[i];
        list.kind = next->kind[i];
        list.name = next->name[i];
        list.index = next->first[i];
        list.last = next->last[i];
        var_save_values(list);
    }
}

// Procedure return: values of by-reference parameters go back to the
// caller's variables after the procedure's variable level is closed.
void procedure_return(int depth, void (*close_level)()) {
    std::unique_ptr<ProcedureArgs> &slot = g_records[clamp_depth(depth)];
    if (!slot) return;
    ProcedureArgs &r = *slot;
    if (r.state != 0 && r.count > 0) {
        VarValueList lists[kMaxArguments];
        for (int i = 0; i < r.bound; ++i) {
            if (r.kind[i] < 7) continue;
            const VarSlot p = parameter_slot(r, i);
            lists[i].kind = r.kind[i];
            lists[i].name = p.name;
            lists[i].index = p.index;
            lists[i].last = is_array_kind(r.kind[i]) ? p.index + (r.last[i] - r.first[i]) : p.last;
            var_save_values(lists[i]);
        }
        // Has to stand between the two loops: the first reads the parameters while the procedure's
        // level is open, the second writes under the caller's names. If ARGUMENTS never reached
        // its end, bound is 0 and nothing is copied back, but the level is still closed.
        if (close_level) close_level();
        for (int i = 0; i < r.bound; ++i) {
            if (r.kind[i] < 7) continue;
            lists[i].name = r.name[i];
            lists[i].index = r.first[i];
            lists[i].last = r.last[i];
            // Pairs are written in order, so a variable passed twice by reference ends with the
            // later parameter's value.
            var_restore_values(lists[i]);
        }
    }
    slot.reset();
}

void procedure_records_reset(void) {
    for (auto &r : g_records) r.reset();
}

}  // extern "C"
