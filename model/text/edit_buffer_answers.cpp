// The line editor's readers of typed answers: the text of a new line, where
// new lines go, line numbers, line references, line ranges and column
// ranges, read from the token array of the command language.
#include <cstring>

#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "model/text/edit_buffer.h"
#include "model/text/token_reader_hooks.h"

namespace {

const int kLineTextMax = 132;

// Checks every hook the readers in this file use, so that they can call them without testing each
// one; when one is absent it reports the service and the reader returns 0.
bool tokens_attached() {
    TokenReaderHooks &t = token_reader_hooks();
    if (t.at_end && t.accept && t.accept_letter && t.peek && t.position && t.set_position && t.read_int &&
        t.rest_text)
        return true;
    service_missing("typed answers");
    return false;
}

// Consumes one digit and returns its value, or returns -1 and leaves the position alone at the end
// of the tokens or before any other character.
int digit_here() {
    TokenReaderHooks &t = token_reader_hooks();
    if (t.at_end()) return -1;
    int c = t.peek();
    if (c < '0' || c > '9') return -1;
    t.accept(c);
    return c - '0';
}

// The word (letters in either case) at the position; the position moves
// past it only when all of it stands there.
bool accept_word(const char *word) {
    TokenReaderHooks &t = token_reader_hooks();
    int start = t.position();
    for (const char *p = word; *p; ++p) {
        if (!t.accept_letter(*p)) {
            // Going back undoes the letters already accepted, so after a partial match such as
            // "AL" for "ALL" the caller can try another reading from the same place.
            t.set_position(start);
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" {

int edit_line_text_read(const int *number, char *text, int *length, const int *first_line) {
    *length = 0;
    // Text and length are emptied before any check, so a return for a missing service leaves an
    // empty line behind.
    text[0] = 0;
    if (*first_line == 0) {
        if (!tokens_attached()) return 0;
        TokenReaderHooks &t = token_reader_hooks();
        int n = t.rest_text(t.position(), text, kLineTextMax + 1);
        // The position moves past the text taken, so the same characters are not read again as
        // further tokens.
        t.set_position(t.position() + n);
        *length = n;
        return 1;
    }
    char label[9];
    edit_line_number_text(*number, label);
    // edit_line_number_text fills 8 characters without a terminator, hence the ninth byte.
    label[8] = 0;
    message_line_out_rec(label, 8);
    message_line_out("", 0);
    AnswerHooks &ask = answer_hooks();
    if (!ask.ask_line) {
        service_missing("typed lines");
        return 0;
    }
    int n = ask.ask_line("", 0, text, kLineTextMax + 1);
    if (n < 0) return 0;
    *length = n;
    return 1;
}

int edit_line_number_parse(int *number) {
    if (!tokens_attached()) return 0;
    long value = 0;
    bool digits = false;
    for (int d = digit_here(); d >= 0; d = digit_here()) {
        value = value * 10 + d;
        digits = true;
        // Stops at the fourth significant digit, which also keeps value from overflowing on a long
        // run of digits; leading zeros pass, so "0012" is 12. The digits read so far stay
        // consumed.
        if (value >= 1000) return 0;
    }
    value *= 100;
    if (token_reader_hooks().accept('.')) {
        int tenths = digit_here();
        if (tenths >= 0) {
            // A decimal alone is enough: ".5" gives 50, while a lone "." is refused. "12." is
            // accepted as 1200, and in "12.345" the 5 stays unread after 1234.
            digits = true;
            value += 10 * tenths;
            int hundredths = digit_here();
            if (hundredths >= 0) value += hundredths;
        }
    }
    if (!digits || value >= 100000) return 0;
    *number = int(value);
    return 1;
}

int edit_line_ref_parse(int *index, int *relation, const int *mode, int *number) {
    if (!tokens_attached()) return 0;
    TokenReaderHooks &t = token_reader_hooks();
    EditBuffer &b = edit_buffer();
    int chosen = 0;
    if (t.accept_letter('B'))
        chosen = b.count;
    else if (t.accept_letter('T'))
        chosen = 1;
    else if (t.accept('*'))
        chosen = b.current;
    else {
        if (!edit_line_number_parse(number)) return 0;
        edit_line_find(*number, index, relation, *mode);
        return 1;
    }
    // In an empty buffer B and "*" give 0 and T gives 1, above the count of 0, so all three are
    // refused. A typed number does not come this way and succeeds even there, with relation -1.
    if (chosen < 1 || chosen > b.count) return 0;
    *index = chosen;
    *relation = 0;
    *number = b.numbers[chosen];
    return 1;
}

int edit_range_parse(int *first, int *last, int *first_relation, int *last_relation) {
    if (!tokens_attached()) return 0;
    TokenReaderHooks &t = token_reader_hooks();
    EditBuffer &b = edit_buffer();
    if (accept_word("ALL")) {
        if (b.count < 1) return 0;
        *first = 1;
        *last = b.count;
        *first_relation = *last_relation = 0;
        return 1;
    }
    const int mode1 = 1, mode2 = 2;
    int number = 0, last_number = 0;
    if (!edit_line_ref_parse(first, first_relation, &mode1, &number)) return 0;
    if (!t.accept('/') && !t.accept(':')) {
        // A single reference must name an existing line; only the ends of a range may fall beside
        // one.
        if (*first_relation != 0) return 0;
        *last = *first;
        *last_relation = 0;
        return 1;
    }
    if (!edit_line_ref_parse(last, last_relation, &mode2, &last_number)) return 0;
    // A second number below the first is refused even where both fall on
    // the same line of the table (10/5 with 10 the first line).
    if (*last < *first || last_number < number) return 0;
    if (*first_relation == *last_relation && *first_relation != 0) return 0;
    return 1;
}

int edit_insert_point(int *index, int *first_number, int *free_count, int *step) {
    if (!tokens_attached()) return 0;
    EditBuffer &b = edit_buffer();
    TokenReaderHooks &t = token_reader_hooks();
    // These starting values stand for the current line, so an answer without further tokens is
    // handled below like a reference to it.
    int at = b.current, number = at >= 1 ? b.numbers[at] : 0, relation = 0;
    if (!t.at_end()) {
        const int mode = 1;
        if (!edit_line_ref_parse(&at, &relation, &mode, &number)) return 0;
        // Mode 1 made at the next larger line, so the new lines go behind at - 1. Typing 12.5
        // between 12 and 13 gives first number 1250 and 50 free numbers, 1250 to 1299.
        if (relation == 1) {
            *index = at - 1;
            *first_number = number;
            *free_count = b.numbers[at] - number;
            *step = 1;
            return 1;
        }
        if (relation == -1 && at == 1 && b.count >= 1 && number < b.numbers[1]) {
            *index = 0;
            *first_number = number;
            *free_count = b.numbers[1] - number;
            *step = 1;
            return 1;
        }
    }
    // Behind an existing line numbering goes on in hundredths: between 1000 and 1100 it starts at
    // 1001 with 99 free. Neighbours such as 1000 and 1001 leave 0 free, yet the result is still 1,
    // so callers must look at the count.
    if (relation == 0 && at >= 1 && at < b.count) {
        *index = at;
        *first_number = b.numbers[at] + 1;
        *free_count = b.numbers[at + 1] - b.numbers[at] - 1;
        *step = 1;
        return 1;
    }
    // After the last line, in whole numbers.
    int last_number = b.count >= 1 ? b.numbers[b.count] : 0;
    *index = b.count;
    *step = 100;
    *first_number = number;
    if (*first_number <= last_number) *first_number = (last_number / 100 + 1) * 100;
    *free_count = kEditMaxLines - b.count;
    return 1;
}

int edit_column_range_parse(int letter, int limit, int *first, int *last) {
    if (!tokens_attached()) return 0;
    TokenReaderHooks &t = token_reader_hooks();
    const int start = t.position();
    // The status is taken before any token is read, so the reads below cannot influence whether a
    // single column is accepted.
    const bool status_set = get_last_status() != 0;
    auto fail = [&]() {
        t.set_position(start);
        return 0;
    };
    if (!t.accept_letter(letter)) return fail();
    bool bracket = t.accept('(');
    int n = 0, m = 0;
    if (accept_word("ALL")) {
        n = 1;
        m = limit;
    } else {
        if (!t.read_int(&n) || n < 1 || n > limit) return fail();
        if (t.accept('\\')) {
            t.accept_letter(letter);
            m = 1;
            if (!t.at_end() && t.peek() != ')') {
                if (!t.read_int(&m)) return fail();
            }
            if (m < n) return fail();
            // The first column is already within the limit, so cutting the last one cannot empty
            // the range: with limit 132, columns 130 to 200 become 130 to 132.
            if (m > limit) m = limit;
        } else {
            if (!status_set) return fail();
            m = n;
        }
    }
    // The results are written only after this last check, so a refused range leaves first and last
    // untouched.
    if (bracket && !t.accept(')')) return fail();
    *first = n;
    *last = m;
    return 1;
}

int edit_column_range_parse_s(int *first, int *last) {
    const int letter = 'S', limit = kEditColumnLimit;
    return edit_column_range_parse(letter, limit, first, last);
}
}
