// Showing and changing the description in a model file's header: the
// header is read once, the description record found where every reader of
// the description looks for it, and the eight bytes written back over the
// ones read there only when they change.
#include "commands/files/model_description_access.h"

#include <cstring>
#include <string>

#include "commands/files/utilities/worker_context.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/file_layer/word_files.h"
#include "model/model_files/model_file_format.h"

namespace {

constexpr int kHeaderReadBytes = 1024;  // the first 256 words
constexpr int kDescriptionLength = 8;
constexpr int kNotModelFile = 6;

void close_unit(int unit) {
    int status = 0;
    mf_close(unit, &status);
}

void show(const unsigned char *field) {
    int n = 0;
    while (n < kDescriptionLength && field[n] != ' ' && field[n] != 0) ++n;
    std::string text = n ? std::string(reinterpret_cast<const char *>(field), size_t(n)) : std::string("**");
    if (messages_are_suppressed()) return;
    print_message_by_value(6, 30);
    message_text_out_separated(text.c_str(), int(text.size()));
    message_flush();
}

}  // namespace

extern "C" int model_description_access(int mode, const char *name, int length, const char description[8]) {
    const std::string file(name, size_t(length > 0 ? length : 0));
    int unit = 0, status = 0;
    const int text = 0;
    mf_open_rw(file.c_str(), &text, &unit, &status);
    if (status || !unit) {
        velko::worker_report(file, status ? status : -1, 6);
        set_iferr(3);
        return 1;
    }
    unsigned char header[kHeaderReadBytes];
    const int want = kHeaderReadBytes;
    const int got = mf_read_bytes(unit, header, want);
    int32_t mark = 0;
    int layout = 0, swap = 0;
    if (got >= 4) std::memcpy(&mark, header, 4);
    if (got < 4 || !model_mark_layout(mark, &layout, &swap)) {
        close_unit(unit);
        report_error_code(file.c_str(), int(file.size()), kNotModelFile, 6);
        set_iferr(3);
        return 1;
    }
    const unsigned char *field = model_description_field(header, got);
    if (!field) {
        close_unit(unit);
        if (!messages_are_suppressed()) {
            print_message_by_value(9, 21);
            message_text_out_separated(file.c_str(), int(file.size()));
            message_flush();
        }
        set_iferr(3);
        return 1;
    }
    int result = 0;
    if (mode == 0) {
        show(field);
    } else if (std::memcmp(field, description, kDescriptionLength) != 0) {
        // Back over the bytes read up to the description, then write it.
        const int back = got - int(field - header);
        const int count = kDescriptionLength;
        mf_step_back(unit, back, &status);
        if (!status) mf_write_bytes(unit, description, count, &status);
        if (!status) mf_flush(&unit, &status);
        result = status;
    }
    int close_status = 0;
    mf_close(unit, &close_status);
    if (!result) result = close_status;
    if (result) {
        velko::worker_report(file, result, 6);
        set_iferr(3);
    }
    return result;
}
