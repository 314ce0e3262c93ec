// The module Stack: each method runs the file or model statement's own
// actions in the statement's order (reset, store the arguments, run), or
// hands the statement line to the command language, so the state left and
// the messages printed are the statements' own.
#include "scripting/modules/module_stack.h"

#include <iterator>
#include <string>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "commands/files/ascii_actions.h"
#include "commands/files/file_params.h"
#include "commands/files/save_actions.h"
#include "commands/files/stack_undo_actions.h"
#include "commands/model/housekeeping/kill_items.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/index/undo.h"
#include "model/public/velko_api.h"
#include "model/store/item_chain.h"
#include "scripting/method_conventions.h"
#include "scripting/statement_lines.h"
#include "scripting/workspace/workspace_methods.h"

namespace {

constexpr int kKillAll = 4;
constexpr int kKillPartition = 1;
constexpr int kKillLast = 5;
// The longest selection text ERASE takes from a script, and index name
// COUNT x= takes (the filter's own limit).
constexpr size_t kEraseTextMax = 128;
constexpr size_t kIndexNameMax = 17;

// Makes the stack active (created when missing); false, after the
// statement's own message, for a number outside 1..16.
bool select_stack(int n) {
    // Numbers below 1 name no workspace either: refused as above 16.
    stack_select(n < 1 ? -1 : n);
    return n >= 1 && n <= 16;
}

bool parse_int(PyObject *args, const char *format, int *value) {
    return PyArg_ParseTuple(args, format, script::int32_arg, value) != 0;
}

bool parse_stack_and_name(PyObject *args, const char *format, int *n, script::Text *name) {
    return PyArg_ParseTuple(args, format, script::int32_arg, n, script::text_arg, name) != 0;
}

// GET: the model file loaded into the stack, expanded (mode 1) or as a
// submodel symbol (mode 0).
PyObject *load(PyObject *args, const char *format, const char *method, int mode) {
    int n = 0;
    script::Text name;
    if (!parse_stack_and_name(args, format, &n, &name)) return nullptr;
    if (!script::file_name_ok(name, method) || !select_stack(n)) return script::none();
    file_params_reset();
    file_params_set_name(name.bytes.c_str(), mode);
    file_load_model_named(0);
    return script::none();
}

PyObject *set(PyObject *, PyObject *args) {
    int n = 0;
    if (!parse_int(args, "O&:set", &n)) return nullptr;
    select_stack(n);
    return script::none();
}

PyObject *get(PyObject *, PyObject *args) { return load(args, "O&O&:get", "Stack.get", 1); }

PyObject *get_symbol(PyObject *, PyObject *args) { return load(args, "O&O&:getSymbol", "Stack.getSymbol", 0); }

PyObject *clear(PyObject *, PyObject *args) {
    int n = 0;
    if (!parse_int(args, "O&:clear", &n)) return nullptr;
    if (select_stack(n)) kill_items(kKillAll, 0);
    return script::none();
}

PyObject *update(PyObject *, PyObject *args) {
    int n = 0;
    script::Text name;
    if (!parse_stack_and_name(args, "O&O&:update", &n, &name)) return nullptr;
    if (!script::file_name_ok(name, "Stack.update") || !select_stack(n)) return script::none();
    file_params_reset();
    file_params_set_name(name.bytes.c_str(), 1);
    file_update_model();
    return script::none();
}

PyObject *save(PyObject *, PyObject *args) {
    int n = 0;
    script::Text name;
    if (!parse_stack_and_name(args, "O&O&:save", &n, &name)) return nullptr;
    if (!script::file_name_ok(name, "Stack.save") || !select_stack(n)) return script::none();
    save_begin();
    save_model_named(0, name.bytes.c_str());
    return script::none();
}

PyObject *save_updated(PyObject *, PyObject *args) {
    int n = 0;
    if (!parse_int(args, "O&:saveUpdated", &n)) return nullptr;
    if (!select_stack(n)) return script::none();
    save_begin();
    save_model_default();
    file_update_off();
    return script::none();
}

PyObject *set_undo(PyObject *, PyObject *args) {
    int on = 0;
    if (!parse_int(args, "O&:setUndo", &on)) return nullptr;
    undo_enable(on != 0);
    return script::none();
}

PyObject *pause_undo(PyObject *, PyObject *) {
    undo_pause(1);
    return script::none();
}

PyObject *awake_undo(PyObject *, PyObject *) {
    undo_pause(0);
    return script::none();
}

PyObject *undo_indices(PyObject *, PyObject *args) {
    int on = 0;
    if (!parse_int(args, "O&:undoIndices", &on)) return nullptr;
    if (on == 1) undo_indices_on();
    else if (on == 0) undo_indices_off();
    return script::none();
}

PyObject *undo(PyObject *, PyObject *args) {
    int count = 0;
    if (!parse_int(args, "O&:undo", &count)) return nullptr;
    // UNDO starts with an empty list of layers to leave alone.
    undo_reset_skip();
    if (count > 0) undo_steps(count);
    return script::none();
}

PyObject *redo(PyObject *, PyObject *args) {
    int count = 0;
    if (!parse_int(args, "O&:redo", &count)) return nullptr;
    redo_steps(count);
    return script::none();
}

PyObject *bookmark(PyObject *, PyObject *) {
    bookmark_set();
    return script::none();
}

// A2MODEL and M2ASCII, by the statements' own steps.
PyObject *ascii_transfer(PyObject *args, const char *format, const char *method, bool reading) {
    script::Text name;
    int mode = 0;
    if (!PyArg_ParseTuple(args, format, script::text_arg, &name, script::int32_arg, &mode)) return nullptr;
    if (!script::file_name_ok(name, method)) return script::none();
    ascii_list_begin();
    ascii_list_set_name(name.bytes.c_str());
    if (reading) {
        if (mode == 1) ascii_in_append();
        ascii_in_run();
    } else {
        // 1 the partition, 2 the background, any other value the foreground.
        if (mode == 1 || mode == 2) ascii_out_selection(mode);
        ascii_out_run();
    }
    return script::none();
}

PyObject *get_from_ascii(PyObject *, PyObject *args) {
    return ascii_transfer(args, "O&O&:getFromAscii", "Stack.getFromAscii", true);
}

PyObject *save_to_ascii(PyObject *, PyObject *args) {
    return ascii_transfer(args, "O&O&:saveToAscii", "Stack.saveToAscii", false);
}

PyObject *duplicate(PyObject *, PyObject *) {
    script::run_statement("DUPLICATE", "Stack.duplicate");
    return script::none();
}

PyObject *swap(PyObject *, PyObject *) {
    script::run_statement("SWAP", "Stack.swap");
    return script::none();
}

PyObject *erase(PyObject *, PyObject *args) {
    script::Text text;
    if (!PyArg_ParseTuple(args, "O&:erase", script::text_arg, &text)) return nullptr;
    if (script::selection_text_ok(text, kEraseTextMax, "Stack.erase"))
        script::run_statement("ERASE " + text.bytes, "Stack.erase");
    return script::none();
}

PyObject *kill_last(PyObject *, PyObject *args) {
    int n = 0;
    if (!parse_int(args, "O&:kill", &n)) return nullptr;
    if (n < 0) {
        const int group = 1, number = 1;
        print_error_with_input(group, number);
        cmd_set_iferr_failed();
    } else {
        kill_items(kKillLast, n);
    }
    return script::none();
}

PyObject *kill_index(PyObject *, PyObject *args) {
    script::Text name;
    if (!PyArg_ParseTuple(args, "O&:killIndex", script::text_arg, &name)) return nullptr;
    if (script::index_name_ok(name, kIndexNameMax, "Stack.killIndex"))
        script::run_statement("ERASE x=" + name.bytes, "Stack.killIndex");
    return script::none();
}

PyObject *kill_partition(PyObject *, PyObject *) {
    kill_items(kKillPartition, 0);
    return script::none();
}

PyObject *kill_id(PyObject *, PyObject *args) {
    int id = 0;
    if (!parse_int(args, "O&:killId", &id)) return nullptr;
    if (id <= 0 || !item_find_by_id(id)) {
        vel_printf("*** Error. ID=(%d) is invalid \n", id);
        return script::none();
    }
    erase_item_by_id(id);
    if (free_item_by_number(id)) undo_note_change(1);
    return script::none();
}

PyObject *count(PyObject *, PyObject *args) {
    script::Text text;
    if (!PyArg_ParseTuple(args, "O&:count", script::text_arg, &text)) return nullptr;
    // Only the first letter matters: "p" counts the partition.
    const bool partition = !text.bytes.empty() && (text.bytes[0] == 'p' || text.bytes[0] == 'P');
    return script::count_in_own_level(partition ? "COUNT partition, V1" : "COUNT V1", "Stack.count");
}

PyObject *count_index(PyObject *, PyObject *args) {
    script::Text name;
    if (!PyArg_ParseTuple(args, "O&:countIndex", script::text_arg, &name)) return nullptr;
    if (!script::index_name_ok(name, kIndexNameMax, "Stack.countIndex")) return script::none();
    return script::count_in_own_level("COUNT x=" + name.bytes + ", V1", "Stack.countIndex");
}

const ScriptMethodImpl kMethods[] = {
    {"set", set, METH_VARARGS},
    {"get", get, METH_VARARGS},
    {"clear", clear, METH_VARARGS},
    {"getSymbol", get_symbol, METH_VARARGS},
    {"update", update, METH_VARARGS},
    {"save", save, METH_VARARGS},
    {"saveUpdated", save_updated, METH_VARARGS},
    {"setUndo", set_undo, METH_VARARGS},
    {"pauseUndo", pause_undo, METH_VARARGS},
    {"awakeUndo", awake_undo, METH_VARARGS},
    {"undoIndices", undo_indices, METH_VARARGS},
    {"undo", undo, METH_VARARGS},
    {"redo", redo, METH_VARARGS},
    {"bookmark", bookmark, METH_VARARGS},
    {"getFromAscii", get_from_ascii, METH_VARARGS},
    {"saveToAscii", save_to_ascii, METH_VARARGS},
    {"duplicate", duplicate, METH_VARARGS},
    {"erase", erase, METH_VARARGS},
    {"kill", kill_last, METH_VARARGS},
    {"killIndex", kill_index, METH_VARARGS},
    {"killP", kill_partition, METH_VARARGS},
    {"killId", kill_id, METH_VARARGS},
    {"swap", swap, METH_VARARGS},
    {"count", count, METH_VARARGS},
    {"countIndex", count_index, METH_VARARGS},
};

}  // namespace

const ScriptMethodImpl *stack_methods(int *count) {
    // The module's own rows, then those of its second half.
    static const std::vector<ScriptMethodImpl> all = [] {
        std::vector<ScriptMethodImpl> rows(std::begin(kMethods), std::end(kMethods));
        for (auto part : {stack_item_methods, stack_default_methods}) {
            int n = 0;
            const ScriptMethodImpl *more = part(&n);
            rows.insert(rows.end(), more, more + n);
        }
        return rows;
    }();
    *count = int(all.size());
    return all.data();
}
