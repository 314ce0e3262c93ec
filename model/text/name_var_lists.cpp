// Sorted lists of the command language's variable names of one kind, kept
// in two kernel arrays, and the listing of every point variable and point
// array element with its value.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "kernel/containers/arrays.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/text/name_services.h"
#include "model/text/token_reader_hooks.h"

namespace {

// Counted in ints, not names: one step holds 25 pairs. kByteStep counts characters.
const int kPairStep = 50;
const int kByteStep = 4096;
const int kCompareMax = 132;
const int kNameField = 68;

int upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// <0, 0, >0 as a sorts before, with or after b: upper case character by
// character over the shorter length, then the shorter first.
int compare_names(const char *a, int na, const char *b, int nb) {
    // Names that agree in their first kCompareMax characters and are both at least that long count
    // as equal. "AB" against "ABC" agrees over 2 characters and returns -1, so the shorter comes
    // first.
    int n = std::min(std::min(na, nb), kCompareMax);
    for (int k = 0; k < n; ++k) {
        int d = upper((unsigned char)a[k]) - upper((unsigned char)b[k]);
        if (d) return d;
    }
    return std::min(na, kCompareMax) - std::min(nb, kCompareMax);
}

// The name of pair k (0-based) of the list.
std::string name_at(int pairs, int bytes, int k) {
    // Pair k occupies the 1-based ints 2k + 1 and 2k + 2, so pair 3 is at 7 and 8.
    int pair[2] = {0, 0}, first = 2 * k + 1;
    kernel_array_fetch(pairs, first, 2, pair);
    std::string name(size_t(pair[1]), ' ');
    if (pair[1] > 0) kernel_array_fetch(bytes, pair[0], pair[1], &name[0]);
    return name;
}

}  // namespace

extern "C" {

// Characters are appended to *bytes and stay where they are; sorting moves only the pairs. Nothing
// here restarts next_name, which is why point_vars_list calls rewind_all first.
void var_names_sorted(int kind, int *count, int *pairs, int *bytes) {
    *count = 0;
    *pairs = 0;
    *bytes = 0;
    VariableStoreHooks &hooks = variable_store_hooks();
    if (!hooks.next_name) {
        service_missing("variables");
        return;
    }
    int used = 0, pair_capacity = 0;
    for (;;) {
        char name[kNameField];
        std::memset(name, ' ', sizeof name);
        int length = hooks.next_name(kind, name);
        // A negative length ends the walk, while 0 merely skips an entry, so no empty name enters
        // the list.
        if (length < 0) break;
        if (length == 0) continue;
        if (length > kNameField) length = kNameField;
        int status = 0;
        if (*pairs == 0) {
            int size = 4, n = kPairStep;
            kernel_array_alloc(size, n, pairs, &status);
            if (status) break;
            pair_capacity = kPairStep;
            size = 1;
            n = kByteStep;
            kernel_array_alloc(size, n, bytes, &status);
            if (status) {
                // Both arrays are needed together, so the first is given back when the second
                // cannot be made.
                kernel_array_free(*pairs);
                *pairs = 0;
                break;
            }
        }
        // The 26th name needs 52 ints and triggers the growth from 50 to 100. If growing fails,
        // the loop ends and the names collected so far remain a valid sorted list.
        if (2 * (*count + 1) > pair_capacity) {
            int step = kPairStep;
            kernel_array_grow(*pairs, step, &status);
            if (status) break;
            pair_capacity += kPairStep;
        }
        int capacity = kernel_array_count(*bytes);
        if (used + length > capacity) {
            // Rounds the shortage up to whole steps: with 4090 used, 10 to add and room for 4096,
            // 4 are missing and 4096 are added.
            int grow = (used + length - capacity + kByteStep - 1) / kByteStep * kByteStep;
            kernel_array_grow(*bytes, grow, &status);
            if (status) break;
        }
        // The insertion place by bisection over the sorted names.
        int low = 0, high = *count;
        while (low < high) {
            int mid = (low + high) / 2;
            std::string other = name_at(*pairs, *bytes, mid);
            int c = compare_names(name, length, other.data(), int(other.size()));
            // Names equal apart from case are all kept; the new one goes in front of the equal one
            // found.
            if (c == 0) {
                low = high = mid;
            } else if (c < 0) {
                high = mid;
            } else {
                low = mid + 1;
            }
        }
        int start = used + 1;
        kernel_array_store(*bytes, start, length, name);
        used += length;
        // The tail must move before the new pair is written, or the pair at low would be lost.
        // With 3 names and low 1, the 4 ints from 3 move to 5, freeing 3 and 4.
        int move = 2 * (*count - low);
        if (move > 0) {
            int from = 2 * low + 1, to = from + 2;
            mamove(*pairs, from, to, move);
        }
        int pair[2] = {start, length}, at = 2 * low + 1;
        kernel_array_store(*pairs, at, 2, pair);
        ++*count;
    }
    if (*count == 0) {
        kernel_array_free(*pairs);
        kernel_array_free(*bytes);
        *pairs = 0;
        *bytes = 0;
    }
}

void point_vars_list(void) {
    VariableStoreHooks &hooks = variable_store_hooks();
    // Checked before anything is printed, so a missing service leaves no partial listing.
    // next_name is checked by var_names_sorted.
    if (!hooks.rewind_all || !hooks.point_get || !hooks.point_element_get) {
        service_missing("variables");
        return;
    }
    char label[84];
    get_message_text_by_value(4, 82, label);
    hooks.rewind_all();
    int count = 0, pairs = 0, bytes = 0;
    var_names_sorted(1, &count, &pairs, &bytes);
    for (int k = 0; k < count; ++k) {
        std::string name = name_at(pairs, bytes, k);
        double p[3];
        // A nonzero return skips the variable, so its label and name are not printed without a
        // point.
        if (hooks.point_get(name.data(), int(name.size()), p) != 0) continue;
        message_line_out(label, -1);
        message_text_out_separated(name.c_str(), int(name.size()));
        print_point(p);
    }
    // Must come before the next var_names_sorted call, which overwrites both handles; the names
    // are no longer needed here.
    kernel_array_free(pairs);
    kernel_array_free(bytes);
    get_message_text_by_value(4, 85, label);
    var_names_sorted(5, &count, &pairs, &bytes);
    for (int k = 0; k < count; ++k) {
        std::string name = name_at(pairs, bytes, k);
        double p[3];
        int elements = 0;
        // Element 1 is requested only to learn the element count. The return value is not used,
        // since element 1 may be undefined while later ones are defined; the loop tests each
        // element itself.
        hooks.point_element_get(name.data(), int(name.size()), 1, p, &elements);
        for (int j = 1; j <= elements; ++j) {
            int n = 0;
            if (hooks.point_element_get(name.data(), int(name.size()), j, p, &n) != 0) continue;
            // Names are cut to 68 characters when collected, so with brackets, up to 10 digits and
            // the zero byte at most 81 bytes are needed.
            char element[96];
            std::snprintf(element, sizeof element, "%s[%d]", name.c_str(), j);
            message_line_out(label, -1);
            message_text_out_separated(element, -1);
            print_point(p);
        }
    }
    kernel_array_free(pairs);
    kernel_array_free(bytes);
    output_blank_line();
}
}
