// The printer of plain message lines of the command language and the text
// cutting it uses: texts of the language are at most 132 characters, and a
// text cut for a message line ends in " ...".
#pragma once

extern "C" {
// Copies src into dst cut for a buffer of n characters: a text of fewer
// than n - 1 characters (by *length) is copied unchanged; a longer one, and
// one of exactly n - 1 characters, is cut to n - 1 characters whose last
// four become " ...". *length is updated; dst must hold n bytes. Returns 1
// when the text was cut, else 0.
int text_cut(char *dst, const char *src, int *length, int n);
// Cuts the text to 132 characters and prints it as a new message line.
void cmd_print_text(const char *text);
}
