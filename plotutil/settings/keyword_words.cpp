// Words, keyword tables and the prompting loop of SET, SHOW and RESET.
#include "plotutil/settings/keyword_words.h"

#include <cctype>
#include <cstdio>

#include "plotutil/plot_messages.h"
#include "plotutil/words.h"

LineWord line_word() {
    char token[kCommandLineLength + 1];
    int length = 0;
    LineWord w;
    // The delimiter that ended the word is kept with it, since callers use it to tell "R=50" from
    // a bare "R".
    next_token(token, &length, &w.delimiter);
    w.text.assign(token, size_t(length));
    return w;
}

std::string upper_word(std::string s) {
    for (char &c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Keeps each word twice: as given for name(), and in one text where it is blank-padded to width
// and closed by a zero byte. With width 8, "OFF" takes 9 bytes. A word longer than width would be
// cut in that text.
KeywordTable::KeywordTable(std::initializer_list<const char *> words, int width) : width_(width) {
    for (const char *w : words) {
        std::string entry(w);
        names_.push_back(entry);
        entry.resize(size_t(width), ' ');
        text_ += entry;
        text_ += '\0';
    }
}

int KeywordTable::find(const std::string &word) const {
    // A word longer than the field cannot match any entry, and an empty one would name none, so
    // both count as unknown without a lookup.
    if (word.empty() || int(word.size()) > width_) return 0;
    return keyword_lookup(text_.c_str(), int(names_.size()), word.c_str());
}

bool word_as_int(const std::string &text, int *value) { return !text.empty() && read_int(text.c_str(), value); }

bool word_as_real(const std::string &text, float *value) {
    if (text.empty()) return false;
    // read_real works on a line buffer of its own.
    char buffer[kCommandLineLength + 1];
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    return read_real(buffer, value);
}

// "3:7" gives 3 and 7, "5" gives 5 twice, and "4:" fails on its empty second part. The order of
// the two is not checked, and a may already be set when the result is false.
bool word_as_range(const std::string &text, int *a, int *b) {
    const size_t cut = text.find_first_of(":/");
    if (cut == std::string::npos) {
        if (!word_as_int(text, a)) return false;
        *b = *a;
        return true;
    }
    return word_as_int(text.substr(0, cut), a) && word_as_int(text.substr(cut + 1), b);
}

bool keyword_found(int index, const std::string &word) {
    const std::string shown = word.substr(0, 80);
    if (index < 0) plot_print(" Ambiguous parameter /%s/ \n", shown.c_str());
    if (index == 0) plot_print(" Unknown parameter /%s/ \n", shown.c_str());
    return index > 0;
}

void keyword_command(const char *prompt, After (*handle)(const LineWord &)) {
    bool prompting = false, any = false;
    for (;;) {
        LineWord w = line_word();
        if (w.empty()) {
            // Once the command line itself has supplied a keyword, its end is the end of the
            // command. Otherwise prompting starts here and goes on line by line.
            if (any && !prompting) return;
            prompting = true;
            int status = 0;
            read_command_line(prompt, &status);
            if (status != 0 || command_line_length() <= 0) return;
            continue;
        }
        any = true;
        const After after = handle(w);
        if (after == After::kEnds) return;
        if (after == After::kLine) {
            // The handler has used up the line, so prompting needs a fresh one before the next
            // word is read.
            if (!prompting) return;
            int status = 0;
            read_command_line(prompt, &status);
            if (status != 0 || command_line_length() <= 0) return;
        }
    }
}
