// The file layer's listing of a folder: the names that match a pattern
// ("*" any run, "?" one character, "#" a digit, "~" a letter; compared
// without regard to case), names beginning with "." left out, in sorted
// order.
#pragma once

// pattern: the first length characters, an optional folder before its last
// "/" (resolved as the file layer resolves names) and the name pattern
// after it. With names_only each name goes on a line of its own; with
// count_only nothing is shown; otherwise an empty line, message (8, 30)
// with the pattern, the names three to a line in columns of 20 characters,
// an empty line, message (8, 34) and the count. count gets the number of
// names; status 0, or the file layer's status when the folder cannot be
// read (count 0, nothing shown).
void dir_list(const char *pattern, int length, int names_only, int count_only, int *count, int *status);
