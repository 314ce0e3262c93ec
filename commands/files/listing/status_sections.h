// The sections of the status listing, each written as message lines of a
// label (a numbered message) and its values. Every section ends early when
// the user stops the paging.
#pragma once

void status_workspace(void);      // 1
void status_general(void);        // 2
void status_view(void);           // 3
void status_digitiser(void);      // 6
void status_tables(void);         // 8
void status_switches(void);       // 9
void status_word_records(void);   // 10

// A new line with the label of message (group, number).
void status_label(int group, int number);
// The label and one value, a point, or a text (a text after one blank).
void status_value(int group, int number, double value);
void status_point(int group, int number, const double point[3]);
void status_text(int group, int number, const char *text);
// A heading: the two lines of messages (group, first) and (group, second).
void status_heading(int group, int first, int second);
// The label and a whole number, or the on or off word.
void status_integer(int group, int number, int value);
void status_on_off(int group, int number, int on);
