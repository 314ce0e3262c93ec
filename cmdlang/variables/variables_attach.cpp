// The variable services' entries in the interpreter's hook table, and the
// reset of everything they keep.
#include "cmdlang/variables/variables_attach.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/variables/alias_table.h"
#include "cmdlang/variables/declarations.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/variables/number_tables.h"
#include "cmdlang/statements/parameter_table.h"
#include "cmdlang/variables/query_strings.h"
#include "cmdlang/text/string_services.h"
#include "cmdlang/statements/trace_table.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/families/token_array.h"
#include "cmdlang/variables/variable_nodes.h"
#include "cmdlang/variables/variable_store.h"
#include "model/model_files/model_file_hooks.h"
#include "model/geometry/service_hooks.h"
#include "model/text/token_reader_hooks.h"

namespace {

// Adapts the variable, alias, trace and token services to the plain signatures that the hook
// tables expect, and stores the adapters in those tables. cmdlang_variables_attach fills the
// interpreter's table and then has attach_model_readers fill the tables of the model library; from
// then on control arrives through the stored pointers. The services report through a status
// argument where 0 means success, and the adapters turn that into a return value. The conventions
// differ: the point_variable and store functions hand the status on, so 0 is good, while the trace
// and numbered point functions return 1 for found.
int alias_text(const char *name, char *text, int size) {
    char found[133];
    int length = 0, status = 1;
    alias_get(name, int(std::strlen(name)), found, &length, &status);
    // Status was preset to 1, so a lookup that leaves it alone counts as not found. A size below 1
    // has no room even for the end mark.
    if (status != 0 || size < 1) return -1;
    // A longer text is cut, not refused: with size 8 at most 7 characters are copied, and the
    // returned length is the cut one.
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

// The hook returns nothing, so the status of trace_set goes no further than this function.
void trace_entry_set(const char *name, const TraceRecord *record) {
    int status = 0;
    trace_set(name, record, &status);
}

void lex_carets(char *dst, const char *src) { lex_expand_carets(dst, src); }

// The model library's readers of typed answers and variable lists reach the
// token array and the variable store through these.
int tokens_rest_text(int position, char *text, int capacity) {
    // The token array has one read position shared by its readers; it is put back at the end, so
    // this look ahead does not consume the caller's input.
    int saved = tok_position(), n = 0;
    tok_set_position(position);
    // One place is kept for the end mark, which is written in any case, so capacity has to be at
    // least 1. With capacity 1 the result is an empty text.
    while (n < capacity - 1 && !tok_at_end()) {
        int c = tok_peek();
        tok_accept(c);
        text[n++] = char(c);
    }
    text[n] = 0;
    tok_set_position(saved);
    return n;
}

// One step through the names of a kind, with -1 both at the end and for an unknown kind. The
// values, levels and counts are received only because the iterators deliver them. The name is
// copied without an end mark, so the caller has to use the returned length.
int variable_next_name(int kind, char *name) {
    char field[68], text[133];
    int length = 0, text_length = 0, level = 0, count = 0, status = 1;
    double value = 0, point[3];
    switch (kind) {
    case -1: var_next_str(field, &length, text, &text_length, &level, &status); break;
    case 1: var_next_pnt(field, &length, point, &level, &status); break;
    case 2: var_next_num(field, &length, &value, &level, &status); break;
    case 3: var_next_num_array(field, &length, &count, &level, &status); break;
    case 4: var_next_str_array(field, &length, &count, &level, &status); break;
    case 5: var_next_pnt_array(field, &length, &count, &level, &status); break;
    case 6: alias_next(field, &length, text, &text_length, &status); break;
    default: return -1;
    }
    if (status != 0) return -1;
    // This keeps the copy inside field; the caller's buffer needs room for 68 characters.
    if (length > 68) length = 68;
    std::memcpy(name, field, size_t(length > 0 ? length : 0));
    return length;
}

int point_variable_get(const char *name, int length, double point[3]) {
    int level = 0, status = 1;
    keppts(name, &length, point, &level, &status);
    return status;
}

int point_element_get(const char *name, int length, int index, double point[3], int *count) {
    int level = 0, status = 1;
    *count = 0;
    keppar(name, &length, &index, point, &level, count, &status);
    return status;
}

// An index from 1 on addresses an array element; 0 or less means a single variable. The number and
// text versions choose in the same way.
int point_variable_store(const char *name, int length, int index, const double point[3]) {
    int status = 1;
    if (index >= 1)
        modpaa(name, &length, &index, point, &status);
    else
        modpva(name, &length, point, &status);
    return status;
}

int number_variable_store(const char *name, int length, int index, double value) {
    int status = 1;
    if (index >= 1)
        modnar(name, length, index, value, &status);
    else
        modnva(name, length, value, &status);
    return status;
}

int text_variable_store(const char *name, int length, int index, const char *text, int text_length) {
    // The store may write its end mark at the cut length: it gets a copy.
    char copy[133];
    if (text_length < 0) text_length = 0;
    // With 131 characters the end mark lands at copy[131], still inside the 133 bytes.
    if (text_length > 131) text_length = 131;
    std::memcpy(copy, text, size_t(text_length));
    copy[text_length] = 0;
    int status = 1;
    if (index >= 1)
        modsar(name, &length, &index, copy, &text_length, &status);
    else
        modsva(name, &length, copy, &text_length, &status);
    return status;
}

// Turns the status convention round: status 0 becomes 1 for defined, and anything else becomes 0.
// The element count is dropped.
int point_element_defined(const char *name, int length, int index, double point[3]) {
    int count = 0;
    return point_element_get(name, length, index, point, &count) == 0 ? 1 : 0;
}

int numbered_number_name(int n, char name[16]) { return make_numbered_var_name(n, 2, name); }

// Number 12 asks for "P12" with length 3. Sixteen characters hold the letter, a sign, ten digits
// and the end mark.
int numbered_point(int number, double point[3]) {
    char name[16];
    int length = std::snprintf(name, sizeof name, "P%d", number);
    return point_variable_get(name, length, point) == 0 ? 1 : 0;
}

// The same for the thousands of numbers a saved model's header asks
// after: "P<number>" is already a normalised name (upper case, no blank,
// a letter first), so the store's table is asked directly, without the
// formatting, normalising and remembering of a name that a statement's
// reading needs.
int numbered_point_direct(int number, double point[3]) {
    // The digit loop below yields nothing for 0 and knows no sign, so these numbers take the
    // formatted way.
    if (number <= 0) return numbered_point(number, point);
    char digits[12];
    int n = 0;
    // The digits come out lowest first: 407 gives '7', '0', '4'.
    for (unsigned rest = unsigned(number); rest; rest /= 10) digits[n++] = char('0' + rest % 10);
    // The string starts as all 'P'; the first one stays and the rest are overwritten with the
    // digits in reverse, so 407 becomes "P407".
    std::string name(size_t(n) + 1, 'P');
    for (int k = 0; k < n; ++k) name[size_t(k) + 1] = digits[n - 1 - k];
    const PntVarNode *node = var_find_pnt(name);
    // A node can exist without a defined value; both cases answer 0 and leave point untouched.
    if (!node || !node->value.defined) return 0;
    std::memcpy(point, node->value.point.data(), sizeof(double) * 3);
    return 1;
}

// P<number>. The other kind of point variable that a negative number
// selects has no store of its own here, so both read P<number>.
int numbered_point_of_kind(int number, int, double point[3]) { return numbered_point(number, point); }

// The accessors return references, so each assignment changes the shared table itself. Signatures
// have to match the hook types exactly, which is why some services are entered directly and others
// through an adapter above.
void attach_model_readers() {
    TokenReaderHooks &t = token_reader_hooks();
    t.at_end = tok_at_end;
    t.accept = tok_accept;
    t.accept_letter = tok_accept_letter;
    t.peek = tok_peek;
    t.position = tok_position;
    t.set_position = tok_set_position;
    t.read_int = tok_read_int;
    t.read_number_expr = tok_read_number_expr;
    t.set_text = tok_set_text;
    t.rest_text = tokens_rest_text;
    VariableStoreHooks &v = variable_store_hooks();
    v.rewind_all = var_rewind_all;
    v.next_name = variable_next_name;
    v.point_get = point_variable_get;
    v.point_element_get = point_element_get;
    ModelServiceHooks &m = model_service_hooks();
    m.store_point = point_variable_store;
    m.store_number = number_variable_store;
    m.store_text = text_variable_store;
    m.numbered_point = numbered_point_of_kind;
    m.point_element = point_element_defined;
    m.numbered_number_name = numbered_number_name;
    model_file_hooks().point_variable = numbered_point_direct;
}

}  // namespace

extern "C" {

// Only pointers are stored and no service is called, so a second call just writes the same entries
// again.
void cmdlang_variables_attach(void) {
    InterpHooks &h = interp_hooks();
    h.var_kind = var_kind;
    h.alias_text = alias_text;
    h.trace_get = trace_entry_get;
    h.trace_set = trace_entry_set;
    h.lex_expand_carets = lex_carets;
    attach_model_readers();
}

}  // extern "C"
