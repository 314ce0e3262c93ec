// The status listing: up to ten sections of labelled values that describe
// the workspace, the general state, the view, the variables, the digitiser,
// the creation defaults, the display tables, the switches and the word
// records, written to the message area (paged) and, when a file is named,
// to that listing file. The labels are numbered messages.
#pragma once

// The services the listing asks of parts of the program it does not link.
struct StatusListingHooks {
    // Non-zero while the hosted Python interpreter runs: the scripting
    // layer's exchange variables (names beginning "PY___") are listed only
    // then. Empty: no interpreter runs.
    int (*python_state)() = nullptr;
    // The creation defaults section (the settings statements keep them).
    void (*creation_defaults)() = nullptr;
    // The word records of section 10: the attribute records, the default
    // attribute texts the settings statements keep.
    void (*word_records)() = nullptr;
};
StatusListingHooks &status_listing_hooks();

extern "C" {
// Lists the sections whose flag is non-zero (sections[0] is section 1);
// none set lists section 1 alone. paging non-zero also switches the
// listing control on. A name of length above 0 is the listing file (opened
// as it is given; nothing is listed when it cannot be opened). Stops at
// once when the user stops the paging. The number of decimals is the same
// afterwards.
void status_listing(const int sections[10], int paging, const char *name, int length);

// The variable section: numeric variables, string variables, numeric
// arrays, string arrays, each kind in name order, one line per variable or
// element, each line the kind's label, the name and the value.
void status_variables(void);
}
