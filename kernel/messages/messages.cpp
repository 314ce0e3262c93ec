// The message file reader and the printers of numbered messages and
// standard error lines.
#include "kernel/messages/messages.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"
#include "kernel/messages/message_catalog.h"
#include "kernel/messages/output.h"
#include "platform/user_folders.h"

namespace {

// Message texts are fetched by group and number from a catalogue file and passed to the output
// routines. The first lookup opens the default catalogue through ensure_open; its group table then
// stays in memory, so that message_text needs one seek and one read for a text. The printers go
// through printable_text, which never gives an empty line, while the get_message_text functions
// hand out the bare text. Two static objects hold the state: the open catalogue, and the typed
// input line that print_error_with_input quotes. Neither is locked.
struct MessageFileState {
    FILE *file = nullptr;  // the message unit; null = not open
    std::string name;
    int groups = 0;
    int group_first[velko::kMessageMaxGroups + 1] = {};  // first record of each group
    int group_count[velko::kMessageMaxGroups + 1] = {};
    // Keeps a missing default catalogue from being searched for again at each lookup.
    bool tried_default = false;
};

MessageFileState &mf() {
    static MessageFileState s;
    return s;
}

uint32_t le_word(const unsigned char *p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Opens a catalogue and reads its group table; false when it is missing or
// damaged (nothing is changed then).
bool open_catalogue(const std::string &path) {
    // Binary mode matters because records are found by byte offset.
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char rec[velko::kMessageRecordSize];
    if (std::fread(rec, 1, sizeof rec, f) != sizeof rec || std::memcmp(rec + 4, "VELKO MESSAGES", 14) != 0) {
        std::fclose(f);
        return false;
    }
    // A length word above 2147483647 turns negative here, which the next test rejects along with
    // counts too large for the group arrays.
    int groups = int(le_word(rec));
    if (groups < 0 || groups > velko::kMessageMaxGroups) {
        std::fclose(f);
        return false;
    }
    // The table is read into a separate object, so a short read further on leaves the catalogue in
    // use as it was.
    MessageFileState next;
    next.groups = groups;
    for (int t = 0; t * 10 < groups; ++t) {
        if (std::fread(rec, 1, sizeof rec, f) != sizeof rec) {
            std::fclose(f);
            return false;
        }
        for (int i = 0; i < 10 && t * 10 + i < groups; ++i) {
            // The pairs follow the 4-byte length word at 8 bytes each: for i = 2 the first record
            // is at byte 20 and the count at byte 24.
            next.group_first[t * 10 + i + 1] = int(le_word(rec + 4 + i * 8));
            next.group_count[t * 10 + i + 1] = int(le_word(rec + 8 + i * 8));
        }
    }
    MessageFileState &s = mf();
    // The old file is closed only now that the new one has been read in full. From here the state
    // owns f, and message_file_close or the next successful open closes it.
    if (s.file) std::fclose(s.file);
    next.file = f;
    next.name = path;
    next.tried_default = true;
    s = next;
    return true;
}

std::string default_catalogue_path() {
    std::vector<std::string> candidates;
    std::string prog = velko::program_folder();
    if (!prog.empty()) {
        candidates.push_back(prog + "/../utils/velko.msg");
        candidates.push_back(prog + "/utils/velko.msg");
        // An installed program: <prefix>/bin and <prefix>/share/velko.
        candidates.push_back(prog + "/../share/velko/velko.msg");
    }
    candidates.push_back(velko::settings_folder() + "/utils/velko.msg");
    // The first candidate that can be opened wins, so their order is the order of preference. This
    // only tests that the file can be read; open_catalogue checks its content.
    for (const std::string &c : candidates)
        if (FILE *f = std::fopen(c.c_str(), "rb")) {
            std::fclose(f);
            return c;
        }
    return std::string();
}

void ensure_open() {
    MessageFileState &s = mf();
    if (s.file || s.tried_default) return;
    // Set before the search, so that a failed attempt counts as well.
    s.tried_default = true;
    std::string path = default_catalogue_path();
    if (!path.empty()) open_catalogue(path);
}

// The text of a message; empty when absent.
std::string message_text(int group, int number) {
    ensure_open();
    MessageFileState &s = mf();
    // The group must be checked before group_count is indexed with it; the order of these
    // conditions matters.
    if (!s.file || group < 1 || group > s.groups || number < 1 || number > s.group_count[group]) return std::string();
    // Message numbers start at 1: with the group starting at record 5, message 2 is record 6, at
    // byte 6 * 84 = 504.
    long record = long(s.group_first[group]) + number - 1;
    unsigned char rec[velko::kMessageRecordSize];
    if (std::fseek(s.file, record * velko::kMessageRecordSize, SEEK_SET) != 0 ||
        std::fread(rec, 1, sizeof rec, s.file) != sizeof rec)
        return std::string();
    uint32_t len = le_word(rec);
    // Limits the length to the text part of rec, so that a damaged length word cannot lead to
    // reading past the buffer.
    if (len > uint32_t(velko::kMessageTextSize)) len = velko::kMessageTextSize;
    return std::string(reinterpret_cast<const char *>(rec + 4), len);
}

// The text to print for a message: the absent ones still say which was meant.
std::string printable_text(int group, int number) {
    std::string t = message_text(group, number);
    // A record of length 0 counts as absent too, since message_text gives the empty text for both.
    if (t.empty()) t = "Message not found: " + std::to_string(group) + " " + std::to_string(number);
    return t;
}

struct TypedInput {
    std::string text;
    int position = 1;  // 1-based index of the next unread character
};

TypedInput &typed() {
    static TypedInput t;
    return t;
}

std::string rest_of_typed_input() {
    const TypedInput &t = typed();
    // A position past the end means that everything has been read. With the text "ADD 12" and
    // position 5 the rest is "12".
    if (t.position < 1 || size_t(t.position) > t.text.size()) return std::string();
    return t.text.substr(size_t(t.position - 1));
}

}  // namespace

extern "C" {

void message_file_reopen(const char *name, int *status) {
    // Runs even when a name is given, so the default catalogue is there to fall back on if the
    // named one cannot be opened.
    ensure_open();
    int st = 0;
    if (name && *name) st = open_catalogue(name) ? 0 : 1;
    else if (!mf().file) st = 1;
    if (status) *status = st;
}

void message_file_close(void) {
    MessageFileState &s = mf();
    if (s.file) std::fclose(s.file);
    // The null pointer marks the catalogue as closed: lookups then give the empty text, and a
    // second close does nothing.
    s.file = nullptr;
}

const char *message_file_name(void) { return mf().name.c_str(); }

int get_message_text(const int *group, const int *number, char *buffer, int *length) {
    std::string t = message_text(*group, *number);
    // The buffer must hold 81 bytes, for up to 80 characters and the closing zero.
    std::memcpy(buffer, t.data(), t.size());
    buffer[t.size()] = 0;
    if (length) *length = int(t.size());
    return int(t.size());
}

int get_message_text_by_value(int group, int number, char *buffer) {
    return get_message_text(&group, &number, buffer, nullptr);
}

void print_message(const int *group, const int *number) { print_message_by_value(*group, *number); }
void print_message_cont(const int *group, const int *number) { print_message_cont_by_value(*group, *number); }

void print_message_by_value(int group, int number) {
    if (messages_are_suppressed()) return;
    std::string t = printable_text(group, number);
    message_line_out(t.c_str(), int(t.size()));
}

void print_message_cont_by_value(int group, int number) {
    if (messages_are_suppressed()) return;
    std::string t = printable_text(group, number);
    message_text_out_separated(t.c_str(), int(t.size()));
}

void print_error_with_input(int group, int number) {
    // Set before the suppression test, so the error is recorded even when nothing is printed.
    set_iferr(2);
    if (messages_suppressed_in_macro()) return;
    std::string line = printable_text(group, number);
    std::string rest = rest_of_typed_input();
    if (!rest.empty()) line += " " + rest;
    message_line_out(line.c_str(), int(line.size()));
}

void print_syntax_error_text(const char *text, int length) {
    set_iferr(2);
    if (messages_suppressed_in_macro()) return;
    std::string line = printable_text(1, 1);
    if (text && length > 0) line += " " + std::string(text, size_t(length));
    message_line_out(line.c_str(), int(line.size()));
}

void print_error_text(const char *text, int length) {
    set_iferr(1);
    if (messages_suppressed_in_macro()) return;
    std::string line = printable_text(2, 15);
    // A negative length means a zero-terminated text, whereas print_syntax_error_text adds nothing
    // for one.
    if (text && length != 0) line += " " + std::string(text, length < 0 ? std::strlen(text) : size_t(length));
    message_line_out(line.c_str(), int(line.size()));
}

int check_range_message(int value, int low, int high) {
    // Both bounds are allowed values. A failure sets no IF-error here; the caller learns of it
    // from the result 0.
    if (low <= value && value <= high) return 1;
    // One line: the two texts, then the bounds.
    std::string first = printable_text(3, 14) + " ";
    std::string second = printable_text(4, 14);
    message_line_out(first.c_str(), int(first.size()));
    vel_printf("%s %d %d\n", second.c_str(), low, high);
    return 0;
}

void report_error_code(const char *name, int length, int status, int context) {
    // Leaves before set_iferr, so a good status does not disturb an IF-error set earlier.
    if (status == 0) return;
    set_iferr(1);
    if (messages_are_suppressed()) return;
    // A null name becomes the empty text whatever the length says; a negative length means that
    // the name ends at its zero byte.
    std::string n(name ? name : "", name ? (length < 0 ? std::strlen(name) : size_t(length)) : 0);
    if (!n.empty() && n.back() == ',') n.back() = ' ';
    // Status words of the file and model layers and their messages.
    static const int table[11][2] = {{0, 0},  {9, 29}, {2, 36}, {11, 17}, {10, 5}, {2, 38},
                                     {2, 37}, {2, 39}, {2, 40}, {2, 41},  {2, 42}};
    // Returns early because the common ending below would print the name a second time.
    if (status == 4) {  // the name first, then the message
        message_line_out(n.c_str(), int(n.size()));
        print_message_cont_by_value(table[4][0], table[4][1]);
        return;
    }
    // The status is the row of the table, so status 2 prints message (2,36). Row 0 only fills the
    // place of status 0, which has already returned. Other values print a general message with the
    // status and context numbers.
    if (status >= 1 && status <= 10) {
        print_message_by_value(table[status][0], table[status][1]);
    } else {
        print_message_by_value(2, 35);
        print_integer(status);
        print_integer(context);
    }
    message_text_out(" ", 1);
    message_text_out(n.c_str(), int(n.size()));
}

int report_obsolete_command(const char *name, const char *other) {
    // The hook is optional; without one the input stays where it is.
    if (kernel_hooks().skip_line) kernel_hooks().skip_line();
    return show_obsolete_message(name, other);
}

int show_obsolete_message(const char *name, const char *other) {
    std::string text = std::string(name ? name : "") + ":  this command is\n" + "obsolete in this version 11.5.0.\n\n";
    if (other && *other) text += "SEE:  " + std::string(other) + " command\n";
    show_message_box(text.c_str());
    return 0;
}

int report_dummy_command(const char *name, const char *text) {
    std::string box = std::string(name ? name : "") + ":  this command is\n" + "a dummy in this version 11.5.0.\n";
    if (text && *text) box += std::string("\n") + text + "\n";
    show_message_box(box.c_str());
    return 0;
}

void show_message_box(const char *text) {
    if (kernel_hooks().message_box) {
        // The hook gets an empty text instead of null.
        kernel_hooks().message_box(text ? text : "");
        return;
    }
    message_box_as_lines(text);
}

void message_box_as_lines(const char *text) {
    std::string t(text ? text : "");
    size_t start = 0;
    while (start < t.size()) {
        size_t nl = t.find('\n', start);
        // The last line may lack a newline; the end of the text then closes it, and start moves
        // past the end to stop the loop. "A\n\nB" gives the lines A and B.
        if (nl == std::string::npos) nl = t.size();
        if (nl > start) message_line_out(t.data() + start, int(nl - start));
        start = nl + 1;
    }
    message_flush();
}

void set_typed_input_line(const char *text, int position) {
    // The text is copied, so the caller may reuse its buffer. The position is stored as given and
    // checked only when the rest is read.
    typed().text = text ? text : "";
    typed().position = position;
}

void clear_typed_input(void) {
    typed().text.clear();
    typed().position = 1;
}


}  // extern "C"
