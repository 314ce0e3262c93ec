// The DETAILS statement of the model family: the prompted dialogue
// "Pipe Detailing Data" that takes the detailing file's name, then route
// points, branch starts "(" and branch ends ")", and hands each answer to
// the pipe detailing worker. At the keyboard each line ends the statement
// and the next line arrives with a continuation token; in a command file
// the following lines belong to the same statement.
#pragma once

#include "cmdlang/grammar/semantic_value.h"

struct ModelCommandGroup;

// Tokens of the group.
enum DetailsToken {
    kDwP = 4901,        // "p" after the command word (no effect)
    kDtFileLine,        // a line typed at the prompt for the file name
    kDtGroupLine,       // a line typed at the prompt for route groups
    kDtName,            // the file name (value.text)
    kDtPoint,           // a point (value.point)
    kDtPromptEnd,       // a line end at the keyboard after something typed
    kDtLineEnd,         // a line end elsewhere after something
    kDtEmptyLine,       // a line end with nothing before it on the line
    kDtSemicolon,
    kDtEndOfInput,
};

const ModelCommandGroup &details_command_group();

int dtl_yylex(SemanticValue *value);
void dtl_yyerror(const char *message);

// --- grammar actions (each ends the statement when it returns 1) ---
// DETAILS: the route is cleared and the dialogue starts.
void details_begin(void);
// The line end of the statement line: at the keyboard the prompt for the
// file name is shown (1); elsewhere the file line follows (0).
int details_statement_line_end(void);
// The file name: completed with ".DAT" and upper-cased; 0 when the worker
// refused it (the statement then ends).
int details_file(const char *name);
// A route point, a branch start or a branch end; 0 when the worker refused
// it (the statement then ends).
int details_point(const double point[3]);
int details_branch(int open);
// A line end at the keyboard: the prompt for the next line (file: the file
// line again, else a group line); the statement waits (999).
void details_prompt_again(int file_line);
// The end of the route: the file is written.
void details_finish(void);
// The end of the input: at the keyboard the prompt's line is still to come
// (the statement gives 1 and the prompt stays armed); elsewhere the route
// ends there.
void details_end_of_input(void);
// "!": the dialogue is abandoned.
void details_abandon(void);
