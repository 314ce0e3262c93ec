// The trace table and the variable trace hook.
#include "cmdlang/statements/trace_table.h"
#include "cmdlang/statements/trace_table_state.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/variables/name_table.h"
#include "cmdlang/scanner/word_case.h"

TraceState &trace_state() {
    static TraceState state;
    return state;
}

namespace {

constexpr size_t kKeyMax = 31;
constexpr size_t kTextMax = 132;

TraceState &traces() { return trace_state(); }

std::string key_of(const char *name) { return std::string(name ? name : "").substr(0, kKeyMax); }

std::string bounded(const char *text, size_t max) {
    std::string out(text ? text : "");
    return out.substr(0, max);
}

void copy_out(char *dst, const std::string &src, size_t size) {
    const size_t n = src.size() < size - 1 ? src.size() : size - 1;
    std::memcpy(dst, src.data(), n);
    dst[n] = 0;
}

void fill_record(const TraceEntry &e, TraceRecord *record) {
    copy_out(record->before, e.before, sizeof record->before);
    copy_out(record->after, e.after, sizeof record->after);
    copy_out(record->saved_source, e.saved_source, sizeof record->saved_source);
    std::memcpy(record->words, e.words, sizeof e.words);
}

}  // namespace

extern "C" {

void trace_set(const char *name, const TraceRecord *record, int *status) {
    const std::string key = key_of(name);
    try {
        TraceEntry *e = traces().table.find_or_add(key);
        e->before = bounded(record->before, kTextMax);
        e->after = bounded(record->after, kTextMax);
        e->saved_source = bounded(record->saved_source, kKeyMax);
        std::memcpy(e->words, record->words, sizeof e->words);
        *status = 0;
    } catch (const std::bad_alloc &) {
        *status = 1;
    }
}

void trace_get(const char *name, TraceRecord *record, int *status) {
    const TraceEntry *e = traces().table.find(key_of(name));
    *status = e ? 0 : 1;
    if (e) fill_record(*e, record);
}

void trace_delete(const char *name, int *status) { *status = traces().table.remove(key_of(name)) ? 0 : 1; }

void trace_rewind(void) { traces().table.rewind(); }

void trace_next(char *name, TraceRecord *record, int *status) {
    const TraceEntry *e = traces().table.next();
    *status = e ? 0 : 1;
    if (!e) return;
    copy_out(name, e->name, kKeyMax + 1);
    fill_record(*e, record);
}

int trace_hook(int mode, const char *name, int index) {
    TraceState &t = traces();
    if (!t.trace_switch) return 0;
    char key[64];
    if (index != 0) std::snprintf(key, sizeof key, "$%.40s[%d]", name, index);
    else std::snprintf(key, sizeof key, "$%.40s", name);
    std::strcpy(key, upper_copy(key).c_str());

    TraceRecord record{};
    int status = 0;
    trace_get(key, &record, &status);
    if (status != 0) return 0;
    const std::string command = mode == 0 ? record.before : record.after;
    if (command.empty()) return 0;

    record.words[0] = mode == 0 ? 1 : 0;
    record.words[1] = mode == 0 ? 0 : 1;
    record.words[2] = 0;
    const int saved_switch = t.trace_switch;
    t.trace_switch = 0;
    char saved_source[sizeof record.saved_source];
    lex_get_trace_source(saved_source);
    copy_out(record.saved_source, saved_source, sizeof record.saved_source);
    lex_set_trace_source(key);
    trace_set(key, &record, &status);

    cmd_run_event_line(command.c_str());

    // The text may have deleted its own trace: then the source is put back
    // from the copy kept here and nothing is stored again.
    trace_get(key, &record, &status);
    if (status == 0) {
        lex_set_trace_source(record.saved_source);
        record.words[0] = record.words[1] = record.words[2] = 0;
        record.saved_source[0] = 0;
        trace_set(key, &record, &status);
    } else {
        lex_set_trace_source(saved_source);
    }
    t.trace_switch = saved_switch;
    return 1;
}

void trace_switch_set(int value) { traces().trace_switch = value; }

int trace_switch_get(void) { return traces().trace_switch; }

}  // extern "C"
