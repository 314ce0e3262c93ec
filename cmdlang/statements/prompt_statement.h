// Prompted input: the "?" statement that asks the user for values of
// named variables, the answer slot that the answer statements ("@NUMERICS;"
// and its kin) fill, and the splitting of a typed answer into items.
#pragma once

#include <string>

extern "C" {
// The "?" statement: begin (notes the resume point, empties the list), the
// targets (kind 1 number, 2 point, 3 text item, 4 the rest of the line, 5
// one character; at most 16: a 17th is refused with 0, and the question is
// then not asked but reported as an error), the yes/no form, and the
// question. 1 when the statement must wait for the answer, 0 when nothing
// was asked (a file entered by CALL, or too many targets).
void prompt_begin(void);
int prompt_add_target(const char *name, int index, int kind);
void prompt_set_yes_no(void);
int prompt_ask(const char *text);
// The end of the statement: asks, and ends the grammar's run with 999 when
// the level must wait for the answer (0 otherwise).
void prompt_finish(const char *text);
// Fills the targets from a typed answer; 1 accepted, 0 after "Syntax error
// - Come again" (the question stands).
int prompt_answer(const char *line);

// The answer slot: status 1 while an answer statement runs or after it
// failed, 0 with a value, -1 when the statement held none.
void answer_clear(void);
void answer_set_number(double value, int flag);
void answer_set_point(const double point[3], int flag);
void answer_set_text(const char *text, int flag);
// -1 when the status is -1, 0 when it is not 0, 1 after copying the value.
int answer_get_number(double *value);
int answer_get_point(double point[3]);
// The text into text (at least 133 bytes).
int answer_get_text(char *text);
// The answer of "@BSPLINE;": index -1 gives status -1; an empty name the
// index as "%d"; an index other than 0 "name[index]"; else the name.
void answer_set_bspline(const char *name, int index);
// "@BSPLINE;" with a value: a point variable (name, index) or a number
// (empty name, the number in count).
void answer_bspline_statement(const char *name, int index, int count);

// Fills the answer entries of the statement hooks and the text-answer
// entry of the interpreter hooks.
void prompt_statement_attach(void);
}

// Shared with the prompt list of the command families (ask_list.h).
// Takes the next item off the front of the line: blanks and tabs dropped,
// up to the first comma outside brackets and quotes, which goes with it (a
// point answer "(1,2,3)" stays one item).
std::string prompt_take_item(std::string &line);
// Runs "@<word>;<text>" as an answer statement on an answer level of its
// own and leaves its result in the answer slot.
void prompt_run_answer(const char *word, const std::string &text);
// The message line of a refused answer: "Syntax error - Come again".
void prompt_come_again();
