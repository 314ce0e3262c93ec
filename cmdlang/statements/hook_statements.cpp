// EVENT, CAPABILITY, ALIAS and UNALIAS: the hook target list and the
// capability mask that the statements collect, and what they change in the
// trace, command and alias tables.
#include "cmdlang/statements/hook_statements.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/variables/alias_table.h"
#include "cmdlang/scanner/command_table.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/statements/statement_services.h"
#include "cmdlang/text/string_services.h"
#include "cmdlang/statements/trace_table.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

constexpr int kHookTargets = 16;
constexpr int kAliasNameMax = 64;

struct HookStatementState {
    std::vector<std::string> targets;
    int sign = 0;
    int values[4] = {0, 0, 0, 0};  // m, i, c, k
};

HookStatementState &hs() {
    static HookStatementState s;
    return s;
}

std::string upper(const char *text) {
    std::string s = text ? text : "";
    std::vector<char> out(s.size() + 1);
    string_upper(out.data(), s.c_str());
    return out.data();
}

void copy_text(char *dst, const char *src, size_t size) { std::snprintf(dst, size, "%s", src ? src : ""); }

// The alias name as typed, cut to 64 characters, with ":" in the colon form.
std::string alias_name(const char *name, int colon) {
    std::string n = std::string(name ? name : "").substr(0, kAliasNameMax);
    if (colon) n += ":";
    return n;
}

}  // namespace

extern "C" {

void stmt_event_mode(int on) { lex_set_hook_mode(on ? 1 : 0); }

void stmt_event_list(void) {
    char name[32];
    TraceRecord record;
    int status = 0;
    trace_rewind();
    for (;;) {
        trace_next(name, &record, &status);
        if (status != 0) break;
        if (name[0] == '$') continue;
        vel_printf("EVENT  %s %d %d %d [%s]\n", name, record.words[0], record.words[1], record.words[2],
                   record.saved_source);
        vel_printf("BEFORE %s\n", record.before);
        vel_printf("AFTER  %s\n\n", record.after);
    }
}

void stmt_event_begin(void) { hs().targets.clear(); }

void stmt_event_target(const char *word) {
    if (int(hs().targets.size()) >= kHookTargets) return;
    const std::string typed = upper(word);
    char full[32] = {};
    // A word that is no command is kept as typed.
    if (!cmd_table_lookup(typed.c_str(), full, nullptr, nullptr, nullptr, nullptr))
        copy_text(full, typed.c_str(), sizeof full);
    hs().targets.push_back(full);
}

void stmt_event_text(int which, const char *text) {
    for (const std::string &name : hs().targets) {
        TraceRecord record{};
        int status = 0;
        trace_get(name.c_str(), &record, &status);
        if (status != 0) record = TraceRecord{};
        copy_text(which ? record.after : record.before, text, sizeof record.before);
        if (!record.before[0] && !record.after[0]) {
            trace_delete(name.c_str(), &status);
            continue;
        }
        trace_set(name.c_str(), &record, &status);
        if (status != 0) cmd_report_line("No memory left for the event hook", kSeverityError, 1, 0, 1, 0);
    }
}

void stmt_capability_begin(void) {
    HookStatementState &s = hs();
    s.sign = 0;
    for (int &v : s.values) v = 0;
}

void stmt_capability_sign(int mode) { hs().sign = mode; }

void stmt_capability_letters(const char *letters) {
    HookStatementState &s = hs();
    for (int &v : s.values) v = s.sign == 0 ? -1 : 0;
    // The mask replaces the typed word: one "1" or "0" per letter of "mick".
    std::vector<char> mask(std::strlen(letters) + 5);
    copy_text(mask.data(), letters, mask.size());
    text_letter_mask(mask.data(), "mick");
    for (int i = 0; i < 4; ++i)
        if (mask[size_t(i)] == '1') s.values[i] = s.sign == -1 ? -1 : 1;
}

void stmt_capability_command(const char *word) {
    const std::string name = upper(word);
    if (cmd_set_permissions(name.c_str(), hs().values)) return;
    char text[200];
    get_message_text_by_value(1, 1, text);
    cmd_report_line(text, kSeverityError, 1, 1, 1, 1);
}

void stmt_alias_set(const char *name, int colon, const char *text) {
    const std::string n = alias_name(name, colon);
    char expanded[264];
    text_expand_or_report(expanded, text);
    int status = 0;
    alias_set(n.c_str(), int(n.size()), expanded, int(std::strlen(expanded) > 132 ? 132 : std::strlen(expanded)),
              &status);
    if (status != 0) cmd_report_line(("Invalid alias name: " + n).c_str(), kSeverityError, 1, 0, 1, 0);
}

void stmt_alias_show(const char *name, int colon) {
    const std::string n = name && *name ? alias_name(name, colon) : std::string();
    if (statement_services().alias_show) {
        statement_services().alias_show(n.c_str(), int(n.size()), 0);
        return;
    }
    service_not_available("Alias listings are");
}

void stmt_alias_delete(const char *name, int colon) {
    const std::string n = alias_name(name, colon);
    int status = 0;
    alias_delete(n.c_str(), int(n.size()), &status);
}

void stmt_alias_delete_all(void) {
    char alias[68];
    char text[133];
    int name_length = 0, text_length = 0, status = 0;
    // Deleting while walking would upset the walk: the names are taken first.
    std::vector<std::string> names;
    alias_rewind();
    for (;;) {
        alias_next(alias, &name_length, text, &text_length, &status);
        if (status != 0) break;
        names.emplace_back(alias, size_t(name_length));
    }
    for (const std::string &n : names) alias_delete(n.c_str(), int(n.size()), &status);
}

}  // extern "C"
