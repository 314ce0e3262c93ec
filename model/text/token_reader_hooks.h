// The services the model library's readers of typed answers take from the
// command language above it: the token array of the typed answer (one
// character per word with a shared read position), a line typed by the user
// in answer to a prompt, and the variable store (names of one kind in turn,
// point variables and point-array elements read and set).
//
// The command language fills these when it attaches. An empty entry means
// the service is not there: the readers report it with service_missing
// (model/geometry/service_hooks.h) and fail; they never report success without it.
// Point variables are set through model_service_hooks().store_point.
#pragma once

#include "model/geometry/service_hooks.h"

struct TokenReaderHooks {
    // The token array: end test, step over a character (exact, or a letter
    // in either case), the character at the read position (-1 at the end;
    // the position does not move), the read position and setting it, an
    // integer and a number expression (1 with the value, position moved).
    int (*at_end)() = nullptr;
    int (*accept)(int code) = nullptr;
    int (*accept_letter)(int code) = nullptr;
    int (*peek)() = nullptr;
    int (*position)() = nullptr;
    void (*set_position)(int position) = nullptr;
    int (*read_int)(int *value) = nullptr;
    int (*read_number_expr)(double *value) = nullptr;
    // Fills the token array with a text (an answer just typed).
    void (*set_text)(const char *text) = nullptr;
    // The text of the token array from position to its end (at most
    // capacity - 1 characters, zero-terminated); its length.
    int (*rest_text)(int position, char *text, int capacity) = nullptr;
};

TokenReaderHooks &token_reader_hooks();

struct AnswerHooks {
    // Shows the prompt (prompt_length characters) and reads one typed line
    // (from the input journal when input is replayed; written to the journal
    // when journalling) into answer (at most capacity - 1 characters, zero
    // terminated). Returns its length, -1 when no line can be read.
    int (*ask_line)(const char *prompt, int prompt_length, char *answer, int capacity) = nullptr;
};

AnswerHooks &answer_hooks();

struct VariableStoreHooks {
    // Starts every name walk of the store again.
    void (*rewind_all)() = nullptr;
    // The next name of a kind (-1 string variables, 1 point variables, 2
    // numeric variables, 3 numeric arrays, 4 string arrays, 5 point arrays,
    // 6 aliases) into name (at least 68 bytes, not terminated); its length,
    // or -1 when the walk of that kind is at its end.
    int (*next_name)(int kind, char *name) = nullptr;
    // A point variable by name and length: 0 with the point when it is
    // defined, otherwise non-zero.
    int (*point_get)(const char *name, int length, double point[3]) = nullptr;
    // Element index (1-based) of a point array: 0 with the point when it is
    // defined; *count gets the element count whenever the array exists.
    int (*point_element_get)(const char *name, int length, int index, double point[3], int *count) = nullptr;
};

VariableStoreHooks &variable_store_hooks();
