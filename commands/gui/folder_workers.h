// The PATH, LIBRARY and ALIAS workers: the working folder changed or shown,
// a library folder made, and the aliases listed one a line. Texts arrive as
// pointer and length; a trailing "," of the caller's text is dropped.
#pragma once

extern "C" {
// PATH. query 1 (the text was "?"): the start folder is shown. An empty
// name: the working folder goes back to the start folder and the new one is
// shown. A name: it becomes the working folder; a folder that cannot be
// entered is reported by number and the working folder stays. Returns 0,
// or the file-layer status of a failed change.
int path_worker(const char *text, int length, int query);
// LIBRARY. Makes the folder (resolved like a file name, a trailing
// separator removed); a failure is reported by number. Returns 0 or the
// file-layer status.
int library_worker(const char *text, int length);
// ALIAS. An empty name lists every alias with a text, in name order, one
// line each (the alias message, the name, a blank and the text), until the
// pager asks to stop. A name shows that alias; an unknown one is an error
// with the rest of the input (IF-error 2). mode is unused (the statement's
// flag). Returns 0, or 1 for an unknown name.
int alias_worker(const char *name, int length, int mode);
}
