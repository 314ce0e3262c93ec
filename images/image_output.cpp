// Whole-file replacement of image files.
#include "images/image_output.h"

#include <cstdio>

#include "kernel/files/file_replace.h"
#include "kernel/files/file_status.h"
#include "kernel/messages/output.h"

void image_buffer_stream(std::FILE *fp, std::vector<char> *buffer) {
    buffer->resize(size_t(1) << 18);
    std::setvbuf(fp, buffer->data(), _IOFBF, buffer->size());
}

bool image_replace_file_with(const std::string &host, const std::function<bool(std::FILE *)> &write,
                             const char *open_message, const char *write_message) {
    velko::FileReplacement r;
    if (velko::replacement_open(host, &r) != kFileDone) {
        vel_printf("%s", open_message);
        return false;
    }
    // Streamed writers hand over rows; the commit closes the stream before
    // the buffer goes.
    std::vector<char> buffer;
    image_buffer_stream(r.fp, &buffer);
    const int written = write(r.fp) ? 0 : kFileNoSpace;
    if (velko::replacement_commit(&r, written) != kFileDone) {
        vel_printf("%s", write_message);
        return false;
    }
    return true;
}

bool image_replace_file(const std::string &host, const std::string &bytes, const char *open_message,
                        const char *write_message) {
    return image_replace_file_with(
        host, [&](std::FILE *fp) { return std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size(); },
        open_message, write_message);
}
