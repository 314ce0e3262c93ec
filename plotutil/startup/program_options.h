// Program options of the form -name=value, looked up among the program's
// arguments: a key may abbreviate the name ("-plot=X" finds PLOTTER), and
// "-noNAME" turns it off.
#pragma once

// result: -2 no argument matches, -1 "-no" and the name, 0 "-name" without a
// value, else the value's length (value holds it and a NUL; capacity bytes
// at most).
void opt_get(const char *name, char *value, int capacity, int *result);
