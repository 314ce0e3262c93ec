// The main scanner: turns the characters of the current input level into
// the tokens of the command language (tokens.h), with the token text in the
// scanner's semantic value (lex_value()).
#pragma once

extern "C" {
// The next token. Called by the token entry of the input layer.
int lex_main_scanner(void);
// Resets the statement state, pushes text back and runs the auxiliary
// grammar on it; its result.
int lex_run_aux_statement(const char *text);
// The error entry of the family grammars: the text as an error line.
void prs_error(const char *text);
}

// Longest token text kept in the semantic value.
constexpr int kTokenTextMax = 199;
