// The scanner's lexer state: where the scanner stands in the statement (the
// word state) and the flags the grammars switch while they parse. One
// instance, shared by every input level; the statement reset after each
// statement returns it to statement start.
#pragma once

#include <cstdint>

#include "cmdlang/grammar/semantic_value.h"

struct LexState {
    int word_state = 0;        // -1 skipping to the end of the statement; 0 statement start; 1 inside
    int no_function = 0;       // a word followed by "(" is not looked up as a function
    int no_qualifier = 0;      // qualifier- and direction-shaped words are not recognised late
    int qualifier_first = 0;   // qualifier- and direction-shaped words come before variables
    int plain_words = 0;       // every word is WORD
    int no_option = 0;         // the option-word table is not consulted
    int blank_token = 0;       // a blank is the token 32
    int paren_mode = 0;        // 1 next "*" is STAR_SPECIAL; 2 next format "(" is FORMAT_OPEN
    int unit_flag = 0;         // an operator was followed by I or F
    int equals_call = 0;       // "=" followed by a function call
    int hook_mode = 0;         // event hooks are on
    int error_suppression = 0; // SUPPRESS ERROR: no error lines
    int last_match_char = '\n';// last character of the last match (a newline: line start)
    char trace_source[36] = {};
};

// The state with the number that names its contents. Equal contents get
// the same number (lex_state_id), so the cache of classified tokens keys
// its records by one word instead of the whole state. The number is known
// until the state is next handed out for writing.
struct LexStateHome {
    LexState state;
    uint32_t id = 0;
    bool id_known = false;
};

inline LexStateHome &lex_state_home() {
    static LexStateHome home;
    return home;
}

// The state, to read or change: whoever takes it may write it, so its
// number is worked out afresh at the next lex_state_id().
inline LexState &lex_state() {
    LexStateHome &home = lex_state_home();
    home.id_known = false;
    return home.state;
}

// Forgets the number: the state was written through a reference taken
// before its number was last worked out.
inline void lex_state_forget_id() { lex_state_home().id_known = false; }

// The state, to read only: its number stays known.
inline const LexState &lex_state_view() { return lex_state_home().state; }

// The number of the state's present contents; states with equal contents
// get equal numbers. When too many different states have been numbered
// the numbering starts over and the classifier's generation moves on
// (classify_state.h), so no number made before is taken for a new one.
uint32_t lex_state_number_afresh();
inline uint32_t lex_state_id() {
    const LexStateHome &home = lex_state_home();
    return home.id_known ? home.id : lex_state_number_afresh();
}

// Sets the last matched character, keeping the state's number known where
// the same change of the same numbered state was numbered before.
void lex_state_note_match(int last);

// Puts back a state whose number is known (a replayed token's state).
inline void lex_state_restore(const LexState &state, uint32_t id) {
    LexStateHome &home = lex_state_home();
    home.state = state;
    home.id = id;
    home.id_known = true;
}

// The semantic value of the token last returned by the scanner. Inline:
// every token is written into it (a value of plain bytes needs no guard
// for its first use).
inline SemanticValue &lex_value() {
    static SemanticValue value;
    return value;
}

extern "C" {
// -1 skip; 0 statement start (full statement reset unless a prompt is in
// progress); 1 inside a statement. Other values print "(set_lex_mode) Bad
// mode=%d" and mean statement start.
void set_lex_mode(int mode);
// The full statement reset (not while a prompt is in progress); returns 0.
int lex_reset_statement(void);
// With hook mode on: clears the prompt state and resets the statement.
void lex_restart_statement(void);
// Reads tokens to the end of the line and pushes a newline back.
void lex_skip_line(void);
// As lex_skip_line, but a ";" read first ends the skip and is pushed back.
void lex_skip_statement(void);
// Discards characters to the end of the line (keyboard level) or to the
// next ";" or newline, and pushes the terminator back.
void lex_discard_rest(void);
// Skips blank lines and comment lines at the read position.
void lex_skip_comment_lines(void);

void lex_set_no_function(int on);
void lex_set_no_qualifier(int on);
void lex_set_qualifier_first(int on);
void lex_set_plain_words(int on);
void lex_set_flag_e(int on);  // no-option flag
void lex_set_flag_g(int on);  // blank-token flag
void lex_set_paren_mode(int mode);
// Event hooks on or off; clears the trace source and passes the value on
// to the kernel's trace switch.
void lex_set_hook_mode(int mode);
int lex_get_hook_mode(void);
int lex_get_word_state(void);
// The SUPPRESS ERROR switch: no error lines while it is on.
int msg_prefix_suppressed(void);
void msg_set_prefix_suppressed(int on);

// The trace source: the command or variable whose hook or trace text runs.
void lex_set_trace_source(const char *name);
void lex_get_trace_source(char *out);
// Copies it out while hook mode or the kernel's event flag is on and
// returns 1; otherwise an empty text and 0.
int lex_copy_trace_source(char *out);
}
