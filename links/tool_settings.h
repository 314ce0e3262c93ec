// The settings of the external tools, read once when the interpreter
// starts (tool_settings_init), and the small routines that the numbered
// unit code asks for: the install folder, the process-id and user texts,
// the settings source, the machine code.
#pragma once
#include <string>

struct ToolSettings {
    bool compression = false;       // UFO_COMPRESSION begins with yes or YES
    std::string version_tool;       // CVS_PATH
    std::string compress_command;   // UFO_COMPRESS_COMMAND
    std::string uncompress_command; // UFO_UNCOMPRESS_COMMAND
    std::string viewer;             // CVS_VIEW_EXE, a blank, CVS_VIEW_URL
    bool record_step = false;       // SAMBA_NFS set at all
    bool debug_getenv = false;      // DEBUG_GETENV begins with yes or YES
};

ToolSettings &tool_settings();

// The address given to the viewer when CVS_VIEW_URL is not set.
constexpr char kDefaultViewerAddress[] = "http://localhost/viewvc/";

extern "C" {
// Sets both out-arguments to 0 (the second is GlobalStatus), frees every
// process channel, resets the macro-thread slots, installs the fatal-signal
// handler (unless debugflag says off) and reads the tool settings; the
// record-step switch of SEARCH and the settings lookup's debug lines follow
// them from now on.
void tool_settings_init(int *status, int *global_status);

// The setting VELKOPATH as a folder in front of the tail; a missing
// setting prints "\nWarning: VELKOPATH undefined\n" once per run.
void get_install_path(const char *tail, const int *tail_length, char *output, int *output_length);
// output = the setting's value without trailing blanks, a "/" unless it
// ends in one, the tail, and one blank after; *output_length without that
// blank. *missing 1 (and the tail alone) when the setting is missing,
// empty or blank. tail and output may be the same buffer.
void setting_path_prefix(const char *name, const char *tail, const int *tail_length, char *output,
                         int *output_length, int *missing);
// The number in decimal with at least three digits; returns the digit
// count plus one.
int int_to_digits(const int *number, char *output);
// "P" and the process id (at least three digits); *length counts the P.
void get_pid_text(char *output, int *length);
// "U100", length 4.
void get_user_text(char *output, int *length);
// The empty text, length 0.
void get_empty_text(char *output, int *length);
// The ini file's path or the registry key the settings come from.
void get_settings_source_text(char *output, int *length);
// 32.
void get_machine_code(int *code);
// Ends every macro thread's timer and frees its slot.
void kill_user_timers(void);
}
