// Operands of the command-family grammars: a family grammar reads its own
// statement structure and hands each point or number expression to the
// main grammar, so that every grammar of the language shares one set of
// expression rules. The family's token reader has already taken the first
// token of the expression; it is handed back here with its value, the main
// grammar parses the expression, and the token that followed it comes back
// to the caller with its value, to be read next by the family grammar.
#pragma once

#include "cmdlang/grammar/semantic_value.h"

// FamilyOperandKind
enum FamilyOperandKind { kFamilyOperandPoint = 1, kFamilyOperandNumber = 2, kFamilyOperandText = 3 };

// What one operand read gave: the value (a point, a number in
// value.number, or a text in value.text) and the token after the
// expression with its value.
struct FamilyOperand {
    SemanticValue value{};
    int next_token = 0;
    SemanticValue next_value{};
};

// Reads one operand of the kind whose first token (with its value) the
// caller has read already. 0 with *out filled; 1 on a syntax error (nothing
// printed: the family grammar reports it), *out then unchanged.
int family_read_operand(int kind, int first_token, const SemanticValue &first_value, FamilyOperand *out);

// 1 for a token that can begin a point expression (a parenthesis, a point
// variable, a direction word, a point function ...), else 0.
int family_token_begins_point(int token);
// 1 for a token that can begin a number expression other than "(".
int family_token_begins_number(int token);
// 1 for a token that begins a text expression: a quoted string, a string
// variable, "<" (a number written as text), the text reserved words of two
// letters and the function words.
int family_token_begins_text(int token);

// --- used by the main grammar ---
// One run of the grammar's operand start symbols (kind as above): 0 when
// an expression was read; 1 otherwise, without a message.
int main_grammar_parse_family_operand(int kind);
// The reductions of the operand start symbols: the value and the token the
// parser read after the expression (its look-ahead; 0 at the end of input).
void family_operand_point(const double point[3], int next_token, const SemanticValue &next_value);
void family_operand_number(double number, int next_token, const SemanticValue &next_value);
void family_operand_text(const char *text, int next_token, const SemanticValue &next_value);
