// The line forms of ASCII item-list files: ListLineWriter puts integers,
// reals, points, flag words, texts, file names and attribute slots as the
// tagged lines of a list; ListLineReader takes them back from the file, a
// tag character and its value at a time, without holding more of the file
// than one value. Both are shared by the
// list's writer and reader and know nothing of item types.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class ListLineWriter {
public:
    explicit ListLineWriter(FILE *file) : file_(file) {}
    void integer(int32_t value);                  // "I%d"
    void real(double value);                      // "R%lf"
    void real_star(double value);                 // "R0.0" below the point tolerance
    void point(const double p[3]);                // 3R
    void point_star(const double p[3]);           // 3R*
    void tag(char t);                             // a tag alone ("H", "S")
    void flag_word(int32_t word);                 // "J" and 32 bits in memory order
    void file_name(const char *name, int length); // "U%d," and the name
    // The line lengths ("I" lines) of lines text lines and the text of all
    // lines in "T" pieces of at most 60 characters; an empty line when the
    // text has no characters.
    void text(int lines, const int32_t *lengths, const char *chars);
    // "X%d,%d,%d," and the values of one attribute slot.
    void attribute(int slot, int kind, int count, const unsigned char *values);
    // False once a write failed.
    bool ok() const { return !std::ferror(file_); }

private:
    FILE *file_;
};

class ListLineReader {
public:
    explicit ListLineReader(FILE *file) : file_(file) {}
    // The next tag character, passing over blanks and line ends; -1 at the
    // end of the text. The position moves behind the tag.
    int next_tag();
    // The tag without moving past it; -1 at the end.
    int peek_tag();
    // A value right behind its tag (blanks and line ends after it are
    // passed over); false when none stands there.
    bool int_value(int32_t *value);
    bool real_value(double *value);
    // The given tag followed by its value.
    bool expect_int(int32_t *value) { return next_tag() == 'I' && int_value(value); }
    bool expect_real(double *value) { return next_tag() == 'R' && real_value(value); }
    bool expect_point(double p[3]);
    // A comma followed by a real ("A" lines of the header).
    bool comma_real(double *value) { return comma() && real_value(value); }
    bool expect_tag(char t) { return next_tag() == t; }
    // A "J" line's 32 characters as a flag word.
    bool expect_flag_word(int32_t *word);
    // A "U" line: the length, a comma and that many characters.
    bool expect_file_name(std::string *name);
    // The lengths and text of lines text lines (lines > 0).
    bool expect_text(int lines, std::vector<int32_t> *lengths, std::string *chars);
    // The rest of an attribute line behind its "X" tag: slot, kind, count
    // and the value bytes (count characters, 4-byte integers or 8-byte
    // reals). Kinds other than 1..3 are returned with no values read.
    bool attribute(int *slot, int *kind, int *count, std::vector<unsigned char> *values);
    // Passes over the rest of the current line.
    void skip_line();

private:
    int peek_char();
    bool comma();
    // count characters as they stand into out; false when the file ends.
    bool characters(size_t count, std::string *out);
    bool number_text(std::string *out, bool real);
    void skip_space();
    FILE *file_;
};

// The largest vertex count, text length and line count a list may give
// before it is taken as damaged.
const int32_t kListMaxCount = 1 << 22;
