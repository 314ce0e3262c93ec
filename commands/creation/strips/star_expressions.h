// The asterisk sub-expressions of a ROUTE statement: before each data item
// every "*" point of the rest of the line is evaluated by the auxiliary
// grammar, whose starred point becomes a request to the construction
// worker (the strip's width), and the line is read again.
#pragma once

#include <cstddef>

extern "C" {
// Evaluates the starred sub-expressions of the rest of the statement (up
// to ";" or the line end), each running to the next comma outside
// parentheses. A sub-expression the auxiliary grammar refuses stops the
// scan and is taken out of the line; the line is then put back to be read
// by the creation grammar.
void creation_star_expressions(void);
// The construction worker's side of a starred point: kind 7 sets the width
// of the face strip from the point; other kinds are refused with an "(E) "
// line and the IF-error flag 3.
void creation_construction_point(int kind, const double point[3]);
}

// The positions of the sub-expressions of a line: [start, end) of each,
// the start at its asterisk (asterisks inside parentheses or quotes are
// not scanned for).
struct StarSpan {
    size_t start, end;
};
void star_spans(const char *line, StarSpan *spans, int capacity, int *count);
