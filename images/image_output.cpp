// Whole-file replacement of image files.
#include "images/image_output.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/messages/output.h"

// Call it before any other operation on the stream, as setvbuf requires, and do not resize the
// vector while the stream is open.
void image_buffer_stream(std::FILE *fp, std::vector<char> *buffer) {
    buffer->resize(size_t(1) << 18);
    std::setvbuf(fp, buffer->data(), _IOFBF, buffer->size());
}

bool image_write_pieces(std::FILE *fp, std::vector<ImagePiece> *pieces) {
    // Bytes already written through the stream must reach the file first, or the pieces would land
    // ahead of them.
    if (std::fflush(fp) != 0) return false;
    const int fd = fileno(fp);
    std::vector<iovec> rest;
    rest.reserve(pieces->size());
    // Empty pieces are dropped, so a result of 0 from writev means no progress and can be taken as
    // failure rather than tried for ever.
    for (const ImagePiece &p : *pieces)
        if (p.size) rest.push_back({const_cast<void *>(p.data), p.size});
    pieces->clear();
    size_t at = 0;
    while (at < rest.size()) {
        // One writev call accepts at most IOV_MAX entries; longer lists take several rounds.
        const int count = int(std::min(rest.size() - at, size_t(IOV_MAX)));
        const ssize_t done = ::writev(fd, rest.data() + at, count);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        // A write cut short goes on where it stopped.
        for (size_t left = size_t(done); left > 0;) {
            // With pieces of 10 and 20 bytes and 15 written, the first is passed over and the
            // second starts 5 bytes in with 15 left.
            iovec &v = rest[at];
            if (left < v.iov_len) {
                v.iov_base = static_cast<char *>(v.iov_base) + left;
                v.iov_len -= left;
                left = 0;
            } else {
                left -= v.iov_len;
                ++at;
            }
        }
    }
    return true;
}

bool image_replace_file_with(const std::string &host, const std::function<bool(std::FILE *)> &write,
                             const char *open_message, const char *write_message) {
    velko::FileReplacement r;
    if (velko::replacement_open(host, &r) != kFileDone) {
        vel_printf("%s", open_message);
        return false;
    }
    // The stream keeps its own small buffer: the writers here hand over
    // whole files or gathered pieces, which pass it by.
    const int written = write(r.fp) ? 0 : kFileNoSpace;
    // Commit is called after a failed write too, with the failure code in place of 0.
    if (velko::replacement_commit(&r, written) != kFileDone) {
        vel_printf("%s", write_message);
        return false;
    }
    return true;
}

// The bytes are captured by reference, which holds because the callback runs before this call
// returns.
bool image_replace_file(const std::string &host, const std::string &bytes, const char *open_message,
                        const char *write_message) {
    return image_replace_file_with(
        host, [&](std::FILE *fp) { return std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size(); },
        open_message, write_message);
}
