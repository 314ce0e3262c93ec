// MODIFY: its option words, how the family's token reader hands on its
// words, texts and arrow signs, the actions of its grammar
// (modify_grammar.y) and the statement's run, which applies the
// attribute-change block to the partition's items.
#pragma once

#include "cmdlang/grammar/semantic_value.h"
#include "commands/model/attributes/attribute_change.h"

// Token numbers of MODIFY's option words.
enum ModifyToken {
    kMdAngle = 4601, kMdP, kMdCol, kMdC, kMdActual, kMdRatio, kMdAb, kMdOn, kMdOff, kMdAttribute, kMdAs,
    kMdFragment, kMdFont, kMdHatch, kMdJustification, kMdLin, kMdLoc, kMdM, kMdOccurence, kMdQ, kMdQA, kMdQR,
    kMdSym, kMdText, kMdTextA, kMdThickness, kMdTil, kMdTransparency, kMdRender, kMdUnderline, kMdV, kMdW,
    kMdAr1, kMdAr2, kMdDoff, kMdFill, kMdPtext, kMdIntern, kMdShatch, kMdGnode, kMdArrow, kMdDash,
};

// The grammar's token source: the family's reader, with the words read up
// to a comma taken straight from the input, text operands read whole,
// "<=", ">=" and "<>=" made one arrow token (value.integer 1, 2 or 3) and
// the value words of an option registered while its value is read.
int modify_commands_lex(SemanticValue *value);

// Actions of the grammar.
void modify_begin(void);
// as=: attribute texts 1, 2 ... from a range of text variables (NAME[a\b]
// or S<a>\S<b>); a twelfth value prints "parameter out of range".
void modify_attribute_range(const char *range);
void modify_justification(const char *word);
void modify_occurrence(const char *word);
void modify_vertical_type(int end, const char *word);
void modify_witness(double value);
// gnode=: the node marker (circle 1, diamond 2, square 3); the items'
// markers cannot be changed here: a valid word gives a "not available"
// line with the IF-error flag, another word "Invalid GNODE value:".
void modify_gnode(const char *word);
// The statement end: the block is applied to the partition's items.
void modify_run(void);
