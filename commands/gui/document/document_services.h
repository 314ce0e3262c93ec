// The document of the graphics window as the statements reach it: one
// document at a time, opened from a ".dat" file, shown over the page (its
// window of lines and columns spread over the drawing area), edited by
// position and written back. Every operation that needs a document and
// finds none prints message (9,60) and sets IF-error 3; a position outside
// the document gives message (9,65) and IF-error 3.
#pragma once

#include <string>

#include "commands/gui/document/text_document.h"

// The open document, or null.
TextDocument *current_document();

// Opens name (".dat" completed) with the sizes; 0 for a size keeps the
// default (66 lines, 80 columns, pen 1). A file that cannot be read is
// reported and the old document stays. 1 done, 0 failed.
int document_open(const std::string &name, int lines, int columns, int pen);
// kind 1 shows the document, 2 hides it, 0 empties it.
void document_switch(int kind);
// The window shown: columns c..d and lines a..b; 0 for d or b means the
// document's last.
void document_window(int c, int d, int a, int b);
// Writes the document to name (".dat" completed; an empty name: the file it
// came from); delete_after closes it afterwards. 1 done, 0 failed.
int document_unload(const std::string &name, int delete_after);
// A position picked with the locator (prompt message (9, kind + 61) unless
// messages are suppressed): 1 with *line, *column; 0 when cancelled or
// outside the document's window.
int document_pick(int kind, int *line, int *column);
// Clears the field at the position, or every field with all.
int document_clear_field(int all, int line, int column);
// The text of the field at the position (at most 132 characters) and four
// numbers: its line, column, length and placing (all 0 with an empty text
// when no field begins there). 1 done, 0 failed.
int document_read_field(int line, int column, std::string *text, double values[4]);
// Puts a text at the position with the placing (1 right, 2 plain, 3
// middle; 0 plain). 1 done, 0 failed.
int document_put_text(int line, int column, int where, const std::string &text);

// The document suppression switch (SUPPRESS DOCUMENT): while on, the
// document is not drawn.
void set_document_suppressed(int on);
// Draws the shown document over the page (a page refresh calls it).
void draw_document(void);
