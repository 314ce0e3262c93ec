// The auxiliary grammar: a second start symbol of the main grammar that
// reads one statement which a family parser builds and pushes back onto the
// input: the stack number and file name of SAVE, the numbers of SEARCH and
// a starred point expression of an item-creation statement, each with the
// full expression language of the main grammar.
#pragma once

// What the last accepted auxiliary statement stored.
struct AuxStatementResult {
    int save_number = 0;        // stack number of SAVE
    int save_number_given = 0;  // 1 once a stack number was written
    char save_file[133] = {};   // file name of SAVE
    int search_setting = 0;     // SEARCH #n (1..10)
    int search_pair[2] = {};    // SEARCH &a\b
    int search_pair_given = 0;
};

// The services an auxiliary statement hands its values to.
struct AuxHooks {
    // The point of the current starred part of an item-creation statement
    // (a request of kind 7 to the construction worker). Empty: an "(E) "
    // line and the IF-error flag 3.
    void (*construction_point)(int kind, const double point[3]) = nullptr;
};

AuxHooks &aux_hooks();

extern "C" {
// Parses one auxiliary statement from the input (the caller has pushed its
// text back): 0 when it was accepted, 1 on a syntax error or a stack
// overflow, neither of which prints anything. Its ";" or line end is left
// in the input either way.
int parse_aux_statement(void);
// Clears the stored results.
void aux_reset(void);
}

const AuxStatementResult &aux_result();

// The reductions of the auxiliary statements.
void aux_save_number(int number);
void aux_save_file(const char *text);
void aux_search_setting(int number);
void aux_search_pair(int first, int second);
void aux_construction_point(const double point[3]);
