// File names taken from typed answers, name patterns for copying files
// between folder trees, the settings of directory listings, and sorted
// lists of the command language's variable names with the point-variable
// listing.
//
// Names that these routines hand each other by pointer and length end with
// a comma, and the length counts it.
#pragma once

extern "C" {
// Takes a file name from the current position of the token array (upper
// case): an optional prefix (the location character "@", or a run of equal
// separators), components of A-Z, 0-9, "-", "_" (not first) and the
// ENVCHAR character separated by single "/" or "\", "<n>" standing for the
// digits of n, and an optional extension of at most 3 characters after a
// dot. The name goes into name (132 bytes, blank-filled; at most 127
// characters before the extension), followed by a dot and the 3 characters
// of the extension word: the typed extension, else the default extension
// on entry (not appended when a wildcard was used and the name ends with a
// dot or an asterisk). *length is the name's length plus 1 (one blank
// follows). A character of terminators (terminator_count of them) ends the
// name and *terminator_index gets its 1-based index (0 when the tokens
// ended). *wildcard on entry allows "*", "#", "?", "~" and is 1 on return
// when one was used. On error: *terminator_index -1, IF-error 3, and unless
// messages are suppressed message (14, 20 + error) with the typed text read
// so far. Errors: 0 bad character, 1 two separators in a row, 2 component
// beginning with "_", 3 name too long, 4 bad <n>, 5 empty name or one ending
// with a separator, 7 extension too long, 8 bad extension character.
// Returns 1 done, 0 on error.
int file_name_from_tokens(char name[132], char extension[4], int *length, const char *terminators,
                          int terminator_count, int *wildcard, int *terminator_index);

// Splits a comma-ended name into its folder part (up to and including the
// last "/"), base name (up to the last dot of what follows) and extension,
// each ended by a comma; the lengths count the comma. The parts hold 133
// bytes each.
void name_parts_split(const char *name, int length, char *folder, int *folder_length, char *base,
                      int *base_length, char *extension, int *extension_length);
// The component of text (text_length characters) that starts at *position
// (1-based), up to the next separator or the end, into component (its
// length in *component_length); *position moves past the separator, and to
// 0 at the end. A separator at position 1 belongs to the first component.
void path_next_component(int *position, const char *text, int text_length, char separator, char *component,
                         int *component_length);
// Builds the target part for one actual part from a source and a target
// pattern part (each comma-ended, lengths counting the comma; the result is
// comma-ended too and holds 133 bytes). "*" in the source matches one run
// (the last "*" counts, at most 40 characters); "#", "?", "~" match one
// character each (at most 5 per kind) and are given back in that order by
// the same wildcard of the target. On a mismatch message (15, 42) is
// appended to the current line and the result is empty (*result_length 0).
void name_pattern_substitute(char *result, int *result_length, const char *actual, int actual_length,
                             const char *target, int target_length, const char *source, int source_length);
// Maps a whole path through a target and a source pattern (all comma-ended)
// folder component by folder component; then the actual base name and
// extension follow. Empty when no folder was mapped, when a component does
// not match, or when the result would not fit 132 characters (message
// (15, 44) then). The result holds 133 bytes.
void path_map_by_patterns(char *result, int *result_length, const char *actual, int actual_length,
                          const char *target, int target_length, const char *source, int source_length);

// Sets up and runs a directory listing of the file commands: name (length
// characters; empty lists "*"), sort 1 by name, 2 by extension, long form,
// reverse order, a date comparison by the sign of date_compare against the
// date text (when its length is 1 or more; "-" read as "/"), and a filter
// text. *failure is 1 unless the listing ran.
void dir_listing_settings(const char *name, int length, int sort, int long_form, int reverse, int date_compare,
                          const char *date_text, int date_length, const char *filter, int filter_length,
                          int *failure);
// Lists the file of that name (completed as the file layer finds it),
// sorted by name; when that fails the name is printed followed by message
// (15, 43). *failure 0 when the listing ran.
void dir_list_named(const char *name, int length, int *failure);

// Collects the names of every variable of a kind (-1 string variables, 1
// point variables, 2 numeric variables, 3 numeric arrays, 4 string arrays,
// 5 point arrays, 6 aliases), sorted without regard to case (a shorter name
// before a longer one that begins with it), into two kernel arrays: *pairs
// of int pairs (start in the byte store, 1-based, and length) in sorted
// order, *bytes the names' characters in the order met. Both handles are 0
// when nothing was found; the caller frees them (mafree).
void var_names_sorted(int kind, int *count, int *pairs, int *bytes);
// Prints every defined point variable, then every defined element of every
// point array, each as a message line of its label, name and point, in
// name order; then an empty line.
void point_vars_list(void);
}

// The settings a directory listing runs with, and the service of the file
// commands that runs it. While the service is absent the routines above
// print message (16, 30) and fail.
struct DirListingRequest {
    char pattern[256] = {};  // folders as typed, names matched without regard to case; "*" for every file
    int sort = 0;            // 1 by name, 2 by extension, else none
    int long_form = 0;
    int reverse = 0;
    int date_compare = 0;    // -1 before, 0 on, 1 after the date (only with a date text)
    char date[256] = {};     // "" for no date test
    char filter[256] = {};   // lower case; "" for none
};
struct DirListingHooks {
    // Runs the listing; 1 when it ran.
    int (*run)(const DirListingRequest &request) = nullptr;
};
DirListingHooks &dir_listing_hooks();
// Beside the settings: quiet, set by a caller before a listing, has its
// lines counted but not shown; listed is the number of lines (names) of the
// last listing.
struct DirListingTally {
    int quiet = 0;
    int listed = 0;
};
DirListingTally &dir_listing_tally();
