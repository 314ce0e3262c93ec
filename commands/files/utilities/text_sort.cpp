// SORT: the lines of a text file sorted on column ranges, ascending or
// descending, with or without regard to letter case and blanks. Empty lines
// are dropped; with the setting PATCH3673 on, a first line that begins with
// "#" stays first and other "#" lines are dropped. Lines are kept whole,
// however long. A key range that runs past the end of a line compares as
// the end of that line: a line that ends inside the range sorts before one
// that goes on with the same characters.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "commands/files/utilities/host_files.h"
#include "commands/files/utilities/text_utilities.h"
#include "commands/files/utilities/whole_file.h"
#include "commands/files/utilities/worker_context.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"

namespace {

constexpr int kLineLimit = 132;

struct SortKeys {
    std::vector<std::pair<int, int>> ranges;
    bool case_sensitive = false;
    bool skip_blanks = false;
};

// The key text of one range of a line.
std::string key_of(const std::string &line, int from, int to, const SortKeys &k) {
    std::string key;
    for (int col = from; col <= to && col <= int(line.size()); ++col) {
        char c = line[size_t(col - 1)];
        if (k.skip_blanks && c == ' ') continue;
        if (!k.case_sensitive) c = char(std::toupper(static_cast<unsigned char>(c)));
        key += c;
    }
    return key;
}

// <0, 0 or >0 as a sorts before, with or after b (ascending).
int compare_lines(const std::string &a, const std::string &b, const SortKeys &k) {
    for (const auto &r : k.ranges) {
        const int c = key_of(a, r.first, r.second, k).compare(key_of(b, r.first, r.second, k));
        if (c != 0) return c;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
}

}  // namespace

extern "C" int text_file_sort(const char *name, int length, int case_sensitive, int descending, int skip_blanks,
                              const int *ranges, int count) {
    mark_output_started();
    const std::string file = velko::worker_name(name, length);
    SortKeys keys;
    keys.case_sensitive = case_sensitive != 0;
    keys.skip_blanks = skip_blanks != 0;
    for (int i = 0; i < count; ++i) {
        const int from = ranges[2 * i], to = ranges[2 * i + 1];
        if (from < 1 || from > kLineLimit || to > kLineLimit || from > to) {
            if (!messages_are_suppressed()) {
                print_message_by_value(9, 19);
                print_integer(from);
            }
            set_iferr(1);
            return 1;
        }
        keys.ranges.push_back({from, to});
    }
    if (keys.ranges.empty()) keys.ranges.push_back({1, 1 << 30});
    const std::string host = velko::host_of(file);
    std::string bytes;
    int status = velko::read_whole_file(host, &bytes);
    if (status != kFileDone) {
        velko::worker_report(file, status, 2);
        return status;
    }
    const bool keep_header = setting_int_or("PATCH3673", 0) != 0;
    std::vector<std::string> lines;
    std::string header;
    bool first = true;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const bool was_first = first;
        first = false;
        if (line.empty()) continue;
        if (keep_header && line.find_first_not_of(' ') != std::string::npos &&
            line[line.find_first_not_of(' ')] == '#') {
            if (was_first) header = line;
            continue;
        }
        lines.push_back(line);
    }
    if (lines.empty() && header.empty()) return kFileDone;
    std::stable_sort(lines.begin(), lines.end(), [&](const std::string &a, const std::string &b) {
        const int c = compare_lines(a, b, keys);
        return descending ? c > 0 : c < 0;
    });
    if (velko::worker_interactive() && !velko::worker_ask(file + " " + velko::worker_message(10, 5) + " " +
                                                          velko::worker_message(9, 86)))
        return -3;
    std::string out;
    if (!header.empty()) out += header + "\n";
    for (const std::string &l : lines) out += l + "\n";
    status = velko::replace_file_contents(host, out);
    if (status != kFileDone) {
        velko::worker_report(file, status, 3);
        return status;
    }
    if (velko::worker_messages_on()) {
        print_message_by_value(9, 17);
        message_text_out_separated(file.c_str(), int(file.size()));
    }
    return kFileDone;
}
