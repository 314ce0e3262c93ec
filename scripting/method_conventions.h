// What every method of the scripting layer's modules shares: reading its
// arguments (the converters below go into PyArg_ParseTuple and
// PyArg_ParseTupleAndKeywords as "O&" units), handing texts back to the
// script, points and point sequences, the current point kept across a
// creating method, and the "(E) " lines with which a method refuses a value.
//
// Texts cross as bytes: a str argument is taken as its UTF-8 form, with the
// bytes that surrogateescape decoding stood for given back as they were, a
// bytes-like argument as it is; a text handed to a script is decoded the
// same way, so no 8-bit text fails and every byte comes back unchanged.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <string>
#include <vector>

namespace script {

// "t#": a read-only text and its length.
struct Text {
    std::string bytes;
};
// "(ddd)": three numbers.
struct Point {
    double v[3] = {0, 0, 0};
};

// The converters ("O&"): 1 when the object converted, else 0 with a
// TypeError (OverflowError for an integer outside 32 bits) set.
// A str (UTF-8, surrogateescape) or a bytes-like object into a Text.
int text_arg(PyObject *object, void *text);
// An integer that fits 32 bits into an int ("l").
int int32_arg(PyObject *object, void *value);
// A tuple of exactly three numbers into a Point ("(ddd)"); a list or any
// other sequence is refused, and so is no object (an optional argument the
// script left out).
int point_arg(PyObject *object, void *point);

// The points of a point sequence: an iterator over the object is taken (a
// TypeError when the object is not iterable: -1); each element that is a
// tuple of three numbers is used, any other element is skipped without an
// exception left pending. 0 when the sequence was used up; -1 with a
// TypeError for no object.
int point_sequence(PyObject *object, std::vector<Point> *points);

// The results.
PyObject *none();
// A text decoded as UTF-8 with surrogateescape.
PyObject *text_result(const char *text, size_t length);
PyObject *text_result(const std::string &text);
// [x, y, z] and (x, y, z).
PyObject *point_list(const double p[3]);
PyObject *point_tuple(const double p[3]);
// A list of count integers.
PyObject *int_list(const int *values, int count);
// The id an item creating method returns: the id of the item created last
// when it is not the one that was last before the call (handle_before, as
// last_item_handle gave it), else None (the method made nothing).
PyObject *created_item(int handle_before);

// A text of the script as bytes again (UTF-8 with surrogateescape; a str
// that cannot be written so keeps its bytes through backslash escapes).
std::string script_text_bytes(PyObject *text);

// The refusals of a text argument, each an "(E) " line naming the method;
// true when the text is acceptable.
// At most limit characters.
bool text_fits(const Text &text, size_t limit, const char *method);
// No ";", line end or NUL: the text is an operand of a statement line and
// must not end it or start another one.
bool operand_is_single(const Text &text, const char *method);

// Keeps the current point of coordinate input for the life of the object
// and puts it back at its end.
class CurrentPointKeeper {
public:
    CurrentPointKeeper();
    ~CurrentPointKeeper();
    CurrentPointKeeper(const CurrentPointKeeper &) = delete;
    CurrentPointKeeper &operator=(const CurrentPointKeeper &) = delete;

private:
    double saved_[3];
};

}  // namespace script
