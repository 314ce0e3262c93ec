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
#include <filesystem>
#include <string>
#include <vector>

#include "apps/testing/startup_probes.h"
#include "apps/velko-occ/program_start.h"
#include "cmdlang/input/end_sequence.h"
#include "shell/bridge.h"

namespace {

// The process's own folder, removed when it ends (after the program's end,
// which the handlers registered later run first).
std::string &fuzz_folder() {
    static std::string folder;
    return folder;
}

void remove_fuzz_folder() {
    std::error_code ignored;
    if (!fuzz_folder().empty()) std::filesystem::remove_all(fuzz_folder(), ignored);
}

void start_once() {
    static bool started = false;
    if (started) return;
    started = true;
    char folder[] = "/tmp/velko-fuzz-XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0) {
        std::perror("velko fuzz folder");
        std::abort();
    }
    fuzz_folder() = folder;
    std::atexit(remove_fuzz_folder);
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
    // A small window: drawing inputs cost their pixels.
    program_set_offscreen_size(160, 120);
    program_start(options);
    for (int k = 0; k < 5; ++k) sigaction(fatal[k], &kept[k], nullptr);
    // The process ends as the program ends at the end of its input, so that
    // leak checks see only what a run loses.
    std::atexit(cmd_program_end);
}

// The statement words with which no statement of a fuzzed line may begin
// (compared without regard to case, and as the prefix a statement word may
// be shortened to): each reaches outside the program's folder, starts
// another program, or waits. Aliases and the working folder are refused too,
// since either could bring one of these back under another name or place.
const char *const kRefusedWords[] = {
    "EDIT",  "ZIRMEL", "LOAD",   "DB",     "DELETE", "RENAME", "COPY",   "SLEEP",  "ASK",   "END",
    "EXIT",  "MTHREAD", "DO",    "CALL",   "RECORD", "WAIT",   "OUTPUT", "SAVE",   "SYSENV", "DUMP",
    "PAUSE", "STOP",   "QUIT",   "PRINT",  "UPDATE", "SPLIT",  "ONINTR", "ALIAS",  "PATH",  "LIBRARY",
};

bool refused_word(const std::string &word) {
    if (word.empty()) return false;
    for (const char *refused : kRefusedWords)
        if (std::strncmp(refused, word.c_str(), word.size()) == 0 || word.rfind(refused, 0) == 0) return true;
    return false;
}

// True when a statement of the line begins with a refused word, a shell
// line (":") or a question ("?", "!"). Statements begin the line and follow
// ";", a brace, the ":" of an IF, THEN and ELSE.
bool refused_line(const std::string &line) {
    std::string upper;
    for (char c : line) upper += char(std::toupper(static_cast<unsigned char>(c)));
    bool at_start = true;
    size_t i = 0;
    while (i < upper.size()) {
        const char c = upper[i];
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        if (at_start && (c == ':' || c == '?' || c == '!')) return true;
        if (c == ';' || c == '{' || c == '}' || c == ':') {
            at_start = true;
            ++i;
            continue;
        }
        size_t end = i;
        while (end < upper.size() && (std::isalnum(static_cast<unsigned char>(upper[end])) || upper[end] == '_')) ++end;
        if (end == i) {
            at_start = false;
            ++i;
            continue;
        }
        const std::string word = upper.substr(i, end - i);
        if (at_start && refused_word(word)) return true;
        at_start = word == "THEN" || word == "ELSE";
        i = end;
    }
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
