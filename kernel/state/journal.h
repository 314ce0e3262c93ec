// The journal: typed statements recorded into a command file (".cmd") and
// typed answers into a data file (".dat"), so that a session can be run
// again. The journal keeps the command-file unit, the data file and its
// flags until journal_close.
#pragma once

extern "C" {
// Starts recording: the command file (its first *command_length characters;
// ".cmd" added when it has no extension) is created, or appended to when
// *append is non-zero; the data file (".dat"; default: the command file's
// name) is kept for the answers and opened when the first answer is
// written. An empty command-file name takes the name of the last journal.
// A journal already running is closed first. When the command file exists
// and is not appended to, the user is asked first (as confirm_journal_file);
// a no leaves everything as it was, with GlobalStatus 0. GlobalStatus 0, or
// the file-layer status after the failure is reported by number.
void journal_start(const char *command_file, const int *command_length, const char *data_file,
                   const int *data_length, const int *append);
// Asks before the journal's command file is overwritten: when the file
// exists, message (11,40) with its name and the question of message (11,7).
// 0 when the answer is no; 1 when it is yes, the file does not exist, no
// journal file is named yet, or no question is put (questions_are_put).
int confirm_journal_file(void);
// Writes one statement line (*length characters; a negative length or a
// null pointer: up to the NUL) into the journal's command file. 1 when it
// was written or no journal is recording, 0 when the write was refused.
int journal_write_line(const char *text, const int *length);
// The unit of the data file, opened (created or appended to) at the first
// call after journal_start; 0 when no journal records or it cannot be
// opened.
int journal_data_unit(void);
// Ends the journal: the command file is flushed and closed, the data file
// closed when open, the flags cleared. *status 0, or the first file-layer
// status that failed.
void journal_close(int *status);
// 1 while a journal records.
int journal_is_recording(void);
// The absolute host path of the journal's command file (empty before the first
// start); it stays known after the journal ends.
const char *journal_file_name(void);
// 1 while the running journal has its data file open.
int journal_data_open(void);
// The host path of the journal's data file (empty before the first start).
const char *journal_data_name(void);
// The journal's skip flag, which SKIP and journal_close clear;
// journal_skip_clear answers whether it was set. Nothing sets it yet.
int journal_skip_clear(void);
}
