// The record reader: one state for the process, one file at a time.
#include "plotutil/device/keyword_records.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "kernel/file_layer/file_names.h"
#include "plotutil/words.h"

namespace {

// Reads one configuration file record by record and cuts each record into words with scan_word.
// The three searches share a single ReaderState, so they carry on from wherever the last one
// stopped: first the rest of the current record, then new ones from read_record. split tells a
// header, a label and an item apart by the separator that ended the first word. A search that
// stops at something it was not asked for sets the position back to 1, and the next call splits
// that record again. rr_open has to come first; with no file open the searches give 0.
struct ReaderState {
    FILE *file = nullptr;
    char record[kRecordLength + 2] = " ";
    int length = 0;
    int count = 0;
    int position = 1;
};

ReaderState &reader() {
    static ReaderState state;
    return state;
}

// The next record that is neither empty nor a comment; false at the end.
bool read_record() {
    ReaderState &r = reader();
    if (!r.file) return false;
    for (;;) {
        char line[4096];
        if (!std::fgets(line, sizeof line, r.file)) {
            r.length = 0;
            return false;
        }
        std::string text;
        for (const char *c = line; *c && *c != '\n'; ++c) {
            if (*c == '\t') {
                // A tab adds at least one blank and fills up to the next multiple of 8: 3
                // characters grow to 8, and 8 grow to 16.
                do text += ' ';
                while (text.size() % 8 != 0);
            } else if (*c != '\r' || c[1] != '\n') {
                text += *c;
            }
        }
        // A line that did not fit the buffer: the rest of it is dropped.
        if (!std::strchr(line, '\n') && !std::feof(r.file)) {
            int c;
            while ((c = std::fgetc(r.file)) != EOF && c != '\n') {
            }
        }
        // The cut to 132 characters keeps the text and its closing NUL inside record, which has
        // 134 bytes.
        if (text.size() > size_t(kRecordLength)) text.resize(kRecordLength);
        if (text.empty() || text[0] == '#') continue;
        std::memcpy(r.record, text.data(), text.size());
        r.record[text.size()] = 0;
        r.length = int(text.size());
        r.count += 1;
        r.position = 1;
        return true;
    }
}

bool text_remains() {
    const ReaderState &r = reader();
    if (r.length == 0) return false;
    // The position counts from 1, so position 1 is index 0. Blanks and control characters do not
    // count as text; the cast keeps bytes above 127 from turning negative and being missed.
    for (int i = r.position - 1; i < r.length; ++i)
        if (static_cast<unsigned char>(r.record[i]) > ' ') return true;
    return false;
}

// Splits one item at the position: 0 none, 1 header, 2 label, 3 item.
// has_value tells a keyword followed by "=".
int split(char *keyword, int *keyword_length, char *value, int *value_length, bool *has_value) {
    ReaderState &r = reader();
    *keyword_length = 0;
    *value_length = 0;
    *has_value = false;
    value[0] = 0;
    // "*" and ":" are separators only for the first word of a record, so headers and labels are
    // recognised nowhere else.
    const bool at_start = r.position == 1;
    int text_length = 0;
    char separator = 0;
    scan_word(r.record, &text_length, &r.position, keyword, keyword_length, at_start ? "=:*" : "=", &separator,
              kRecordKeyword);
    int kind = 0;
    if (at_start && *keyword_length == 0 && separator == '*') {
        kind = 1;
        scan_word(r.record, &text_length, &r.position, keyword, keyword_length, "=", &separator, kRecordKeyword);
        if (separator == '=') {
            scan_word(r.record, &text_length, &r.position, value, value_length, "=", &separator, kRecordValue);
            value[*value_length] = 0;
            *value_length += 1;
            *has_value = true;
        }
    } else if (at_start && *keyword_length > 0 && separator == ':') {
        kind = 2;
    } else if (*keyword_length > 0 || separator != 0) {
        // An "=" with no word before it is also an item, with an empty keyword.
        kind = 3;
        if (separator == '=') {
            scan_word(r.record, &text_length, &r.position, value, value_length, "=", &separator, kRecordValue);
            value[*value_length] = 0;
            *has_value = true;
        }
    }
    if (*keyword_length == 0) keyword[0] = 0;
    keyword[*keyword_length] = 0;
    if (*keyword_length > 0) text_upper_n(keyword, *keyword_length);
    return kind;
}

}  // namespace

void rr_open(const char *file_name, int *status) {
    // The old file is closed before the state is replaced; the assignment below would otherwise
    // lose its handle.
    rr_close();
    ReaderState &r = reader();
    r = ReaderState();
    const std::string path = velko::layer_search_path(file_name);
    r.file = std::fopen(path.c_str(), "r");
    *status = r.file ? 0 : (errno ? errno : -1);
}

void rr_close() {
    ReaderState &r = reader();
    if (r.file) std::fclose(r.file);
    r.file = nullptr;
    r.length = 0;
}


int rr_next_entry(char *keyword, int *keyword_length, char *value, int *value_length) {
    bool has_value = false;
    if (text_remains() && split(keyword, keyword_length, value, value_length, &has_value) == 1) return 1;
    while (read_record())
        if (split(keyword, keyword_length, value, value_length, &has_value) == 1) return 1;
    return 0;
}

int rr_next_label(char *label, int *label_length) {
    char value[kRecordValue + 2];
    int value_length = 0;
    bool has_value = false;
    if (text_remains()) {
        const int kind = split(label, label_length, value, &value_length, &has_value);
        if (kind == 2) return 1;
        if (kind == 1) {
            // The header stays in the buffer for rr_next_entry, which looks at the current record
            // before it reads another.
            reader().position = 1;
            return 0;
        }
    }
    while (read_record()) {
        const int kind = split(label, label_length, value, &value_length, &has_value);
        if (kind == 2) return 1;
        if (kind == 1) {
            reader().position = 1;
            return 0;
        }
    }
    return 0;
}

int rr_next_item(char *keyword, int *keyword_length, char *value, int *value_length) {
    bool has_value = false;
    for (;;) {
        int kind = text_remains() ? split(keyword, keyword_length, value, value_length, &has_value) : 0;
        if (kind == 0) {
            if (!read_record()) return 0;
            continue;
        }
        if (kind == 3) {
            if (has_value) {
                // The closing position is counted here: "KEY = 12" gives length 3, and an empty
                // value after "=" gives 1, which sets it apart from a bare keyword with 0.
                value[*value_length] = 0;
                *value_length += 1;
            } else {
                *value_length = 0;
            }
            return 1;
        }
        reader().position = 1;
        return 0;
    }
}
