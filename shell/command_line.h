// The program's command line: window mode, settings source, start-up
// command file, text-only mode and free -name=value pairs.
#pragma once
#include <string>
#include <utility>
#include <vector>

struct CommandLineOptions {
    // 0 single frame, 1 MDI (-mdi), 2 tabbed (-tdi), 3 tabbed MDI (-tmdi); the
    // last option decides, but -tmdi followed by -mdi stays tabbed MDI.
    int window_mode = 0;
    std::string ini_file;         // -ini=FILE
    bool use_registry = false;    // -reg or -reg=KEY
    std::string registry_key;     // key of -reg=KEY (the default key for a plain -reg)
    std::string startup_file;     // -cmd=FILE
    bool alpha = false;           // -alpha: the text-only mode
    std::vector<std::pair<std::string, std::string>> values;  // any other -name=value
    std::vector<std::string> ignored;                        // words not understood
};

// The key used by a plain -reg.
extern const char *const kDefaultRegistryKey;

CommandLineOptions parse_command_line(int argc, const char *const *argv);

// Selects the settings source the options ask for, at once.
void apply_settings_source(const CommandLineOptions &options);

// The value of a -name=value pair of the command line (names compare without
// regard to case); null when the command line had none.
const char *command_line_value(const char *name);
void set_command_line_values(const CommandLineOptions &options);
