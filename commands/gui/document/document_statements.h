// DOCUMENT, UNLOAD, PUT, CANCEL and FIELD: the statements' blocks and their
// actions over the document services. PUT without a text asks for its
// lines at the keyboard with the prompt "Document Text ?": each typed line
// is put at the next line of the same column until an empty line; a line of
// only blanks, tabs and "!" ends the entry and takes the lines put so far
// away again.
#pragma once

#include <string>

struct DocumentParams {
    int columns = 0, lines = 0, pen = 0;  // 0: the default
    int first[2] = {0, 0};                // lines from\to ("%" form; to 0 for "*")
    int second[2] = {0, 0};               // columns from\to
    int pairs = 0;                        // pairs accepted
};
DocumentParams &document_params();

struct PutParams {
    int where = 0;     // 1 "r", 2 "p", 3 "m"
    int line = 0;      // 1..1024
    int column = 0;    // 1..132
    int first_line = 0;  // the first line typed at the prompt (0: none yet)
    std::string text;  // the texts of the statement, each followed by a blank
    int refused = 0;   // a position was refused: nothing is put
};
PutParams &put_params();

void gst_document_reset(void);
// "c=" 10..132, "l=" 10..1024, "m=" 1..256 (the range message outside).
void gst_document_size(char which, double value);
void gst_document_open(const char *name);
// "null" 0, "on" 1, "off" 2.
void gst_document_switch(int kind);
// One "%" pair: from above 0, to above 0 or "*" (star 1); else "parameter
// out of range" and the pair is not kept.
void gst_document_pair(double from, double to, int star);
// Sets the window when both pairs were kept.
void gst_document_window(void);

void gst_unload(const char *name, int delete_after);

void gst_put_reset(void);
void gst_put_where(int where);
// Outside 1..1024 and 1..132: "parameter out of range"; the statement then
// puts nothing (it does not go on to pick a position).
void gst_put_position(double line, double column);
void gst_put_text(const char *text);
// The statement's end. Its result: 0, or 999 when the prompt now waits for
// the text lines.
int gst_put_end(int prompt_token);
// One line typed at the prompt (without its line end). Its result: 1 while
// further lines are asked for, 0 once the entry has ended.
int gst_put_line(const char *line);

// CANCEL: every field (all), the field at a typed position, or (neither)
// at a picked one.
void gst_cancel(int all, int given, double line, double column);

// FIELD: the field at a typed (given) or picked position into the string
// variable, its four numbers into the numeric variable when named.
void gst_field(int given, double line, double column, const char *text_name, int text_index,
               const char *number_name, int number_index);
