// GDIMENSION: the parameter block of a generic dimension, its setters, and
// the construction that fills in the defaults, checks that the kind has the
// references it needs and hands the item to the g-dimension builder.
#pragma once

// Text fields hold up to 132 characters and a terminating zero.
constexpr int kGdimTextBytes = 133;

struct GdimParams {
    // 0 kind, 1 drawing mode, 2 colour, 3 fragment, 4 arrowhead mode, 5, 6
    // further words, 7-8 first reference (id, element), 9-10 second, 11
    // justification, 12 occurrence, 13 boxed, 14 underlined, 15 position
    // given, 16-18 text lengths, 19-25 the values' given flags, 26-27 third
    // reference, 28-29 fourth.
    int field[30] = {};
    double value[11] = {};  // 7, 8, 9: the text position
    char text[3][kGdimTextBytes] = {};
    int pending_text = 0;  // text 1 was stored: a plain text next is text 2
};

// The one block.
GdimParams &gdim_params();

extern "C" {
// Clears the block; fields 3, 4, 8, 10, 27, 29 -1, 11 and 12 -999.
void gdim_reset(void);
// Field n = v after its range check; 1 accepted (type 13 is accepted and
// not stored), 0 refused with the range message.
int gdim_set_field(int n, int v);
// Value n = v, given.
void gdim_set_value(int n, double v);
// The text position.
void gdim_set_point(const double p[3]);
// Text n (0 txt, 1 tol), or n = 2: text 2 right after text 1, else appended
// to text 0. A text longer than its field is cut to 132 characters.
void gdim_set_text(int n, const char *text);
// Clears the references the type does not use and builds the item.
void gdim_execute(void);
}

// Builds the g-dimension of the block. 1 created; 0 with IF-error 3 after
// error (1, 1) and the input line (a reference the kind needs is missing)
// or the builder's message.
int gdimension_construct(const GdimParams &params);
