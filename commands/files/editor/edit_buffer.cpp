// The line editor's view of the line-numbered text buffer: its lines kept
// in the buffer's table and byte store, their shown numbers, typed numbers
// and the numbers of inserted lines.
#include "commands/files/editor/edit_buffer.h"

#include <cctype>
#include <cstdio>

#include "kernel/containers/arrays.h"

namespace velko {

// Line count, bytes used and current line live in the one global buffer, which is emptied here and
// again in the destructor, so two EditBuffer objects alive together would disturb each other.
EditBuffer::EditBuffer() : current(::edit_buffer().current) {
    edit_buffer_clear();
    // One slot beyond the line limit, because insert can name place kEditMaxLines + 1 as the far
    // side of its gap.
    int lines = kEditMaxLines + 1, status = 0;
    kernel_array_alloc(4, lines, &starts_, &status);
    kernel_array_alloc(4, lines, &lengths_, &status);
    kernel_array_alloc(1, 0, &store_, &status);
}

EditBuffer::~EditBuffer() {
    kernel_array_free(starts_);
    kernel_array_free(lengths_);
    kernel_array_free(store_);
    edit_buffer_clear();
}

std::string EditBuffer::text(int index) const {
    int length = 0;
    kernel_array_fetch(lengths_, index, 1, &length);
    std::string text(size_t(length > 0 ? length : 0), '\0');
    if (length > 0) edit_line_get(&index, &text[0], &length, &starts_, &lengths_, &store_);
    // The length is passed to edit_line_get by address, so the text is cut to whatever it holds
    // afterwards.
    text.resize(size_t(length));
    return text;
}

// Puts a line behind line after; 0 means before the first line and the line count means at the
// end. On false the table entries and the count are put back.
bool EditBuffer::insert(int after, const EditLine &line) {
    ::EditBuffer &b = ::edit_buffer();
    if (b.count >= kEditMaxLines || after < 0 || after > b.count) return false;
    const int used = b.used, length = int(line.text.size());
    // With 5 lines and after = 2, the 3 entries from place 3 on move to place 4, leaving 3 free.
    const int from = after + 1, to = after + 2, moved = b.count - after;
    edit_table_open_gap(from, to, moved, &starts_, &lengths_);
    ++b.count;
    // The new line's slot still names the texts of the line that moved on.
    int zero = 0;
    kernel_array_store(starts_, from, 1, &zero);
    kernel_array_store(lengths_, from, 1, &zero);
    edit_line_add(from, line.number, line.text.data(), length, &starts_, &lengths_, &store_, &capacity_);
    // The add is judged by the bytes used, which must have grown by exactly the text's length; an
    // empty line succeeds with no growth.
    if (b.used == used + length) {
        if (b.current == 0) b.current = 1;
        return true;
    }
    // Closes the gap with the places swapped, undoing the move above.
    edit_table_close_gap(to, from, moved, &starts_, &lengths_);
    --b.count;
    return false;
}

// Success is judged by reading the stored length back and comparing it with the length asked for.
bool EditBuffer::set_text(int index, const std::string &text) {
    const int length = int(text.size());
    edit_line_replace(index, text.data(), length, &starts_, &lengths_, &store_, &capacity_);
    int stored = 0;
    kernel_array_fetch(lengths_, index, 1, &stored);
    return stored == length;
}

void EditBuffer::erase(int first, int last) {
    ::EditBuffer &b = ::edit_buffer();
    if (first < 1 || last > b.count || first > last) return;
    // The texts go first, while their table entries are still in place; closing the gap overwrites
    // those entries.
    for (int i = first; i <= last; ++i) edit_line_delete(&i, &starts_, &lengths_, &store_);
    // Erasing 3 to 5 of 10 lines moves the 5 entries from place 6 down to 3 and leaves 7 lines.
    const int from = last + 1, moved = b.count - last;
    edit_table_close_gap(from, first, moved, &starts_, &lengths_);
    b.count -= last - first + 1;
    // Current is 0 only for an empty buffer; otherwise it is held within the lines that remain.
    if (b.count == 0) b.current = 0;
    else if (b.current > b.count) b.current = b.count;
}

void EditBuffer::print(int index) const { edit_line_print(index, &starts_, &lengths_, &store_); }

bool EditBuffer::change_case(int first, int last, bool inside_quotes, bool to_upper) {
    const int quoted = inside_quotes ? 1 : 0, upper = to_upper ? 1 : 0;
    int changed = 0;
    edit_lines_case(first, last, quoted, upper, &changed, &starts_, &lengths_, &store_, &capacity_);
    return changed != 0;
}

std::string edit_format_number(int number) {
    char text[8];
    edit_line_number_text(number, text);
    // Takes all eight characters by size, without relying on a closing zero, and then drops the
    // trailing blanks.
    std::string shown(text, sizeof text);
    return shown.substr(0, shown.find_last_not_of(' ') + 1);
}

// Numbers are held in hundredths: "12.5" gives 1250, "12.05" gives 1205 and "12." gives 1200. Text
// such as ".5", "12.345" or "12a" gives -1.
int edit_parse_number(const std::string &text) {
    size_t i = 0;
    long whole = 0;
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return -1;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        whole = whole * 10 + (text[i++] - '0');
        // Stopping inside the loop keeps a long run of digits from overflowing.
        if (whole >= kEditNumberLimit) return -1;
    }
    int fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        int digits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 2) {
            fraction = fraction * 10 + (text[i++] - '0');
            ++digits;
        }
        // A single decimal digit means tenths, so 5 becomes 50 hundredths.
        if (digits == 1) fraction *= 10;
    }
    if (i != text.size()) return -1;
    const long n = whole * 100 + fraction;
    return n < kEditNumberLimit ? int(n) : -1;
}

EditNumbering::EditNumbering(const EditBuffer &buffer, int after, int first_number)
    : EditNumbering(after > 0 ? buffer.number(after) : 0, after >= buffer.size(),
                    after < buffer.size() ? buffer.number(after + 1) : 0, first_number) {}

// At the end of the buffer numbers go up by whole hundreds to the general limit; between two lines
// they go up by 1 and stay below the next line's number. A first number is used only if it lies
// strictly between before and that limit.
EditNumbering::EditNumbering(int before, bool at_end, int next, int first_number) {
    last_ = before;
    limit_ = at_end ? kEditNumberLimit : next;
    step_ = at_end ? 100 : 1;
    if (first_number > last_ && first_number < limit_) first_ = first_number;
}

int EditNumbering::next() {
    int n;
    if (first_ > 0) {
        n = first_;
        // The wished first number serves once; later calls count on from it.
        first_ = -1;
    } else if (step_ == 100) {
        // Rounds up to the next whole hundred, so 1250 is followed by 1300 and 1300 by 1400.
        n = (last_ / 100 + 1) * 100;
    } else {
        n = last_ + 1;
    }
    // last_ is left alone when no number is free, so further calls also give -1.
    if (n >= limit_) return -1;
    last_ = n;
    return n;
}

// Returns the last line whose number is not above n, or 0 if there is none. It relies on line
// numbers rising through the buffer.
int edit_index_at_or_before(const EditBuffer &b, int n) {
    const int count = b.size();
    if (count == 0 || n < b.number(1)) return 0;
    if (n >= b.number(count)) return count;
    // The lookup bisects from the current line, which is set while the
    // buffer holds lines.
    int index = 0, relation = 0;
    const int before = 2;
    edit_line_find(n, &index, &relation, before);
    return index;
}

int edit_index_of(const EditBuffer &b, int n) {
    const int i = edit_index_at_or_before(b, n);
    // Index 0 is tested first, since it names no line.
    return i > 0 && b.number(i) == n ? i : 0;
}

}  // namespace velko
