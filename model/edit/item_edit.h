// Editing the display attributes of one item in its data block: the pen
// words, the fill and render values, the mode of a solid instance, and the
// small packing routines of placement codes and dimension-text settings.
//
// Fill and render values: for surfaces, solids, pipes, bends, tees,
// irregular solids and solid instances attribute slot 3 holds two integers
// (render number * 256 + fill number, a second fill value); a submodel keeps
// twice (render * 256 + fill) plus its scale flag in data word 42; the
// shape-layer body, shell and surface keep render * 256 + fill in word 42.
//
// Contracts chosen where callers were written apart: edit_fill takes the
// pair of values and the memory kind (1 model memory) and returns 1 or 0,
// with no status out; edit_rend likewise.
#pragma once

struct ItemRecord;

extern "C" {
// Applies a pen-edit word (a PenWord whose bits 12, 13 and 14 clear pen,
// dash and thickness) to every pen word of the item's block that is above
// 0: a pen is replaced when both pens are non-zero; a non-zero dash replaces
// the dash (one above 255 gives 0) and bit 13 makes it 0; a non-zero
// thickness t makes it t - 1. Text pens (annotations, dimensions, generic
// dimensions) change only with texts set and an edit that sets a pen or a
// thickness, and keep their dash. A point takes a non-zero pen as its pen
// number. A submodel combines the edit with the edit word it keeps: set
// fields replace the kept ones, flag bits clear them and are kept. Marks the
// model modified (items of the model only). 0 for a null item.
int item_set_pens(ItemRecord *item, int edit_word, int texts);

// Sets fill[0] (the fill number; 9999 or below 0 keeps the stored one;
// reduced modulo 256 except for surfaces) and fill[1] (the second value;
// below 0 keeps it; submodels have none) of the item; slot 3 goes when both
// of its values become 0. Other types are left as they are. Marks the model
// modified when a value of an item of the model changes. 1 done, 0 when the attribute slot cannot
// be written. in_model as item_set_attribute takes it.
int edit_fill(ItemRecord *item, const int fill[2], int in_model);
// Sets the render number (9999 or below 0 keeps it; 1 stays 1; others are
// reduced modulo the material limit + 1) in the high part of the fill word.
// 0 while the renderer's material limit is not above 0, or when the slot
// cannot be written.
int edit_rend(ItemRecord *item, int render, int in_model);
// The renderer's material limit that edit_rend reads (0 at start-up).
void set_render_material_limit(int limit);
int get_render_material_limit(void);

// For a solid instance chosen by selector (-id or a traversal slot 1..6)
// stores mode in its second flag word above bit 0, keeping bit 0. 0 for a
// missing item or another type.
int instance_mode_set(int selector, int mode);

// The low 16 bits of a word and its high part (word >> 16).
void code_split(int word, int *low, int *high);
// Replaces the low byte of a placement code, keeping its side bits.
void code_set_low_mode(int *code, int mode);
// Replaces the side byte of a placement code, keeping its low two bits.
void code_set_side(int *code, int side);
// Stores value in the upper 16 bits (mode 2) or the lower 16 bits (mode 1)
// of a code word, keeping the other half.
void code_set_half(int *code, int value, int mode);

// The current dimension-text settings, taken from a dimension placement
// code (side * 256 + mode; codes other than 0..2, 256..258 and 512..514
// count as 0): the text mode (its low two bits: 0, 1 filled or 2 outlined
// triangles) and the text side (bit 9 gives 2, bit 8 gives 1).
void set_dim_text_mode(int code);
void set_dim_text_side(int code);
int dim_text_mode(void);
int dim_text_side(void);
}
