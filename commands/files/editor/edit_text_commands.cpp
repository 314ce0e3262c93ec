// The command dispatch of the line editor and the commands that change or
// search the texts of lines: S, C, &, < and >, F, P and the macros.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "cmdlang/families/token_array.h"
#include "commands/files/editor/edit_session.h"
#include "commands/files/editor/paged_listing.h"
#include "commands/files/utilities/worker_context.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace velko {

namespace {

// Turns one typed command line into an action on the session's buffer. command() splits the line
// into an upper-case word and the rest as typed, refuses most words while the buffer is empty,
// then handles the word itself or passes the rest to a method. The methods that work on lines
// resolve their range through parse_range, leave b.current on the line they reached and set
// modified when a text changed. A macro is not run in place: its text goes into pending, which the
// next read_line hands back as a command.
constexpr size_t kMacroMax = 80;
// Longest text that & may leave behind; S and C do not apply it.
constexpr size_t kLineLimit = 132;

std::string upper(std::string t) {
    for (char &c : t) c = char(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

// The command word at the start of the (blank-trimmed) line and the rest.
struct Parsed {
    std::string word;
    std::string rest;
};

// The word comes back in upper case, while the rest keeps its case and leading blanks, which F and
// the replacing commands need. Blanks at the end of the line are gone. An empty word means a blank
// line.
Parsed split_command(const std::string &line) {
    const std::string t = trim_blanks(line);
    if (t.empty()) return {};
    const std::string u = upper(t);
    static const char *const kTwo[] = {"AI", "II", "DI", "MO", "CO", "<<", ">>"};
    // Two-letter words are tried before the single letter: DI gives DI, while DIX falls through to
    // D with the rest IX.
    for (const char *w : kTwo) {
        if (u.compare(0, 2, w) != 0) continue;
        const bool letters = std::isalpha(static_cast<unsigned char>(w[0]));
        // A two-letter word ends at a blank, a digit or the end, so that C
        // with the delimiter O is not taken for CO.
        if (!letters || u.size() == 2 || u[2] == ' ' || std::isdigit(static_cast<unsigned char>(u[2])) ||
            u[2] == '*')
            return {w, t.substr(2)};
    }
    return {u.substr(0, 1), t.substr(1)};
}

}  // namespace

// The character after an optional V is the delimiter. S/cat/dog/2/5 gives the old text cat, the
// new text dog and the range 2/5, since everything behind the third delimiter goes to parse_range.
// & has one text only, so its range starts behind the second delimiter.
void EditSession::replace_texts(char letter, const std::string &args) {
    size_t i = 0;
    const bool ask = i < args.size() && (args[i] == 'V' || args[i] == 'v');
    if (ask) ++i;
    if (i >= args.size()) {
        syntax_error(args);
        return;
    }
    const char delimiter = args[i++];
    const size_t end1 = args.find(delimiter, i);
    if (end1 == std::string::npos) {
        syntax_error(args);
        return;
    }
    const std::string old_text = args.substr(i, end1 - i);
    std::string new_text;
    size_t after = end1 + 1;
    if (letter != '&') {
        const size_t end2 = args.find(delimiter, after);
        // An empty old text would be found at every position, and the replacing loop of S would
        // never end.
        if (end2 == std::string::npos || old_text.empty()) {
            syntax_error(args);
            return;
        }
        new_text = args.substr(after, end2 - after);
        after = end2 + 1;
    }
    int first, last;
    if (!parse_range(args.substr(std::min(after, args.size())), &first, &last)) {
        syntax_error(args);
        return;
    }
    // A single line is changed without asking, even when V was typed.
    bool asking = ask && last > first;
    bool changed_any = false;
    for (int i_line = first; i_line >= 1 && i_line <= last; ++i_line) {
        const EditLine l = b.line(i_line);
        std::string text = l.text;
        if (letter == '&') {
            text += old_text;
            if (text.size() > kLineLimit) text.resize(kLineLimit);
        } else {
            size_t pos = 0;
            while ((pos = text.find(old_text, pos)) != std::string::npos) {
                text.replace(pos, old_text.size(), new_text);
                // The search goes on behind the inserted text, so a new text that contains the old
                // one is not replaced again: S/a/aa/ turns aba into aabaa and stops.
                pos += new_text.size();
                if (letter == 'C') break;
            }
        }
        // Unchanged lines are passed over before the question, so V asks only about lines that
        // would really change.
        if (text == l.text) continue;
        if (asking) {
            show(i_line);
            if (shown) print_message_by_value(5, 5);
            std::string answer;
            if (!read_line(&answer)) return;
            // An empty answer yields the null character here and counts as no. Q stops without
            // changing this line; A changes it and the remaining ones unasked.
            const char a = char(std::toupper(static_cast<unsigned char>(trim_blanks(answer)[0])));
            if (a == 'Q') break;
            if (a == 'A') asking = false;
            else if (a != 'Y') continue;
        }
        if (!b.set_text(i_line, text)) return;
        modified = true;
        changed_any = true;
        b.current = i_line;
        show(i_line);
    }
    if (!changed_any) note(13, 30, "");
}

void EditSession::change_case(bool to_upper, bool inside_quotes, const std::string &args) {
    int first, last;
    if (!parse_range(args, &first, &last)) {
        syntax_error(args);
        return;
    }
    // Without this, a range that names no line would set the current line to 0 in a buffer that
    // has lines.
    if (first < 1) return;
    // Only lines that change are shown; the current line becomes the last.
    if (b.change_case(first, last, inside_quotes, to_upper)) modified = true;
    b.current = last;
}

void EditSession::find_text(const std::string &args, bool bare) {
    const int count = b.size();
    int from = b.current;
    if (bare) {
        if (b.current >= count - 1) {
            b.current = count;
            show(b.current);
            note(13, 30, "");
            return;
        }
        from = b.current + 1;
    } else {
        // Line texts are also compared in upper case, so case does not matter. The text is kept
        // for a later bare F.
        last_search = upper(args);
        if (b.current >= count) {
            note(13, 30, "");
            return;
        }
    }
    for (int i = from; i <= count; ++i) {
        if (upper(b.text(i)).find(last_search) != std::string::npos) {
            b.current = i;
            show(i);
            return;
        }
    }
    if (bare) {
        b.current = from;
        show(from);
    }
    note(13, 30, "");
}

// P S[i], P S[i\j], P S[ALL]: lines from the current one on into the
// numbered string variables; P range: the range's last line becomes
// current.
void EditSession::put_into_variables(const std::string &args) {
    const std::string t = upper(trim_blanks(args));
    if (t.size() < 3 || t[0] != 'S' || t[1] != '[' || t.back() != ']') {
        int first, last;
        if (!parse_range(args, &first, &last)) {
            syntax_error(args);
            return;
        }
        if (last > 0) {
            b.current = last;
            show(last);
        }
        return;
    }
    // Drops S[ and the closing bracket: S[3\5] has 6 characters, and the 3 from position 2 on are
    // 3\5.
    const std::string inner = t.substr(2, t.size() - 3);
    int from, to;
    if (inner == "ALL") {
        from = 1;
        to = 0;  // as far as the variable store takes them
    } else {
        const size_t bs = inner.find('\\');
        from = std::atoi(inner.substr(0, bs).c_str());
        to = bs == std::string::npos ? from : std::atoi(inner.substr(bs + 1).c_str());
        // atoi gives 0 for text that is not a number, so S[] and S[x] are refused here too.
        if (from < 1 || to < from) {
            syntax_error(args);
            return;
        }
    }
    int line = b.current;
    // With explicit bounds, variables beyond the last line are set to empty strings; ALL stops at
    // the last line instead.
    for (int v = from; to == 0 || v <= to; ++v) {
        const int count = b.size();
        const std::string text = line >= 1 && line <= count ? b.text(line) : std::string();
        if (to == 0 && line > count) break;
        if (set_numbered_str_var(v, text.substr(0, 131).c_str()) != 0) break;
        ++line;
    }
    b.current = std::min(line, b.size());
    show(b.current);
}

void EditSession::command(const std::string &line) {
    const Parsed p = split_command(line);
    const std::string &w = p.word;
    const std::string &rest = p.rest;
    if (w.empty()) return;
    static const std::string kOnEmpty = "AEIJQXYZTD";
    // Only the first letter is looked up, so AI and DI pass along with A and D; D then tests for
    // an empty buffer itself.
    if (b.empty() && kOnEmpty.find(w[0]) == std::string::npos) {
        note(13, 27, "");
        return;
    }
    const int count = b.size();
    int first, last, after, number;
    if (w == "A" || w == "I") {
        if (!parse_insertion(rest, &after, &number)) return syntax_error(rest);
        input_lines(after, number);
        show(b.current);
    } else if (w == "AI" || w == "II") {
        // Inserting after the line before the current one puts the new lines ahead of it; 0 puts
        // them at the top.
        input_lines(b.current > 0 ? b.current - 1 : 0, 0);
        show(b.current);
    } else if (w == "E") {
        if (b.empty() && worker_interactive() && !worker_ask(worker_message(1, 70))) return;
        if (!file.empty()) write(file, b.empty() ? 0 : 1, count, true);
        ended = true;
    } else if (w == "Q") {
        // Only an interactive run is asked about unsaved changes; otherwise Q drops them without a
        // question.
        if (modified && worker_interactive() && !worker_ask(worker_message(13, 42))) return;
        ended = true;
    } else if (w == "J") {
        append_file(rest);
    } else if (w == "T") {
        if (trim_blanks(rest).empty()) {
            b.current = count ? 1 : 0;
            show(b.current);
        } else {
            char name[kFileNameMax + 1];
            efname(name, trim_blanks(rest).c_str(), ".cmd");
            list_text_file_named(name, 0, 0);
        }
    } else if (w == "X" || w == "Y" || w == "Z") {
        std::string &macro = macros[w[0] - 'X'];
        const std::string text = trim_blanks(rest);
        if (text.empty()) {
            // run's next read_line returns this text before it takes more input. An empty macro
            // leaves pending empty, so nothing runs.
            pending = macro;
        } else if (std::toupper(static_cast<unsigned char>(text[0])) == w[0]) {
            // A macro that begins with its own letter would recall or redefine itself when run.
            syntax_error(rest);
        } else {
            macro = text.substr(0, kMacroMax);
        }
    } else if (w == "D") {
        if (count == 0) return note(13, 27, "");
        if (!parse_range(rest, &first, &last)) return syntax_error(rest);
        if (first == 0) return;
        delete_lines(first, last);
        show(b.current);
    } else if (w == "DI") {
        show_dialogue_window();
        redraw = true;
    } else if (w == "+" || w == "-") {
        const std::string n_text = trim_blanks(rest);
        const int n = n_text.empty() ? 1 : std::atoi(n_text.c_str());
        if (n < 0 || (!n_text.empty() && !std::isdigit(static_cast<unsigned char>(n_text[0]))))
            return syntax_error(rest);
        // The result stays within 1..count. The buffer has lines here, because + and - do not pass
        // the empty-buffer test above.
        b.current = w == "+" ? std::min(count, b.current + n) : std::max(1, b.current - n);
        show(b.current);
    } else if (w == "B") {
        b.current = count;
        show(b.current);
    } else if (w == "F") {
        // One blank after the letter separates it from the text; further
        // blanks belong to the text.
        find_text(!rest.empty() && rest[0] == ' ' ? rest.substr(1) : rest, rest.empty());
    } else if (w == "K") {
        write_command(rest);
    } else if (w == "L") {
        list_lines(rest);
    } else if (w == "M") {
        modify_lines(rest);
    } else if (w == "MO" || w == "CO") {
        move_or_copy(rest, w == "MO");
        show(b.current);
    } else if (w == "N") {
        renumber();
        show(b.current);
    } else if (w == "P") {
        put_into_variables(rest);
    } else if (w == "R") {
        retype_lines(rest);
    } else if (w == "S" || w == "C" || w == "&") {
        replace_texts(w[0], rest);
    } else if (w == "<" || w == ">" || w == "<<" || w == ">>") {
        change_case(w[0] == '>', w.size() == 2, rest);
    } else {
        syntax_error(trim_blanks(line));
    }
}

}  // namespace velko
