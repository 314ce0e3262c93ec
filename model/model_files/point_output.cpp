// The writer of the point-record file (model/model_files/point_output.h): one open file,
// the line being built and the pen, dash and thickness last written.
#include "model/model_files/point_output.h"

#include <string>

#include "kernel/file_layer/file_openers.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "kernel/file_layer/text_units.h"

namespace {

const int kRecordMax = 500;

struct RecordWriter {
    int unit = 0;
    std::string line;       // the line being built, empty when none
    int last_pen = -1;
    int last_dash = 0;
    int last_thickness = 1;  // thickness + 1
    std::string name;        // the file name and a blank, for the closing message
};

RecordWriter &writer() {
    static RecordWriter w;
    return w;
}

void write_pending() {
    RecordWriter &w = writer();
    if (w.line.empty()) return;
    int length = int(w.line.size()), packed = 0, status = 0;
    mfwtex(w.unit, w.line.data(), length, packed, &status);
    w.line.clear();
}

// Adds a field: one blank in front when the line holds something already.
void append_field(const std::string &field) {
    RecordWriter &w = writer();
    std::string text = w.line.empty() ? field : " " + field;
    if (int(w.line.size() + text.size()) > kRecordMax) text.resize(size_t(kRecordMax) - w.line.size());
    w.line += text;
}

// A real as format_real writes it, without the blank it puts behind.
std::string real_text(double value) {
    char buffer[80];
    int length = 0;
    format_real(value, buffer, 1, &length);
    while (length > 0 && buffer[length - 1] == ' ') --length;
    return std::string(buffer, size_t(length));
}

std::string integer_text(int value) {
    char buffer[32];
    int length = 0;
    format_integer(value, buffer, 1, &length);
    return std::string(buffer, size_t(length));
}

void start_record(char letter, const double *points, int count) {
    write_pending();
    writer().line.assign(1, letter);
    for (int k = 0; k < 3 * count; ++k) append_field(real_text(points[k]));
}

}  // namespace

extern "C" {

void recout_open(const char *name, const int *length, int *error) {
    RecordWriter &w = writer();
    int name_length = *length - 1;
    if (name_length < 0) name_length = 0;
    // The records are written whole beside an old file of the name, which
    // they replace only when recout_close ends them complete.
    const int mode = 3, size = kRecordMax, ask = 0, text = 1;
    int unit = 0, status = 0;
    if (!open_output_file(name, &name_length, &mode, &size, &ask, &text, &unit, &status) || status != 0) {
        *error = 1;
        return;
    }
    *error = 0;
    w = RecordWriter();
    w.unit = unit;
    w.name.assign(name, size_t(name_length));
    w.name += ' ';
}

void recout_start_point(const double point[3]) { start_record('S', point, 1); }

void recout_line_point(const double point[3]) { start_record('L', point, 1); }

void recout_two_point_record(const double first[3], const double second[3]) {
    const double points[6] = {first[0], first[1], first[2], second[0], second[1], second[2]};
    start_record('C', points, 2);
}

void recout_two_point_record_o(const double first[3], const double second[3]) {
    const double points[6] = {first[0], first[1], first[2], second[0], second[1], second[2]};
    start_record('O', points, 2);
}

void recout_pen(int pen_word) {
    RecordWriter &w = writer();
    if (pen_word == 0) {
        append_field("A");
        return;
    }
    if (pen_word < 0) {
        append_field("H");
        return;
    }
    int pen = 0, dash = 0, thickness = 0;
    unpack_pen_word(pen_word, &pen, &dash, &thickness);
    if (pen != w.last_pen) {
        append_field("M");
        append_field(integer_text(pen));
        w.last_pen = pen;
    }
    if (dash != w.last_dash) {
        append_field("$");
        append_field(integer_text(dash));
        w.last_dash = dash;
    }
    if (thickness + 1 != w.last_thickness) {
        append_field("T");
        append_field(integer_text(thickness + 1));
        w.last_thickness = thickness + 1;
    }
}

void recout_close(int *status) {
    RecordWriter &w = writer();
    write_pending();
    *status = 0;
    mf_commit_close(&w.unit, status);
    w.unit = 0;
    if (*status != 0) {
        report_error_code(w.name.data(), int(w.name.size()) - 1, *status, 0);
        return;
    }
    if (messages_are_suppressed() || kernel_flags().quiet_switch) return;
    print_message_by_value(2, 14);
    message_text_out_separated(w.name.data(), int(w.name.size()) - 1);
    message_flush();
}
}
