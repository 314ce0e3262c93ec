// Evaluation of query strings through the database link: the statement
// goes to the link's executor, then the answer is read from the link's
// child process one line per "read", fields separated by "|", up to a line
// beginning with "eof".
#include "cmdlang/variables/query_strings.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/io/io_lists.h"
#include "cmdlang/variables/variable_hooks.h"
#include "cmdlang/variables/variable_store.h"
#include "kernel/state/flags.h"

namespace {

constexpr int kAnswerLineMax = 1024;  // a line keeps at most 1023 characters

int query_switch = 0;

void put_result(char *result, const std::string &text) {
    std::string out;
    for (char c : text)
        if (c != '\'') out += c;
    if (out.size() > size_t(kVarTextMax)) out.resize(size_t(kVarTextMax));
    std::memcpy(result, out.c_str(), out.size() + 1);
}

bool ask_next_line(int *channel) {
    int length = 4, error = 0, status = 0;
    vhook_process_write(channel, "read", &length, &error, &status);
    return error == 0 && status == 0;
}

}  // namespace

extern "C" {

void query_switch_set(int value) { query_switch = value; }

void set_database_mode(int flag) { query_switch_set(flag ? 1 : 0); }

int query_eval(char *result, const char *statement, int mode) {
    const char *text = statement ? statement : "";
    if (!query_switch) {
        std::string plain = mode <= 1 ? text : "";
        if (plain.size() > size_t(kVarTextMax)) plain.resize(size_t(kVarTextMax));
        std::memcpy(result, plain.c_str(), plain.size() + 1);
        return 0;
    }
    set_iferr(0);
    int length = int(std::strlen(text));
    vhook_odbc_execute_text(text, &length);
    // The link reports its errors through the IF-error flag, whatever value
    // it leaves there: no answer is read after one.
    if (get_iferr() != 0) {
        result[0] = 0;
        return 0;
    }
    int channel = io_database_channel();
    int rows = 0, field = 0;
    char line[kAnswerLineMax];
    for (;;) {
        if (!ask_next_line(&channel)) {
            put_result(result, "(req)");
            return 0;
        }
        const int n = vhook_process_read_line(&channel, line, kAnswerLineMax, 0);
        const std::string answer = n < 0 ? std::string() : std::string(line, size_t(n < kAnswerLineMax ? n : kAnswerLineMax - 1));
        if (n < 0 || answer.compare(0, 3, "eof") == 0 || answer.compare(0, 3, "EOF") == 0) {
            put_result(result, mode == 1 ? std::to_string(rows) : std::string());
            return 1;
        }
        if (mode == 0) {
            put_result(result, answer.substr(0, answer.find('|')));
            return 1;
        }
        if (mode == 1) {
            ++rows;
            continue;
        }
        size_t start = 0;
        for (;;) {
            const size_t bar = answer.find('|', start);
            if (field == mode - 2) {
                put_result(result, answer.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
                return 1;
            }
            ++field;
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
    }
}

}  // extern "C"
