// One run of the line editor: the buffer, the edit file, the flags and
// macros of the run, and its commands.
#pragma once
#include <string>

#include "commands/files/editor/edit_buffer.h"

namespace velko {

std::string trim_blanks(const std::string &text);

struct EditSession {
    EditBuffer b;
    std::string file;          // the edit file's name, empty for none
    bool modified = false;     // changed since the last write
    bool shown = true;         // output shown (messages not suppressed)
    bool ended = false;        // the run is over
    bool redraw = false;       // DI asked for the graphics window at the end
    std::string macros[3];     // X, Y and Z
    std::string last_search;   // the text of the last F
    std::string pending;       // a macro's text, read as the next command

    // The file is read into the buffer (or the run starts empty).
    void start(const std::string &name);
    // The command loop, until E, Q, "!" or the end of the command file.
    void run();
    // The next line of the command file (or the macro pending); false at
    // the end of the command file.
    bool read_line(std::string *line);
    // One command line.
    void command(const std::string &line);

    void show(int index);
    void note(int group, int number, const std::string &text);
    void syntax_error(const std::string &rest);
    bool parse_end(const std::string &text, int *number);
    // A range into first..last (1-based indices; 0, 0 for no line); an
    // empty text is the current line. False on a syntax error.
    bool parse_range(const std::string &text, int *first, int *last);
    // Where new lines go: after the line at index *after; *first_number the
    // number the first new line takes (0: the next free one).
    bool parse_insertion(const std::string &text, int *after, int *first_number);

    void input_lines(int after, int first_number);
    void delete_lines(int first, int last);
    void move_or_copy(const std::string &args, bool move);
    void list_lines(const std::string &args);
    void append_file(const std::string &args);
    void renumber();
    bool write(const std::string &name, int first, int last, bool to_edit_file);
    void write_command(const std::string &args);
    void modify_lines(const std::string &args);
    void retype_lines(const std::string &args);
    // S, C and &: letter 'S', 'C' or '&'; args the text after the letter.
    void replace_texts(char letter, const std::string &args);
    // < and > (doubled: also inside quotes).
    void change_case(bool to_upper, bool inside_quotes, const std::string &args);
    void find_text(const std::string &args, bool bare);
    void put_into_variables(const std::string &args);
};

}  // namespace velko
