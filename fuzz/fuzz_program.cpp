// The fuzz targets' program: started once as velko-occ starts, fed files and
// typed lines through the same line entry as the keyboard.
#include "fuzz/fuzz_program.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "apps/velko-occ/program_start.h"
#include "cmdlang/input/end_sequence.h"
#include "shell/bridge.h"

namespace {

void start_once() {
    static bool started = false;
    if (started) return;
    started = true;
    char folder[] = "/tmp/velko-fuzz-XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0) {
        std::perror("velko fuzz folder");
        std::abort();
    }
    setenv("VELKO_HOME", folder, 1);
    const int null_input = open("/dev/null", O_RDONLY);
    if (null_input >= 0) {
        dup2(null_input, 0);
        close(null_input);
    }
    const char *argv[] = {"velko-occ", "-alpha"};
    CommandLineOptions options = parse_command_line(2, argv);
    apply_settings_source(options);
    set_command_line_values(options);
    // The program's fatal-signal handler would end the process before the
    // fuzzer and the sanitizers report the fault: theirs are put back.
    const int fatal[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
    struct sigaction kept[5];
    for (int k = 0; k < 5; ++k) sigaction(fatal[k], nullptr, &kept[k]);
    program_start(options);
    for (int k = 0; k < 5; ++k) sigaction(fatal[k], &kept[k], nullptr);
    // The process ends as the program ends at the end of its input, so that
    // leak checks see only what a run loses.
    std::atexit(cmd_program_end);
}

// The statement words a fuzzed line may not begin with (compared without
// regard to case): each reaches outside the program or waits.
const char *const kRefusedWords[] = {
    ":",      "!",       "EDIT",   "ZIRMEL", "LOAD",     "DB",     "DELETE", "RENAME", "COPY",  "SLEEP",
    "ASK",    "?",       "END",    "EXIT",   "MTHREAD",  "DO",     "CALL",   "RECORD", "WAIT",  "OUTPUT",
    "SAVE",   "SYSENV",  "DUMP",   "PAUSE",  "STOP",     "QUIT",   "PRINT",  "UPDATE", "SPLIT", "ONINTR",
};

bool refused_line(const std::string &line) {
    std::string upper;
    for (char c : line) upper += char(std::toupper(static_cast<unsigned char>(c)));
    for (const char *word : kRefusedWords)
        if (upper.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

void fuzz_file_statement(const uint8_t *data, size_t size, const char *name, const std::string &lines) {
    start_once();
    if (FILE *f = std::fopen(name, "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    size_t from = 0;
    while (from <= lines.size()) {
        size_t end = lines.find('\n', from);
        if (end == std::string::npos) end = lines.size();
        const std::string line = lines.substr(from, end - from);
        if (!line.empty()) bridge_enter_line(line.c_str());
        from = end + 1;
    }
}

void fuzz_typed_line(const uint8_t *data, size_t size) {
    start_once();
    std::string line(reinterpret_cast<const char *>(data), size);
    const size_t end = line.find_first_of("\r\n");
    if (end != std::string::npos) line.erase(end);
    if (line.find('\0') != std::string::npos || line.size() > 400 || refused_line(line)) return;
    bridge_enter_line(line.c_str());
}
