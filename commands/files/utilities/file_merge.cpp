// MERGE: several files joined into one. Text files are joined line by line
// (a last line without its newline gets one, so that the next file starts
// on a line of its own); binary files byte for byte. A binary model file
// is refused as a source: merging models is the work of GET. The target is
// written whole or not at all and keeps its access rights.
#include <cstring>
#include <string>
#include <vector>

#include "commands/files/utilities/host_files.h"
#include "commands/files/utilities/text_utilities.h"
#include "commands/files/utilities/whole_file.h"
#include "commands/files/utilities/worker_context.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/public/velko_api.h"

namespace {

// 1 when the first word of the bytes is the mark of a model file (either
// byte order).
bool starts_like_model(const std::string &bytes) {
    if (bytes.size() < 4) return false;
    int word;
    std::memcpy(&word, bytes.data(), 4);
    int layout = 0, swapped = 0, error = 0;
    return modval(&word, &layout, &swapped, &error) != 0 && error == 0;
}

bool is_text(const std::string &bytes) { return bytes.find('\0') == std::string::npos; }

void give_up(const std::string &target, int status) {
    velko::worker_report(target, status, 3);
    if (velko::worker_messages_on()) print_message_by_value(10, 11);
}

}  // namespace

extern "C" int file_merge(const char *target, int target_length, const char *const *sources, const int *lengths,
                          int count) {
    mark_output_started();
    const std::string into = velko::worker_name(target, target_length);
    const std::string into_host = velko::host_of(into);
    const bool existed = velko::host_exists(into_host);
    if (existed) {
        if (velko::worker_interactive() && !velko::worker_ask(velko::worker_message(9, 84) + " " + into)) return -3;
        if (!velko::host_writable(into_host)) {
            velko::worker_report(into, kFileNoAccess, 4);
            return kFileNoAccess;
        }
    }
    std::string out;
    int mode = -1;  // 1 text, 0 binary: set by the first source that opens
    int opened = 0;
    for (int i = 0; i < count; ++i) {
        const std::string name = velko::worker_name(sources[i], lengths[i]);
        std::string bytes;
        const int status = velko::read_whole_file(velko::host_of(name), &bytes);
        if (status != kFileDone) {
            velko::worker_report(name, status, 2);
            continue;
        }
        const bool text = is_text(bytes);
        if (!text && starts_like_model(bytes)) {
            velko::worker_report(name, kFileWrongKind, 2);
            if (velko::worker_messages_on()) print_message_by_value(10, 11);
            return kFileWrongKind;
        }
        if (mode < 0) mode = text ? 1 : 0;
        ++opened;
        out += bytes;
        if (mode == 1 && !bytes.empty() && bytes.back() != '\n') out += '\n';
    }
    if (opened == 0) return kFileNotFound;
    const int status = velko::replace_file_contents(into_host, out);
    if (status != kFileDone) {
        give_up(into, status);
        return status;
    }
    if (velko::worker_messages_on()) {
        message_line_out(into.c_str(), int(into.size()));
        print_message_cont_by_value(10, existed ? 12 : 13);
    }
    return kFileDone;
}
