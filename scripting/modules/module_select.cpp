// The module Select: each method calls the index layer and partition
// actions the partition statements call, or hands the statement line to
// the command language, so a method and its statement leave the same state
// and print the same messages. Index names become part of a statement only
// after the name rules accepted them; selection texts only when they hold
// one statement's operands.
#include "scripting/modules/module_select.h"

#include <iterator>
#include <string>
#include <vector>

#include "cmdlang/functions/value_hooks.h"
#include "commands/model/selection/item_filter.h"
#include "commands/model/selection/pick_items.h"
#include "kernel/messages/messages.h"
#include "model/index/name_index.h"
#include "model/index/partitions.h"
#include "model/store/item_chain.h"
#include "scripting/item_dictionaries.h"
#include "scripting/method_conventions.h"
#include "scripting/statement_lines.h"
#include "scripting/workspace/workspace_methods.h"

namespace {

// The limits in this group are handed to index_name_ok and selection_text_ok, which decide whether
// a text may be used. This one serves the methods that work on a single index name.
constexpr size_t kNameMax = 255;
// Applies to each of the two names that index_index joins into one INDEX statement.
constexpr size_t kPairNameMax = 127;
// Applies to the name given to index(), which is held to a tighter limit than the name given to
// indexCreate.
constexpr size_t kIndexKeywordNameMax = 31;
constexpr size_t kSelectionMax = 255;
constexpr size_t kLatchTextMax = 31;
// The text inquiry of the latch letters in force.
constexpr int kLatchInquiry = 38;

// The index layer's additions and removals.
constexpr int kAddToPartition = 5, kAddToNamed = 10;
// Adding and removing use different codes for the same kind of index, 5 against 3 for the
// partition and 10 against 8 for a named one, so the pairs must not be mixed.
constexpr int kRemoveFromPartition = 3, kRemoveFromNamed = 8;

// The format must hold exactly one O&. On false the parser has left an exception pending, so the
// callers return nullptr at once. partition also uses this for its selection text, which is not a
// name.
bool parse_name(PyObject *args, const char *format, script::Text *name) {
    return PyArg_ParseTuple(args, format, script::text_arg, name) != 0;
}

PyObject *index_create(PyObject *, PyObject *args) {
    script::Text name;
    if (!parse_name(args, "O&:indexCreate", &name)) return nullptr;
    // A refused name ends the call with None, not with an exception; the method's full name is
    // passed along for the check to use.
    if (!script::index_name_ok(name, kNameMax, "Select.indexCreate")) return script::none();
    int status = 0;
    // The index layer is called directly here, so the name is put in upper case first, as
    // index_delete and index_item also do. The methods that build a statement pass the name on as
    // it was given.
    IndexCreate(script::upper_case(name.bytes).c_str(), &status);
    return script::none();
}

PyObject *index_delete(PyObject *, PyObject *args) {
    script::Text name;
    if (!parse_name(args, "O&:indexDelete", &name)) return nullptr;
    if (!script::index_name_ok(name, kNameMax, "Select.indexDelete")) return script::none();
    int status = 0;
    IndexDestroy(script::upper_case(name.bytes).c_str(), &status);
    return script::none();
}

// indexAddItem and indexRemoveItem: PARTITION (in any case) is the
// reserved index, any other name a named one.
PyObject *index_item(PyObject *args, const char *format, const char *method, bool add) {
    script::Text name;
    int id = 0;
    if (!PyArg_ParseTuple(args, format, script::text_arg, &name, script::int32_arg, &id)) return nullptr;
    if (!script::index_name_ok(name, kNameMax, method)) return script::none();
    // An id of 0 or less is not looked up. It ends in the same message as an id that finds no
    // item, and the method returns None. The name was checked first, so a bad name together with a
    // bad id gets no item message.
    ItemRecord *item = id > 0 ? item_find_by_id(id) : nullptr;
    if (!item) {
        print_message_by_value(16, 18);
        return script::none();
    }
    const std::string upper = script::upper_case(name.bytes);
    // Compared after the change to upper case, so "partition" and "Partition" both mean the
    // reserved index. For example, indexAddItem("partition", 7) uses code 5 with "PARTITION",
    // while indexAddItem("walls", 7) uses code 10 with "WALLS".
    const bool partition = upper == "PARTITION";
    int status = 0;
    if (add) GenericIndexAddItem(partition ? kAddToPartition : kAddToNamed, upper.c_str(), item, &status);
    else GenericIndexDeleteItem(partition ? kRemoveFromPartition : kRemoveFromNamed, upper.c_str(), item, &status);
    return script::none();
}

PyObject *index_add_item(PyObject *, PyObject *args) {
    return index_item(args, "O&O&:indexAddItem", "Select.indexAddItem", true);
}

PyObject *index_remove_item(PyObject *, PyObject *args) {
    return index_item(args, "O&O&:indexRemoveItem", "Select.indexRemoveItem", false);
}

// INDEX target, +x=source and INDEX target, -x=source.
PyObject *index_index(PyObject *args, const char *format, const char *method, const char *sign) {
    script::Text target, source;
    if (!PyArg_ParseTuple(args, format, script::text_arg, &target, script::text_arg, &source)) return nullptr;
    // Both names must pass before any statement text is built, and the source is not checked once
    // the target is refused. indexAddIndex("A", "B") runs "INDEX A,+X=B", and indexRemoveIndex
    // with the same names runs "INDEX A,-X=B".
    if (script::index_name_ok(target, kPairNameMax, method) && script::index_name_ok(source, kPairNameMax, method))
        script::run_statement("INDEX " + target.bytes + "," + sign + "X=" + source.bytes, method);
    return script::none();
}

PyObject *index_add_index(PyObject *, PyObject *args) {
    return index_index(args, "O&O&:indexAddIndex", "Select.indexAddIndex", "+");
}

PyObject *index_remove_index(PyObject *, PyObject *args) {
    return index_index(args, "O&O&:indexRemoveIndex", "Select.indexRemoveIndex", "-");
}

PyObject *index_select(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *const names[] = {"n", "c", nullptr};
    PyObject *n_object = nullptr, *c_object = nullptr;
    // Both arguments are taken as plain objects so that None can count as left out; the text
    // converter runs afterwards, only on real values. The name in the format is index, the one
    // scripts call, not the name of this routine.
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|OO:index", const_cast<char **>(names), &n_object, &c_object))
        return nullptr;
    script::Text n, c;
    if (n_object && n_object != Py_None && !script::text_arg(n_object, &n)) return nullptr;
    if (c_object && c_object != Py_None && !script::text_arg(c_object, &c)) return nullptr;
    // Without a name there is nothing to build, so the call ends quietly, even when c was given.
    if (n.bytes.empty()) return script::none();
    if (!script::index_name_ok(n, kIndexKeywordNameMax, "Select.index")) return script::none();
    // Without c, two statements run in order: index("A") runs "INDEX A,x=foreground" and then
    // "INDEX A,+x=partition", the second only if the first returned true. With c, its text follows
    // the name in one statement, once selection_text_ok has accepted it.
    if (c.bytes.empty()) {
        // The foreground and the partition together.
        if (script::run_statement("INDEX " + n.bytes + ",x=foreground", "Select.index"))
            script::run_statement("INDEX " + n.bytes + ",+x=partition", "Select.index");
    } else if (script::selection_text_ok(c, kSelectionMax, "Select.index")) {
        script::run_statement("INDEX " + n.bytes + "," + c.bytes, "Select.index");
    }
    return script::none();
}

PyObject *advance(PyObject *, PyObject *args) {
    int n = 0;
    if (!PyArg_ParseTuple(args, "O&:advance", script::int32_arg, &n)) return nullptr;
    // No range is checked here; zero and negative numbers go on to advance_partition as they are.
    advance_partition(n);
    return script::none();
}

PyObject *partition(PyObject *, PyObject *args) {
    script::Text text;
    if (!parse_name(args, "O&:partition", &text)) return nullptr;
    if (script::selection_text_ok(text, kSelectionMax, "Select.partition"))
        script::run_statement("PARTITION " + text.bytes, "Select.partition");
    return script::none();
}

PyObject *partition_index(PyObject *, PyObject *args) {
    script::Text name;
    if (!parse_name(args, "O&:partitionIndex", &name)) return nullptr;
    if (script::index_name_ok(name, kNameMax, "Select.partitionIndex"))
        script::run_statement("PARTITION X=" + name.bytes, "Select.partitionIndex");
    return script::none();
}

PyObject *set_partition(PyObject *, PyObject *args) {
    int on = 0;
    if (!PyArg_ParseTuple(args, "O&:setPartition", script::int32_arg, &on)) return nullptr;
    // Runs before the value is looked at, so it happens for every integer that parses. A 1 then
    // switches on by a direct call, a 0 runs "PARTITION off", and another value such as 2 does
    // nothing further.
    smt_sel_partition_clean();
    if (on == 1) smt_sel_partition_on();
    else if (on == 0) script::run_statement("PARTITION off", "Select.setPartition");
    return script::none();
}

PyObject *reverse_partition(PyObject *, PyObject *) {
    script::run_statement("PARTITION reverse", "Select.reversePartition");
    return script::none();
}

PyObject *all(PyObject *, PyObject *) {
    select_all();
    return script::none();
}

PyObject *info(PyObject *, PyObject *) {
    const int id = partition_first_item_id();
    // An id of 0 or less means there is no item to describe, and the script gets None in place of
    // a dictionary.
    if (id <= 0) return script::none();
    return build_item_dict(id);
}

PyObject *get_latch(PyObject *, PyObject *) {
    // Zero-filled, so the loop below ends at once if the inquiry writes nothing, and the script
    // gets an empty list.
    char letters[256] = {};
    vh_inquire_text(kLatchInquiry, letters);
    PyObject *list = PyList_New(0);
    // The test of list also covers a failed PyList_New: the loop is skipped and the null is
    // returned with its exception set. Blanks are dropped, so "A B" gives the two entries "A" and
    // "B".
    for (const char *c = letters; list && *c; ++c) {
        if (*c == ' ') continue;
        PyObject *letter = script::text_result(c, 1);
        // PyList_Append takes a reference of its own, so the letter is released on both paths. On
        // failure the partly filled list is released too; the letter may be null there, hence
        // Py_XDECREF.
        if (!letter || PyList_Append(list, letter) != 0) {
            Py_XDECREF(letter);
            Py_DECREF(list);
            return nullptr;
        }
        Py_DECREF(letter);
    }
    return list;
}

PyObject *set_latch(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *const names[] = {"c", nullptr};
    PyObject *c = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O:setLatch", const_cast<char **>(names), &c)) return nullptr;
    // A missing argument and None both leave the latch as it is, and so does a value that joins to
    // an empty text: no statement is run.
    if (!c || c == Py_None) return script::none();
    script::Text letters;
    // A failure here is a Python error and returns nullptr, unlike a text refused by
    // selection_text_ok below, which ends in None.
    if (!script::join_strings(c, "setLatch", &letters)) return nullptr;
    if (letters.bytes.empty()) return script::none();
    if (script::selection_text_ok(letters, kLatchTextMax, "Select.setLatch"))
        script::run_statement("SET LATCH=" + letters.bytes, "Select.setLatch");
    return script::none();
}

// Only index and setLatch take keywords; their flags and the script_routine cast must stay
// together, since call_method picks the call by the flag.
const ScriptMethodImpl kMethods[] = {
    {"indexCreate", index_create, METH_VARARGS},
    {"indexDelete", index_delete, METH_VARARGS},
    {"indexAddItem", index_add_item, METH_VARARGS},
    {"indexRemoveItem", index_remove_item, METH_VARARGS},
    {"indexAddIndex", index_add_index, METH_VARARGS},
    {"indexRemoveIndex", index_remove_index, METH_VARARGS},
    {"index", script_routine(index_select), METH_VARARGS | METH_KEYWORDS},
    {"advance", advance, METH_VARARGS},
    {"partition", partition, METH_VARARGS},
    {"partitionIndex", partition_index, METH_VARARGS},
    {"setPartition", set_partition, METH_VARARGS},
    {"reversePartition", reverse_partition, METH_VARARGS},
    {"all", all, METH_VARARGS},
    {"getLatch", get_latch, METH_VARARGS},
    {"setLatch", script_routine(set_latch), METH_VARARGS | METH_KEYWORDS},
    {"info", info, METH_VARARGS},
};

}  // namespace

// The local vector all hides the routine of the same name inside this function; the table above
// has already taken that routine's address.
const ScriptMethodImpl *select_methods(int *count) {
    // The module's own rows, then those of its second half.
    static const std::vector<ScriptMethodImpl> all = [] {
        std::vector<ScriptMethodImpl> rows(std::begin(kMethods), std::end(kMethods));
        // Each part reports its row count through n, and its rows are copied behind the 16 of
        // kMethods. The registry takes the first row whose name matches, so an own row would win
        // over a later one of the same name.
        for (auto part : {select_pick_methods, select_meet_methods}) {
            int n = 0;
            const ScriptMethodImpl *more = part(&n);
            rows.insert(rows.end(), more, more + n);
        }
        return rows;
    }();
    *count = int(all.size());
    // The vector is static and not changed after it is built, so the pointer stays good for later
    // calls.
    return all.data();
}
