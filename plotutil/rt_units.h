// The run-time units 0 to 53 of formatted text: the standard units (5 and
// 51 standard input, 6 and 52 standard output with carriage control), the
// internal unit 50 that writes into a caller's buffer, OPEN and CLOSE with
// their keyword values, scratch files for units written before any OPEN,
// the checks of every statement start, record input and the inquiries.
#pragma once
#include <cstdint>
#include <cstdio>

#include "plotutil/format_state.h"

constexpr int kUnitCount = 54;
constexpr int kInternalUnit = 50;
constexpr int kStdinUnit = 51;
constexpr int kStdoutUnit = 52;
constexpr int kFormattedRecordLength = 256;

enum RtOpenStatus : uint8_t { kStatusOld = 0, kStatusNew = 1, kStatusScratch = 2, kStatusUnknown = 3 };
enum RtAccess : uint8_t { kAccessSequential = 0, kAccessDirect = 1, kAccessAppend = 2 };
enum RtFlags : unsigned { kUnformatted = 1, kBlankZero = 2, kInternal = 4, kCarriageControl = 8 };

struct RtUnit {
    FILE *stream = nullptr;
    char *name = nullptr;
    uint8_t open_status = kStatusUnknown;
    int16_t error = 0;
    int32_t record_length = 0;
    bool end_of_file = false;
    uint8_t access = kAccessSequential;
    unsigned flags = 0;
    FormatState *format = nullptr;
    char *record = nullptr;      // record buffer (the caller's buffer for unit 50)
    char *record_start = nullptr;
    char *position = nullptr;
    char *record_end = nullptr;
    char *buffer_end = nullptr;  // unit 50: the end of the caller's buffer
    int32_t record_pending = 0;
    bool truncate_on_first_write = false;
};

// The unit record; fatal for a number outside 0..53.
RtUnit &rt_unit(int unit);
void rt_check_unit(int unit);

void f_rt_start();
int f_open(int unit, const char *file_name, const char *status, const char *form, const char *access, int recl);
int f_close(int unit, const char *status);
void f_close_all();
void f_set_blank(int unit, const char *blank);
void f_set_cc(int unit, int on);
int rtunit_is_open(int unit);
int f_unit_of_file(const char *name);
// Keyword comparison without regard to case, the shorter text blank-padded.
int f_scmp_nocase(const char *a, const char *b);
// The name as OPEN keeps it: trimmed, at most 119 characters, the file
// name itself (not its folders) in lower case.
void fname_normalise(const char *name, char *out, int size);

// Statement starts: 0 when the statement may transfer, else the unit's
// error code (the statement then transfers nothing).
int f_write_init(int unit, const char *format);
int f_write_direct_init(int unit, int record, const char *format);
int f_iwrite_init(char *buffer, int length, const char *format);
int f_read_init(int unit, const char *format);
int f_read_direct_init(int unit, int record, const char *format);
int f_iread_init(char *buffer, int length, const char *format);

// Record input into the unit's record buffer; the unit's error code.
int rec_read(RtUnit &u);
// Writes the current record (or moves the internal unit on); 0 or 51.
int rec_write(RtUnit &u);
// Starts a pending record: blanks, position at its start.
void rec_start(RtUnit &u);
