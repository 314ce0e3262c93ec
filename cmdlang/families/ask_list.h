// The prompt list of the command families: the targets a command's
// interactive worker gives for one question (numbers, points and texts in
// the caller's storage), the question shown on the command line, and the
// typed answer split into items, each run as an answer statement and stored
// into its target.
#pragma once

// Target kinds and what the target points to.
enum AskKind {
    kAskNumber = 1,        // double: the item run as "@Numerics;"
    kAskPoint = 2,         // double[3]: the item run as "@Points;"
    kAskItem = 3,          // text (133 bytes): the item as typed
    kAskLine = 4,          // text: the whole rest of the answer line
    kAskChar = 5,          // text: the item's first character
    kAskTell = 6,          // text: the rest of the line run as "@Tell;"
    kAskTextLine = 7,      // text: a rest beginning with "$" as it stands, else as kAskTell
    kAskBspline = 8,       // text: the item run as "@Bspline;" (a point name or a number)
    kAskSignedNumber = 11, // double: as kAskNumber, negated for a trailing A
    kAskDimension = 21,    // nothing: the rest of the line run as "@Dimension;"
};

extern "C" {
// Empties the list, its count of entries and the count of answers.
void ask_reset(void);
// Appends a target (at most 17; the 18th and later, and kinds not listed
// above, are refused with 0).
// place points to the caller's storage of the kind (null for kind 21); it
// must stay valid until the answer has been collected.
int ask_add_target(int kind, void *place);
// Makes the list a yes/no question; a negative mode is kept as the entry
// count, any other value stores -1.
void ask_set_yes_no(int mode);
// Shows the question: text, "(Y or N)" right after it in yes/no mode, then
// " ?"; the next typed line answers it. Returns 1.
int ask_prompt(const char *text);
// Fills the targets from a typed answer: 1 accepted, 0 after "Syntax error
// - Come again" (the question stands; targets filled before the failing
// item keep their values). Fewer items than targets are accepted.
int ask_collect_answers(const char *line);
// The answers received: items taken (an empty numeric item counts, an
// empty point or text statement does not); in yes/no mode 1 for yes and 2
// for no; -1 after the question was abandoned with "!".
int ask_get_count(void);
void ask_set_count(int count);
// The answered flag of entry i when i is below the number of answers,
// else 0.
int ask_target_answered(int i);

// The question was abandoned with "!": the count becomes -1.
void ask_abandon(void);
}
