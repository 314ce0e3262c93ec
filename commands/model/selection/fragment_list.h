// The list of fragments in use: the fragments of the items of the active
// workspace as up to three texts, and the FRAGMENT statement's forms that
// print it or store it into string variables.
#pragma once

extern "C" {
// Collects the fragments of every item and writes them as comma-separated
// values and ranges a\b in ascending order ("1,3,7\9") into up to three
// texts of at most 132 characters (each zero-ended, 133 bytes), breaking only
// between entries; lengths[k] is 0 for an unused text. With *print_flag
// message (8, 79) is printed with the texts. Returns the number of texts
// used (0 for a workspace without items).
int fragment_inquiry(const int *print_flag, char texts[3][133], int lengths[3]);
}

// FRAGMENT alone, "?" and "? , text variable" print the list; a text
// variable (name, empty for none) receives the first text and the string
// variables after it the others, up to the first empty text. Returns 1
// done, 0 when a variable could not be stored (IF-error 3).
int fragment_list_statement(int print, const char *text_variable);
