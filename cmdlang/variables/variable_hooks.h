// The variable services' hook table: what the access exports and the query
// strings need from higher layers (the display pipeline for the labels of
// point variables, the database link and its process channel). Those
// layers fill the entries at start-up; an entry still empty falls back to
// the default named beside it.
#pragma once

struct VariableHooks {
    // --- display pipeline: the label of a changed point variable ---
    // Used only while point variables are shown. Empty: nothing is drawn
    // (there is no graphics window to draw into).
    void (*set_label_redraw)(int on) = nullptr;
    void (*cursor_off)() = nullptr;
    void (*set_highlight_word)(int word) = nullptr;
    void (*draw_point_label)(const double point[3], const char *text, int length) = nullptr;

    // --- database link ---
    // Hands a statement to the link's command executor; sets the IF-error
    // flag (3 on an error) and returns it. Empty: an "(E) " line, IF-error
    // 3, result 3.
    int (*odbc_execute_text)(const char *text, int *length) = nullptr;
    // Writes a text to the child process of a channel; the error word is
    // set when the process has ended or the write fails. Empty: an "(E) "
    // line, error and status 1.
    void (*process_write)(int *channel, const char *text, int *length, int *error, int *status) = nullptr;
    // Reads one line (newline replaced by one blank) from the child process
    // of a channel; its length, or -1 when nothing can be read. Empty: -1.
    int (*process_read_line)(int *channel, char *buffer, int maximum, int mode) = nullptr;
};

VariableHooks &variable_hooks();

// Callers go through these; each applies the default of its entry.
void vhook_set_label_redraw(int on);
void vhook_cursor_off();
void vhook_set_highlight_word(int word);
void vhook_draw_point_label(const double point[3], const char *text, int length);
int vhook_odbc_execute_text(const char *text, int *length);
void vhook_process_write(int *channel, const char *text, int *length, int *error, int *status);
int vhook_process_read_line(int *channel, char *buffer, int maximum, int mode);
