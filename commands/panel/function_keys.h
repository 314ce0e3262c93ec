// The function keys F1..F12 as the command language sets, reads and lists
// them: FUNKEY defines one key, FUNKEY f= reads a function-key file, KEYS
// lists the keys in the message area, the listing or a function-key file.
//
// A function-key file has one key a line: blanks, the key number, blanks,
// at most one ",", blanks, an optional "'" opening the text, the text to
// the line end (a closing "'" dropped). Double quotes in the text become
// single quotes; a trailing ";" marks the key as one whose text ends its
// statement (kind 2). "#" begins a comment line. KEYS f= writes the same
// form: " n ,'text'" with single quotes in the text written as double
// quotes, so the file reads back as the same keys. A file that begins with
// the header of an encoded file is refused whole (it cannot be decoded).
#pragma once

#include <string>

extern "C" {
// FUNKEY key, text: a key of 1 or more gets the text (keys above 12 are
// ignored without a message); any other key an "(E) " line. 0.
int set_funkey(int key, const char *text);
// FUNKEY f=name: reads the file (".tab" by default). 0.
int funkey_from_file(const char *name);
// KEYS: listing flag 1 through the listing; with a name into that file
// (".tab" by default), else into the message area. 0.
int funkey_to_file(int list, const char *name);
}

// Parses one line of a function-key file for keys 1..key_count: 1 with the
// key, its text and kind (1 or 2; an empty text removes the key), 0 for a
// line without a key number in range. Comments and blank lines are for the
// caller to skip.
int parse_function_key_line(const std::string &line, int key_count, int *key, std::string *text, int *kind);
