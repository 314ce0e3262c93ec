// The database link as the query strings see it: a statement handed to the
// link, then one answer line for every "read" written to the database
// channel, ending with a line "EOF". The link runs in-process on the ODBC
// layer's query cursor; the lines a "read" made wait in QueryAnswer until
// process_read_line takes them. The same two routines reach the child
// programs of channels 1..5 through the I/O statements' channel services.
#include <cctype>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "cmdlang/io/db_statement.h"
#include "cmdlang/io/io_lists.h"
#include "cmdlang/io/io_units.h"
#include "cmdlang/variables/variable_hooks.h"
#include "kernel/state/flags.h"

namespace {

// The longest line a process read hands out, its blank included.
constexpr int kProcessLineMax = 4095;
// The line that ends an answer.
constexpr char kAnswerEnd[] = "EOF";

// The answer lines made by "read" and not yet read.
struct QueryAnswer {
    std::deque<std::string> lines;
};

QueryAnswer &answer() {
    static QueryAnswer a;
    return a;
}

bool is_process_channel(int channel) { return channel >= 1 && channel <= kProcessChannels; }

// True when the text, blanks around it ignored, is the word "read".
bool is_read_request(const char *text, int length) {
    int first = 0, last = length;
    while (first < last && text[first] == ' ') ++first;
    while (last > first && text[last - 1] == ' ') --last;
    if (last - first != 4) return false;
    for (int k = 0; k < 4; ++k)
        if (std::tolower(static_cast<unsigned char>(text[first + k])) != "read"[k]) return false;
    return true;
}

// The next answer line: the query cursor's next row, or the end line.
std::string next_answer_line() {
    std::vector<char> row(kProcessLineMax + 1);
    const int n = odbc_query_row(row.data(), kProcessLineMax);
    return n < 0 ? std::string(kAnswerEnd) : std::string(row.data(), size_t(n));
}

}  // namespace

extern "C" {

int odbc_execute_text(const char *text, int *length) {
    answer().lines.clear();
    const int n = length ? *length : int(std::strlen(text));
    odbc_query_execute(text, n);
    return get_iferr();
}

void process_write(int *channel, const char *text, int *length, int *error, int *status) {
    const int n = length ? (*length > 0 ? *length : 0) : int(std::strlen(text));
    bool ok = false;
    if (*channel == kDatabaseChannel) {
        ok = odbc_is_connected() != 0;
        if (ok && is_read_request(text, n)) {
            answer().lines.push_back(next_answer_line());
        } else if (ok) {
            int count = n;
            odbc_execute_text(text, &count);
        }
    } else if (is_process_channel(*channel)) {
        ok = io_channel_write(*channel, 0, text, n) == 0;
    }
    *error = ok ? 0 : 1;
    *status = ok ? 0 : 1;
}

int process_read_line(int *channel, char *buffer, int maximum, int mode) {
    (void)mode;
    if (maximum <= 0) return -1;
    buffer[0] = 0;
    // Room for the characters of the line without its closing blank.
    const int room = (maximum - 1 < kProcessLineMax ? maximum - 1 : kProcessLineMax) - 1;
    if (room < 0) return -1;
    std::string line;
    if (*channel == kDatabaseChannel) {
        std::deque<std::string> &waiting = answer().lines;
        if (waiting.empty()) return -1;
        line = waiting.front();
        waiting.pop_front();
    } else if (is_process_channel(*channel)) {
        std::vector<char> got(size_t(room) + 1);
        const int k = io_channel_read(*channel, 0, got.data(), room);
        if (k < 0) return -1;
        line.assign(got.data(), size_t(k));
        // The channel gives the line feed as a blank; the one added below
        // stands for it.
        if (!line.empty() && line.back() == ' ') line.pop_back();
    } else {
        return -1;
    }
    if (int(line.size()) > room) line.resize(size_t(room));
    line += ' ';
    std::memcpy(buffer, line.c_str(), line.size() + 1);
    return int(line.size());
}

void db_query_link_attach(void) {
    VariableHooks &h = variable_hooks();
    h.odbc_execute_text = odbc_execute_text;
    h.process_write = process_write;
    h.process_read_line = process_read_line;
}

}  // extern "C"
