// The run-time unit table: standard and internal units, OPEN, CLOSE,
// scratch files, statement starts, record input and output, inquiries.
#include "plotutil/rt_units.h"
#include "plotutil/rt_units_state.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "plotutil/format_engine.h"
#include "plotutil/rt_errors.h"
#include "plotutil/words.h"

// Keeps one shared table of numbered units and carries records between their buffers and C
// streams. f_open fills a unit through rtunit_setup and attaches a stream, and f_close detaches it
// and frees the fields. Each read or write statement begins with an init function that checks the
// unit, starts the format and, for reads from a stream, fetches the first record; rec_write and
// rec_read then move whole records. The internal unit has no stream and works directly in the
// caller's buffer. Failures are left as a code in the unit's error field.
RtUnitTable &rt_unit_table() {
    static RtUnitTable t;
    return t;
}

void rt_unit_free_fields(RtUnit &u) {
    std::free(u.name);
    u.name = nullptr;
    // The record of an internal unit is the caller's buffer and must not be freed. The test relies
    // on the old flags, so callers change them only after this function has run.
    if (!(u.flags & kInternal)) std::free(u.record);
    u.record = u.record_start = u.position = u.record_end = u.buffer_end = nullptr;
    // The internal unit points at the format state held inside the table; the other units own one
    // made with new.
    if (&u != &rt_unit_table().units[kInternalUnit]) delete u.format;
    u.format = nullptr;
}

namespace {

RtUnitTable &table() { return rt_unit_table(); }

std::string trimmed_upper(const char *text) {
    std::string s = text ? text : "";
    const size_t b = s.find_first_not_of(" \t\n");
    // If b is npos the text is blank or empty, and e is not used.
    const size_t e = s.find_last_not_of(" \t\n");
    s = b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
    for (char &c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool keyword_is(const char *text, const char *keyword) { return f_scmp_nocase(trimmed_upper(text).c_str(), keyword) == 0; }
bool keyword_empty(const char *text) { return trimmed_upper(text).empty(); }

// The fields of OPEN: name, FORM, ACCESS and RECL, the record buffer and
// the format state. 0, or the error code.
int rtunit_setup(int unit, const char *name, const char *form, const char *access, int recl) {
    RtUnit &u = table().units[unit];
    // Remembered apart from the value, because a missing FORM means formatted for sequential
    // access but unformatted for direct access.
    const bool form_given = !keyword_empty(form);
    bool unformatted = false;
    if (form_given) {
        if (keyword_is(form, "FORMATTED")) unformatted = false;
        else if (keyword_is(form, "UNFORMATTED")) unformatted = true;
        else return 6;
    }
    uint8_t mode = kAccessSequential;
    int32_t length = 0;
    if (keyword_is(access, "DIRECT")) {
        if (recl < 1) return 7;
        mode = kAccessDirect;
        if (!form_given) unformatted = true;
        length = recl;
        // RECL counts in record_length_unit bytes for unformatted files, or in 4 bytes when that
        // unit is below 1. RECL 80 gives 80 bytes with a unit of 1 and 320 with a unit of 0.
        if (unformatted) length *= table().record_length_unit < 1 ? 4 : table().record_length_unit;
    } else if (keyword_empty(access) || keyword_is(access, "SEQUENTIAL") || keyword_is(access, "APPEND")) {
        mode = keyword_is(access, "APPEND") ? kAccessAppend : kAccessSequential;
        length = unit == kInternalUnit ? 0 : unformatted ? 1 : kFormattedRecordLength;
    } else {
        return 8;
    }
    // The old fields go only after FORM, ACCESS and RECL have been accepted, so codes 6, 7 and 8
    // leave the unit's earlier fields in place.
    rt_unit_free_fields(u);
    u.name = strdup(name ? name : "");
    if (!u.name) fcio_error("unable to save string");
    u.access = mode;
    u.record_length = length;
    u.flags = unformatted ? unsigned(kUnformatted) : 0u;
    if (unit != kInternalUnit) {
        // One byte more than the record, for the NUL set below.
        u.record = static_cast<char *>(std::malloc(size_t(length) + 1));
        if (!u.record) return 12;
        std::memset(u.record, ' ', size_t(length));
        u.record[length] = 0;
        u.record_start = u.position = u.record;
        u.record_end = u.buffer_end = u.record + length;
    }
    // The flags set above matter later: an unformatted unit gets no format state, and the
    // formatted init functions turn it away by its kUnformatted flag.
    if (!unformatted) u.format = unit == kInternalUnit ? &table().internal_format : new FormatState();
    u.end_of_file = false;
    u.record_pending = 0;
    return 0;
}

void std_unit(int unit, FILE *stream, uint8_t status, bool carriage_control, const char *what) {
    RtUnit &u = table().units[unit];
    const int code = rtunit_setup(unit, "", "", "", 0);
    if (code == 12 || code == 13) fcio_error("allocating space for %s", what);
    u.error = int16_t(code);
    u.stream = stream;
    u.open_status = status;
    if (carriage_control) f_set_cc(unit, 1);
}

void set_internal(char *buffer, int length) {
    RtUnit &u = table().units[kInternalUnit];
    u.stream = nullptr;
    if (!u.name) u.name = strdup("");
    u.open_status = kStatusUnknown;
    u.error = 0;
    u.access = kAccessSequential;
    // Set together with the buffer pointers, so that rt_unit_free_fields will not free the
    // caller's memory.
    u.flags = kInternal;
    u.record_length = length;
    u.record = u.record_start = u.position = buffer;
    u.record_end = u.buffer_end = buffer + length;
    u.record_pending = 0;
    u.format = &table().internal_format;
    *u.format = FormatState();
}

void warn_unit(RtUnit &u, int code, const char *message, int unit) {
    u.error = int16_t(code);
    fcio_warning(message, unit);
}

bool scratch_for(int unit, bool unformatted) {
    if (unformatted)
        fcio_warning("opening temp seq., UNformatted file on UNopened unit %d", unit);
    else
        fcio_warning("opening temp seq., formatted file on UNopened unit %d", unit);
    // The blank name becomes scr and the unit number, such as scr7.dat for unit 7. The blank
    // status means UNKNOWN, not SCRATCH, so a later close with a blank status keeps the file.
    if (f_open(unit, "", "", unformatted ? "UNFORMATTED" : "FORMATTED", "", 0) != 1)
        fcio_error("can't open temp. file for unit %d", unit);
    // A sequential write begins the file: what an earlier run left beyond
    // the new records must not stay behind them.
    RtUnit &u = table().units[unit];
    // UNKNOWN opens an existing file without emptying it, hence the cut to length 0. A failure is
    // left in u.error, which f_write_init returns.
    if (u.stream && ftruncate(fileno(u.stream), 0) != 0) u.error = 51;
    return true;
}

}  // namespace

void rt_check_unit(int unit) {
    if (unit < 0 || unit >= kUnitCount) fcio_error("bad unit number used (%d), valid units: 1 to %d", unit, kInternalUnit);
}

RtUnit &rt_unit(int unit) {
    rt_check_unit(unit);
    return table().units[unit];
}

int f_scmp_nocase(const char *a, const char *b) {
    auto up = [](char c) { return char(std::toupper(static_cast<unsigned char>(c))); };
    while (*a || *b) {
        // The shorter text is treated as padded with blanks, so "old" and "OLD  " compare equal. A
        // pointer that has reached its NUL stays there while the other goes on.
        const char ca = *a ? up(*a) : ' ';
        const char cb = *b ? up(*b) : ' ';
        if (ca != cb) return ca - cb;
        if (*a) ++a;
        if (*b) ++b;
    }
    return 0;
}

void fname_normalise(const char *name, char *out, int size) {
    std::string s = name ? name : "";
    const size_t b = s.find_first_not_of(" \t\n");
    const size_t e = s.find_last_not_of(" \t\n");
    s = b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
    // Together with the buffers of 128 used by the callers here, this limit means the copy below
    // does not cut the name again.
    if (s.size() > 119) s.resize(119);
    const size_t slash = s.find_last_of('/');
    // Only the part after the last slash is handed to text_lower_n: for /Data/PLOT.DAT that is
    // PLOT.DAT, and the directories keep their case.
    const size_t from = slash == std::string::npos ? 0 : slash + 1;
    text_lower_n(&s[0] + from, int(s.size() - from));
    std::snprintf(out, size_t(size), "%s", s.c_str());
}

void f_rt_start() {
    table().record_length_unit = 1;
    // Two unit numbers share each standard stream: kStdinUnit and 5 read stdin, kStdoutUnit and 6
    // write stdout. Each has its own record buffer and format state. The output pair also gets
    // carriage control.
    std_unit(kStdinUnit, stdin, kStatusOld, false, "STDIN_UNIT");
    std_unit(5, stdin, kStatusOld, false, "IN_UNIT");
    std_unit(kStdoutUnit, stdout, kStatusNew, true, "STDOUT_UNIT");
    std_unit(6, stdout, kStatusNew, true, "OUT_UNIT");
    // The internal unit gets no name or record here; set_internal supplies the buffer at each
    // internal read or write.
    RtUnit &internal = table().units[kInternalUnit];
    internal.flags = kInternal;
    internal.open_status = kStatusUnknown;
    internal.access = kAccessSequential;
    internal.format = &table().internal_format;
    internal.error = 0;
    for (int unit : {5, 6, kInternalUnit, kStdinUnit, kStdoutUnit})
        if (table().units[unit].error != 0) fcio_error("initializing std input/output/internal units");
}

int f_open(int unit, const char *file_name, const char *status, const char *form, const char *access, int recl) {
    char name[128];
    fname_normalise(file_name, name, sizeof name);
    if (!name[0]) std::snprintf(name, sizeof name, "scr%d.dat", unit);
    RtUnit &u = rt_unit(unit);
    if (u.stream) {
        // Opening the same file again on its unit succeeds at once and leaves stream, position and
        // mode alone. A different name closes the old file first, with a blank status.
        if (u.name && std::strcmp(u.name, name) == 0) return 1;
        f_close(unit, "");
    }
    u.error = 0;
    const std::string st = trimmed_upper(status);
    struct Mode {
        const char *word;
        uint8_t status;
        const char *mode;
        int failure;
    };
    // Each entry gives the status word, the stored status, the fopen mode and the error code if
    // the file cannot be opened. The r modes need an existing file, and the w modes create or
    // empty it.
    static const Mode kModes[] = {{"OLD", kStatusOld, "r+", 1},      {"RO", kStatusOld, "r", 1},
                                  {"NEW", kStatusNew, "w+", 2},      {"WO", kStatusNew, "w", 2},
                                  {"SCRATCH", kStatusScratch, "w+", 3}, {"UNKNOWN", kStatusUnknown, "r+", 4}};
    const Mode *mode = nullptr;
    // A blank status picks the UNKNOWN entry; a word not in the table leaves mode null and gives
    // error 5.
    for (const Mode &m : kModes)
        if (st.empty() ? std::strcmp(m.word, "UNKNOWN") == 0 : st == m.word) mode = &m;
    if (!mode) {
        u.error = 5;
        return -1;
    }
    const int code = rtunit_setup(unit, name, form, access, recl);
    if (code != 0) {
        u.error = int16_t(code);
        return -1;
    }
    u.flags &= ~unsigned(kBlankZero | kCarriageControl | (unit != kInternalUnit ? unsigned(kInternal) : 0u));
    u.open_status = mode->status;
    u.stream = std::fopen(name, mode->mode);
    // UNKNOWN first tries the existing file with its contents kept, and creates one only if that
    // fails.
    if (!u.stream && mode->status == kStatusUnknown) u.stream = std::fopen(name, "w+");
    if (!u.stream) {
        u.error = int16_t(mode->failure);
        rt_unit_free_fields(u);
        return -1;
    }
    if (u.access == kAccessAppend && mode->status == kStatusOld && std::fseek(u.stream, 0, SEEK_END) != 0) u.error = 10;
    // Append matters only while opening. The sequential write start accepts kAccessSequential
    // alone, so the unit must carry that from here on.
    if (u.access == kAccessAppend) u.access = kAccessSequential;
    return u.error == 0 ? 1 : -1;
}

int f_close(int unit, const char *status) {
    RtUnit &u = rt_unit(unit);
    if (unit >= kInternalUnit || !u.stream) return -1;
    u.error = 0;
    // The standard streams of units 5 and 6 stay open and usable.
    if (u.stream == stdin || u.stream == stdout) return 1;
    if (std::fclose(u.stream) != 0) {
        u.stream = nullptr;
        u.error = 21;
        return -1;
    }
    u.stream = nullptr;
    if (u.name && u.name[0]) {
        // KEEP and DELETE decide for themselves, and a blank status removes only files opened as
        // SCRATCH. An unknown word keeps the file but gives error 23.
        bool remove_file = false;
        if (keyword_is(status, "KEEP")) {
        } else if (keyword_is(status, "DELETE")) {
            remove_file = true;
        } else if (!keyword_empty(status)) {
            u.error = 23;
        } else {
            remove_file = u.open_status == kStatusScratch;
        }
        if (remove_file && std::remove(u.name) != 0) u.error = 22;
    }
    // The name is needed for the removal above, so the fields go last; the flags are cleared after
    // them because freeing reads kInternal.
    rt_unit_free_fields(u);
    u.flags = 0;
    return u.error == 0 ? 1 : -1;
}

void f_close_all() {
    bool failed = false;
    // The internal unit is left out, since f_close answers -1 for it. Standard streams answer 1
    // and do not count as failures.
    for (int unit = 0; unit < kInternalUnit; ++unit)
        if (table().units[unit].stream && f_close(unit, "") != 1) failed = true;
    if (failed) fcio_warning("unable to properly close one or more units");
}

void f_set_blank(int unit, const char *blank) {
    RtUnit &u = rt_unit(unit);
    // Words other than ZERO and NULL, blank included, leave the setting unchanged.
    if (keyword_is(blank, "ZERO")) u.flags |= kBlankZero;
    else if (keyword_is(blank, "NULL")) u.flags &= ~unsigned(kBlankZero);
}

void f_set_cc(int unit, int on) {
    RtUnit &u = rt_unit(unit);
    if (on) u.flags |= kCarriageControl;
    else u.flags &= ~unsigned(kCarriageControl);
}

int rtunit_is_open(int unit) {
    // -1 is what f_unit_of_file gives for no match, so its result can be passed in directly
    // instead of ending the program in rt_check_unit.
    if (unit == -1) return 0;
    rt_check_unit(unit);
    if (unit == kInternalUnit) return 1;
    return table().units[unit].stream ? 1 : 0;
}

int f_unit_of_file(const char *name) {
    char normal[128];
    fname_normalise(name, normal, sizeof normal);
    for (int unit = 0; unit <= kInternalUnit; ++unit) {
        const RtUnit &u = table().units[unit];
        // Units are searched upwards and the lowest match wins. Case is ignored over the whole
        // path here, whereas f_open compares names exactly.
        if (u.stream && u.name && strcasecmp(u.name, normal) == 0) return unit;
    }
    return -1;
}

void rec_start(RtUnit &u) {
    // Skipped for a record of no length or without a buffer.
    if (u.record_start && u.record_end > u.record_start)
        std::memset(u.record_start, ' ', size_t(u.record_end - u.record_start));
    u.position = u.record_start;
    u.record_pending = 0;
}

int rec_write(RtUnit &u) {
    if (u.flags & kInternal) {
        // The next record follows the NUL after this one, inside the
        // caller's buffer only.
        const long length = u.record_end - u.record_start;
        char *next = u.record_start + length + 1;
        // After set_internal with length 10 the record ends at the buffer's end, so the next
        // start, offset 11, is pulled back to 10 and the new record has no room. Without these
        // limits the pointers would leave the caller's buffer.
        if (next > u.buffer_end) next = u.buffer_end;
        char *end = next + length;
        if (end > u.buffer_end) end = u.buffer_end;
        u.record_start = u.position = next;
        u.record_end = end;
        return 0;
    }
    if (!u.stream) return u.error = 31;
    bool failed = false;
    if (u.access == kAccessDirect) {
        // Direct records have a fixed size, so the full record_length is written however far
        // position has moved.
        failed = std::fwrite(u.record_start, 1, size_t(u.record_length), u.stream) != size_t(u.record_length);
    } else {
        const size_t length = size_t(u.position - u.record_start);
        const char *text = u.record_start;
        if (u.flags & kCarriageControl) {
            if (length == 0) {
                failed = std::fputc('\n', u.stream) == EOF;
            } else {
                // The first character steers the printer and is not printed itself: 0 puts an
                // empty line before the text, 1 a form feed, + ends with a carriage return so that
                // the next record overprints, and $ ends with nothing. Thus 0ABC comes out as a
                // new line, ABC and a new line.
                const char control = text[0];
                if (control == '0') failed = std::fputc('\n', u.stream) == EOF;
                if (control == '1') failed = std::fputc('\f', u.stream) == EOF;
                if (length > 1 && std::fwrite(text + 1, 1, length - 1, u.stream) != length - 1) failed = true;
                if (control == '+') failed = std::fputc('\r', u.stream) == EOF || failed;
                else if (control != '$') failed = std::fputc('\n', u.stream) == EOF || failed;
            }
        } else {
            // Without carriage control an empty record is written as one blank and a new line.
            if (length == 0) failed = std::fputc(' ', u.stream) == EOF;
            else failed = std::fwrite(text, 1, length, u.stream) != length;
            failed = std::fputc('\n', u.stream) == EOF || failed;
        }
    }
    if (u.stream == stdout) std::fflush(stdout);
    if (failed || std::ferror(u.stream)) {
        // The stream's error mark is cleared so that it does not make the next write fail too; the
        // failure is reported once as 51.
        std::clearerr(u.stream);
        return u.error = 51;
    }
    u.position = u.record_start;
    return 0;
}

int rec_read(RtUnit &u) {
    if (u.flags & kInternal) {
        rec_write(u);  // the internal unit moves to its next record
        return 0;
    }
    if (!u.stream) return u.error = 31;
    if (u.access == kAccessDirect) {
        const size_t n = std::fread(u.record_start, 1, size_t(u.record_length), u.stream);
        // A record cut short by the end of the file counts as an error, not as the end of file.
        if (n != size_t(u.record_length)) return u.error = 61;
        u.position = u.record_start;
        return 0;
    }
    std::string line;
    int c;
    bool any = false;
    while ((c = std::fgetc(u.stream)) != EOF && c != '\n') {
        any = true;
        // Characters beyond record_length - 1 are dropped but still read, so the next record
        // starts on the next line.
        if (int(line.size()) < u.record_length - 1) line += char(c);
    }
    // A last line without a new line is still a record, because any is true; the read after it
    // reports the end with -1. An empty line ends on the new line character and gives an empty
    // record.
    if (c == EOF && !any) {
        if (std::ferror(u.stream)) return u.error = 61;
        u.end_of_file = true;
        return u.error = -1;
    }
    // The whole buffer is blanked first, so nothing of a longer earlier record remains behind the
    // new text; record_end marks where the line stops.
    std::memset(u.record_start, ' ', size_t(u.record_length));
    std::memcpy(u.record_start, line.data(), line.size());
    u.record_end = u.record_start + line.size();
    u.position = u.record_start;
    return 0;
}

int f_write_init(int unit, const char *format) {
    RtUnit &u = rt_unit(unit);
    u.error = 0;
    if (!rtunit_is_open(unit)) {
        // Writing to a unit that is not open creates a scratch file for it, with a warning. The
        // read starts refuse such a unit with error 31.
        if (unit < kInternalUnit) scratch_for(unit, false);
        else warn_unit(u, 31, "Unit %d is NOT opened", unit);
        if (u.error) return u.error;
    }
    if (u.flags & kUnformatted) return warn_unit(u, 36, "Unit %d is not opened for FORMATTED I/O", unit), u.error;
    if (u.access != kAccessSequential) return warn_unit(u, 34, "Unit %d is not opened for SEQUENTIAL I/O", unit), u.error;
    // Set by the write starts and not by the read starts.
    u.record_pending = 1;
    format_begin(u, format, unit);
    return 0;
}

int f_write_direct_init(int unit, int record, const char *format) {
    RtUnit &u = rt_unit(unit);
    u.error = 0;
    if (!rtunit_is_open(unit)) return warn_unit(u, 31, "Unit %d is NOT opened", unit), u.error;
    if (u.access != kAccessDirect) return warn_unit(u, 35, "Unit %d is not opened for DIRECT I/O", unit), u.error;
    if (u.flags & kUnformatted) return warn_unit(u, 36, "Unit %d is not opened for FORMATTED I/O", unit), u.error;
    u.record_pending = 1;
    // Records count from 1: record 3 of length 80 starts at byte 160. A number below 1 or a failed
    // seek gives 43 with no warning printed.
    if (record < 1 || std::fseek(u.stream, long(record - 1) * u.record_length, SEEK_SET) != 0) return u.error = 43;
    format_begin(u, format, unit);
    return 0;
}

int f_iwrite_init(char *buffer, int length, const char *format) {
    // The caller's buffer must hold length + 1 characters, because this NUL lies just past the
    // record.
    buffer[length] = 0;
    set_internal(buffer, length);
    RtUnit &u = table().units[kInternalUnit];
    u.record_pending = 1;
    format_begin(u, format, kInternalUnit);
    return 0;
}

int f_read_init(int unit, const char *format) {
    RtUnit &u = rt_unit(unit);
    u.error = 0;
    if (!rtunit_is_open(unit)) return warn_unit(u, 31, "Unit %d is NOT opened", unit), u.error;
    if (u.flags & kUnformatted) return warn_unit(u, 36, "Unit %d is not opened for FORMATTED I/O", unit), u.error;
    if (u.access == kAccessDirect) return warn_unit(u, 34, "Unit %d is not opened for SEQUENTIAL I/O", unit), u.error;
    format_begin(u, format, unit);
    // The first record is fetched at once, so the end of the file shows already here as -1.
    return rec_read(u);
}

int f_read_direct_init(int unit, int record, const char *format) {
    RtUnit &u = rt_unit(unit);
    u.error = 0;
    if (!rtunit_is_open(unit)) return warn_unit(u, 31, "Unit %d is NOT opened", unit), u.error;
    if (u.flags & kUnformatted) return warn_unit(u, 36, "Unit %d is not opened for FORMATTED I/O", unit), u.error;
    if (u.access != kAccessDirect) return warn_unit(u, 35, "Unit %d is not opened for DIRECT I/O", unit), u.error;
    // List-directed input is refused before the file is positioned or read.
    if (format && std::strcmp(format, "*") == 0)
        return warn_unit(u, 42, "Unit %d; List Directed DIRECT READ attempted", unit), u.error;
    if (record < 1 || std::fseek(u.stream, long(record - 1) * u.record_length, SEEK_SET) != 0) return u.error = 43;
    format_begin(u, format, unit);
    return rec_read(u);
}

int f_iread_init(char *buffer, int length, const char *format) {
    // No rec_read follows: the buffer is already the first record, and reading would move past it.
    set_internal(buffer, length);
    format_begin(table().units[kInternalUnit], format, kInternalUnit);
    return 0;
}

