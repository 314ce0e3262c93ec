// Text-file and output-file openers, the text-file counter and delete by
// name.
#include "kernel/file_layer/file_openers.h"

#include <cctype>
#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_ops.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/file_layer/file_unit_table.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/file_layer/model_cache.h"
#include "kernel/messages/output.h"

// Turns the names callers give into host paths through the file layer's resolver, then opens,
// measures or deletes the files behind them. The yes/no questions consult one shared hooks object,
// built on first use, and with no dialogue installed in it the answer is yes. Output opening goes
// from trimming the name, through the overwrite question, to a numbered unit, and it reports its
// failures as messages. The text opener instead hands back a plain stdio stream, or null without a
// message, and the caller closes that stream.
FileOpenerHooks &file_opener_hooks() {
    static FileOpenerHooks h;
    return h;
}

int questions_are_put() {
    const FileOpenerHooks &h = file_opener_hooks();
    if (kernel_flags().prompts_off || !h.ask_yes_no) return 0;
    return !h.can_answer || h.can_answer() ? 1 : 0;
}

int confirm_question(const char *question) {
    if (!questions_are_put()) return 1;
    return file_opener_hooks().ask_yes_no(question) ? 1 : 0;
}

int confirm_by_message(int group, int number) {
    // Tested here as well as in confirm_question, so that no message text is fetched for a
    // question that will not be put.
    if (!questions_are_put()) return 1;
    char question[96] = {};
    get_message_text_by_value(group, number, question);
    return confirm_question(question);
}

namespace {

std::string counted_name(const char *name, const int *length) {
    if (!name) return std::string();
    std::string s = length && *length >= 0 ? std::string(name, size_t(*length)) : std::string(name);
    // The count of 2 puts the NUL in the search set beside the comma, so a length that runs past
    // the terminator does no harm to the name. With length 7, "  AB ,X" is cut to "  AB " and ends
    // as "AB"; blanks inside a name stay.
    size_t end = s.find_first_of(",\0", 0, 2);
    if (end != std::string::npos) s.resize(end);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b);
}

// Asks whether an existing file may be replaced; 1 yes.
int confirm_replace(const std::string &name) {
    if (!questions_are_put()) return 1;  // no one to ask: the file is replaced
    // Suppressed messages drop only these leading lines; the question itself is still put.
    if (!messages_are_suppressed()) {
        message_line_out(name.c_str(), int(name.size()));
        message_text_out(" ", 1);
        print_message_cont_by_value(10, 5);
        message_flush();
    }
    return confirm_by_message(9, 86);
}

// The host path of a text file's name with its default extension.
std::string text_file_path(const std::string &name, const char *extension) {
    return velko::layer_host_path(velko::name_with_default_extension(velko::name_case(name), extension));
}

void report_open_failure(const std::string &name, int status) {
    report_error_code(name.c_str(), int(name.size()), status, 3);
    set_iferr(3);
}

}  // namespace

extern "C" {

FILE *open_text_file(const char *name, const char *extension, const char *mode) {
    std::string n = velko::unit_name_text(name);
    if (n.empty() || !mode) return nullptr;
    std::string path = text_file_path(n, extension);
    struct stat st;
    // On Linux fopen can open a folder for reading, so folders are refused first. A failed stat is
    // let through, because a writing mode may create the file.
    if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return nullptr;
    return std::fopen(path.c_str(), mode);
}

int open_output_file(const char *name, const int *length, const int *mode, const int *size, const int *ask,
                     const int *text, int *unit, int *status) {
    (void)size;
    if (unit) *unit = 0;
    std::string n = counted_name(name, length);
    int m = mode ? *mode : 0;
    if (n.empty()) {
        report_open_failure(n, kFileNoAccess);
        if (status) *status = kFileNoAccess;
        return 0;
    }
    std::string path = velko::layer_host_path(n);
    struct stat st;
    // A folder counts as absent here: no question is asked about it, and its failure is left to
    // the opening below.
    bool exists = stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
    if (exists && (m == 0 || m == 3) && ask && *ask && !kernel_flags().prompts_off) {
        // Tested before the question, so the user is not asked to confirm a replacement that
        // missing write permission would then prevent.
        if (access(path.c_str(), W_OK) != 0) {
            report_open_failure(n, kFileNoAccess);
            if (status) *status = kFileNoAccess;
            return 0;
        }
        if (!confirm_replace(n)) {
            if (status) *status = kFileDone;
            return 0;
        }
    }
    // "r+b" keeps the contents but fails on a missing file, so updating a missing file takes
    // "w+b", which creates it. Mode 3 does not use this value.
    const char *how = m == 2 ? "a+b" : (m == 1 && exists ? "r+b" : "w+b");
    velko::modcache_purge(n);
    int number = 0;
    const int kind = text && *text ? velko::kUnitText : velko::kUnitWord;
    int result = m == 3 ? velko::open_replacing_on_unit(path, kind, &number)
                        : velko::open_path_on_unit(path, how, kind, &number);
    if (status) *status = result;
    if (result != kFileDone) {
        report_open_failure(n, result);
        return 0;
    }
    if (unit) *unit = number;
    return 1;
}

void count_text_file(const char *name, int *lines, int *width) {
    int count = 0, widest = 0;
    std::string path = velko::layer_host_path(velko::unit_name_text(name));
    FILE *f = std::fopen(path.c_str(), "rb");
    struct stat st;
    int result = kFileDone;
    if (!f) {
        result = file_status_from_errno(errno);
    } else if (fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        result = kFileIsFolder;
    } else {
        long chars = 0, quotes = 0;
        bool open_line = false;
        int c, prev = 0;
        auto end_line = [&]() {
            // A line reading say "hi" has 8 characters and 2 quotes, giving 8 - 3 = 5. A line of
            // quotes alone comes out at zero or below and cannot raise the widest value.
            int w = int(double(chars) - 1.5 * double(quotes));
            if (w > widest) widest = w;
            ++count;
            chars = quotes = 0;
            open_line = false;
        };
        while ((c = std::getc(f)) != EOF) {
            if (c == '\n') {
                // The CR was already counted when it was read and is taken back only directly
                // before the LF; a CR elsewhere stays in the width.
                if (prev == '\r') --chars;  // CR LF ends the line
                end_line();
            } else {
                open_line = true;
                if (c != '\0') ++chars;
                if (c == '"') ++quotes;
            }
            prev = c;
        }
        // A last line without a newline still counts: "a\nb" gives 2 lines, "a\n" gives 1.
        if (open_line) end_line();
    }
    if (f) std::fclose(f);
    set_last_status(result);
    if (lines) *lines = result == kFileDone ? count : 0;
    if (width) *width = result == kFileDone ? widest : 0;
}

int write_text_line(const char *text, FILE *file) {
    if (!text || !file) return 0;
    std::string line = text;
    if (line.empty() || line.back() != '\n') line += '\n';
    // Success means that stdio accepted the bytes; with a buffered stream, a full disk may show
    // only at a later flush or close.
    return std::fwrite(line.data(), 1, line.size(), file) == line.size() ? 1 : 0;
}

int file_delete(const char *name, const char *extension) {
    std::string n = velko::name_with_default_extension(velko::name_case(velko::unit_name_text(name)), extension);
    int status = kFileNoAccess;
    // An empty name stays empty, since no extension is added to it, and it keeps the status set
    // above without reaching mfdel.
    if (!n.empty()) mfdel(n.c_str(), &status);
    return status;
}

}  // extern "C"

int open_text_file_replacing(const char *name, const char *extension, velko::FileReplacement *r) {
    const std::string n = velko::unit_name_text(name);
    // This return leaves *r untouched, whereas replacement_open resets it first. After a
    // successful open the caller must end with replacement_commit or replacement_abandon.
    if (n.empty()) return kFileNoAccess;
    return velko::replacement_open(text_file_path(n, extension), r);
}
