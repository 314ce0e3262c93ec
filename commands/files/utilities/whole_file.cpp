// Whole-file reads of the text utilities.
#include "commands/files/utilities/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

#include "kernel/file_layer/file_status.h"

namespace velko {

// The folder test comes before the open because fopen can succeed on a directory when reading. The
// caller's string is cleared only once the file is open; after a read error it holds the part read
// so far.
int read_whole_file(const std::string &host, std::string *bytes) {
    struct stat st;
    if (::stat(host.c_str(), &st) != 0) return file_status_from_errno(errno);
    if (S_ISDIR(st.st_mode)) return kFileIsFolder;
    std::FILE *f = std::fopen(host.c_str(), "rb");
    if (!f) return file_status_from_errno(errno);
    bytes->clear();
    char block[4096];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, f)) > 0) bytes->append(block, n);
    // The error flag belongs to the stream and must be taken before fclose.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    return failed ? kFileSystemError + EIO : kFileDone;
}

}  // namespace velko
