// The line-numbered text buffer of the line editor: the line table with its
// lookup, and the byte store whose used bytes are kept as one run while
// lines are added, replaced and deleted.
#include "model/text/edit_buffer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/messages/messages.h"

namespace {

// Grows the store so that need bytes fit; false after message (13, 2).
bool store_fits(const int *store, int *capacity, int need) {
    if (need <= *capacity) return true;
    // The shortfall is rounded up to whole steps of 1024: with capacity 1024 and need 1100 it is
    // 76, so grow is 1024; a shortfall of 1025 gives 2048.
    int grow = (need - *capacity + 1023) / 1024 * 1024;
    int status = 0;
    kernel_array_grow(*store, grow, &status);
    // The capacity is raised only past this check, so after a failed growth it keeps its old value
    // and the caller can return with nothing changed.
    if (status) {
        print_message_by_value(13, 2);
        return false;
    }
    *capacity += grow;
    return true;
}

int int_at(const int *array, int index) {
    int value = 0;
    kernel_array_fetch(*array, index, 1, &value);
    return value;
}

void set_int_at(const int *array, int index, int value) {
    kernel_array_store(*array, index, 1, &value);
}

// Moves the bytes behind position from (1-based) by delta, and the starts
// of the other lines that lie behind start with them.
void shift_behind(const int *store, const int *starts, int index, int start, int old_length, int delta) {
    EditBuffer &b = edit_buffer();
    const int behind = start + old_length;
    // This relies on used as it was before the change, so callers adjust used only after this
    // function returns. With used 10, start 3 and old_length 4, behind is 7 and tail is 4 (bytes 7
    // to 10). For the last text in the store tail is 0 and no bytes move.
    const int tail = b.used + 1 - behind;
    if (tail > 0) {
        int to = behind + delta;
        int from = behind;
        mamove(*store, from, to, tail);
    }
    for (int k = 1; k <= b.count; ++k) {
        if (k == index) continue;
        const int s = int_at(starts, k);
        if (s > start) set_int_at(starts, k, s + delta);
    }
}

}  // namespace

EditBuffer &edit_buffer() {
    static EditBuffer buffer;
    return buffer;
}

// The kernel arrays and the store's capacity lie outside EditBuffer and are not touched; with used
// back at 0 the next added text starts at byte 1 again.
void edit_buffer_clear() { edit_buffer() = EditBuffer(); }

extern "C" {

void edit_line_find(int number, int *index, int *relation, int mode) {
    EditBuffer &b = edit_buffer();
    const int v = number;
    *relation = 0;
    if (b.current == 0 || b.count == 0) {
        *relation = -1;
        *index = 1;
        return;
    }
    if (v <= b.numbers[1]) {
        *index = 1;
        if (v < b.numbers[1]) *relation = -1;
        return;
    }
    if (v >= b.numbers[b.count]) {
        *index = b.count;
        if (v > b.numbers[b.count]) *relation = -1;
        return;
    }
    // Now numbers[1] < v < numbers[count]: bisect, the current line first.
    int low = 1, high = b.count;  // numbers[low] < v < numbers[high]
    // Clamping keeps the first probe strictly between the two ends, even when the current line is
    // the first or the last: with 5 lines and current 1 the probe is 2.
    int probe = std::min(std::max(b.current, low + 1), high - 1);
    while (high - low > 1) {
        if (probe <= low || probe >= high) probe = (low + high) / 2;
        const int at = b.numbers[probe];
        if (at == v) {
            *index = probe;
            return;
        }
        if (at < v)
            low = probe;
        else
            high = probe;
        probe = (low + high) / 2;
    }
    *relation = 1;
    *index = mode == 2 ? low : high;
}

// Fills one table entry but leaves count and current alone, so the caller must update them. An
// entry already at the index is overwritten, so any gap has to be opened first.
void edit_line_add(int index, int number, const char *text, int length, const int *starts,
                   const int *lengths, const int *store, int *capacity) {
    EditBuffer &b = edit_buffer();
    if (index < 1 || index > kEditMaxLines || length < 0) return;
    // Growing comes before the first write, so a failure leaves the table, the arrays and used as
    // they were.
    if (!store_fits(store, capacity, b.used + length)) return;
    b.numbers[index] = number;
    const int start = b.used + 1;
    set_int_at(starts, index, start);
    set_int_at(lengths, index, length);
    if (length > 0) kernel_array_store(*store, start, length, text);
    b.used += length;
}

void edit_line_replace(int index, const char *text, int length, const int *starts,
                       const int *lengths, const int *store, int *capacity) {
    EditBuffer &b = edit_buffer();
    if (index < 1 || index > kEditMaxLines || length < 0) return;
    int start = int_at(starts, index);
    const int old_length = int_at(lengths, index);
    const int delta = length - old_length;
    // Only a longer text can need room: going from 5 to 8 bytes asks for 3 more, while a shorter
    // one skips the growth.
    if (delta > 0 && !store_fits(store, capacity, b.used + delta)) return;
    if (start <= 0) {
        // A line without text: its new text goes behind the bytes in use.
        start = b.used + 1;
        set_int_at(starts, index, start);
    } else if (delta != 0) {
        shift_behind(store, starts, index, start, old_length, delta);
    }
    // This comes after the shift, which still needs the old used to find the end of the run. For a
    // line whose text was deleted the old length is 0, so used grows by the whole new length.
    b.used += delta;
    set_int_at(lengths, index, length);
    if (length > 0) kernel_array_store(*store, start, length, text);
}

void edit_line_delete(const int *index, const int *starts, const int *lengths, const int *store) {
    EditBuffer &b = edit_buffer();
    if (*index < 1 || *index > kEditMaxLines) return;
    const int length = int_at(lengths, *index);
    if (length <= 0) return;
    const int start = int_at(starts, *index);
    shift_behind(store, starts, *index, start, length, -length);
    b.used -= length;
    // A start of 0 marks the line as having no text: edit_line_get then reports length 0, and
    // edit_line_replace puts a new text behind the used bytes.
    set_int_at(starts, *index, 0);
    set_int_at(lengths, *index, 0);
}

void edit_line_get(const int *index, char *text, int *length, const int *starts, const int *lengths,
                   const int *store) {
    *length = 0;
    if (*index < 1 || *index > kEditMaxLines) return;
    int start = int_at(starts, *index);
    int n = int_at(lengths, *index);
    // A line without text yields length 0 and leaves the text argument unwritten; no terminating
    // zero is added in either case.
    if (start <= 0 || n <= 0) return;
    kernel_array_fetch(*store, start, n, text);
    *length = n;
}

void edit_table_close_gap(int from, int to, int count, const int *starts, const int *lengths) {
    EditBuffer &b = edit_buffer();
    // Ascending order reads each entry before it is overwritten: from 4 to 3 with count 2 copies 4
    // to 3, then 5 to 4. The count and the current line stay the caller's business.
    for (int k = 0; k < count; ++k) {
        const int src = from + k, dst = to + k;
        if (src < 1 || dst < 1 || src > kEditMaxLines || dst > kEditMaxLines) return;
        b.numbers[dst] = b.numbers[src];
        set_int_at(starts, dst, int_at(starts, src));
        set_int_at(lengths, dst, int_at(lengths, src));
    }
}

void edit_table_open_gap(int from, int to, int count, const int *starts, const int *lengths) {
    EditBuffer &b = edit_buffer();
    for (int k = count - 1; k >= 0; --k) {
        const int src = from + k, dst = to + k;
        if (src < 1 || dst < 1 || src > kEditMaxLines || dst > kEditMaxLines) continue;
        b.numbers[dst] = b.numbers[src];
        set_int_at(starts, dst, int_at(starts, src));
        set_int_at(lengths, dst, int_at(lengths, src));
    }
}

void edit_line_number_text(int number, char text[8]) {
    std::memset(text, ' ', 8);
    const int whole = number / 100, fraction = number % 100;
    int w = whole;
    for (int at = 2; at >= 0; --at) {
        text[at] = char('0' + w % 10);
        w /= 10;
        // Testing after the digit is written gives a whole part of 0 its "0", so 50 becomes "
        // 0.5" followed by blanks.
        if (w == 0) break;
    }
    if (fraction) {
        text[3] = '.';
        // The tenths digit is written even when it is 0, which keeps 1205 (" 12.05") apart from
        // 1250 (" 12.5").
        text[4] = char('0' + fraction / 10);
        if (fraction % 10) text[5] = char('0' + fraction % 10);
    }
}
}
