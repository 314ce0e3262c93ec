// STATUS and CLASSIFY of a model file: the request STATUS collects while it
// is read and the actions that hand it and CLASSIFY's names to their
// workers of the file commands.
#pragma once

// STATUS: the request is cleared by the head word; each item adds to it.
void status_request_clear();
// Section n (1..10; outside, the range message and nothing is listed).
void status_request_section(int n);
void status_request_all();
// p or l: the listing also goes to the listing file set before.
void status_request_paging();
// file= name: the listing is also written to that file (".dat" added when
// the name has no extension).
void status_request_file(const char *name);
// The end of the statement: the listing, unless an item was refused.
void status_request_run();

// CLASSIFY name [= text]: mode 0 shows the description of the model file
// (".mod" added when the name has none); mode 1 writes the text's first
// eight characters (blank-padded); mode 2 (an empty text) writes eight
// blanks, the description of a fresh workspace.
void classify_model_file(const char *name, const char *text);
