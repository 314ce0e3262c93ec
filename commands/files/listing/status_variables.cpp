// The variable section of the status listing: every numeric and string
// variable and every element of the numeric and string arrays, in name
// order, with the scripting layer's exchange variables left out while no
// interpreter runs.
#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "commands/files/listing/status_listing.h"
#include "kernel/containers/arrays.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/text/name_services.h"

namespace {

// The kinds of the name lists, with the label of each.
struct VariableKind {
    int list_kind;
    int label;
};
const VariableKind kKinds[] = {{2, 81}, {-1, 27}, {3, 83}, {4, 84}};

std::string name_at(int pairs, int bytes, int k) {
    int pair[2] = {0, 0}, first = 2 * k + 1;
    kernel_array_fetch(pairs, first, 2, pair);
    std::string name(size_t(pair[1] > 0 ? pair[1] : 0), ' ');
    if (pair[1] > 0) kernel_array_fetch(bytes, pair[0], pair[1], &name[0]);
    return name;
}

bool hidden(const std::string &name) {
    if (name.compare(0, 5, "PY___") != 0) return false;
    const StatusListingHooks &h = status_listing_hooks();
    return !(h.python_state && h.python_state() != 0);
}

void line_start(const char *label, const std::string &name) {
    message_line_out(label, -1);
    message_text_out_separated(name.c_str(), int(name.size()));
}

void text_after(const char *text) {
    message_text_out(" ", 1);
    message_text_out(text, -1);
}

void list_one(int list_kind, const char *label, const std::string &name) {
    const int length = int(name.size());
    if (list_kind == 2) {
        double value = 0;
        if (hst_get_num(name.c_str(), 0, &value) != 0) return;
        line_start(label, name);
        print_real(value);
        return;
    }
    if (list_kind == -1) {
        char text[132] = {};
        if (hst_get_str(name.c_str(), 0, text) != 0 || text[0] == 0) return;
        line_start(label, name);
        text_after(text);
        return;
    }
    // An array: element 1 tells the count.
    int index = 1, level = 0, count = 0, status = 0;
    if (list_kind == 3) {
        double value = 0;
        kepnar(name.c_str(), &length, &index, &value, &level, &count, &status);
    } else {
        char text[132] = {};
        int text_length = 0;
        kepsar(name.c_str(), &length, &index, text, &text_length, &level, &count, &status);
    }
    if (status != 0) return;
    for (int j = 1; j <= count && !paged_output_stopped(); ++j) {
        char element[96];
        std::snprintf(element, sizeof element, "%s[%d]", name.c_str(), j);
        if (list_kind == 3) {
            double value = 0;
            if (hst_get_num(name.c_str(), j, &value) != 0) continue;
            line_start(label, element);
            print_real(value);
        } else {
            char text[132] = {};
            if (hst_get_str(name.c_str(), j, text) != 0 || text[0] == 0) continue;
            line_start(label, element);
            text_after(text);
        }
    }
}

}  // namespace

StatusListingHooks &status_listing_hooks() {
    static StatusListingHooks hooks;
    return hooks;
}

extern "C" void status_variables(void) {
    for (const VariableKind &kind : kKinds) {
        if (paged_output_stopped()) break;
        char label[84];
        get_message_text_by_value(4, kind.label, label);
        int count = 0, pairs = 0, bytes = 0;
        var_rewind_all();
        var_names_sorted(kind.list_kind, &count, &pairs, &bytes);
        for (int k = 0; k < count && !paged_output_stopped(); ++k) {
            const std::string name = name_at(pairs, bytes, k);
            if (!hidden(name)) list_one(kind.list_kind, label, name);
        }
        if (pairs) kernel_array_free(pairs);
        if (bytes) kernel_array_free(bytes);
    }
    message_flush();
}
