// File units: the numbered files 1..32 of the word-file layer, opened,
// positioned, flushed and closed by number. Units from 33 on are whole
// model files held in the model-file cache (kernel/file_layer/model_cache.h); they are
// read, rewound and closed like the others. Reading and writing go through
// kernel/file_layer/word_files.h (bytes and 32-bit words) and kernel/file_layer/text_units.h
// (lines of text).
//
// Names handed to the openers end at a comma (the layer's name terminator),
// a blank or a NUL; they are lower-cased (unless the layer keeps case, see
// mf_init_locations) and resolved by the one resolver. Status words are
// those of kernel/file_layer/file_status.h: 0 done, -1 no such file, -2 a folder, 1 no
// permission, 2 busy, 3 no free unit, 4 exists, 5 no space, 6 wrong kind of
// unit, 10 + the system error otherwise.
//
// Contracts chosen where callers were written apart:
// - mfopen (name, open mode, text flag, unit, status): five arguments, the
//   name ended by its terminator rather than counted; open mode 0 opens an
//   existing file for reading, any other value opens it for writing,
//   created or emptied;
// - mf_step_back counts bytes on a word unit; on a text unit it steps back
//   over the last record and the count is not used;
// - mf_set_length really sets the length of the file.
//
// Every writer that writes a user's file over (a model, a variable file, a
// plot file, a listing ...) opens it with mf_open_replacing (or
// open_output_file mode 3) and ends with mf_commit_close, so that the old
// file is replaced only by a whole new one (kernel/file_layer/file_replace.h). A new
// writer does the same; only files that grow by design (the journal, trace
// files, data units) are written in place.
#pragma once

extern "C" {
// Opens a file on the lowest free unit as a word unit (*text_flag 0) or a
// text unit (*text_flag non-zero). *open_mode 0: an existing file, read
// only; a file held in the model-file cache is served from it (its unit is
// above 32, rewound to its start). Any other *open_mode: for reading and
// writing, the file created or emptied (a cached copy is dropped first).
// *unit gets the number (0 on failure), *status the file-layer status.
void mfopen(const char *name, const int *open_mode, const int *text_flag, int *unit, int *status);
// Opens an existing file for reading and writing (no cache), otherwise as
// mfopen.
void mf_open_rw(const char *name, const int *text_flag, int *unit, int *status);
// Creates a file (an existing one is emptied) for reading and writing on the
// lowest free unit; *size is not used.
void mfcre(const char *name, const int *size, const int *text_flag, int *unit, int *status);
// Opens a file that is to be written whole and put in place of the file of
// that name by mf_commit_close: the unit (word or text, as mfopen) holds a
// new temporary file beside the target, which stays as it is until then.
// An existing file the user may not write is refused (status 1). *unit (0
// on failure) and *status as mfopen.
void mf_open_replacing(const char *name, const int *text_flag, int *unit, int *status);
// Opens a host path as it stands (none of the name rules: no terminator,
// case kept, no locations) on the lowest free word unit: write 1 creates or
// empties the file for reading and writing, 2 opens it for replacement as
// mf_open_replacing, 0 opens an existing file for reading. For files the
// program names itself, such as files in its private folders. *unit (0 on
// failure) and *status as mfopen.
void mf_open_host_path(const char *path, int write, int *unit, int *status);
// Closes a unit; closed units and cached-file units are left alone. *status
// 0 unless the close fails. A unit opened for replacement is given up: its
// temporary file is removed and the file it was to replace stays.
void mfclo(const int *unit, int *status);
// mfclo with the unit by value: the form the program's own code calls.
void mf_close(int unit, int *status);
// Closes a unit opened for replacement and puts its file in place of the
// target (kernel/file_layer/file_replace.h): *status 0 only once the new file is there;
// a write that failed on the unit, or a failed flush, sync or rename, gives
// that status and leaves the old file untouched. Other units: as mfclo.
void mf_commit_close(const int *unit, int *status);
// Closes every unit 1..32; files being replaced, on units or not, are
// given up (kernel/file_layer/file_replace.h): their targets stay as they were.
void units_close_all(void);
// Writes out what the unit holds in its buffers; 0, or the file-layer
// status.
int flush_unit(int unit);
// As flush_unit, with the status in *status.
void mf_flush(const int *unit, int *status);
// Positions a unit at its start (a cached file in the cache).
void mf_rewind(const int *unit, int *status);
// Word unit: moves the position back by count bytes (not before the start)
// so that the next write overwrites what was just read. Text unit: moves
// back to the start of the last record read or written.
void mf_step_back(int unit, int count, int *status);
// Sets the length of the unit's file to *length bytes (cut or extended with
// zero bytes); the position stays where it is.
void mf_set_length(const int *unit, const int *length, int *status);
// The size of the unit's file as a count of 1024-byte blocks and the length
// of the last block (0 and 0 for an empty file).
void mf_inquire_unit(const int *unit, int *blocks, int *last_block, int *status);
// Closes every unit, marks all 32 free and reads the setting ENVCHAR again;
// the character (blank when unset) is stored in *envchar when not null.
void file_units_init(char *envchar);
}
