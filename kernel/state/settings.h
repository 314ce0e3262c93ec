// The settings store: the source chosen at start-up (an ini file, or a
// registry key kept as an ini-format file, see platform/user_folders.h) and
// EnvStore, the in-memory store of option values (101 buckets) that every
// subsystem reads by name, with the process environment behind it.
//
// Contracts chosen where callers were written apart:
// - vel_getenv returns a malloc'ed copy (at most 131 characters) that the
//   caller frees with free(), or null when the setting is not defined;
// - vel_putenv and vel_setsysenv copy the text they are given (the caller
//   keeps it); they return 0, or -1 when there is no name before "=".
#pragma once

#include <cstddef>
#include <string>

extern "C" {
// Selects that ini file as the settings source (a name without a path
// separator is taken in the settings folder) and loads its keys into the
// store; an empty name does nothing.
void config_use_ini_file(const char *name);
// As config_use_ini_file for the file of a registry key; later reads and the
// write-back use that key.
void config_use_registry_key(const char *key);
// 0 when nothing is chosen yet, 1 ini file, 2 registry key.
int config_source_mode(void);
// The path of the ini file or the registry key in use (empty when none).
const char *settings_source_name(void);

// The value of key in section of the source; the text is copied (cut at 131
// characters, zero-terminated) and its length returned and stored in
// *length; 0 when the key is not set. The selector chooses the source (0 the
// one chosen at start-up); mode 2 asks for a folder and ends the value with
// a "/".
int config_get_value(const char *section, const char *key, int selector, char *text, int *length, int mode);

char *vel_getenv(const char *name);
// With on set, every vel_getenv prints a debug line: " getenv NAME = value"
// or " getenv NAME is not set" (the value of SQL_CONNECT, which may hold a
// password, is never shown).
void settings_set_debug(int on);
int vel_putenv(const char *text);
int vel_setsysenv(const char *text);
// A heap copy of a process environment variable, null when unset.
char *process_getenv(const char *name);
// 1 when the setting is defined and equal to text, both upper-cased.
int names_equal_normalised(const char *name, const char *text);

// EnvStore by counted name and value: names upper-cased, blanks removed.
void envstore_set(const char *name, const int *name_length, const char *value, const int *value_length, int *status);
void envstore_get(const char *name, const int *name_length, char *value, int *value_length, int *status);

// Writes the store back into the source: each key into the section that
// holds it, keys set while running into "user variables".
void settings_write_back(void);
// settings_write_back for the program's end, when nothing reads the file
// before settings_clear_user_variables: the file is written once with the
// section "user variables" already empty, the bytes that the write-back and
// the clearing leave together; the store and the document in memory keep
// the user variables until they are cleared.
void settings_write_back_for_end(void);
// Empties the section "user variables" of the source and of the store.
void settings_clear_user_variables(void);
// Forgets the source and every stored value (start-up and tests).
void settings_reset(void);
}

// Longest value the store hands out.
constexpr int kSettingValueMax = 131;

// A setting read with atoi (a value that is not a number reads as 0), or
// the fallback when the setting is not defined.
int setting_int_or(const char *name, int fallback);
// A setting's text cut to longest characters, or the fallback when the
// setting is not defined.
std::string setting_text_or(const char *name, const std::string &fallback, size_t longest);
