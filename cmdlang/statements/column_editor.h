// The column line editor: a text line of a file changed from the keyboard
// by edit lines whose columns stand under the old line's characters.
#pragma once

#include <string>

// Where the editor's edit lines come from.
struct ColumnEditHooks {
    // Reads one typed edit line (at most 132 characters) into line (133
    // bytes); 1 when a line was read. Empty: an "(E) " line and 0, which
    // ends the editing.
    int (*read_edit_line)(char *line) = nullptr;
};

ColumnEditHooks &column_edit_hooks();

// Longest line the editor hands back.
constexpr int kColumnEditMax = 132;

// One edit line applied to the old line, column by column: a blank keeps
// the old character (beyond the old end it adds a blank), D deletes it,
// I inserts the rest of the edit line, A appends the rest of the edit line
// after the rest of the old line, R replaces old characters one for one by
// the rest of the edit line, and any other character starts that
// replacement with itself. What the edit line does not reach follows
// unchanged.
std::string apply_column_edit(const std::string &old_line, const std::string &edit);

extern "C" {
// Shows the line (one character code per word, *length of them) and
// applies typed edit lines until an empty one; a result longer than
// kColumnEditMax prints message (1, 52) and is not applied.
void edit_line_columns(int *line, int *length);
}
