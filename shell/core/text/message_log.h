// The message window without its toolkit: the road of a printed line into
// the window's text (a new line, or a continuation that inserts only what
// is new on the current line), its colours (errors and warnings in their
// own colour, the normal colour learned from the first plain line), and
// the trimming that drops a quarter of the kept lines at once.
//
// Colours are 0x00RRGGBB. Texts keep "\r\n" line breaks; a view may show
// them as it likes.
#pragma once

#include <cstdint>
#include <string>

// Stands for the window's text colour in MessageLog::line.
constexpr uint32_t kMessageTextColour = 0xFFFFFFFFu;
// The colours of error and warning lines (red and blue).
constexpr uint32_t kMessageErrorColour = 0xFF0000, kMessageWarningColour = 0x0000FF;
// Lines kept when MESSAGE_BUFFER_SIZE is unset or empty.
constexpr int kDefaultMessageBuffer = 700;
// The line buffer of the line entry (a longer continuation is cut).
constexpr int kMessageLineBuffer = 1024;

// The text control the log writes into (the toolkit's rich text, or a
// test's fake).
class MessageView {
public:
    virtual ~MessageView() = default;
    virtual int line_count() = 0;
    // Removes the text from the start to the beginning of line `line`.
    virtual void remove_lines_before(int line) = 0;
    // Inserts the text at the end.
    virtual void append(const std::string &text) = 0;
    // Colours the range from the start of the line holding the end of the
    // text to the end (the last line).
    virtual void colour_last_line(uint32_t colour) = 0;
    // The colour of text inserted from now on.
    virtual void colour_insertion(uint32_t colour) = 0;
};

class MessageLog {
public:
    MessageLog(MessageView &view, int buffer_lines, uint32_t text_colour);
    // The message line entry: a new line (new_line 1) replaces the line
    // buffer and goes in as "\r\n" and the text; a continuation adds the
    // text to the buffer and hands the whole buffer on, so that only its
    // new part is inserted. A line whose colour is not the normal one is
    // coloured so; the insertion point gets the text colour again.
    void line(const std::string &text, int new_line, uint32_t colour);
    // Trims, then appends: mode 0 inserts all of the text, mode 1 only what
    // follows the previous text in it. Returns the length of the text kept
    // as the previous one.
    int append_text(const std::string &text, int mode);
    // The lines kept: MESSAGE_BUFFER_SIZE, 700 when unset or empty.
    static int read_buffer_size();
    uint32_t text_colour() const { return text_colour_; }
    void set_text_colour(uint32_t colour) { text_colour_ = colour; }

private:
    MessageView &view_;
    int buffer_lines_;
    uint32_t text_colour_;
    std::string last_text_;
    std::string line_buffer_;
};

