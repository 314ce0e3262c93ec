// The line editor's view of the line-numbered text buffer
// (model/text/edit_buffer.h): its lines by index with their numbers (the
// shown number times 100, rising strictly, below 100000) and texts, kept in
// the buffer's line table and byte store; and the numbers new lines take in
// the gap they go into.
#pragma once
#include <string>
#include <vector>

#include "model/text/edit_buffer.h"

namespace velko {

constexpr int kEditNumberLimit = 100000;  // shown 1000.00

// One line, copied out of the buffer.
struct EditLine {
    int number;
    std::string text;
};

// The editor's one buffer, with the three kernel arrays it is kept in (the
// starts and lengths of the lines' texts and the byte store). There is one
// buffer: making an EditBuffer empties it.
class EditBuffer {
public:
    EditBuffer();
    ~EditBuffer();
    EditBuffer(const EditBuffer &) = delete;
    EditBuffer &operator=(const EditBuffer &) = delete;

    int size() const { return ::edit_buffer().count; }
    bool empty() const { return size() == 0; }
    // Lines by index, 1-based.
    int number(int index) const { return ::edit_buffer().numbers[index]; }
    std::string text(int index) const;
    EditLine line(int index) const { return {number(index), text(index)}; }
    // The line goes in after the line at index after (0: first). False when
    // the buffer holds kEditMaxLines lines or its store cannot grow (after
    // message (13, 2)); nothing changes then.
    bool insert(int after, const EditLine &line);
    // False when the store cannot grow (after message (13, 2)).
    bool set_text(int index, const std::string &text);
    void set_number(int index, int number) { ::edit_buffer().numbers[index] = number; }
    // Removes the lines first..last (their texts leave the store).
    void erase(int first, int last);
    // Prints the line as a message line: its number text, then its text.
    void print(int index) const;
    // Letters of lines first..last to upper or lower case, between
    // apostrophes only when inside_quotes; each changed line is printed.
    // True when a line changed.
    bool change_case(int first, int last, bool inside_quotes, bool to_upper);

    // The current line (0 only while the buffer is empty).
    int &current;

private:
    int starts_ = 0, lengths_ = 0, store_ = 0, capacity_ = 0;
};

// The shown form of a line number: the line-number text of the buffer
// without its trailing blanks (100 "  1", 150 "  1.5", 105 "  1.05", 12345
// "123.45").
std::string edit_format_number(int number);
// A typed line number ("5", "5.1", "5.25") times 100; -1 when the text is
// not one.
int edit_parse_number(const std::string &text);

// Numbers of new lines inserted after the line whose number is before (0:
// before the first line) and ahead of the line whose number is next (none
// behind the last line): the first takes `first_number` when it is given
// (> 0) and free, else the next free number; behind the last line the
// numbers step by 100 (starting at the next multiple of 100), between two
// lines by 1. The numbers given out stay below the next line's number and
// below kEditNumberLimit.
class EditNumbering {
public:
    // After the line at index after of the buffer.
    EditNumbering(const EditBuffer &buffer, int after, int first_number);
    EditNumbering(int before, bool at_end, int next, int first_number);
    // The next number, or -1 when there is no free number left.
    int next();

private:
    int last_ = 0;    // number of the line before the gap (or the last given)
    int limit_ = 0;   // numbers stay below this
    int step_ = 100;
    int first_ = -1;
};

// Index (1-based) of the last line whose number is at most n (0: none), and
// of the line with exactly number n (0: none), as the buffer's lookup finds
// them.
int edit_index_at_or_before(const EditBuffer &b, int n);
int edit_index_of(const EditBuffer &b, int n);

}  // namespace velko
