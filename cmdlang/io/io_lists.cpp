// The I/O list executor's state and dispatch, the composition of output
// lines (WRITE, ENCODE) in free format, at tab stops and in column tables,
// the output of composed lines, REWIND, and the separator state that the
// setting DECODE_SEPARATOR gives DECODE and ENCODE.
#include "cmdlang/io/io_lists.h"
#include "cmdlang/io/io_lists_state.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "cmdlang/io/io_units.h"
#include "cmdlang/variables/variable_exports.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "kernel/file_layer/text_units.h"

ExecutorState &io_list_executor() {
    static ExecutorState state;
    return state;
}

namespace {

ExecutorState &state() { return io_list_executor(); }

// The separators for the statement: DECODE and ENCODE take the first
// character of DECODE_SEPARATOR, read at the first of them after another
// statement; every other statement the comma and the blank.
void choose_separators(int code) {
    ExecutorState &s = state();
    const bool decode = code == kIoDecode || code == kIoEncode;
    if (!decode) {
        s.separators = IoSeparators{};
        s.decode_separators = false;
        return;
    }
    if (s.decode_separators) return;
    s.decode_separators = true;
    s.separators = IoSeparators{};
    if (char *value = vel_getenv("DECODE_SEPARATOR")) {
        if (value[0] && value[0] != ' ') s.separators.separator = s.separators.fill = value[0];
        std::free(value);
    }
}

void refill() {
    OutputLine &o = state().out;
    o.buffer.assign(size_t(o.width), state().separators.fill);
    o.position = 1;
    o.end = 0;
}

// The format in force for the statement's output.
const ColumnFormat *current_format() {
    ExecutorState &s = state();
    if (!s.format_switch || s.out.code == kIoEncode) return nullptr;
    const int unit = s.list.channel == 0 ? s.list.unit : s.list.channel <= 5 ? 10 + s.list.channel : 0;
    if (unit < 1 || unit > kFormatUnits) return nullptr;
    return &s.formats[size_t(unit)];
}

void flush_line() {
    OutputLine &o = state().out;
    io_write_line(o.buffer.data(), o.end);
    refill();
}

// Moves on to the next tab stop (free format: one position).
void advance(int format_word) {
    OutputLine &o = state().out;
    if (o.position == 1) return;
    if (format_word > 0) {
        const int k = (o.position - 1 + format_word - 1) / format_word;
        o.position = k * format_word + 1;
    } else {
        o.position += 1;
    }
}

// The start of the field by alignment code 1: its decimal point (or its
// end) on the column.
int number_aligned_start(int column, const char *text, int length) {
    int before = length;
    for (int i = 0; i < length; ++i)
        if (text[i] == '.') {
            before = i;
            break;
        }
    return column - before;
}

bool write_to_unit(const char *line, int length) {
    const DataUnit &u = data_unit(state().list.unit);
    if (!u.output) return false;
    int status = 0;
    const int packed = 0;
    mfwtex(u.output, line, length, packed, &status);
    return status == 0;
}

void write_to_channel(const char *line, int length) {
    IoListState &l = state().list;
    const int cursor = l.channel == state().database_channel ? l.cursor : 0;
    if (io_channel_write(l.channel, cursor, line, length) == 0) return;
    io_channel_drop(l.channel);
    if (!messages_are_suppressed()) io_unit_message(8, 4, l.channel, 1);
    set_iferr(3);
}

void write_to_string(const char *line, int length) {
    IoListState &l = state().list;
    std::string text(line, size_t(length > kEncodeTextMax ? kEncodeTextMax : length));
    const std::string sep = io_db_separator();
    if (io_continuation_on() && !sep.empty() && !text.empty() && text.back() == sep[0]) text.pop_back();
    if (hst_set_str(l.encode_name.c_str(), l.encode_index, text.c_str()) != 0) {
        print_syntax_error_text(l.encode_name.c_str(), int(l.encode_name.size()));
        return;
    }
    if (l.encode_index > 0) {
        ++l.encode_index;
        return;
    }
    // A numbered S<n> goes on with S<n + 1>.
    const std::string &name = l.encode_name;
    if (name.size() < 2 || name[0] != 'S' || name.find_first_not_of("0123456789", 1) != std::string::npos) return;
    l.encode_name = "S" + std::to_string(std::atoi(name.c_str() + 1) + 1);
}

// A data unit open for writing, or a channel that is open.
bool output_ready(int code) {
    IoListState &l = state().list;
    if (code == kIoEncode) return true;
    if (l.channel) {
        if (!io_channels_available()) return false;
        if (io_channel_is_open(l.channel)) return true;
        if (!messages_are_suppressed()) io_unit_message(8, 1, l.channel, 1);
        set_iferr(3);
        return false;
    }
    if (data_unit(l.unit).output) return true;
    set_iferr(1);
    io_unit_message(2, 47, l.unit, 1);
    return false;
}

// WRITE's $ form: the lines of the data file go out as they stand.
void write_data_file() {
    const std::string &name = state().list.data_file;
    const int read_mode = 0, text = 1;
    int unit = 0, status = 0;
    mfopen(name.c_str(), &read_mode, &text, &unit, &status);
    if (status != 0 || unit == 0) {
        report_error_code(name.c_str(), int(name.size()), status ? status : -1, 3);
        return;
    }
    std::vector<char> line(kEncodeTextMax + 2);
    const int max = kEncodeTextMax, unpack = 0;
    for (int n; (n = mf_read_text(unit, line.data(), max, unpack)) >= 0;) io_write_line(line.data(), n);
    mf_close(unit, &status);
}

void run_write(int code) {
    ExecutorState &s = state();
    if (!output_ready(code)) return;
    s.out.code = code;
    if (!s.list.data_file.empty()) {
        write_data_file();
        return;
    }
    s.out.width = code == kIoEncode ? kEncodeWidth : kLineWidth;
    s.out.entry = 0;
    refill();
    const ColumnFormat *format = current_format();
    const int word = format ? format->word : 0;
    const int *columns = format && !format->entries.empty() ? format->entries.data() : nullptr;
    for (const IoItem &item : s.list.items) {
        if (item.text.empty()) {
            if (word < 0 && columns) {
                s.out.entry = s.out.entry % -word + 1;
            } else if (word > 0) {
                if (s.out.position == 1) s.out.position = 2;
                advance(word);
            }
            continue;
        }
        // Long texts go in pieces the line can take.
        for (size_t at = 0; at < item.text.size(); at += size_t(kLineWidth)) {
            const std::string piece = item.text.substr(at, size_t(kLineWidth));
            io_append_field(piece.data(), int(piece.size()), word, columns);
        }
    }
    io_write_line(s.out.buffer.data(), s.out.end);
}

// REWIND: every open unit (0) or one.
void run_rewind() {
    const int n = state().list.rewind_unit;
    if (n < 0) {
        const std::string text = std::to_string(n);
        print_syntax_error_text(text.c_str(), int(text.size()));
        return;
    }
    for (int u = n == 0 ? 1 : n; u <= (n == 0 ? kDataUnits : n); ++u) {
        DataUnit &d = data_unit(u);
        if (!d.input) {
            if (n == 0) continue;
            io_unit_message(2, 32, u, 1);
            set_iferr(3);
            return;
        }
        int status = 0;
        mf_rewind(&d.input, &status);
        // A rewound unit can be read again: its end-of-file flag goes too.
        d.end_of_file = 0;
        d.lines_read = 0;
    }
}

}  // namespace

IoListState &io_list_state() { return state().list; }

void io_list_clear() { state().list = IoListState{}; }

ColumnFormat &io_column_format(int unit) {
    if (unit < 1 || unit > kFormatUnits) unit = 0;
    return state().formats[size_t(unit)];
}

void io_set_format_switch(int on) { state().format_switch = on ? 1 : 0; }


const IoSeparators &io_separators() { return state().separators; }
int io_database_channel() { return state().database_channel; }

bool io_read_unit_line(int n, std::string &line) {
    DataUnit &u = data_unit(n);
    char buffer[kTextRecordMax + 2] = {};
    const int max = kTextRecordMax, unpack = 0;
    const int length = mf_read_text(u.input, buffer, max, unpack);
    if (length < 0) {
        u.end_of_file = 1;
        io_unit_message(2, 31, n, 1);
        set_iferr(3);
        return false;
    }
    ++u.lines_read;
    line.assign(buffer, size_t(length));
    return true;
}

extern "C" {

void io_list_execute(const int *code) {
    choose_separators(*code);
    switch (*code) {
    case kIoRead: io_run_read(false); break;
    case kIoDecode: io_run_read(true); break;
    case kIoWrite:
    case kIoEncode: run_write(*code); break;
    case kIoSearch: io_run_search(); break;
    case kIoRewind: run_rewind(); break;
    default: break;
    }
}

void io_append_field(const char *text, int length, int format_word, const int *columns) {
    OutputLine &o = state().out;
    if (format_word < 0 && columns) {
        const int count = -format_word;
        if (++o.entry > count) {
            flush_line();
            o.entry = 1;
        }
        const int entry = columns[o.entry - 1];
        const int column = entry & 255, align = entry / 256;
        int start = column;
        if (align == 1) start = number_aligned_start(column, text, length);
        else if (align == 2) start = column - length + 1;
        else if (align == 3) start = column - length / 2;
        if (start < 1) start = 1;
        const int room = o.width - start + 1;
        const int n = length < room ? length : room;
        if (n > 0) {
            std::memcpy(&o.buffer[size_t(start - 1)], text, size_t(n));
            if (start + n - 1 > o.end) o.end = start + n - 1;
        }
        o.position = start + (n > 0 ? n : 0);
        return;
    }
    advance(format_word);
    while (length > 0) {
        if (o.position > o.width) flush_line();
        const int room = o.width - o.position + 1;
        const int n = length < room ? length : room;
        std::memcpy(&o.buffer[size_t(o.position - 1)], text, size_t(n));
        o.position += n;
        o.end = o.position - 1;
        text += n;
        length -= n;
        if (length > 0) flush_line();
    }
}

void io_write_line(const char *line, int length) {
    ExecutorState &s = state();
    if (s.out.code == kIoEncode) write_to_string(line, length);
    else if (s.list.channel) write_to_channel(line, length);
    else if (!write_to_unit(line, length)) {
        io_unit_message(2, 47, s.list.unit, 1);
        set_iferr(1);
    }
}

void io_set_process_slot(int channel) { state().database_channel = channel; }
}
