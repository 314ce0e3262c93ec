// Taking a file name apart from the typed answer in the token array: the
// kernel's file-name syntax, the <n> number form, wildcards, the default
// extension and the numbered errors.
#include <algorithm>
#include <cstring>
#include <string>

#include "kernel/file_layer/file_locations.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/text/name_services.h"
#include "model/text/token_reader_hooks.h"

namespace {

// The sizes add up exactly: 127 characters, a dot, 3 extension characters and one trailing blank
// make 132. Raising kBeforeExtension alone would push the blank, and then the copied text, past
// the end of name.
const int kNameBuffer = 132;
const int kBeforeExtension = 127;
const char kLocationChar = '@';

int upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
bool is_separator(int c) { return c == '/' || c == '\\'; }
bool is_wildcard(int c) { return c == '*' || c == '#' || c == '?' || c == '~'; }
// Only capitals are tested because take has already upper-cased the character. An envchar of 0
// switches the last test off.
bool is_component_char(int c) {
    char envchar = velko::file_locations().envchar;
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || (envchar && c == envchar);
}

// The reading of one name: where it began in the tokens (for the error
// line) and the name built.
struct NameScan {
    TokenReaderHooks &tokens;
    int start;
    std::string name;
    // The next character, upper-cased, taken from the tokens; -1 at the end.
    int take() {
        if (tokens.at_end()) return -1;
        int c = tokens.peek();
        // The character is accepted as it was typed; upper-casing comes afterwards and affects
        // only what the scan sees.
        tokens.accept(c);
        return upper(c);
    }
    int look() { return tokens.at_end() ? -1 : upper(tokens.peek()); }
};

// Returns 0, so a caller can report an error and leave in one statement. The IF-error is set even
// when messages are suppressed.
int fail(NameScan &scan, int error, int *terminator_index) {
    *terminator_index = -1;
    set_iferr(3);
    if (!messages_are_suppressed()) {
        // The typed text from the start of the name to where reading stopped.
        char typed[1025];
        int n = scan.tokens.rest_text(scan.start, typed, sizeof typed);
        // rest_text may deliver text beyond the point reached, so n is cut to the characters
        // consumed since start. A rejected character was already taken and is therefore shown as
        // the last one.
        n = std::max(0, std::min(n, scan.tokens.position() - scan.start));
        print_message_by_value(14, 20 + error);
        message_text_out_separated(typed, n);
        message_line_out("", 0);
    }
    return 0;
}

// The terminators are upper-cased too, since c already is. If one is listed twice the first index
// counts, and the end mark -1 matches none.
int terminator_of(int c, const char *terminators, int count) {
    for (int k = 0; k < count; ++k)
        if (upper((unsigned char)terminators[k]) == c) return k + 1;
    return 0;
}

}  // namespace

extern "C" int file_name_from_tokens(char name[132], char extension[4], int *length, const char *terminators,
                                     int terminator_count, int *wildcard, int *terminator_index) {
    TokenReaderHooks &tokens = token_reader_hooks();
    *length = 0;
    std::memset(name, ' ', kNameBuffer);
    if (!tokens.at_end || !tokens.peek || !tokens.accept || !tokens.position || !tokens.read_int ||
        !tokens.rest_text) {
        *terminator_index = -1;
        service_missing("typed answers");
        return 0;
    }
    // *wildcard carries the permission in and the result out, so it must be read before it is
    // cleared.
    const bool allowed = *wildcard != 0;
    *wildcard = 0;
    *terminator_index = 0;
    NameScan scan{tokens, tokens.position(), ""};
    if (tokens.at_end()) return fail(scan, 5, terminator_index);

    // The prefix: the location character, or a run of one separator.
    bool last_was_separator = false;
    int c = scan.look();
    if (c == kLocationChar) {
        scan.name.push_back(char(scan.take()));
        last_was_separator = true;
    } else if (is_separator(c)) {
        int first = scan.take();
        // Only repeats of the first separator belong to the prefix. "//A" passes, while "/\A" or
        // "@/A" reaches the main loop with last_was_separator set and gives error 1.
        scan.name.push_back(char(first));
        while (scan.look() == first) scan.name.push_back(char(scan.take()));
        last_was_separator = true;
    }

    bool component_start = true, has_dot = false;
    for (c = scan.take(); c != -1; c = scan.take()) {
        // The order of these tests decides conflicts: "<" opens a number even if it is listed as a
        // terminator, but a listed ".", "/" or "*" ends the name before its usual meaning is
        // tried.
        if (c == '<') {
            // A number or a numeric variable: its value's decimal digits.
            int value = 0;
            if (!tokens.read_int(&value) || scan.take() != '>') return fail(scan, 4, terminator_index);
            scan.name += std::to_string(value);
            // The digits count as the start of the component, so "<1>_A" is accepted although "_A"
            // alone is error 2.
            last_was_separator = component_start = false;
        } else if (int t = terminator_of(c, terminators, terminator_count)) {
            *terminator_index = t;
            break;
        } else if (c == '.') {
            has_dot = true;
            break;
        } else if (is_separator(c)) {
            if (last_was_separator) return fail(scan, 1, terminator_index);
            scan.name.push_back(char(c));
            last_was_separator = component_start = true;
        } else if (allowed && is_wildcard(c)) {
            scan.name.push_back(char(c));
            *wildcard = 1;
            last_was_separator = component_start = false;
        } else if (!is_component_char(c)) {
            return fail(scan, 0, terminator_index);
        } else if (c == '_' && component_start) {
            return fail(scan, 2, terminator_index);
        } else {
            scan.name.push_back(char(c));
            last_was_separator = component_start = false;
        }
        // Checked after each addition, because a number can add several characters at once. 127
        // characters pass and 128 fail, which keeps the copy into name within bounds.
        if (scan.name.size() > size_t(kBeforeExtension)) return fail(scan, 3, terminator_index);
    }

    bool typed_extension = false;
    if (has_dot) {
        if (scan.name.empty() || last_was_separator) return fail(scan, 5, terminator_index);
        int n = 0;
        for (c = scan.take(); c != -1; c = scan.take()) {
            if (int t = terminator_of(c, terminators, terminator_count)) {
                *terminator_index = t;
                break;
            }
            if (++n > 3) return fail(scan, 7, terminator_index);
            if (allowed && is_wildcard(c)) {
                *wildcard = 1;
            } else if (c == '_' || !is_component_char(c)) {
                return fail(scan, 8, terminator_index);
            }
            // The default extension is blanked only when a first character is really typed. "A."
            // therefore keeps the default, and "A.B" yields "B" and two blanks.
            if (!typed_extension) std::memset(extension, ' ', 4);
            typed_extension = true;
            extension[n - 1] = char(c);
        }
    }
    if (scan.name.empty() || last_was_separator) return fail(scan, 5, terminator_index);
    // With wildcards in use, "A*" and "A#." stay without an extension, while "A#" still gets the
    // default one. A typed extension is appended in either case.
    bool bare = *wildcard && (has_dot || scan.name.back() == '*');
    if (typed_extension || !bare) {
        scan.name.push_back('.');
        scan.name.append(extension, 3);
    }
    // No zero byte is written; the blanks set at the start follow the name, and *length counts the
    // first of them.
    std::memcpy(name, scan.name.data(), scan.name.size());
    *length = int(scan.name.size()) + 1;
    return 1;
}
