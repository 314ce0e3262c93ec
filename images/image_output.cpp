// Whole-file replacement of image files.
#include "images/image_output.h"

#include <cstdio>

#include "kernel/files/file_replace.h"
#include "kernel/files/file_status.h"
#include "kernel/messages/output.h"

bool image_replace_file(const std::string &host, const std::string &bytes, const char *open_message,
                        const char *write_message) {
    velko::FileReplacement r;
    if (velko::replacement_open(host, &r) != kFileDone) {
        vel_printf("%s", open_message);
        return false;
    }
    const int written = std::fwrite(bytes.data(), 1, bytes.size(), r.fp) == bytes.size() ? 0 : kFileNoSpace;
    if (velko::replacement_commit(&r, written) != kFileDone) {
        vel_printf("%s", write_message);
        return false;
    }
    return true;
}
