// The date and the time of a model file, taken from its modification time
// after the file was checked to be a model file.
#include "model/model_files/model_file_stamp.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>

#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/file_layer/word_files.h"
#include "model/api/api_utilities.h"
#include "model/model_files/model_file_format.h"
#include "model/model_files/model_file_read.h"

namespace {

// The model-file context of report_error_code.
constexpr int kModelFileContext = 2;

// The length of the name before its comma, at most length.
int name_length_of(const char *name, int length) {
    int n = 0;
    while (n < length && name[n] && name[n] != ',') ++n;
    return n;
}

// Opens the file as a model file and gives its modification time; the
// file-layer status otherwise (kFileWrongKind for no model file).
int model_file_mtime(const char *name, int length, std::time_t *when) {
    int unit = 0;
    int status = model_file_open_read(name, length, &unit);
    if (status) return status;
    unsigned char mark_bytes[4];
    int want = 4;
    const int got = mf_read_bytes(unit, mark_bytes, want);
    model_closfile(unit);
    int32_t mark = 0;
    int layout = 0, swap = 0;
    if (got == 4) std::memcpy(&mark, mark_bytes, 4);
    if (got != 4 || !model_mark_layout(mark, &layout, &swap)) return kFileWrongKind;
    struct stat info {};
    const std::string path = velko::layer_host_path(std::string(name, size_t(length)));
    if (stat(path.c_str(), &info) != 0) return file_status_from_errno(errno);
    *when = info.st_mtime;
    return 0;
}

int stamp(const char *name, const int *length, bool date, char *text, int *text_length, int *status) {
    *text_length = 0;
    const int n = name_length_of(name, *length);
    std::time_t when = 0;
    const int code = model_file_mtime(name, n, &when);
    if (code) {
        report_error_code(name, n, code, kModelFileContext);
        *status = 3;
        set_last_status(3);
        return 0;
    }
    std::tm local{};
    localtime_r(&when, &local);
    char buffer[40];
    if (date) {
        std::snprintf(buffer, sizeof buffer, "%02d-%02d-%d", local.tm_mday, local.tm_mon + 1,
                      local.tm_year + 1900);
        *text_length = int(std::strlen(buffer));
        std::memcpy(text, buffer, size_t(*text_length));
    } else {
        time_text_of(local.tm_hour, local.tm_min, local.tm_sec, 0, text, text_length);
    }
    *status = 0;
    return *text_length;
}

}  // namespace

extern "C" {

int model_file_date(const char *name, const int *length, char *text, int *text_length, int *status) {
    return stamp(name, length, true, text, text_length, status);
}

int model_file_time(const char *name, const int *length, char *text, int *text_length, int *status) {
    return stamp(name, length, false, text, text_length, status);
}
}
