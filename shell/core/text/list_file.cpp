// List files of the panels' lists.
#include "shell/core/text/list_file.h"

#include <algorithm>
#include <fstream>

bool read_list_file(const std::string &path, std::vector<std::string> *lines) {
    // Binary mode leaves "\r" in place on every platform, so the loop strips it itself. Lines are
    // added to what the vector already holds.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    // getline hands over a last line without a line end as well.
    while (std::getline(in, line)) {
        // Stripped before the cut, so a line of 132 characters with a "\r\n" end stays whole.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > size_t(kListLineMax)) line.resize(size_t(kListLineMax));
        lines->push_back(line);
    }
    return true;
}

std::string expand_list_tabs(const std::string &line, int width) {
    if (width <= 0) return line;
    std::string out;
    for (char c : line) {
        if (c != '\t') {
            out += c;
            continue;
        }
        const size_t m = out.size(), w = size_t(width);
        // out.size() is the column after earlier tabs were expanded. With width 8 a tab at column
        // 3 adds (3 + 8) / 8 * 8 - 3 = 5 blanks; at column 8 it adds a full 8, so a tab never
        // vanishes.
        out.append((m + 1 + w - 1) / w * w - m, ' ');
    }
    return out;
}

// Empty fields are kept: "a;;b" split at ";" gives "a", "" and "b", and an empty line gives one
// empty part.
std::vector<std::string> split_list_line(const std::string &line, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = line.find(separator); at != std::string::npos; at = line.find(separator, start)) {
        parts.push_back(line.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(line.substr(start));
    return parts;
}

ListFileContent list_file_content(const std::vector<std::string> &lines, bool multi_column, char separator,
                                  int tab_width) {
    ListFileContent c;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = expand_list_tabs(lines[i], tab_width);
        // Cut again, since expanding tabs can push a line past the limit.
        if (line.size() > size_t(kListLineMax)) line.resize(size_t(kListLineMax));
        c.longest = std::max(c.longest, line.size());
        if (!multi_column) {
            c.rows.push_back({int(i), {line}});
            continue;
        }
        if (i == 0) {
            // The first character is dropped whatever it is.
            c.titles = split_list_line(line.empty() ? line : line.substr(1), separator);
            continue;
        }
        if (!line.empty() && line[0] == '#') continue;
        c.rows.push_back({int(i), split_list_line(line, separator)});
    }
    return c;
}
