// The model commands of meet, clump and conflict tests: MEET, LOCALMEET,
// CLUMP and CONFLICT. Their grammar (meet_grammar.y) calls the actions
// below; the family's token reader asks meet_token_class how to hand on
// the tokens that only these statements read differently.
#pragma once

#include "cmdlang/grammar/semantic_value.h"

// Token numbers of this group (the option words and the result variables).
enum MeetToken {
    kMeetFigureL = 4301, kMeetFigureC, kMeetFigureO, kMeetHighlight, kMeetInclude, kMeetLineMode, kMeetVectorMode,
    kMeetA,
    kMeetRegionR = 4311, kMeetRegionB, kMeetRegionC, kMeetRegionS, kMeetVolume, kMeetBox, kMeetViewport, kMeetText,
    kMeetPartition, kMeetJ,
    kMeetPointVar = 4390, kMeetPointArray, kMeetNumberVar, kMeetNumberArray, kMeetTextVar, kMeetTextArray,
};

// For the family's token reader, in a statement of this group: the token
// to hand to the grammar in place of a scanner token (a sign after the
// command word, a result variable after the figure, a register of a
// volume range), or 0 when the token is read as usual.
int meet_token_class(int command, int token);

// The grammar's token source: the family's reader, with the option words
// that exclude each other removed once one is taken.
int meet_commands_lex(SemanticValue *value);

// Actions of the grammar.
void meet_begin(int command);
void meet_set_sign(int sign);
void meet_set_figure(int kind);
void meet_set_point(int k, const SemanticValue &point);
// kind 1 point, 2 number, 3 text variable; index 0 for a whole variable.
void meet_set_target(int kind, const char *name, int index);
void meet_set_flag(int token);
void meet_set_a(double value);
// kind 0..4, form 0 interactive (j), 1 two points, 2 a point and a number.
void meet_set_region(int kind, int form, const SemanticValue &first, const SemanticValue &second);
// The register range P<a>\P<b> or P<a>\<b>; null first: not a register range.
void meet_set_volume_range(const char *first, const char *last_name, double last_number);
void meet_set_volume_point(const SemanticValue &point);
// The runs of the statements. (The name meet_run stays free for the
// scripting layer's MEET, a next-hit search along a path.)
void meet_statement_run(void);
void clump_run(void);
