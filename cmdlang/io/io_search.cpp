// SEARCH: the lines of a data unit are read from where it stands until one
// holds the search text (compared character by character, or in word mode
// as a wildcard pattern within one blank-delimited word); the unit is then
// left so that the next READ reads the found line. Without a match the
// unit goes back to where the search began.
#include <cctype>
#include <string>

#include "cmdlang/io/io_lists.h"
#include "cmdlang/io/io_units.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/startup.h"
#include "kernel/file_layer/text_units.h"
#include "kernel/text/wildcards.h"

namespace {

constexpr size_t kWordPatternMax = 40;

std::string upper(std::string s) {
    for (char &c : s) c = char(std::toupper((unsigned char)c));
    return s;
}

// The window of the line to compare: [from, to) as 0-based indices.
void window(const SearchRecord &r, const std::string &line, size_t &from, size_t &to) {
    from = r.first_column > 0 ? size_t(r.first_column - 1) : 0;
    to = line.size();
    if (r.last_column > 0 && size_t(r.last_column) < to) to = size_t(r.last_column);
}

bool plain_match(const SearchRecord &r, const std::string &line, const std::string &pattern) {
    size_t from = 0, to = 0;
    window(r, line, from, to);
    for (size_t p = from; p + pattern.size() <= to; ++p)
        if (line.compare(p, pattern.size(), pattern) == 0) return true;
    return false;
}

// Word mode: the pattern matches in whole the text from some position of
// the window up to some later point of the same word.
bool word_match(const SearchRecord &r, const std::string &line, const std::string &pattern) {
    size_t from = 0, to = 0;
    window(r, line, from, to);
    for (size_t p = from; p < to; ++p) {
        if (line[p] == ' ') continue;
        size_t word_end = p;
        while (word_end < line.size() && line[word_end] != ' ') ++word_end;
        if (pattern[0] == '*') {
            const int length = int(word_end - p);
            if (wildcard_match(line.c_str() + p, length, pattern.c_str())) return true;
            continue;
        }
        for (size_t q = p + 1; q <= word_end; ++q) {
            const int length = int(q - p);
            if (wildcard_match(line.c_str() + p, length, pattern.c_str())) return true;
        }
    }
    return false;
}

// Reads unit n again from its start up to (and with) line count lines.
void reread(int n, int count) {
    DataUnit &u = data_unit(n);
    int status = 0;
    mf_rewind(&u.input, &status);
    u.lines_read = 0;
    u.end_of_file = 0;
    std::string line;
    while (u.lines_read < count)
        if (!io_read_unit_line(n, line)) return;
}

}  // namespace

void io_run_search() {
    const SearchRecord &r = io_list_state().search;
    DataUnit &u = data_unit(r.unit);
    if (!u.input) {
        io_unit_message(2, 32, r.unit, 1);
        set_iferr(3);
        return;
    }
    if (u.end_of_file) {
        io_unit_message(8, 10, r.unit, 1);
        set_ifyes(0);
        set_iferr(3);
        return;
    }
    std::string pattern = r.text;
    if (r.word_mode) {
        const size_t start = pattern.find_first_not_of(' ');
        pattern = start == std::string::npos ? "" : pattern.substr(start);
        pattern = pattern.substr(0, pattern.find(' ')).substr(0, kWordPatternMax);
    }
    if (!r.case_mode) pattern = upper(pattern);
    const int started_at = u.lines_read;
    const bool narrow = !r.word_mode && r.first_column > 0 && r.last_column > 0 &&
                        r.last_column - r.first_column + 1 < int(pattern.size());
    bool found = false;
    if (!narrow && !pattern.empty()) {
        std::string line;
        for (;;) {
            char buffer[kTextRecordMax + 2] = {};
            const int max = kTextRecordMax, unpack = 0;
            const int n = mf_read_text(u.input, buffer, max, unpack);
            if (n < 0) break;
            ++u.lines_read;
            line.assign(buffer, size_t(n));
            if (!r.case_mode) line = upper(line);
            if (r.word_mode ? word_match(r, line, pattern) : plain_match(r, line, pattern)) {
                found = true;
                break;
            }
        }
    }
    if (found) {
        // The next READ reads the found line.
        if (io_record_step()) {
            reread(r.unit, u.lines_read - 1);
        } else {
            int status = 0;
            const int count = 0;
            mf_step_back(u.input, count, &status);
            --u.lines_read;
        }
        if (!messages_are_suppressed()) io_unit_message(8, 12, 0, 0);
        set_ifyes(1);
        return;
    }
    set_ifyes(0);
    if (!messages_are_suppressed()) {
        char text[96] = {};
        get_message_text_by_value(8, 11, text);
        const std::string line = std::string(text) + " " + r.text;
        message_line_out(line.c_str(), int(line.size()));
    }
    reread(r.unit, started_at);
    set_iferr(3);
}
