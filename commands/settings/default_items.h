// The actions of DEFAULT's items: each writes the defaults block and, for
// some, the matching working value. Range refusals print their message and
// leave the field unchanged; the statement goes on.
#pragma once

// The statement begins: the arrow flag is cleared.
void default_begin();
void default_angle(double degrees);
// Sizes: negative means actual size.
void default_char_size(double size);
void default_ratio(double value);
void default_ab(int on);
void default_underline(int on);
void default_arrow_size(double size);
void default_justification(const char *text);
void default_occurrence(const char *text);
void default_approximation(int value);
// Box corners in any order: ordered per axis, equal coordinates widened.
void default_box(const double first[3], const double second[3]);
// box=b: the defaults take the current box.
void default_box_from_current();
// Attribute text n (1..10) := text, cut at 64 characters.
void default_attribute(int n, const char *text);
// as=: the strings in order become attribute texts 1, 2, ...; an eleventh
// is out of range and ends the copy.
void default_attributes(const char *const *texts, int count);
void default_br(double value);
void default_fragment(int value);
void default_grid(double value);
// which 0 input=, 1 output=.
void default_io_number(int which, int value);
void default_points(int first, int last);
void default_pd(double value);
void default_ps(double value);
void default_tolerance(double value);
// tolerance=tolerance: the current tolerance box becomes the default.
void default_tolerance_from_current();
// units=: the 1-based position in |mm|cm|dm|m|dc|hc|km|mi|ft|in|yd|.
void default_units(int position);
// view=: n s e w u p pp.
void default_view(const char *word);
void default_workspace(int size);
// An arrow item: the arrow flag is set; a type given must be 0..24.
void default_arrow_type(int type, int given);
// A bare size item: the arrow size while the arrow flag is set.
void default_bare_size(double size);

// Orders two box corners per axis so that the first holds the larger
// coordinate; coordinates equal within 1e-14 are widened by 25 each way.
void order_box_corners(double first[3], double second[3]);
