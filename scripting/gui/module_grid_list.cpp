// The modules Grid and List: the grid views of GRIDVIEW and the list
// windows of LIST, each method through the statement's block, its setters
// and its end; a cell's text comes back through Py___FETCH___.
#include "commands/panel/list_statements.h"
#include "kernel/messages/output.h"
#include "scripting/gui/gui_methods.h"

namespace {

using script::int32_arg;
using script::text_arg;
using script::Text;

// The longest texts the grid and list blocks keep.
constexpr size_t kTextMax = 131;

// grid_target writes one of these into the block's operation field. grid_fetch and grid_select set
// none, so their statements run with the operation that the reset leaves.
enum GridOperation { kGridOff = 0, kGridOn = 1, kGridAdd = 2, kGridDelete = 3, kGridSet = 4 };

// Every field a method wants to send is set after this call, because the reset comes first. The
// method then ends with gridview_params_apply, which runs the statement on the filled block.
void grid_target(int operation, int id) {
    gridview_params_reset();
    gridview_params().operation = operation;
    gridview_params().id = id;
}

// All nine arguments are positional and required, as the format has no "|". A missing or
// unconvertible one raises the parser's error before the shared block is touched.
PyObject *grid_create(PyObject *, PyObject *args) {
    int id = 0, panel = 0, x = 0, y = 0, width = 0, height = 0, style = 0, sort = 0, mode = 0;
    if (!PyArg_ParseTuple(args, "O&O&O&O&O&O&O&O&O&:create", int32_arg, &id, int32_arg, &panel, int32_arg, &x,
                          int32_arg, &y, int32_arg, &width, int32_arg, &height, int32_arg, &style, int32_arg, &sort,
                          int32_arg, &mode))
        return nullptr;
    grid_target(kGridOn, id);
    // p refers to the one shared block, so the fields written through it and the values given to
    // the gridview_params_set_ calls belong to the same statement.
    GridViewParams &p = gridview_params();
    gridview_params_set_panel(panel);
    p.x = x;
    p.y = y;
    p.width = width;
    p.height = height;
    gridview_params_set_style(style);
    // The sort kinds by the words the statement takes.
    static const char *const kSortWords[] = {"none", "column", "row", "all"};
    // The number is an index into kSortWords, so a sort of 2 passes "row". The range test keeps
    // the index within the four entries. Another number, such as 4, is only reported: the
    // statement still runs, with the sort as the reset left it.
    if (sort >= 0 && sort <= 3) gridview_params_set_sort(kSortWords[sort]);
    else vel_printf("(E) Grid.create: the sort kind %d is not 0..3\n", sort);
    gridview_params_set_mode(mode);
    gridview_params_apply();
    return script::none();
}

PyObject *grid_destroy(PyObject *, PyObject *args) {
    int id = 0;
    if (!PyArg_ParseTuple(args, "O&:destroy", int32_arg, &id)) return nullptr;
    // The operation and the id are the whole request here; the other fields stay as the reset left
    // them.
    grid_target(kGridOff, id);
    gridview_params_apply();
    return script::none();
}

// Only id is required. An omitted argument keeps the value its variable starts with, so
// addColumn(3, title="Name") sends grid 3, column -1, align 1, size 20 and type 1.
PyObject *add_column(PyObject *, PyObject *args, PyObject *keywords) {
    // The names stand in the order of the converters in the format and end with nullptr, which
    // tells the parser where the list stops. A new argument needs its name, converter and variable
    // added at the same position.
    static const char *keyword_list[] = {"id", "index", "readonly", "align", "size", "type", "title", nullptr};
    int id = 0, index = -1, read_only = 0, align = 1, size = 20, type = 1;
    Text title;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "O&|O&O&O&O&O&O&:addColumn", const_cast<char **>(keyword_list),
                                     int32_arg, &id, int32_arg, &index, int32_arg, &read_only, int32_arg, &align,
                                     int32_arg, &size, int32_arg, &type, text_arg, &title))
        return nullptr;
    // The length is checked before grid_target, so a refused title ends the call with the block
    // unchanged and no statement run.
    if (!script::gui_text_ok(title, kTextMax, "Grid.addColumn")) return script::none();
    grid_target(kGridAdd, id);
    GridViewParams &p = gridview_params();
    // Row 0 with the index in column asks for a column; add_row does the reverse, with column 0
    // and the index in row.
    p.row = 0;
    p.column = index;
    p.title = title.bytes;
    gridview_params_set_type(type);
    p.size = size;
    // Only a positive value sets the flag. With 0 or a negative number the field keeps what the
    // reset put there.
    if (read_only > 0) p.read_only = 1;
    gridview_params_set_align(align);
    gridview_params_apply();
    return script::none();
}

// Works as add_column does, with only id required. For example, addRow(3, 5, 1) sends grid 3, row
// 5, column 0, the header flag and the default size of 20.
PyObject *add_row(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"id", "index", "header", "size", "title", nullptr};
    int id = 0, index = -1, header = 0, size = 20;
    Text title;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "O&|O&O&O&O&:addRow", const_cast<char **>(keyword_list),
                                     int32_arg, &id, int32_arg, &index, int32_arg, &header, int32_arg, &size,
                                     text_arg, &title))
        return nullptr;
    if (!script::gui_text_ok(title, kTextMax, "Grid.addRow")) return script::none();
    grid_target(kGridAdd, id);
    GridViewParams &p = gridview_params();
    p.row = index;
    p.column = 0;
    if (header > 0) p.header = 1;
    p.size = size;
    p.title = title.bytes;
    gridview_params_apply();
    return script::none();
}

// Cell options have no road to the grid yet: a cell given options keeps
// the empty text.
PyObject *set_cell(PyObject *, PyObject *args, PyObject *keywords) {
    // The parser accepts a call with no arguments at all, but column and row must be given for it
    // to have an effect, since their defaults of -1 fail the test below.
    static const char *keyword_list[] = {"id", "column", "row", "text", "options", nullptr};
    int id = 0, column = -1, row = -1;
    Text text, options;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&:setCell", const_cast<char **>(keyword_list),
                                     int32_arg, &id, int32_arg, &column, int32_arg, &row, text_arg, &text, text_arg,
                                     &options))
        return nullptr;
    // Cells count from 1 here. A column or row of 0 or less ends the call without a message and
    // before the block is touched.
    if (column <= 0 || row <= 0) return script::none();
    if (!script::gui_text_ok(text, kTextMax, "Grid.setCell")) return script::none();
    grid_target(kGridSet, id);
    GridViewParams &p = gridview_params();
    p.column = column;
    p.row = row;
    if (options.bytes.empty()) p.text = text.bytes;
    gridview_params_apply();
    return script::none();
}

// Reads a cell in a roundabout way: the statement stores the text in the variable kFetchVariable,
// and the method then returns what that variable holds. Column and row are passed on as given,
// without the lower bound that set_cell applies.
PyObject *grid_fetch(PyObject *, PyObject *args) {
    int id = 0, column = 0, row = 0;
    if (!PyArg_ParseTuple(args, "O&O&O&:fetch", int32_arg, &id, int32_arg, &column, int32_arg, &row)) return nullptr;
    gridview_params_reset();
    GridViewParams &p = gridview_params();
    p.id = id;
    p.column = column;
    p.row = row;
    // The variable is cleared before the statement runs. Otherwise a statement that stores nothing
    // would let the text of an earlier fetch be returned for this cell.
    script::clear_exchange_text(script::kFetchVariable);
    gridview_params_set_fetch(script::kFetchVariable, 0);
    gridview_params_apply();
    // This must follow the apply, which is the step that runs the statement and so fills the
    // variable.
    return script::exchange_text(script::kFetchVariable);
}

// No action is chosen: the statement leaves the grid as it is.
PyObject *grid_select(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"id", "column", "row", nullptr};
    int id = 0, column = -1, row = -1;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&:select", const_cast<char **>(keyword_list), int32_arg,
                                     &id, int32_arg, &column, int32_arg, &row))
        return nullptr;
    // An omitted column or row is still -1 and stops here, so select(1, 4), which names no row,
    // runs no statement.
    if (column <= 0 || row <= 0) return script::none();
    gridview_params_reset();
    gridview_params().id = id;
    gridview_params().column = column;
    gridview_params().row = row;
    gridview_params_apply();
    return script::none();
}

// Column and row default to 0 and, unlike in set_cell, a 0 is passed on. delete(2, column=3) sends
// column 3 with row 0, and delete(2) sends 0 for both.
PyObject *grid_delete(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"id", "column", "row", nullptr};
    int id = 0, column = 0, row = 0;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "O&|O&O&:delete", const_cast<char **>(keyword_list), int32_arg,
                                     &id, int32_arg, &column, int32_arg, &row))
        return nullptr;
    grid_target(kGridDelete, id);
    gridview_params().column = column;
    gridview_params().row = row;
    gridview_params_apply();
    return script::none();
}

// The flags must match each function's parameters. Those with METH_KEYWORDS take a third
// parameter, the keyword dictionary, and go through script_routine so that they fit the same table
// field as the two-parameter ones.
const ScriptMethodImpl kGridMethods[] = {
    {"create", grid_create, METH_VARARGS},
    {"destroy", grid_destroy, METH_VARARGS},
    {"addColumn", script_routine(add_column), METH_VARARGS | METH_KEYWORDS},
    {"addRow", script_routine(add_row), METH_VARARGS | METH_KEYWORDS},
    {"setCell", script_routine(set_cell), METH_VARARGS | METH_KEYWORDS},
    {"fetch", grid_fetch, METH_VARARGS},
    {"select", script_routine(grid_select), METH_VARARGS | METH_KEYWORDS},
    {"delete", script_routine(grid_delete), METH_VARARGS | METH_KEYWORDS},
};

// The list window's sizes, texts and place of List.create and
// List.createAsButton.
struct ListWindow {
    // Both create methods parse straight into these fields, in the order window, rows, columns,
    // file, title, so their argument lists begin alike.
    int window = 0, visible_rows = 0, visible_columns = 0;
    Text file, title;
};

// The file is checked first, and the title only if the file passed. The method name goes along
// with each text so that the check knows which script call it serves.
bool list_texts_ok(const ListWindow &w, const char *method) {
    return script::gui_text_ok(w.file, kTextMax, method) && script::gui_text_ok(w.title, kTextMax, method);
}

// Resets the list block and fills the part that both create methods share. The callers check the
// texts beforehand and set their own fields afterwards; doing the latter earlier would put them
// before the reset.
void store_window(const ListWindow &w) {
    list_params_reset();
    list_params_set_window(w.window);
    list_params_set_vr(w.visible_rows);
    list_params_set_vc(w.visible_columns);
    // The setter is given the address of the field to fill, so one function serves file, title,
    // dump and add.
    list_params_set_text(&list_params().file, w.file.bytes.c_str());
    list_params_set_text(&list_params().title, w.title.bytes.c_str());
}

// x and y are read with "d", which takes Python floats and integers and needs double variables.
// The other seven arguments go through the converters.
PyObject *list_create(PyObject *, PyObject *args) {
    ListWindow w;
    double x = 0, y = 0;
    int pin = 0, type = 0;
    if (!PyArg_ParseTuple(args, "O&O&O&O&O&ddO&O&:create", int32_arg, &w.window, int32_arg, &w.visible_rows,
                          int32_arg, &w.visible_columns, text_arg, &w.file, text_arg, &w.title, &x, &y, int32_arg,
                          &pin, int32_arg, &type))
        return nullptr;
    if (!list_texts_ok(w, "List.create")) return script::none();
    store_window(w);
    list_params_set_j(x, y);
    list_params_set_pin(pin);
    list_params_set_type(type);
    list_params_apply();
    return script::none();
}

// After the shared five arguments the order differs from list_create: type follows the title at
// once, and panel, bx and by stand in for x, y and pin.
PyObject *list_create_as_button(PyObject *, PyObject *args) {
    ListWindow w;
    int type = 0, panel = 0, bx = 0, by = 0;
    if (!PyArg_ParseTuple(args, "O&O&O&O&O&O&O&O&O&:createAsButton", int32_arg, &w.window, int32_arg,
                          &w.visible_rows, int32_arg, &w.visible_columns, text_arg, &w.file, text_arg, &w.title,
                          int32_arg, &type, int32_arg, &panel, int32_arg, &bx, int32_arg, &by))
        return nullptr;
    if (!list_texts_ok(w, "List.createAsButton")) return script::none();
    store_window(w);
    list_params_set_type(type);
    list_params_set_pan(panel);
    list_params_set_bx(bx);
    list_params_set_by(by);
    list_params_apply();
    return script::none();
}

PyObject *list_destroy(PyObject *, PyObject *args) {
    int window = 0;
    if (!PyArg_ParseTuple(args, "O&:destroy", int32_arg, &window)) return nullptr;
    list_params_reset();
    list_params_set_window(window);
    // The off flag sets this request apart; apart from it the block holds just the window number.
    list_params().off = 1;
    list_params_apply();
    return script::none();
}

PyObject *output_file(PyObject *, PyObject *args) {
    int window = 0;
    Text file;
    if (!PyArg_ParseTuple(args, "O&O&:outputFile", int32_arg, &window, text_arg, &file)) return nullptr;
    if (!script::gui_text_ok(file, kTextMax, "List.outputFile")) return script::none();
    list_params_reset();
    list_params_set_window(window);
    // The name goes into the block's dump field, not into file, which belongs to the create
    // methods.
    list_params_set_text(&list_params().dump, file.bytes.c_str());
    list_params_apply();
    return script::none();
}

PyObject *list_select(PyObject *, PyObject *args) {
    int window = 0, position = 0;
    if (!PyArg_ParseTuple(args, "O&O&:select", int32_arg, &window, int32_arg, &position)) return nullptr;
    list_params_reset();
    list_params_set_window(window);
    list_params().position = position;
    list_params_apply();
    return script::none();
}

PyObject *list_add(PyObject *, PyObject *args) {
    int window = 0, position = 0;
    Text text;
    if (!PyArg_ParseTuple(args, "O&O&O&:add", int32_arg, &window, int32_arg, &position, text_arg, &text))
        return nullptr;
    // As in the other methods with texts, a refused text returns before the reset, so no statement
    // runs.
    if (!script::gui_text_ok(text, kTextMax, "List.add")) return script::none();
    list_params_reset();
    list_params_set_window(window);
    list_params().position = position;
    list_params_set_text(&list_params().add, text.bytes.c_str());
    list_params_apply();
    return script::none();
}

PyObject *list_delete(PyObject *, PyObject *args) {
    int window = 0, position = 0;
    if (!PyArg_ParseTuple(args, "O&O&:delete", int32_arg, &window, int32_arg, &position)) return nullptr;
    list_params_reset();
    list_params_set_window(window);
    list_params().position = position;
    // This flag is what makes the position a deletion. Without it the block would be the same as
    // the one list_select sends.
    list_params().remove = 1;
    list_params_apply();
    return script::none();
}

// These methods take positional arguments only; Python itself raises an error when a script names
// one by keyword.
const ScriptMethodImpl kListMethods[] = {
    {"create", list_create, METH_VARARGS},
    {"createAsButton", list_create_as_button, METH_VARARGS},
    {"destroy", list_destroy, METH_VARARGS},
    {"outputFile", output_file, METH_VARARGS},
    {"select", list_select, METH_VARARGS},
    {"add", list_add, METH_VARARGS},
    {"delete", list_delete, METH_VARARGS},
};

}  // namespace

// The table has no closing null entry, so the caller depends on count, here 8, to know where it
// ends. The size is computed from the array, so a new row needs no other change. count must point
// to an int, as it is written without a test.
const ScriptMethodImpl *grid_methods(int *count) {
    *count = int(sizeof kGridMethods / sizeof kGridMethods[0]);
    return kGridMethods;
}

// Works as grid_methods does. The table has static storage, so the returned pointer stays valid
// for the whole run.
const ScriptMethodImpl *list_methods(int *count) {
    *count = int(sizeof kListMethods / sizeof kListMethods[0]);
    return kListMethods;
}
