// The table of file units 1..32 shared by the routines of the file layer
// (word files, text units, scratch files, the trace file). Other code uses
// the unit numbers through kernel/file_layer/file_units.h, word_files.h and
// text_units.h; only the file layer itself includes this header.
#pragma once
#include <cstdio>
#include <string>
#include <sys/types.h>

#include "kernel/file_layer/file_replace.h"

namespace velko {

constexpr int kFirstUnit = 1;
constexpr int kLastUnit = 32;
// Units from this number on are whole model files held in the model-file
// cache (entry index + kFirstCacheUnit).
constexpr int kFirstCacheUnit = 33;

enum UnitKind {
    kUnitClosed = 0,
    kUnitWord = 1,    // binary: bytes and 32-bit words
    kUnitText = 3,    // lines of text, one record each
};

struct FileUnit {
    int kind = kUnitClosed;
    FILE *fp = nullptr;
    std::string path;            // host path (empty for a scratch file)
    int record_length = 0;       // 1024 for word units, 132 for text units
    bool scratch = false;        // a scratch file: gone once closed
    int last_op = 0;             // 0 none, 1 read, 2 write: a seek separates the two
    long last_record = -1;       // text units: where the last record read or written began
    dev_t dev = 0;               // identity of the open file, for the busy check
    ino_t ino = 0;
    FileReplacement replacing;   // a unit replacing a file: its target and temporary file
    int write_status = 0;        // the first failed write on the unit
};

// The unit, or null when number is not 1..32 or the unit is closed.
FileUnit *open_unit(int number);
// The lowest closed unit, 0 when all 32 are in use.
int free_unit();
// Opens path on the lowest free unit with an fopen mode ("rb", "r+b", "w+b",
// "a+b") as a unit of the kind. Existing-file modes refuse folders (-2) and
// missing files (-1). Returns the file-layer status; *unit gets the number
// (0 on failure).
int open_path_on_unit(const std::string &path, const char *mode, int kind, int *unit);
// Opens a temporary file that is to replace the file at path
// (kernel/file_layer/file_replace.h) on the lowest free unit of the kind. Returns the
// file-layer status; *unit gets the number (0 on failure).
int open_replacing_on_unit(const std::string &path, int kind, int *unit);
// Puts an already open stream on the lowest free unit (scratch files).
int attach_stream_to_unit(FILE *fp, int kind, bool scratch, int *unit);
// Closes a unit; the file-layer status of the close. A unit replacing a file
// is given up: the target stays as it was.
int close_unit(int number);
// True when the file under path is open in one of the units.
bool file_open_in_unit(const std::string &path);
// Prepares a unit's stream for a read (1) or a write (2) after the other.
void unit_switch_direction(FileUnit &u, int op);

}  // namespace velko
