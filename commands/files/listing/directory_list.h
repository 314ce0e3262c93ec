// The DIRECTORY listing: the names that match a specification, three to a
// line in columns of DIRECTORY_CELL_COLUMNS characters under a heading and
// followed by their count; only the count when quiet. The long form, and a
// specification with wildcards in its folder part, list one path a line
// (walked folder by folder, sorted by name, with size, date and time in the
// long form).
#pragma once

extern "C" {
// patterns and output: names ended by their comma (length 0: the working
// folder, the message area). *count gets the number of names listed.
// Returns 0, or 1 when the folder cannot be read.
int directory_list(const char *patterns, int patterns_length, const char *output, int output_length, int long_flag,
                   int quiet_flag, int *count);
}

// Fills the model layer's directory-listing service with the path listing.
void directory_listing_attach();
