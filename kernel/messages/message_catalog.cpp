// Building the message file from its text source (used by the build tool
// and by tests).
#include "kernel/messages/message_catalog.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

namespace velko {

// Message source text becomes entries here, and build_message_file lays the entries out as the
// bytes of the file. It fixes the place of every record first and then fills a buffer of the final
// size, so put_record and put_word simply write at a given position. It relies on the number
// ranges, text lengths and unique numbers that the parser enforces, so entries made in another way
// must keep the same rules.
std::vector<MessageSourceEntry> parse_message_source(const std::string &source, std::string *error) {
    std::vector<MessageSourceEntry> entries;
    std::istringstream in(source);
    std::string line;
    int line_no = 0;
    std::map<std::pair<int, int>, int> seen;
    // Captures line_no by reference, so the report names the line being read at the time of the
    // failure.
    auto fail = [&](const std::string &why) {
        if (error) *error = "line " + std::to_string(line_no) + ": " + why;
        return std::vector<MessageSourceEntry>();
    };
    while (std::getline(in, line)) {
        ++line_no;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t p = line.find_first_not_of(" \t");
        if (p == std::string::npos || line[p] == '#') continue;
        char *end = nullptr;
        long g = std::strtol(line.c_str() + p, &end, 10);
        if (end == line.c_str() + p || *end != ' ') return fail("expected group number");
        const char *q = end + 1;
        long n = std::strtol(q, &end, 10);
        if (end == q || (*end != ' ' && *end != 0)) return fail("expected message number");
        // Exactly one blank separates number and text; further blanks belong to the text. A line
        // that ends after the number gives an empty text.
        std::string text = *end ? std::string(end + 1) : std::string();
        if (g < 1 || g > kMessageMaxGroups || n < 1 || n > 9999) return fail("number out of range");
        if (text.size() > size_t(kMessageTextSize)) return fail("text longer than 80 characters");
        // emplace inserts nothing when the pair is already there, and its false result reveals the
        // repeat.
        if (!seen.emplace(std::make_pair(int(g), int(n)), line_no).second) return fail("repeated message");
        entries.push_back({int(g), int(n), text});
    }
    return entries;
}

static void put_word(std::vector<uint8_t> &out, size_t at, uint32_t w) {
    // Shifting bytes out, lowest first, gives the same file on machines of either byte order.
    for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(w >> (8 * i));
}

static void put_record(std::vector<uint8_t> &out, size_t record, uint32_t word, const std::string &text) {
    size_t at = record * kMessageRecordSize;
    put_word(out, at, word);
    for (int i = 0; i < kMessageTextSize; ++i) out[at + 4 + i] = i < int(text.size()) ? uint8_t(text[i]) : ' ';
}

std::vector<uint8_t> build_message_file(const std::vector<MessageSourceEntry> &entries) {
    int groups = 0;
    std::map<int, int> highest;  // group -> highest number
    for (const auto &e : entries) {
        groups = std::max(groups, e.group);
        highest[e.group] = std::max(highest[e.group], e.number);
    }
    // Rounds up: 23 groups need (23 + 9) / 10 = 3 table records.
    int table_records = (groups + 9) / 10;
    size_t total = 1 + size_t(table_records);
    std::vector<int> first(size_t(groups) + 1, 0), count(size_t(groups) + 1, 0);
    // With 3 messages in group 1 and 2 in group 2, one table record follows the header, so the
    // groups start at records 2 and 5 and the file has 7 records. A group without entries has
    // count 0 and takes no space.
    for (int g = 1; g <= groups; ++g) {
        first[size_t(g)] = int(total);
        count[size_t(g)] = highest.count(g) ? highest[g] : 0;
        total += size_t(count[size_t(g)]);
    }
    std::vector<uint8_t> out(total * kMessageRecordSize, 0);
    put_record(out, 0, uint32_t(groups), "VELKO MESSAGES");
    for (int t = 0; t < table_records; ++t) {
        size_t at = size_t(1 + t) * kMessageRecordSize;
        int pairs = std::min(10, groups - t * 10);
        // This must come before the pairs are written, because it fills the 80 text bytes with
        // blanks that the words then replace.
        put_record(out, size_t(1 + t), uint32_t(pairs), std::string());
        for (int i = 0; i < 10; ++i) {
            int g = t * 10 + i + 1;
            put_word(out, at + 4 + size_t(i) * 8, g <= groups ? uint32_t(first[size_t(g)]) : 0);
            put_word(out, at + 8 + size_t(i) * 8, g <= groups ? uint32_t(count[size_t(g)]) : 0);
        }
    }
    // Every number first gets a blank record of length 0; the entries then overwrite theirs, which
    // leaves the gaps marked as not in use.
    for (int g = 1; g <= groups; ++g)
        for (int n = 1; n <= count[size_t(g)]; ++n) put_record(out, size_t(first[size_t(g)] + n - 1), 0, std::string());
    for (const auto &e : entries)
        put_record(out, size_t(first[size_t(e.group)] + e.number - 1), uint32_t(e.text.size()), e.text);
    return out;
}

}  // namespace velko
