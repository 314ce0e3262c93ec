// The workers of other subsystems that the built-in statements hand their
// collected operands to: function keys, listings, search path, library and
// alias display of the settings commands; the file workers of the file
// commands; the help viewer; printing, devices, DDE and the scripting layer.
// Each subsystem fills its entries when it is installed. An entry still
// empty prints "(E) <service> is (are) not available", sets the IF-error flag and
// returns a failure (non-zero), never a silent success.
#pragma once

// CatalogBlock: the options of a CATALOG statement, as its worker gets them.
struct CatalogBlock {
    char patterns[1024] = {};  // names joined with commas, each followed by one
    char class_text[133] = {}; // c= text
    char class_word[133] = {}; // class= text
    char output[260] = {};     // f= or fq= file (".dat" completed), comma appended
    int output_kind = 0;       // 0 f=, 1 fq=
    char count_name[133] = {}; // n= variable
    int count_index = 0;
    int date_compare = -1;     // 0 equal, 1 before, 2 after; -1 no date
    char date_text[133] = {};
    int order = 0;             // 0..4
    int width = 0;             // 32..132; 0 the default
    int long_listing = 0;      // "l" or "p"
    int quiet = 0;             // "q"
    int directories = 0;       // "dir=" all
};

struct StatementServices {
    // --- function keys (FUNKEY, KEYS) ---
    int (*set_funkey)(int key, const char *text) = nullptr;
    int (*funkey_from_file)(const char *file) = nullptr;
    // list 1: the long listing; file: empty for the screen.
    int (*funkey_to_file)(int list, const char *file) = nullptr;

    // --- settings workers ---
    // The suppression switches of SUPPRESS and UNSUPPRESS (1 on, 0 off).
    int (*set_suppress)(int flag) = nullptr;
    int (*set_suppress_view)(int flag) = nullptr;
    int (*set_suppress_document)(int flag) = nullptr;
    // Message suppression of the program's switches. Empty: the kernel's
    // message flag alone.
    int (*set_suppress_message)(int flag) = nullptr;
    // Patterns and output with their comma end marks; *count files listed.
    int (*directory_list)(const char *patterns, int patterns_length, const char *output, int output_length,
                          int long_flag, int quiet_flag, int *count) = nullptr;
    int (*catalog_list)(const CatalogBlock *block, int *count) = nullptr;
    // The search path (list with a comma appended; query 1 for "?").
    int (*search_path_set)(const char *list, int query) = nullptr;
    int (*library_set)(const char *name, int length) = nullptr;
    // Shows one alias, or all for an empty name.
    int (*alias_show)(const char *name, int length, int flag) = nullptr;
    // The settings reset of RESET (mode 0) and the model layer's reset.
    int (*settings_reset)(int mode) = nullptr;
    int (*model_layer_reset)() = nullptr;
    // The reset's end of the title line that MESSAGE shows: taken away and
    // forgotten. Empty: no title worker, so no such title is shown.
    void (*forget_window_title)() = nullptr;
    // A settings toggle of the program's switches (BEEP ON/OFF: code 9;
    // BAKUP: code 10).
    int (*set_option_flag)(int code, int value) = nullptr;
    // The journal's skip flag cleared (SKIP).
    int (*journal_skip_clear)() = nullptr;

    // --- file workers ---
    // Operations 1 delete, 2 rename, 3 copy of model files; names carry
    // their comma end marks. Empty entry: kernel file operations on single
    // names (wildcards need the worker).
    int (*model_file_manage)(int operation, const char *source, int source_length, const char *target,
                             int target_length, int wildcard) = nullptr;
    // Merges command files (names joined by NUL bytes, count of them) into
    // the target command file.
    int (*command_file_merge)(const char *target, const char *const *names, const int *lengths, int count) = nullptr;
    // The protection of a model file (name with its comma end mark); its
    // text (at most 132 characters) goes to text.
    int (*protection_inquire)(const char *file, int length, char *text) = nullptr;
    // Operation 1 lower case, 2 upper case; output empty: in place.
    int (*data_file_case)(int operation, const char *file, int length, const char *output,
                          int output_length) = nullptr;
    // TYPE name, page [, row, column]: shows the text file (host path, the
    // name as typed) as a page in the graphics window from that row and
    // column; 0 when it cannot be shown.
    int (*text_page_show)(const char *host_path, const char *name, int first_row, int first_column) = nullptr;
    // Column ranges as from/to pairs.
    int (*data_file_sort)(const char *file, int length, int flag_c, int flag_d, int flag_s, const int *ranges,
                          int count) = nullptr;
    // The line editor on a command file.
    int (*line_editor)(const char *file, int length, int flag) = nullptr;
    // The file-layer operations of VERSION (8) and FAULTS ? (5).
    int (*file_operation)(int operation) = nullptr;

    // --- help viewer ---
    int (*help_show)(const char *topic, const char *file) = nullptr;

    // --- printing, devices, DDE, scripting ---
    int (*print_files)(int setup, const char *files, int header, int copies, int graphics,
                       const char *command) = nullptr;
    int (*device_info)(const char *device, int flag, const char *variable) = nullptr;
    int (*device_list)(const char *names, const char *shares) = nullptr;
    int (*device_setup)(const char *name, int setup, const char *size, const char *orientation,
                        int scale) = nullptr;
    // One DDE request: its action codes and fields, then the run.
    int (*dde_run)(const int *actions, int action_count, const char *const fields[17]) = nullptr;
    // PYTHON file: runs the script file; KOLVAR word: the interpreter's
    // sub-command.
    int (*script_run_file)(const char *file) = nullptr;
    void (*script_control)(const char *text) = nullptr;
    int (*keldro_run)(const char *text) = nullptr;
};

StatementServices &statement_services();

// Reports a missing service the way every empty entry does: "(E) " what
// (ending in "is" or "are") " not available", IF-error flag set. Returns 1 (a failure status).
int service_not_available(const char *what);
