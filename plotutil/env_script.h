// The environment script of the windowed build (-S file): lines SET
// name=value, CALL file, CD folder and START command, run before the window
// is created.
#pragma once

// Runs the script; -1 when it cannot be opened, else 0.
int env_script_run(const char *file_name);
// Stores NAME=value (name upper-cased in place) as a user variable of the
// configuration and writes it into the settings file; vel_putenv's status.
int env_script_set(char *name, const char *value);
// Copies source into destination, upper-casing each character.
void text_upper_copy(char *destination, const char *source);
