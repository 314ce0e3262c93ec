// The word classifier of the main scanner: whether a word is a command, an
// option word of the current statement, a variable of one of six kinds, a
// reserved word, a built-in or plug-in function or a plain word, by where it
// stands in the statement and by the lexer flags.
#pragma once

extern "C" {
// Token of a plain word; before_equals is 1 when blanks and "=" follow.
int lex_classify_word(int before_equals, const char *word);
// Token of a word followed by "("; after_equals: the equals-call flag.
int lex_classify_call_word(const char *word, int after_equals);
// The variable and reserved-word step; bracket is 1 before "[".
int lex_classify_operand(int bracket, const char *word);
// The P/PN/PNS/S/V name forms; 0 when none applies.
int lex_name_form(int bracket, const char *word);
// A word followed by ":": at statement start an alias of the whole text
// (colon included) is pushed back (result -1, no token); otherwise the
// colon is pushed back and the word classified (result its token). dst
// receives the word without its colon when not null; push is 1 to push the
// colon back.
int lex_label_alias(char *dst, const char *word, int push);
// 1 when flag is 0; otherwise 1 when the rest of the statement holds an
// arithmetic operator outside parentheses (the text is read and pushed
// back).
int lex_rhs_has_operator(int flag);
// The qualifier check (QUAL_J, QUAL_G, QUAL_L), else the direction check
// (DIR_*), else 0.
int lex_qualifier_token(const char *name);
// The reserved-word table: token or 0; with the unit flag set a hit clears
// it and I and F become INCH and FEET.
int reserved_word_token(const char *upper_word);
int qualifier_word_token(const char *upper_word);
int direction_word_token(const char *upper_word);
}
