// The token reader of the file grammar: option words registered per
// statement once its file name is read, file names read as one token,
// number, point and text operands read by the main grammar's expression
// rules, and the rest of a line read raw where a statement takes it whole.
// It also follows SAVE's description over its lines (at the keyboard each
// typed line comes back behind the description-answer token) and runs the
// view statements of DUMP in their own families.
#pragma once

#include "cmdlang/grammar/semantic_value.h"

// Tokens of the file grammar beyond the scanner's own.
enum FileToken {
    kFwX = 4001, kFwY, kFwZ, kFwE, kFwI, kFwO, kFwF, kFwA, kFwM, kFwT, kFwCol, kFwRol,
    kFwP, kFwR, kFwTr, kFwHatch, kFwSplit, kFwOff, kFwOn, kFwRotate,
    kFwSkip, kFwIndex, kFwPause, kFwAwake, kFwAppend, kFwBackground, kFwPartition, kFwImportA,

    kFtName = 4201,      // a file name (value.text, normalised)
    kFtNumber,           // a number expression (value.number)
    kFtPoint,            // a point expression (value.point)
    kFtPointRef,         // a point variable named as a position (value.text)
    kFtText,             // a text of a description (value.text)
    kFtRest,             // the rest of the statement read raw (value.text)
    kFtSemicolon,
    kFtLineEnd,
    kFtEndOfInput,
    kFtPromptEnd,        // a line end at the keyboard: the description goes on at the next typed line
    kFtDescriptionStart, // a line end in a command file: description lines follow
    kFtLineSeparator,    // the end of a description line that is not the last
    kFtInnerStatement,   // a view statement of DUMP, run (value.number: its result)
    kFtAwaitLine,        // the description-answer token at the end of the typed input

    // The description-answer token: a typed line of SAVE's description.
    kFtDescriptionAnswer = 4301,
    // The model-file reference of a creation statement ("<" name [options]
    // ">"): the name and placement options fill the file-command
    // parameters; nothing is loaded.
    kFtModelReference = 4302,
};

// The option-word sets of the statements.
enum FileWordSet {
    kFileWordsNone = 0,
    kFileWordsGet,
    kFileWordsUpdateFirst,  // "off" right after UPDATE
    kFileWordsUpdate,
    kFileWordsEtch,
    kFileWordsAngle,        // inside an "a=" value: "r?"
    kFileWordsSave,
    kFileWordsUndo,
    kFileWordsDraw,
    kFileWordsImport,
    kFileWordsM2ascii,
    kFileWordsA2model,
};

int fil_yylex(SemanticValue *value);
void fil_yyerror(const char *message);

// An "a=" value begins (the rotation word "r?" is registered) and ends.
void fil_angle_begin(void);
void fil_angle_end(void);
// A statement ends: its terminator goes back to the input for the main
// grammar.
void fil_push_back_end(int terminator);
// The statement's result: 0, or 1 at the end of the input inside it.
void fil_set_result(int result);
// A save that failed at the keyboard: no description is asked for.
void fil_description_abandon(void);

// Runs the file grammar on the statement whose command token is queued:
// 0 handled, 1 after a syntax error or the end of input inside it.
int prs_file_grammar(void);
