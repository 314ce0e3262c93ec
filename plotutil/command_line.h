// Command lines of the "Plot>" loop: read_command_line takes the next line
// from the innermost open input level (DO files, the login file, the
// command file of the program's command line) or else from the keyboard
// behind a prompt; next_token hands the line out word by word, with blank,
// comma, equals and plus as separators.
#pragma once
#include <cstdio>

constexpr int kCommandLineLength = 132;
constexpr int kDoLevels = 10;

// The input levels (their files are opened by the command-file commands).
struct CommandInput {
    FILE *do_files[kDoLevels + 1] = {};  // 1..do_depth; 0 is the command-line command file
    int do_depth = 0;
    FILE *login_file = nullptr;
    int echo = 0;  // ECHO: show every line taken from a file
};

CommandInput &command_input();

// Reads the next line. status 0: a line is there (possibly empty, or none
// when a file has just ended); -1: the keyboard could not be read.
void read_command_line(const char *prompt, int *status);
// The next word (NUL-terminated, at most 132 characters), its length (0
// when the line is used up) and the character that ended it: ",", "=", "+",
// " " when another word follows, 0 at the end of the line.
void next_token(char *token, int *length, char *delimiter);

// The current line, its length (-1 before a line is read or at the end of a
// file) and the reading position (characters consumed).
const char *command_line_text();
int command_line_length();
int &command_line_position();
// The rest of the line after the reading position, as typed.
const char *command_line_rest();
// Closes every input level (end of the run; tests).
void command_input_reset();
