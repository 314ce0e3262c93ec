// The word helpers the SET, SHOW and RESET commands share: the next word
// of the current line, upper-casing, keyword tables matched by unique
// prefix, and the prompting loop of a command given without keywords.
#pragma once
#include <string>
#include <vector>

#include "plotutil/command_line.h"

struct LineWord {
    std::string text;
    char delimiter = 0;  // 0 at the end of the line
    bool empty() const { return text.empty(); }
};

LineWord line_word();
std::string upper_word(std::string s);

class KeywordTable {
public:
    KeywordTable(std::initializer_list<const char *> words, int width);
    // 1-based index; 0 unknown; negative ambiguous (as keyword_lookup).
    int find(const std::string &upper_word) const;
    const std::string &name(int index) const { return names_[size_t(index - 1)]; }

private:
    std::vector<std::string> names_;
    std::string text_;
    int width_;
};

// A word read as a whole number or a real (read_int, read_real); false for
// an empty word or one that does not read.
bool word_as_int(const std::string &text, int *value);
bool word_as_real(const std::string &text, float *value);
// a, a:b or a/b (b = a for a lone number); false when a part does not read.
bool word_as_range(const std::string &text, int *a, int *b);

// Prints " Ambiguous parameter /%s/ " or " Unknown parameter /%s/ " for a
// failed lookup; true when the lookup found a keyword.
bool keyword_found(int index, const std::string &word);

// How a keyword's handling ends: another keyword may follow, the rest of
// the line was used, or the command ends.
enum class After { kNext, kLine, kEnds };

// Runs handle on every keyword of the line; without any, prompts with
// prompt for lines until an empty one or the end of the input. handle
// returns After::kEnds also for errors.
void keyword_command(const char *prompt, After (*handle)(const LineWord &keyword));
