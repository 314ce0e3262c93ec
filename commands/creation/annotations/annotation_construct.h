// Annotations: the init and execute hooks of the annotation kinds (15 typed,
// 25 digitised) and the construction that composes the definition's text
// into AnnotationRecord and creates the text item.
#pragma once

extern "C" {
// Init hook: fragment, angle (in the angle unit), character size, ratio,
// pen, thickness number, font number, justification and occurrence from the
// current settings; the boxed and underlined switches given as they are.
void smt_ite_annotation_init(int variant);
// Execute hook: the text lines up to the current one are copied and the
// annotation built.
void smt_ite_annotation_execute(void);
// The text index moves on when the current text line holds text.
void text_line_advance(void);
}

// The text settings of an annotation (slots from 0) or a dimension (slots
// from 20) from the current attributes: angle in the angle unit, character
// size, ratio, pen, thickness and font numbers, justification, occurrence,
// and the boxed and underlined switches given as they are.
void text_defaults_at(int base);

// Copies the definition's text lines 0..count-1 as the copied text.
void copy_text_lines(int count);

// The occurrence bit of the current view (a view mask, kernel/containers/
// bits.h): its view type, type 6 in a 3D view or for view types from 11 on.
// Dimensions and generic dimensions take this one: they never show in the
// view types 11 and 12.
int current_view_occurrence_bit();
// An annotation's: the bit of the current view type, 12 in a 3D view, so
// that a text shows in the view it was made in.
int current_view_annotation_bit();

// Builds the annotation of the definition's copied text: no lines, nothing;
// a colour outside 1..255 or a thickness above 255, or a text limit
// reached: IF-error 3 and no item. 1 when an item was created.
int annotation_construct();
