// Typed values in the input journal: while a journal records, the values a
// command takes from the user (a key and a position, a number such as VB)
// go into its data file as one record each; while a data file is replayed,
// the same values are read back from it instead of being asked for, so that
// a recorded session runs again without the user.
//
// A record is one text line: the kind, then the values, separated by
// blanks, each number written so that it reads back exactly.
#pragma once

// Record kinds.
enum JournalValueKind {
    kJournalLine = 1,      // a typed line (its characters are not numbers: unused here)
    kJournalNumber = 2,    // one number (VB)
    kJournalKeyPixel = 3,  // a key and a pixel position
    kJournalLocator = 5,   // a locator event: key and position
    kJournalKeyPoint = 6,  // a key and a model point
    kJournalKeyDirs = 7,   // a key and two directions
};

extern "C" {
// Starts replaying a data file (a name of the word-file layer; ".dat" added
// when it has no extension). A replay already running ends first. *status
// 0, or the file-layer status after the failure was reported by number.
void journal_replay_start(const char *data_file, int *status);
// Ends the replay (nothing when none runs).
void journal_replay_stop(void);
// 1 while a data file is replayed.
int journal_is_replaying(void);
// While replaying: 1 with the count values of the next record when it is of
// this kind. 0 when nothing is replayed, and when the data end (the replay
// ends quietly) or the next record is of another kind or damaged (the
// replay ends after a warning): the caller then asks the user as usual.
int journal_read_value(int kind, double *values, int count);
// While a journal records: writes a record of the kind with count values
// into its data file. 1 when written or nothing records, 0 when the data
// file cannot be opened or written.
int journal_write_value(int kind, const double *values, int count);
}
