// The command window's one-line edit without its toolkit: what Enter does
// with the typed line (an empty line posts WT 7, AGAIN puts the last
// command back, any other line is echoed and run), a key answering a
// single-key question, Esc at the application level, and the first line of
// a paste.
#pragma once

#include <string>

// The edit the core works on (the toolkit's text field, or a test's fake).
class CommandEditView {
public:
    virtual ~CommandEditView() = default;
    // Replaces the edit's text and puts the caret after its end.
    virtual void set_text(const std::string &text) = 0;
};

class CommandEditCore {
public:
    explicit CommandEditCore(CommandEditView &view) : view_(view) {}
    // Enter with the edit's text. An empty line: WT 7 unless the interpreter
    // waits for input, then "\n" runs and a line holding one blank is
    // written. AGAIN (any case): the word is written and the last command
    // comes back into the edit, nothing runs. Any other line becomes the
    // last command; the edit is cleared before the line is echoed and run.
    void enter(const std::string &line);
    // A typed character: while the interpreter waits for a single key, the
    // character runs at once as a line of its own and true is returned;
    // false otherwise (the edit takes the character).
    bool character(char c);
    const std::string &last_command() const { return last_; }

private:
    CommandEditView &view_;
    std::string last_;
};

// The application's Esc: while a script runs (and no input waits) its
// interrupt is raised and the answer is true; otherwise, unless suppressed, posts WT 9 and runs an empty
// line and answers true (the key is used up); a suppressed Esc clears the
// suppression and answers false (the focused window handles the key).
bool shell_escape_key(void);
// Makes the next Esc go to the focused window (a dialog closing with it).
void shell_suppress_next_escape(void);
// The part of a pasted text before its first line feed, carriage return or
// form feed; the whole text when it holds none.
std::string shell_paste_first_line(const std::string &text);
// A function key F1..F12 of a dialog or the command window: the key's
// command text runs as a typed line.
void shell_function_key(int key);
