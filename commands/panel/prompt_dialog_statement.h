// PROMPT: the prompt dialog asks for the values of the statement's answer
// variables. The answer list is the command language's prompt list (the
// one "?" fills); the answer the dialog gave is read into the variables
// when the statement's level has ended (the deferred action of the command
// loop), so that the answers run as statements of their own. A shell that
// cannot show the dialog asks on the command line instead, as "?" does.
#pragma once

#include <string>

struct PromptParams {
    std::string default_text;
    std::string prompt;  // after the dialog: its answer
    int mode = 0;        // the last text item: 1 "default=", 2 "prompt="
    int ok = 0;          // the dialog was answered with OK
    int pending = 0;     // an answer waits to be read into the variables
};

PromptParams &prompt_params();

// The PROMPT word: the record and the answer list emptied.
void prompt_params_reset(void);
// Mode 1 "default=", 2 "prompt=": the text (cut to 131 characters); mode 3
// a further value appended after one blank to the text of the last mode
// (nothing before either).
void prompt_params_set_text(int mode, const char *text);
// An answer variable with its read form: 1 point, 2 number, 3 word, 4 the
// rest of the line. 0 when the list is full.
int prompt_params_add_answer(const char *name, int index, int form);
// The statement end: shows the dialog and sets IFYES (1 OK, -1 cancelled).
// 999 while the answer waits to be read (or is to be typed), else 0.
int prompt_apply(void);
// Run by the command loop after the level of a PROMPT answered: the
// answer read into the variables, the program prompt taken down, the
// suspended level resumed.
void prompt_answer_apply(void);
