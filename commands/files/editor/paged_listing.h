// Paged listing of a text file on the message area, with or without line
// numbers: after each page the user is asked whether to go on.
#pragma once

extern "C" {
// Lists the lines of an open text unit of the file layer (the caller opens
// and closes it). no_paging 0 pauses after every page; numbered non-zero
// puts a running count in front (right-aligned in four columns, then two
// blanks). Stops when the user stops the paging or breaks the command.
void list_text_file(const int *unit, const int *no_paging, const int *numbered);
// The same for a named text file (opened and closed here); the file-layer
// status of the open (reported when it fails).
int list_text_file_named(const char *name, int no_paging, int numbered);
}
