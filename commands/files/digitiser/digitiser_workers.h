// The workers of the digitiser statements: loading, switching and saving
// the set-up (DIGITIZE, PRESERVE), adding menu tables, defining the pad and
// removing tables and areas (MOUNT, PAD, REMOVE), the three-point
// registration of a rectangle on the tablet and the transforms that carry
// the set-up over to a digitiser that has moved. Tablet positions are the
// graphics window's locator pixels (y upward): no tablet device is read
// by this program, its positions arrive as locator events (clicks or the
// input journal).
#pragma once

#include <string>

#include "commands/files/digitiser/digitiser_setup.h"

extern "C" {
// operation 1: load name (reregister: registered again from three new
// points) or, with on_off +1 / -1 and no name, switch digitising on / off;
// operation 2: save the set-up and a new registration into name. name is
// the full file name, length its characters (0: no name).
void digitiser_setup_file(int operation, int reregister, int on_off, const char *name, int length);
// operation 1 adds a menu table from a ".tab" file (flag has no effect);
// operation 2 defines the pad: kind 0 from a set-up file, kind 1 from a key
// file, no name interactively; operation 3 removes: kind 0 one table, 1 one
// area, 2 everything.
void digitiser_tables(int operation, int flag, int kind, const char *name, int length);
}

// The bytes of a binary file named as the file layer takes it (ended by
// a comma): 0, or the file-layer status after it was reported (context 2).
int digitiser_read_file(const std::string &unit_name, std::string *bytes);

// Reads the three reference points (messages (12,12), (12,13), (12,14)):
// 0 with the registration; 1 when a point was not given (the key F, no
// answer); 2 when the points span less than a pixel either way.
int digitise_registration(DigitiserRegistration *out);

// The rectangle a registration spans.
DigitiserRect registered_rect(const DigitiserRegistration &r);

// True when no corner of rectangle a lies inside rectangle b.
bool rectangle_clear_of(const DigitiserRect &a, const DigitiserRect &b);
// The smaller of the two (by area) is clear of the other.
bool rectangles_apart(const DigitiserRect &a, const DigitiserRect &b);

// The re-registration transforms: a point measured from the old origin
// along the old axis, scaled by the ratios and set out along the new axis
// from the new origin; an axis turned from the old frame into the new.
void transform_digitiser_point(int32_t *x, int32_t *y, const DigitiserRegistration &old_frame,
                               const DigitiserRegistration &new_frame, const double ratios[2]);
void rotate_digitiser_axis(double *c, double *s, const DigitiserRegistration &old_frame,
                           const DigitiserRegistration &new_frame);

// Appends a length byte and the text at pool byte *used: 1 when it would
// pass the pool's end (nothing stored), else 0 with *used grown by
// length + 1.
int store_table_text(const std::string &text, unsigned char *pool, int *used);

// One line of a ".tab" table file: 1 an entry (cell 1..20; same: "=" takes
// the text of the entry before; else text as stored, its quotes and final
// ";" turned), 0 a line to skip (empty, "#"), -1 a bad line.
int read_table_line(const std::string &line, int *cell, bool *same, std::string *text);
// One line of a ".tab" key file: 1 an entry (key 1..80; same as above;
// else the key character, a blank for a code outside 1..127), 0 a line to
// skip, -1 a bad key number.
int read_key_line(const std::string &line, int *key, bool *same, unsigned char *character);
// The key character of an answer or key-file text: its first non-blank
// character, or for '"' and a decimal code 1..127 that code (a blank for
// any other code).
unsigned char read_key_character(const std::string &text);

// The pad key 1..80 under a position (row along the pad's axis 71..80, the
// farthest row 1..10); 0 outside the pad.
int pad_key_at(const DigitiserRect &pad, double px, double py);
