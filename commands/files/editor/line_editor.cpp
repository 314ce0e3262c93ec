// The line editor: start, the command loop and the commands that move,
// list, insert, delete, move, copy, number and write lines. The commands
// that change the texts of lines are in edit_text_commands.cpp.
#include "commands/files/editor/line_editor.h"

#include <cctype>
#include <string>

#include "cmdlang/statements/column_editor.h"
#include "cmdlang/input/input_levels.h"
#include "commands/files/editor/edit_session.h"
#include "commands/files/utilities/host_files.h"
#include "commands/files/utilities/whole_file.h"
#include "commands/files/utilities/worker_context.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/api/api_settings.h"

namespace velko {

namespace {

// Runs an editing session over the one line buffer, from loading the edit file to the last
// command. line_editor makes an EditSession, start loads the file, and run feeds lines from
// read_line to command, which calls the editing methods here; input mode and retyping take their
// lines through the same read_line. parse_range and parse_insertion turn typed line numbers into
// 1-based indices, with 0 for no line. Inserted, copied, moved and appended lines take their
// numbers from EditNumbering, so that numbers keep rising with the index. The methods share
// b.current, modified, shown and ended.
std::string upper(std::string t) {
    for (char &c : t) c = char(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

// The lines of a file's bytes (line ends LF or CR LF).
std::vector<std::string> split_lines(const std::string &bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        // The last line may lack its line end, and a file that has one there gives no extra empty
        // line. Empty lines in between are kept as empty strings.
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// A file name typed after a command, completed with ".cmd".
std::string typed_file_name(const std::string &text) {
    char out[kFileNameMax + 1];
    efname(out, trim_blanks(text).c_str(), ".cmd");
    return out;
}

}  // namespace

std::string trim_blanks(const std::string &t) {
    const size_t a = t.find_first_not_of(" \t");
    // With nothing but blanks there is no first or last character to measure from, so the substr
    // below would have no valid start.
    if (a == std::string::npos) return std::string();
    return t.substr(a, t.find_last_not_of(" \t") - a + 1);
}

bool EditSession::read_line(std::string *line) {
    if (!pending.empty()) {
        *line = pending;
        // Cleared as it is handed over, so a recalled macro runs once.
        pending.clear();
        return true;
    }
    line->clear();
    for (;;) {
        const int c = cmd_raw_char();
        if (c == '\n') return true;
        // A last line without a line end still counts as a line; the result is false only when the
        // input ends before any character was read.
        if (c == 0) return !line->empty();
        *line += char(c);
    }
}

void EditSession::show(int index) {
    // Callers pass b.current without checking it; 0, as in an empty buffer, prints nothing.
    if (!shown || index < 1 || index > b.size()) return;
    b.print(index);
}

void EditSession::note(int group, int number, const std::string &text) {
    if (!shown) return;
    print_message_by_value(group, number);
    if (!text.empty()) message_text_out_separated(text.c_str(), int(text.size()));
}

// Unlike note, this does not look at shown.
void EditSession::syntax_error(const std::string &rest) { print_syntax_error_text(rest.c_str(), int(rest.size())); }

bool EditSession::parse_end(const std::string &text, int *number) {
    const std::string t = upper(trim_blanks(text));
    const int count = b.size();
    // On an empty buffer T, B and * give 0, which counts as valid; only a negative number makes
    // the end a syntax error.
    if (t == "T") *number = count ? b.number(1) : 0;
    else if (t == "B") *number = count ? b.number(count) : 0;
    else if (t == "*") *number = b.current ? b.number(b.current) : 0;
    else *number = edit_parse_number(t);
    return *number >= 0;
}

// On false, first and last may be left unset, so callers must return without using them. On true
// they are either both 0 or a range of existing lines.
bool EditSession::parse_range(const std::string &text, int *first, int *last) {
    const std::string t = trim_blanks(text);
    const int count = b.size();
    if (t.empty()) {
        *first = *last = b.current;
        return true;
    }
    if (upper(t) == "ALL") {
        *first = count ? 1 : 0;
        *last = count;
        return true;
    }
    const size_t sep = t.find_first_of("/:");
    int from, to;
    if (!parse_end(t.substr(0, sep), &from)) return false;
    if (sep == std::string::npos) to = from;
    else if (!parse_end(t.substr(sep + 1), &to)) return false;
    // A range typed backwards, such as 5/2, is a syntax error and not an empty range.
    if (to < from) return false;
    // The lines whose numbers lie in from..to (a number that names no line
    // is the gap where it would stand).
    *first = edit_index_at_or_before(b, from - 1) + 1;
    *last = edit_index_at_or_before(b, to);
    // With lines numbered 100, 200 and 300, the range 1.5/3 gives first 1 + 1 = 2 and last 3. The
    // range 2.5 gives first 3 and last 2: they cross because no line lies there, which is reported
    // as 0, 0 and still succeeds.
    if (*first > *last) *first = *last = 0;
    return true;
}

bool EditSession::parse_insertion(const std::string &text, int *after, int *first_number) {
    const std::string t = upper(trim_blanks(text));
    *first_number = 0;
    if (t.empty()) {
        *after = b.current;
        return true;
    }
    int n;
    if (!parse_end(t, &n)) return false;
    const int exact = edit_index_of(b, n);
    if (exact || t == "T" || t == "B" || t == "*") {
        *after = exact;
    } else {
        *after = edit_index_at_or_before(b, n);
        *first_number = n;
    }
    return true;
}

// Input mode: typed lines go in after the line at index `after` until an
// empty line, the end of the input or the end of the free numbers.
void EditSession::input_lines(int after, int first_number) {
    EditNumbering numbering(b, after, first_number);
    for (;;) {
        // Room and a free number are both checked before reading, so that a full buffer or gap
        // does not swallow a typed line.
        if (b.size() >= kEditMaxLines) {
            note(13, 33, "");
            return;
        }
        const int number = numbering.next();
        if (number < 0) {
            note(13, 33, "");
            return;
        }
        std::string line;
        // The empty line ends input mode and is not stored; retype_lines, by contrast, stores an
        // empty line as the new text.
        if (!read_line(&line) || line.empty()) return;
        if (!b.insert(after, EditLine{number, line})) return;
        // The next line goes behind this one, which keeps the typed order.
        ++after;
        b.current = after;
        modified = true;
    }
}

void EditSession::delete_lines(int first, int last) {
    b.erase(first, last);
    const int count = b.size();
    b.current = count == 0 ? 0 : first <= count ? first : first - 1;
    modified = true;
}

// MO and CO: the lines first..last moved or copied after the line named by
// the insertion text, numbered as inserted lines.
void EditSession::move_or_copy(const std::string &args, bool move) {
    const size_t comma = args.find(',');
    if (trim_blanks(args).empty()) return;
    int first, last, after, first_number;
    if (comma == std::string::npos || !parse_range(args.substr(0, comma), &first, &last) ||
        !parse_insertion(args.substr(comma + 1), &after, &first_number)) {
        syntax_error(args);
        return;
    }
    if (first == 0) return;
    if (move && after >= first - 1 && after <= last) {
        // Moving lines to where they are: only their place stays.
        if (after >= first && after < last) syntax_error(args);
        return;
    }
    // Copied out first, because the erase and the inserts below shift the indices.
    std::vector<EditLine> taken;
    for (int i = first; i <= last; ++i) taken.push_back(b.line(i));
    // The buffer as it stands once moved lines have left: its line at rest
    // index j is the line at buffer index map(j).
    const int gone = move ? last - first + 1 : 0, rest_count = b.size() - gone;
    const auto map = [&](int j) { return j >= first ? j + gone : j; };
    if (move && after > last) after -= gone;
    if (rest_count + int(taken.size()) > kEditMaxLines) {
        note(13, 33, "");
        return;
    }
    EditNumbering numbering(after > 0 ? b.number(map(after)) : 0, after >= rest_count,
                            after < rest_count ? b.number(map(after + 1)) : 0, first_number);
    // Each line gets its number before the buffer is touched, so a gap that is too small leaves
    // the buffer as it was.
    for (EditLine &l : taken) {
        l.number = numbering.next();
        if (l.number < 0) {
            note(13, move ? 33 : 34, "");
            return;
        }
    }
    if (move) b.erase(first, last);
    // After the erase, buffer indices equal rest indices, so after is used without map from here
    // on.
    int at = after;
    for (const EditLine &l : taken)
        if (b.insert(at, l)) ++at;
    b.current = at;
    modified = true;
}

void EditSession::list_lines(const std::string &args) {
    int first, last;
    if (trim_blanks(args).empty()) {
        int page = kernel_hooks().page_length ? kernel_hooks().page_length() : 0;
        // A page of 22 lists 20 lines: starting at 5, last is 5 + 22 - 3 = 24. A page of 2 or less
        // would put last before first and list nothing.
        if (page <= 2) page = 22;
        first = b.current;
        last = std::min(b.size(), first + page - 3);
    } else if (!parse_range(args, &first, &last)) {
        syntax_error(args);
        return;
    }
    for (int i = first; i >= 1 && i <= last; ++i) {
        b.current = i;
        show(i);
        if (end_of_command_reset()) break;
    }
}

void EditSession::append_file(const std::string &args) {
    const std::string name = typed_file_name(args);
    std::string bytes;
    const int status = read_whole_file(host_of(name), &bytes);
    if (status != kFileDone) {
        worker_report(name, status, 2);
        return;
    }
    const std::vector<std::string> more = split_lines(bytes);
    if (size_t(b.size()) + more.size() > size_t(kEditMaxLines)) {
        note(13, 1, "");
        return;
    }
    EditNumbering numbering(b, b.size(), 0);
    // The numbers are all worked out before the first insert, so running out of them appends
    // nothing. Behind a last line numbered 250 they are 300, 400 and so on.
    std::vector<EditLine> added;
    for (const std::string &l : more) {
        const int n = numbering.next();
        if (n < 0) {
            note(13, 33, "");
            return;
        }
        added.push_back({n, l});
    }
    for (const EditLine &l : added) {
        // A failed insert ends the appending but keeps the lines already added.
        if (!b.insert(b.size(), l)) break;
        modified = true;
    }
}

void EditSession::renumber() {
    for (int i = 1; i <= b.size(); ++i) b.set_number(i, i * 100);
    modified = true;
}

// K and E: the lines first..last into the named file or the edit file.
bool EditSession::write(const std::string &name, int first, int last, bool to_edit_file) {
    if (name.empty()) {
        note(13, 28, "");
        return false;
    }
    // An unchanged buffer is not written back to the edit file; K with a file name writes it
    // regardless.
    if (to_edit_file && !modified) {
        note(13, 41, "");
        return false;
    }
    const std::string host = host_of(name);
    int status;
    if (program_switches().option[10] && host_exists(host)) {
        // The old file is kept under the extension BAK before the new one
        // takes its place.
        if (!host_writable(host)) {
            worker_report(name, kFileNoAccess, 3);
            return false;
        }
        const std::string backup = worker_with_extension(host, "bak");
        status = host_delete(backup);
        if (status > 0) {
            worker_report(backup, status, 4);
            return false;
        }
        // The old file is copied, not renamed, so it stays in place until its contents are
        // replaced below.
        status = host_copy(host, backup);
        if (status != kFileDone) {
            if (!messages_are_suppressed()) {
                print_message_by_value(2, 48);
                message_text_out_separated(name.c_str(), int(name.size()));
                print_integer(status);
            }
            set_iferr(1);
            return false;
        }
    }
    std::string text;
    // Each line is ended with LF, the last one too; a CR that split_lines took off is not put
    // back. With first 0 the text stays empty.
    for (int i = first; i >= 1 && i <= last; ++i) text += b.text(i) + "\n";
    status = replace_file_contents(host, text);
    if (status != kFileDone) {
        worker_report(name, status, 3);
        return false;
    }
    // Writing to a name typed after K leaves modified set, so an interactive Q still asks.
    if (to_edit_file) modified = false;
    if (shown) {
        message_line_out(name.c_str(), int(name.size()));
        print_message_cont_by_value(13, 32);
    }
    return true;
}

void EditSession::write_command(const std::string &args) {
    const size_t comma = args.find(',');
    // Without a comma, substr takes the whole argument as the name and the range stays the whole
    // buffer.
    const std::string named = trim_blanks(args.substr(0, comma));
    int first = b.empty() ? 0 : 1, last = b.size();
    if (comma != std::string::npos && !parse_range(args.substr(comma + 1), &first, &last)) {
        syntax_error(args);
        return;
    }
    if (named.empty()) write(file, first, last, true);
    else write(typed_file_name(named), first, last, false);
}

void EditSession::modify_lines(const std::string &args) {
    int first, last;
    if (!parse_range(args, &first, &last)) {
        syntax_error(args);
        return;
    }
    for (int i = first; i >= 1 && i <= last; ++i) {
        const EditLine l = b.line(i);
        note(13, 29, trim_blanks(edit_format_number(l.number)));
        // The column editor gets one int per character, and the length comes back through its
        // pointer.
        std::vector<int> codes(kColumnEditMax + 1, 0);
        int length = int(std::min(l.text.size(), size_t(kColumnEditMax)));
        for (int k = 0; k < length; ++k) codes[size_t(k)] = static_cast<unsigned char>(l.text[size_t(k)]);
        edit_line_columns(codes.data(), &length);
        std::string edited;
        for (int k = 0; k < length; ++k) edited += char(codes[size_t(k)]);
        // Only the first kColumnEditMax characters were offered for editing; the tail of a longer
        // line is put back unchanged.
        if (l.text.size() > size_t(kColumnEditMax)) edited += l.text.substr(kColumnEditMax);
        if (edited != l.text && b.set_text(i, edited)) modified = true;
        b.current = i;
    }
}

void EditSession::retype_lines(const std::string &args) {
    int first, last;
    if (!parse_range(args, &first, &last)) {
        syntax_error(args);
        return;
    }
    for (int i = first; i >= 1 && i <= last; ++i) {
        show(i);
        std::string line;
        // When the input ends, the lines not yet retyped keep their texts.
        if (!read_line(&line)) return;
        if (!b.set_text(i, line)) return;
        b.current = i;
        modified = true;
    }
}

void EditSession::start(const std::string &name) {
    file = name;
    if (name.empty()) return;
    const std::string host = host_of(name);
    if (!host_exists(host)) {
        // A missing file is no error: its name stays in file for a later write, and the run starts
        // with an empty buffer.
        note(13, 35, name);
        return;
    }
    // This only warns; the file is still loaded and can be edited.
    if (!host_writable(host) && shown) {
        print_message_by_value(9, 12);
        message_text_out_separated(name.c_str(), int(name.size()));
    }
    std::string bytes;
    const int status = read_whole_file(host, &bytes);
    if (status != kFileDone) {
        worker_report(name, status, 2);
        // Makes run return at once, so that no commands act on an empty buffer that carries the
        // name of an unread file.
        ended = true;
        return;
    }
    const std::vector<std::string> lines = split_lines(bytes);
    if (lines.size() > size_t(kEditMaxLines)) {
        note(13, 1, "");
        ended = true;
        return;
    }
    for (size_t i = 0; i < lines.size(); ++i)
        if (!b.insert(b.size(), {int(i + 1) * 100, lines[i]})) break;
    if (!b.empty()) {
        b.current = 1;
        show(1);
    }
}

void EditSession::run() {
    if (ended) return;
    // An empty buffer starts in input mode; commands are read once that ends, even if no line was
    // typed.
    if (b.empty()) input_lines(0, 0);
    std::string line;
    // ended is tested before reading, so after E or Q no further line is taken from the input.
    while (!ended && read_line(&line)) {
        if (!line.empty() && line[0] == '#') continue;
        // Leaves at once, with no question and no write, even when modified is set.
        if (!line.empty() && line[0] == '!') return;
        command(line);
        if (end_of_command_reset()) return;
    }
}

}  // namespace velko

extern "C" int line_editor(const char *name, int length, int external) {
    (void)external;
    mark_output_started();
    // Making the session empties the one buffer, so a second session must not be made while this
    // one is in use.
    velko::EditSession session;
    // The end of the EDIT statement is still in the input: the editor's
    // lines begin on the next line.
    std::string rest_of_statement;
    session.read_line(&rest_of_statement);
    // Set before start, whose notes and first shown line depend on it.
    session.shown = !messages_are_suppressed();
    session.start(velko::worker_name(name, length));
    session.run();
    if (session.redraw) show_graphics_window();
    return 0;
}
