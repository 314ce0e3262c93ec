// Words, keyword tables and the prompting loop of SET, SHOW and RESET.
#include "plotutil/settings/keyword_words.h"

#include <cctype>

#include "plotutil/plot_messages.h"
#include "plotutil/words.h"

LineWord line_word() {
    char token[kCommandLineLength + 1];
    int length = 0;
    LineWord w;
    next_token(token, &length, &w.delimiter);
    w.text.assign(token, size_t(length));
    return w;
}

std::string upper_word(std::string s) {
    for (char &c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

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
    if (word.empty() || int(word.size()) > width_) return 0;
    return keyword_lookup(text_.c_str(), int(names_.size()), word.c_str());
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
            if (!prompting) return;
            int status = 0;
            read_command_line(prompt, &status);
            if (status != 0 || command_line_length() <= 0) return;
        }
    }
}
