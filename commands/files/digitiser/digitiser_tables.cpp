// MOUNT, PAD and REMOVE: menu tables added from ".tab" files, the pad
// defined from a set-up file, a key file or key by key, and tables and
// areas removed by pointing at them.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/input/input_levels.h"
#include "commands/files/digitiser/digitiser_workers.h"
#include "graphics/picking/point_input.h"
#include "graphics/picking/tablet.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/file_layer/protected_files.h"

namespace {

void refuse(int group, int number) {
    print_message_by_value(group, number);
    set_iferr(3);
}

// The lines of a text file; false (after the file-layer report, context 2)
// when it cannot be opened.
bool read_lines(const char *name, int length, std::vector<std::string> *lines) {
    const std::string file(name, size_t(length));
    FILE *fp = open_text_file(file.c_str(), "", "r");
    if (!fp) {
        report_error_code(file.c_str(), length, -1, 2);
        return false;
    }
    std::string line;
    for (int c; (c = std::fgetc(fp)) != EOF;) {
        if (c == '\n') {
            lines->push_back(line);
            line.clear();
        } else if (line.size() < 1024) {
            // Characters past 1024 are read but dropped, so an overlong line is cut and does not
            // spill into the next one.
            line += char(c);
        }
    }
    // A last line without a line end still counts.
    if (!line.empty()) lines->push_back(line);
    std::fclose(fp);
    return true;
}

// A protected command file has no decoder here: its table is refused.
bool protected_text(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &l : lines) text += l + "\n";
    int flag = 0;
    // With no lines the text is empty, and &text[0] then points at its terminating null.
    return unscramble_file_buffer(&text[0], 0, &flag) != 0;
}

// The statement's own terminator, which went back to the input for the
// statement's end: the answers begin after it (and a line end is given
// back once they are read).
void skip_statement_end() {
    for (int c; (c = cmd_raw_char()) != 0 && c != '\n' && c != ';';) {
    }
}

// The answer line at a prompt: the next line of the command input.
std::string read_answer_line(int group, int number) {
    print_message_by_value(group, number);
    std::string line;
    // An answer ends at a line end or at 0. Characters beyond 132 are consumed without being kept,
    // so they cannot turn up as the next answer.
    for (int c; (c = cmd_raw_char()) != 0 && c != '\n';)
        if (line.size() < 132) line += char(c);
    return line;
}

bool pad_empty(const DigitiserSetup &s) { return s.pad.width == 0 && s.pad.height == 0; }

void syntax_error_line(const std::string &line) { print_syntax_error_text(line.c_str(), int(line.size())); }

// ------------------------------------------------------------------ MOUNT

void add_table(const char *name, int length) {
    // All refusals of the table as a whole come before the table count is raised, so a refused
    // mount leaves the set-up unchanged. Later, a bad line costs only its own cell.
    DigitiserSetup &s = digitiser_state().setup;
    std::vector<std::string> lines;
    // Without a name there are no lines, and the table is mounted with its rectangle and no cell
    // texts.
    if (length > 0 && !read_lines(name, length, &lines)) return;
    if (s.table_count >= kDigitiserTables) {
        print_message_by_value(12, 2);
        print_integer(kDigitiserTables);
        message_flush();
        set_iferr(3);
        return;
    }
    if (protected_text(lines)) {
        set_iferr(3);
        return;
    }
    DigitiserRegistration r;
    if (digitise_registration(&r) != 0) return refuse(12, 9);
    const DigitiserRect rect = registered_rect(r);
    for (int k = 0; k < s.table_count; ++k)
        if (!rectangles_apart(rect, s.tables[k].rect)) return refuse(12, 37);
    // A pad not yet placed has zero size at pixel (0, 0); tested like a real one, it would clash
    // with a table covering that pixel.
    if (!pad_empty(s) && !rectangles_apart(rect, s.pad)) return refuse(12, 38);

    DigitiserTable &table = s.tables[s.table_count++];
    table = DigitiserTable();
    table.rect = rect;
    // The new table's texts go after those of the other tables, and its cells count from this
    // offset. That lets drop_table move the texts by adjusting the offset alone.
    table.pool_offset = s.pool_used;
    int used = s.pool_used, previous = 0;
    bool have_previous = false;
    for (const std::string &line : lines) {
        int cell = 0;
        bool same = false;
        std::string text;
        const int read = read_table_line(line, &cell, &same, &text);
        if (read == 0) continue;
        // A line that repeats the previous text needs one stored before it; otherwise it is
        // reported like a malformed line and the rest of the file is still read.
        if (read < 0 || (same && !have_previous)) {
            syntax_error_line(line);
            continue;
        }
        if (same) {
            // The cell shares the stored text through the same offset, which takes no further pool
            // bytes. replace_cell_text checks for such sharing before it changes a text in place.
            table.cells[cell - 1] = previous;
            continue;
        }
        // Entries are 1-based because 0 marks a cell without text. If the pool held 40 bytes, a
        // first text "LINE" gets entry 1 and moves used to 45, so the next text gets entry 6.
        const int entry = used - table.pool_offset + 1;
        if (store_table_text(text, s.pool, &used) != 0) {
            refuse(12, 3);
            continue;
        }
        table.cells[cell - 1] = previous = entry;
        have_previous = true;
    }
    table.text_size = used - s.pool_used;
    // The pool's fill is moved on only now, since the table's size is the difference between the
    // two counts.
    s.pool_used = used;
    print_message_by_value(12, 4);
}

// -------------------------------------------------------------------- PAD

void key_file_entries(const std::vector<std::string> &lines, DigitiserSetup &s) {
    // A repeat line ahead of any character gives its key a blank.
    unsigned char previous = ' ';
    for (const std::string &line : lines) {
        int key = 0;
        bool same = false;
        unsigned char character = ' ';
        const int read = read_key_line(line, &key, &same, &character);
        if (read == 0) continue;
        if (read < 0) {
            print_message_by_value(14, 46);
            message_text_out_separated(line.c_str(), int(line.size()));
            message_flush();
            print_message_by_value(14, 47);
            print_integer(1);
            print_integer(kDigitiserPadKeys);
            message_flush();
            // The key named on an unreadable line keeps what it had, and previous is not changed.
            continue;
        }
        s.pad_keys[key - 1] = same ? previous : character;
        previous = s.pad_keys[key - 1];
    }
}

void interactive_keys(DigitiserSetup &s) {
    for (;;) {
        print_message_by_value(12, 6);
        int key = ' ', px = 0, py = 0;
        if (locate_position(&key, &px, &py) != 1) break;
        const int number = pad_key_at(s.pad, px, py);
        // Pointing off the pad ends the dialogue, as does a position that is not given.
        if (number == 0) break;
        const std::string answer = read_answer_line(12, 11);
        // An exclamation mark is taken here as the key's character, whereas at the placing prompt
        // of define_pad_steps it abandons the command.
        const unsigned char character = answer == "!" ? '!' : read_key_character(answer);
        print_integer(character);
        message_flush();
        s.pad_keys[number - 1] = character;
    }
}

// The file is read, or the question answered, before any point is asked for, so a file that cannot
// be read leaves the pad as it was.
void define_pad_steps(int kind, const char *name, int length) {
    DigitiserState &d = digitiser_state();
    DigitiserSetup &s = d.setup;
    DigitiserSetup from_file;
    std::vector<std::string> key_lines;
    // With a file the pad is placed anew each time; only the interactive answer can keep the
    // present rectangle and keys.
    bool place = true;
    if (length > 0 && kind == 0) {
        std::string bytes, why;
        if (digitiser_read_file(std::string(name, size_t(length)) + ",", &bytes) != 0) return;
        if (!digitiser_decode_pad(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), &from_file,
                                  &why)) {
            print_message_by_value(12, 31);
            message_text_out_separated(name, length);
            message_flush();
            set_iferr(3);
            return;
        }
    } else if (length > 0) {
        if (!read_lines(name, length, &key_lines)) return;
    } else {
        const std::string answer = read_answer_line(12, 10);
        if (answer == "!") return;
        size_t at = 0;
        while (at < answer.size() && answer[at] == ' ') ++at;
        // The first character that is not a space decides: "  yes" places the pad, while an empty
        // answer goes straight on to the keys of the present one.
        place = at < answer.size() && std::toupper(static_cast<unsigned char>(answer[at])) == 'Y';
    }
    if (place) {
        DigitiserRegistration r;
        if (digitise_registration(&r) != 0) return refuse(12, 9);
        const DigitiserRect rect = registered_rect(r);
        // Only the tables are tested. The old pad may overlap the new rectangle because it is
        // about to be replaced.
        for (int k = 0; k < s.table_count; ++k)
            if (!rectangles_apart(rect, s.tables[k].rect)) return refuse(12, 39);
        if (length > 0 && kind == 0) {
            // Only the keys and further bytes come from the set-up file; the rectangle is the one
            // just registered.
            std::memcpy(s.pad_keys, from_file.pad_keys, sizeof s.pad_keys);
            std::memcpy(s.pad_extra, from_file.pad_extra, sizeof s.pad_extra);
        } else {
            std::memset(s.pad_keys, ' ', sizeof s.pad_keys);
        }
        s.pad = rect;
    }
    // Must follow the blanking above, which would otherwise wipe the file's characters. Keys the
    // file does not mention stay blank.
    if (length > 0 && kind == 1) key_file_entries(key_lines, s);
    if (length == 0) {
        // The tablet tables get the pad's rectangle before the key prompts begin; the characters
        // entered reach them through the publish that ends digitiser_tables.
        digitiser_publish();
        interactive_keys(s);
    }
    print_message_by_value(12, 7);
}

// Interactively the answers are the lines after the statement.
void define_pad(int kind, const char *name, int length) {
    if (length > 0) return define_pad_steps(kind, name, length);
    // Without this, the rest of the statement's own line would be read as the answer to the first
    // prompt.
    skip_statement_end();
    define_pad_steps(kind, name, length);
    // Runs however the steps ended, a refusal or a cancel included, because they only return to
    // here.
    cmd_unget_char('\n');
}

// ----------------------------------------------------------------- REMOVE

// The first of count tables or areas (0-based) whose rectangle holds the
// position; -1 none.
template <typename T>
int first_holding(const T *items, int count, int px, int py) {
    for (int k = 0; k < count; ++k) {
        const DigitiserRect &r = items[k].rect;
        double along = 0, across = 0;
        if (point_in_oriented_box(px, py, r.x, r.y, r.c, r.s, r.width, r.height, &along, &across)) return k;
    }
    return -1;
}

// The table leaves the set-up; its texts leave the pool and the tables
// whose texts lay behind them keep reaching theirs.
void drop_table(DigitiserSetup &s, int index) {
    // A copy, because the shifting loop below overwrites the table's slot while its offset is
    // still needed.
    const DigitiserTable gone = s.tables[index];
    // The size is negative for texts from a protected file; only its magnitude counts bytes.
    const int size = gone.text_size < 0 ? -gone.text_size : gone.text_size;
    // With 100 bytes used and a table of 20 bytes at offset 30, bytes 50 to 99 move down to 30,
    // the last 20 are cleared, and a table at offset 50 ends up at 30. The ranges can overlap,
    // which rules out memcpy.
    std::memmove(s.pool + gone.pool_offset, s.pool + gone.pool_offset + size,
                 size_t(s.pool_used - gone.pool_offset - size));
    std::memset(s.pool + s.pool_used - size, 0, size_t(size));
    s.pool_used -= size;
    for (int k = index; k + 1 < s.table_count; ++k) s.tables[k] = s.tables[k + 1];
    s.tables[--s.table_count] = DigitiserTable();
    // Tables are compared by pool offset, not by index. Their cells stay valid because they count
    // from the table's own offset.
    for (int k = 0; k < s.table_count; ++k)
        if (s.tables[k].pool_offset > gone.pool_offset) s.tables[k].pool_offset -= size;
}

void remove_pointed_at(int kind) {
    DigitiserSetup &s = digitiser_state().setup;
    int key = ' ', px = 0, py = 0;
    if (kind == 0) {
        if (s.table_count == 0) return;
        print_message_by_value(12, 5);
        const int given = locate_position(&key, &px, &py);
        // A position that was not given is refused in the same way as one that hits no table.
        const int index = given == 1 ? first_holding(s.tables, s.table_count, px, py) : -1;
        if (index < 0) return refuse(12, 42);
        drop_table(s, index);
    } else if (kind == 1) {
        if (s.area_count == 0) return;
        print_message_by_value(12, 27);
        const int given = locate_position(&key, &px, &py);
        const int index = given == 1 ? first_holding(s.areas, s.area_count, px, py) : -1;
        if (index < 0) return refuse(12, 48);
        // The last area fills the gap, so the order of the areas can change. When the last one is
        // itself removed, it is copied onto itself and then cleared.
        s.areas[index] = s.areas[s.area_count - 1];
        s.areas[--s.area_count] = DigitiserArea();
    } else {
        // Any other kind needs no pointing: tables, texts and areas all go, and the pad with its
        // keys is kept by saving it around the reset. The registration and the digitising switch
        // lie outside the set-up and are not touched.
        const DigitiserRect pad = s.pad;
        unsigned char keys[kDigitiserPadKeys], extra[kDigitiserPadKeys];
        std::memcpy(keys, s.pad_keys, sizeof keys);
        std::memcpy(extra, s.pad_extra, sizeof extra);
        s = DigitiserSetup();
        s.pad = pad;
        std::memcpy(s.pad_keys, keys, sizeof keys);
        std::memcpy(s.pad_extra, extra, sizeof extra);
    }
    print_message_by_value(12, 8);
}

}  // namespace

extern "C" void digitiser_tables(int operation, int, int kind, const char *name, int length) {
    if (!locator_present()) {
        refuse(12, 1);
        return;
    }
    switch (operation) {
        case 1: add_table(name, length); break;
        case 2: define_pad(kind, name, length); break;
        case 3: remove_pointed_at(kind); break;
        default: break;
    }
    // The operations change only the set-up in memory, so the tablet tables are refilled here.
    // After a refusal this rebuilds them from the set-up as it stands.
    digitiser_publish();
}
