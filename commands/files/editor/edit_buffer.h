// The text buffer of the line editor: at most 500 lines, each with a line
// number that is the shown number times 100 (shown 1.00 is 100, 3.01 is
// 301), rising strictly from line to line and below 100000. Lines are
// addressed by number, and new lines take the free numbers of the gap they
// go into.
#pragma once
#include <string>
#include <vector>

namespace velko {

constexpr int kEditMaxLines = 500;
constexpr int kEditNumberLimit = 100000;  // shown 1000.00

struct EditLine {
    int number;
    std::string text;
};

struct EditBuffer {
    std::vector<EditLine> lines;
    int current = 0;  // 1-based; 0 while the buffer is empty
};

// The shown form of a line number: the integer part right-aligned in three
// positions, then, when the hundredths are not zero, a point, the tenths
// digit and the hundredths digit unless it is zero (100 "  1", 150 "  1.5",
// 105 "  1.05", 12345 "123.45").
std::string edit_format_number(int number);
// The line as the editor shows it: its number in an 8-character field, then
// the text.
std::string edit_shown_line(const EditLine &line);
// A typed line number ("5", "5.1", "5.25") times 100; -1 when the text is
// not one.
int edit_parse_number(const std::string &text);

// Numbers of new lines inserted after the line at index `after` (0: before
// the first line): the first takes `first_number` when it is given (> 0)
// and free, else the next free number; behind the last line the numbers
// step by 100 (starting at the next multiple of 100), between two lines by
// 1. The numbers given out are below the next line's number and below
// kEditNumberLimit; at most `wanted` of them.
class EditNumbering {
public:
    EditNumbering(const EditBuffer &buffer, int after, int first_number);
    // The next number, or -1 when there is no free number left.
    int next();

private:
    int last_ = 0;    // number of the line before the gap (or the last given)
    int limit_ = 0;   // numbers stay below this
    int step_ = 100;
    int first_ = -1;
};

// Index (1-based) of the last line whose number is at most n (0: none), and
// of the line with exactly number n (0: none).
int edit_index_at_or_before(const EditBuffer &b, int n);
int edit_index_of(const EditBuffer &b, int n);

}  // namespace velko
