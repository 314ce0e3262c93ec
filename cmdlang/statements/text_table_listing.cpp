// The parameter table's listing, plain or keyed, with formula values.
#include "cmdlang/statements/text_table_listing.h"

#include <cctype>
#include <string>

#include "cmdlang/statements/formula_evaluator.h"
#include "cmdlang/statements/parameter_table.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// The language's quote character, which the keyed form writes around texts.
constexpr char kQuote = '\'';

std::string value_text(const std::string &name) {
    double value = -1.0;
    int status = 0;
    formula_value(name.c_str(), int(name.size()), &value, &status);
    char buffer[64] = {};
    int length = 0;
    format_real(value, buffer, 1, &length);
    std::string text(buffer, size_t(length));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

void list_entry(const std::string &prefix, const std::string &name, std::string text, int keyed, int evaluate,
                bool all) {
    if (text.empty()) return;
    if (evaluate) text = value_text(name);
    std::string line;
    if (!keyed) line = name + " " + text;
    else if (all) line = "nam=" + std::string(1, kQuote) + name + kQuote + ",set=" + kQuote + text + kQuote;
    else line = "nam=" + name + ",set=" + kQuote + text + kQuote;
    message_line_out(prefix.c_str(), int(prefix.size()));
    message_text_out_separated(line.c_str(), int(line.size()));
}

}  // namespace

extern "C" void list_text_table(const char *name, int name_length, int mode, int keyed, int evaluate) {
    if (evaluate) formula_evaluate_all();
    char buffer[100] = {};
    const int found = get_message_text_by_value(4, 86, buffer);
    std::string prefix = found >= 0 ? buffer : "";
    while (!prefix.empty() && prefix.back() == ' ') prefix.pop_back();
    if (mode == 1) {
        char text[133] = {};
        int text_length = 0, status = 0;
        param_get(name, name_length, text, &text_length, &status);
        if (status) {
            print_message_by_value(1, 40);
            print_message_cont_by_value(4, 86);
        } else {
            // The name as the table keeps it: upper case, blanks around it gone.
            std::string key(name, size_t(name_length));
            for (char &c : key) c = char(std::toupper((unsigned char)c));
            key.erase(0, key.find_first_not_of(' '));
            key.erase(key.find_last_not_of(' ') + 1);
            list_entry(prefix, key, std::string(text, size_t(text_length)), keyed, evaluate, false);
        }
    } else {
        param_rewind();
        for (;;) {
            char entry[16] = {}, text[133] = {};
            int entry_length = 0, text_length = 0, status = 0;
            param_next(entry, &entry_length, text, &text_length, &status);
            if (status || paged_output_stopped()) break;
            list_entry(prefix, std::string(entry, size_t(entry_length)), std::string(text, size_t(text_length)),
                       keyed, evaluate, true);
        }
    }
    message_flush();
    if (evaluate) formula_free();
}
