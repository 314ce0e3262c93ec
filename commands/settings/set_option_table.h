// The table of SET's plain options and DEFAULT's choice items: each option
// word with its minimum abbreviation, the form of its value and its value
// words, and the dispatch from an option's token to its action.
#pragma once

// Registers the plain SET option words (SET's head).
void set_option_table_register();
// The value words of an option (choice words as kSwChoice1 + position - 1;
// on/off options the shared on and off).
void set_option_table_register_values(int option);
void set_option_table_withdraw_values(int option);

// The actions by form. position: 1-based in the option's list of words.
void set_option_onoff(int option, int on);
void set_option_choice(int option, int position);
void set_option_number(int option, double value, int percent);
void set_option_integer(int option, int value);
void set_option_text(int option, const char *text);
// True for the options that name a folder (std=, sth=, lb1= to lb4=, @=):
// their value may be typed unquoted, as a file name is.
bool set_option_is_folder(int option);
