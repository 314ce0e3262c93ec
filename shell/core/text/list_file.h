// List files of the panels' list boxes and list controls: one item a line,
// tabs expanded to the TAB_SPACES width, a multi-column file's first line
// ("#" and the column titles) split at the separator.
#pragma once

#include <string>
#include <vector>

constexpr int kListLineMax = 132;

// The file's lines without their line ends, each cut at 132 characters;
// the last line is kept whether or not a line end closes it. False when
// the file cannot be opened.
bool read_list_file(const std::string &path, std::vector<std::string> *lines);
// A tab at column m (0-based) becomes ceil((m + 1) / width) * width - m
// blanks; width 0 or less keeps tabs.
std::string expand_list_tabs(const std::string &line, int width);
// The texts between the separators.
std::vector<std::string> split_list_line(const std::string &line, char separator);

// What a list file puts into a control: a list box (multi_column false)
// takes every line as an item; a list control takes its column titles from
// the first line (after its "#") and a row from every line not beginning
// with "#", numbered by its line in the file.
struct ListFileContent {
    std::vector<std::string> titles;
    struct Row {
        int index = 0;
        std::vector<std::string> columns;
    };
    std::vector<Row> rows;
    size_t longest = 0;  // longest line after expansion (list boxes)
};
ListFileContent list_file_content(const std::vector<std::string> &lines, bool multi_column, char separator,
                                  int tab_width);
