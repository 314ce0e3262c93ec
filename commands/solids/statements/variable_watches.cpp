// Variable watches on the trace table: a watch is the trace entry of a
// variable's "$" key, run by the variable store around every change.
#include "commands/solids/statements/variable_watches.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "cmdlang/statements/trace_table.h"
#include "kernel/messages/output.h"

namespace {

constexpr size_t kMostVariables = 16;

struct WatchStatement {
    std::vector<std::string> keys;
    std::vector<std::pair<int, std::string>> held;
};

WatchStatement &statement() {
    static WatchStatement s;
    return s;
}

void copy_text(char *to, size_t size, const char *text) {
    const size_t n = std::min(std::strlen(text), size - 1);
    std::memcpy(to, text, n);
    to[n] = 0;
}

}  // namespace

extern "C" {

void onchange_clear(void) {
    statement().keys.clear();
    statement().held.clear();
}

void onchange_add_var(const char *name, int index) {
    WatchStatement &s = statement();
    if (s.keys.size() >= kMostVariables) return;
    std::string key = "$";
    for (const char *c = name; *c; ++c) key += char(std::toupper(static_cast<unsigned char>(*c)));
    if (index != 0) key += "[" + std::to_string(index) + "]";
    // Keys are kept to the table's 31 characters.
    if (key.size() > 31) key.resize(31);
    s.keys.push_back(key);
}

void onchange_set_text(int kind, const char *text) {
    for (const std::string &key : statement().keys) {
        TraceRecord record{};
        int status = 0;
        trace_get(key.c_str(), &record, &status);
        if (status) record = TraceRecord{};
        copy_text(kind == 0 ? record.before : record.after, sizeof record.before, text ? text : "");
        if (!record.before[0] && !record.after[0]) {
            if (!status) trace_delete(key.c_str(), &status);
            continue;
        }
        trace_set(key.c_str(), &record, &status);
        if (status) vel_printf("(E) no room for the watch of %s\n", key.c_str() + 1);
    }
}

void onchange_enable(int flag) { trace_switch_set(flag ? 1 : 0); }

void onchange_list(void) {
    trace_rewind();
    for (;;) {
        char name[32] = {};
        TraceRecord record{};
        int status = 0;
        trace_next(name, &record, &status);
        if (status) break;
        // Event traces share the table; watches are the "$" keys.
        if (name[0] != '$') continue;
        vel_printf("ONCHANGE  %s %d %d %d [%s]\n", name, record.words[0], record.words[1], record.words[2],
                   record.saved_source);
        vel_printf("BEFORE %s\n", record.before);
        vel_printf("AFTER  %s\n\n", record.after);
    }
}

}  // extern "C"

void onchange_hold_text(int kind, const char *text) { statement().held.emplace_back(kind, text ? text : ""); }

void onchange_apply_held(void) {
    const auto held = std::move(statement().held);
    statement().held.clear();
    for (const auto &h : held) onchange_set_text(h.first, h.second.c_str());
}
