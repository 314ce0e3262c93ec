// Texts that users give for the justification, the occurrence and the
// vertical lines at dimension ends of items, turned into their codes.
#pragma once

extern "C" {
// The justification code of a text of letters (case does not count; blanks
// are skipped): L 1, R 2, T 4, B 8, M (middle) 0 and I 12. L and R, T and B
// exclude each other, I excludes T and B, no letter may come twice except M
// (at most twice). -1000 for any other character or a conflict; an empty
// text gives 0.
int parse_justification_code(const char *text);

// The occurrence mask of a text: the view mask of kernel/containers/bits.h
// with the bit of each view kind n (1..10) named, "ALL" every view kind
// (3D views included). The text is a list of terms, each "ALL" or a number 1..10,
// optionally led by "+" (add, the default) or "-" (take away), separated by
// their signs, commas or blanks: "1,3", "2+5", "ALL-4". A bad or empty text
// prints message (1,4) with the text (unless messages are suppressed), sets
// the IF-error flag to 1 and gives -1.
int parse_occurrence_mask(const char *text);

// The vertical-line type of a dimension end from its word, tested without
// regard to case by its first letters in this order: "tto" 6, "tmo" 7,
// "tbo" 8, "none" 0, "bi" 1, "bo" 2, "tm" 3, "tt" 4, "tb" 5; -1 for any
// other word (the caller reports it: "Invalid AR value:" and the word).
int parse_vertical_type(const char *word);
}
