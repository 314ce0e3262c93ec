// Ranges of variables in statements: the texts that print lists build from
// them, the walk over a range, ZEROISE, and the stores of the GUI
// inquiries INFOGUI, INFOPANEL and INVOKE.
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/grammar/assignment_echo.h"
#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/numbered_variables.h"
#include "cmdlang/text/string_services.h"
#include "cmdlang/text/text_copy.h"
#include "cmdlang/functions/value_hooks.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"

namespace {

// Builds the texts print lists show for a range, steps through ranges, clears variables and stores
// the results of GUI inquiries. A range is a name, an index and an end: a nonzero index walks
// array elements, index 0 walks numbered names. The three prs_format functions hand format_range a
// reader for their kind, while stmt_zeroise steps with prs_array_index, which keeps the end of its
// walk in g_walk_end between calls. The inquiry statements fetch into local buffers and store from
// there, so a failed inquiry stores nothing.
constexpr size_t kRangeTextMax = 132;

// Walks the slots first..end of a range: array elements, or numbered names
// when index is 0.
template <typename Read>
void format_range(char *out, const char *name, int index, int end, int mark, Read read) {
    // The result is empty from the start, so a refused range leaves an empty text and not old
    // contents.
    out[0] = 0;
    char slot[32];
    text_copy_cut(slot, name, sizeof slot);
    // With index 0 the start comes from the number in the name: A3 with end 5 reads A3, A4 and A5,
    // while A3 with end 2 is refused.
    const int first = index != 0 ? index : var_name_number(slot);
    if (end < first) {
        cmd_error("Bad variable range");
        return;
    }
    std::string text;
    int element = index;
    for (int n = first; n <= end; ++n) {
        std::string value;
        // A slot that can't be read ends the walk with a warning and the kind's mark (1 numeric, 2
        // string, 3 point); the values gathered before it are still written to out.
        if (!read(slot, element, &value)) {
            warn_variable_access();
            cmd_set_statement_mark(mark);
            break;
        }
        if (!value.empty()) {
            if (!text.empty()) text += ' ';
            text += value;
        }
        // The length is tested after a value is added, so the text can run past 132 by one value;
        // the copy at the end cuts it to the 256 bytes out must provide.
        if (text.size() > kRangeTextMax) break;
        // Leaving here before the step means no name or index beyond the end is ever formed.
        if (n == end) break;
        if (element != 0) ++element;
        else if (var_step_numbered_name(slot, &element) != 0) break;
    }
    text_copy_cut(out, text.c_str(), 256);
}

// Set by the first call of a walk in prs_array_index and read by its later calls. There is one for
// all walks, so a walk has to finish before another starts.
int g_walk_end = 0;

}  // namespace

extern "C" {

void prs_format_num_range(char *out, const char *name, int index, int end) {
    format_range(out, name, index, end, 1, [](const char *n, int i, std::string *value) {
        double v = 0;
        if (hst_get_num(n, i, &v) != 0) return false;
        char text[64];
        format_number(text, v);
        *value = text;
        return true;
    });
}

void prs_format_pnt_range(char *out, const char *name, int index, int end) {
    format_range(out, name, index, end, 3, [](const char *n, int i, std::string *value) {
        double p[3];
        if (hst_get_pnt(n, i, p) != 0) return false;
        char text[200];
        format_point(text, p);
        *value = text;
        return true;
    });
}

void prs_format_str_range(char *out, const char *name, int index, int end, int quote) {
    format_range(out, name, index, end, 2, [quote](const char *n, int i, std::string *value) {
        char text[140];
        if (hst_get_str(n, i, text) != 0) return false;
        // Without quote, an empty string adds nothing to the list, not even a blank, because
        // format_range passes over empty values.
        if (quote) {
            char quoted[142];
            text_quote(quoted, text);
            *value = quoted;
        } else {
            *value = text;
        }
        return true;
    });
}

int prs_array_index(char *name, int *index, int *end) {
    // A nonzero *end marks the first call: it is moved to g_walk_end and cleared, and name and
    // index stay as they are so that the caller handles the starting slot first. Index 2 with end
    // 4 gives 2, 3, 4 and then 0. The start isn't compared with the end here, so a walk covers at
    // least one slot.
    if (*end != 0) {
        g_walk_end = *end;
        *end = 0;
        return 1;
    }
    if (*index != 0) {
        if (*index >= g_walk_end) return 0;
        ++*index;
        return 1;
    }
    if (var_name_number(name) >= g_walk_end) return 0;
    int unused = 0;
    return var_step_numbered_name(name, &unused) == 0 ? 1 : 0;
}

void stmt_zeroise(int kind, const char *name, int index, int end) {
    char slot[32];
    text_copy_cut(slot, name, sizeof slot);
    int element = index, last = end;
    // A single slot is its own walk of one element.
    if (last != 0) prs_array_index(slot, &element, &last);
    do {
        const int done = kind == 1   ? prs_set_num_var(slot, element, 0.0)
                         : kind == 2 ? prs_set_str_var(slot, element, "")
                                     : prs_undefine_pnt_var(slot, element);
        // A slot that can't be changed only causes a warning; the walk goes on with the next one.
        // The condition tests end and not last, which the first prs_array_index call has already
        // cleared; for a single slot it also keeps the loop from stepping against the end of an
        // earlier walk.
        if (!done) warn_variable_access();
    } while (end != 0 && prs_array_index(slot, &element, &last));
}

void stmt_zeroise_all(void) {
    char name[20], text[132];
    int length = 0, level = 0, status = 0, count = 0, text_length = 0;
    double value = 0, point[3];
    // Collected first: changing variables while a cursor walks the table
    // would disturb the walk.
    std::vector<std::string> nums, strs, pnts, num_arrays, str_arrays, pnt_arrays;
    std::vector<int> num_counts, str_counts, pnt_counts;
    var_rewind_all();
    while (var_iter_num(name, &length, &value, &level) == 0) nums.push_back(name);
    while (var_iter_str(name, &length, text, &text_length, &level) == 0) strs.push_back(name);
    while (var_iter_pnt(name, &length, point, &level) == 0) pnts.push_back(name);
    while (var_iter_num_array(name, &length, &count, &level) == 0) {
        num_arrays.push_back(name);
        num_counts.push_back(count);
    }
    while (var_iter_str_array(name, &length, &count, &level) == 0) {
        str_arrays.push_back(name);
        str_counts.push_back(count);
    }
    while (var_iter_pnt_array(name, &length, &count, &level) == 0) {
        pnt_arrays.push_back(name);
        pnt_counts.push_back(count);
    }
    // The walks above have run every cursor to its end, and a cursor gives nothing more until it
    // is rewound.
    var_rewind_all();
    // Index 0 addresses a plain variable; the array loops below count from 1 up to the size noted
    // during the walk.
    for (const std::string &n : nums) hst_set_num(n.c_str(), 0, 0.0);
    for (const std::string &n : strs) hst_set_str(n.c_str(), 0, "");
    for (const std::string &n : pnts) var_undefine_pnt_or_element(n.c_str(), 0, &status);
    for (size_t a = 0; a < num_arrays.size(); ++a)
        for (int i = 1; i <= num_counts[a]; ++i) hst_set_num(num_arrays[a].c_str(), i, 0.0);
    for (size_t a = 0; a < str_arrays.size(); ++a)
        for (int i = 1; i <= str_counts[a]; ++i) hst_set_str(str_arrays[a].c_str(), i, "");
    for (size_t a = 0; a < pnt_arrays.size(); ++a)
        for (int i = 1; i <= pnt_counts[a]; ++i) var_undefine_pnt_or_element(pnt_arrays[a].c_str(), i, &status);
}

int infogui_values(int *values, int *count, int n) { return vh_infogui_values(n, values, count); }

int infopanel_values(int values[8], int n) { return vh_infopanel_values(n, values); }

void stmt_infogui(const char *name, int index, int n) {
    int values[128], count = 0;
    if (!infogui_values(values, &count, n)) return;
    // The count limits both the conversion below and the number of values stored, so it may not
    // exceed the 128 entries of numbers.
    if (count > 128) count = 128;
    double numbers[128];
    for (int i = 0; i < count; ++i) numbers[i] = values[i];
    prs_store_num_values(name, index, count, numbers);
}

void stmt_infopanel(const char *name, int index, int n) {
    int values[8];
    if (!infopanel_values(values, n)) return;
    double numbers[8];
    for (int i = 0; i < 8; ++i) numbers[i] = values[i];
    prs_store_num_values(name, index, 8, numbers);
}

void stmt_invoke(const char *name, int index, int n, const char *method, const char *array, int m) {
    constexpr int kSlots = 11;
    char texts[kSlots][133] = {};
    // The argument count is forced into 0 to 11: -1 becomes 0 and 14 becomes 11.
    const int given = m < 0 ? 0 : (m > kSlots ? kSlots : m);
    for (int i = 0; i < given; ++i) {
        // An element that can't be read repeats the argument before it, or is empty when it is the
        // first, so later arguments keep their positions.
        if (hst_get_str(array, i + 1, texts[i]) != 0) {
            warn_variable_access();
            std::strcpy(texts[i], i > 0 ? texts[i - 1] : "");
        }
    }
    char result[256];
    if (!vh_invoke_control(n, method, texts, given, result)) return;
    result[132] = 0;
    char list[135];
    std::strcpy(list, result);
    // The list ends with a second zero byte after the text's own. The text has at most 132
    // characters, so this byte falls at index 133 at most, within the 135 of list.
    list[std::strlen(list) + 1] = 0;
    prs_store_str_values(name, index, 1, list);
}

}  // extern "C"
