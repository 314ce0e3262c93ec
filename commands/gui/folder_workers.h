// The PATH, LIBRARY, ALIAS and CATALOG workers: the working folder changed
// or shown, a library folder made, the aliases listed one a line, and the
// files of a catalogue listed. Texts arrive as
// pointer and length; a trailing "," of the caller's text is dropped.
#pragma once

struct CatalogBlock;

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
// CATALOG. Lists the files that match each name of the block (comma-joined;
// none means "*"). The short form puts (width - 1) div 16 names a line in
// columns of 16 characters; the long listing gives one line a file (name,
// date, size) under a heading per folder. class= keeps the model files
// whose stored description matches it as a key ("**": those without one);
// c= keeps the files of that extension (compared in upper case); folders
// are left out unless dir=all asked for them. Quiet:
// nothing shown, only the count. *count gets the number of files listed. A
// name whose folder cannot be read is shown with the error and IF-error 3.
// The date filter and the orders are those of catalog_order.h; a date not
// written YYYY-MM-DD is refused with an "(E) " line and IF-error 2.
// Returns 0, or 1 after an error.
int catalog_worker(const CatalogBlock *block, int *count);
}
