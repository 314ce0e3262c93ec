// The text buffer's whole-buffer operations: printing a line with its
// number, loading a text file, and changing the case of letters in a range.
#include <vector>

#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/text/text_case.h"
#include "kernel/file_layer/text_units.h"
#include "model/text/edit_buffer.h"

#include "kernel/containers/arrays.h"

namespace {

// The text of line index, sized by its stored length.
std::vector<char> line_text(int index, const int *starts, const int *lengths, const int *store) {
    // n stays 0 for an index outside 1..kEditMaxLines, so the length table is not read there and
    // the caller gets an empty vector.
    int n = 0;
    if (index >= 1 && index <= kEditMaxLines) kernel_array_fetch(*lengths, index, 1, &n);
    std::vector<char> text(size_t(n > 0 ? n : 0));
    int length = 0;
    if (n > 0) edit_line_get(&index, text.data(), &length, starts, lengths, store);
    text.resize(size_t(length));
    return text;
}

}  // namespace

extern "C" {

void edit_line_print(int index, const int *starts, const int *lengths, const int *store) {
    char number[8];
    const EditBuffer &b = edit_buffer();
    // A line past b.count still has its number printed; only the text is left out. An index
    // outside the number table prints as 0.
    const bool in_table = index >= 1 && index <= b.count;
    const int value = index >= 1 && index <= kEditMaxLines ? b.numbers[index] : 0;
    edit_line_number_text(value, number);
    message_line_out(number, 8);
    if (!in_table) return;
    const std::vector<char> text = line_text(index, starts, lengths, store);
    if (!text.empty()) message_text_out(text.data(), int(text.size()));
}

void edit_buffer_load(const int *unit, int *next_number, const int *starts, const int *lengths, const int *store,
                      int *capacity) {
    EditBuffer &b = edit_buffer();
    std::vector<char> line(size_t(kTextRecordMax) + 2);
    const int max = kTextRecordMax, unpack = 0;
    for (;;) {
        const int length = mf_read_text(*unit, line.data(), max, unpack);
        if (length < 0) return;
        // The limit is tested after a record has been read, so a file that ends exactly at the
        // last free line loads without message (13, 1).
        if (b.count >= kEditMaxLines) {
            print_message_by_value(13, 1);
            set_error_pending(1);
            int status = 0;
            mf_close(*unit, &status);
            return;
        }
        const int index = b.count + 1;
        const int used = b.used;
        edit_line_add(index, *next_number, line.data(), length, starts, lengths, store, capacity);
        // The growth of b.used is how a stored line is recognized: with used 40 and length 12,
        // anything but 52 stops the load. count, current and *next_number move only after this
        // test, so a failed add leaves them at the last good line.
        if (b.used != used + length) return;  // the store could not grow
        b.count = index;
        b.current = index;
        *next_number += 100;
    }
}

void edit_lines_case(int first, int last, int quoted, int upper, int *changed,
                     const int *starts, const int *lengths, const int *store, int *capacity) {
    for (int index = first; index <= last; ++index) {
        // An index outside the table gives an empty text and is skipped, so the range may reach
        // past it.
        std::vector<char> text = line_text(index, starts, lengths, store);
        const int length = int(text.size());
        if (length <= 0) continue;
        bool inside = false, any = false;
        for (int k = 0; k < length; ++k) {
            const int code = static_cast<unsigned char>(text[size_t(k)]);
            // The quote state starts afresh on each line. A doubled quote flips it twice and so
            // stays inside the quoted text; an unclosed quote keeps the rest of the line inside.
            if (code == '\'') {
                inside = !inside;
                continue;
            }
            if (inside && !quoted) continue;
            const int to = upper ? char_upper(&code) : char_lower(&code);
            if (to != code) {
                text[size_t(k)] = char(to);
                any = true;
            }
        }
        // Lines without a change are neither rewritten nor printed. *changed is set but not
        // cleared here, so its value on entry survives when nothing changes.
        if (!any) continue;
        edit_line_replace(index, text.data(), length, starts, lengths, store, capacity);
        edit_line_print(index, starts, lengths, store);
        *changed = 1;
    }
}
}
