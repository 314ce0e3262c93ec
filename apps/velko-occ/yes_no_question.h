// The yes/no question a statement puts to the user while it runs (may an
// existing file be replaced, may the journal's file be overwritten, ...):
// a yes/no box in the windowed program, a typed answer at a terminal, and
// a yes at once when no one is there to answer.
#pragma once

// 0 when no one can answer a question: the kernel's start-up run mode
// 1, or the text-only program whose standard input is not a terminal
// (command files and transcripts fed on standard input, pipes, batch runs;
// typed_lines_start, apps/velko-occ/typed_lines.h).
int questions_can_be_answered();

// Shows the question and returns 1 for yes and 0 for no.
// - No one to answer: 1 at once, nothing shown.
// - Windowed program: the yes/no box; a shell that cannot ask gives no.
// - At a terminal: the question with the answer hint of the yes and the no
//   letter, then answers are read until the first letter of one is the yes
//   or the no letter (either case); any other answer prints message (4,39)
//   and asks again. The end of input (or nothing more from the keyboard
//   poll) ends the question with no.
int ask_yes_no_question(const char *question);

// Shows the prompt (prompt_length characters) and reads one typed line for
// a question a statement asks while it runs (the name of an item list's
// part file, ...): at most capacity - 1 characters into answer, zero
// terminated; its length. In the text-only program the line is the next
// typed line (also when standard input is a file, where the answer follows
// the statement); in the window it is the line entered in the command edit.
// -1 when nothing more can be read.
int ask_typed_line(const char *prompt, int prompt_length, char *answer, int capacity);
