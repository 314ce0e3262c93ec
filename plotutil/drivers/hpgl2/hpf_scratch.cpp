// The scratch files of one polygon fill and their raw integers. The files
// live in a private directory (mode 0700, made with mkdtemp), each made
// with mkstemp, so no name is guessed, no link followed and no other run
// shares them; the set removes them and the directory when it goes away.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "plotutil/console.h"
#include "plotutil/drivers/hpgl2/hpf_fill.h"

namespace {

// Scratch storage is made on demand: the first request for a file number makes the directory if
// needed and then that file, and later requests hand back the same open stream. Rewriting empties
// a stream and rereading returns it to its start, so one stream serves first for output and then
// for input. Integers pass through as four bytes each, lowest byte first, a layout the writer and
// the reader must share. Failure comes back as a null stream or as false.
const char *const kStems[kHpfFiles] = {"ytable", "levels-found", "levels", "run1", "run2", "run3", "run4"};

// The largest file the process may write (RLIMIT_FSIZE); writing past it
// would end the program with SIGXFSZ instead of an error.
off_t file_size_limit() {
    struct rlimit limit {};
    // A limit that cannot be queried counts as no limit: -1 makes hpf_write_ints skip its size
    // test.
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return -1;
    return off_t(limit.rlim_cur);
}

}  // namespace

HpfScratch::HpfScratch(const std::string &base) : base_(base) {}

// Streams are closed before their paths are unlinked, and the directory goes last because rmdir
// takes only an empty one. Slots that were never opened are passed over.
HpfScratch::~HpfScratch() {
    for (int i = 0; i < kHpfFiles; ++i) {
        if (files_[i]) std::fclose(files_[i]);
        if (!paths_[i].empty()) ::unlink(paths_[i].c_str());
    }
    if (!directory_.empty()) ::rmdir(directory_.c_str());
}

std::FILE *HpfScratch::file(int which) {
    if (which < 0 || which >= kHpfFiles) return nullptr;
    if (files_[which]) return files_[which];
    if (directory_.empty()) {
        std::string base = base_;
        if (base.empty()) {
            // The error_code form reports a missing temporary directory here instead of throwing.
            std::error_code error;
            base = std::filesystem::temp_directory_path(error).string();
            if (error || base.empty()) base = "/tmp";
        }
        std::string pattern = base + "/velko-fill-XXXXXX";
        // mkdtemp replaces the X's in place, so afterwards the pattern is the real path.
        if (!::mkdtemp(pattern.data())) {
            con_printf("(E) Cannot make a scratch folder in %s: %s\n", base.c_str(), std::strerror(errno));
            return nullptr;
        }
        directory_ = pattern;
    }
    std::string pattern = directory_ + "/" + kStems[which] + "-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        con_printf("(E) Cannot make a scratch file in %s: %s\n", directory_.c_str(), std::strerror(errno));
        return nullptr;
    }
    std::FILE *stream = ::fdopen(fd, "w+b");
    if (!stream) {
        ::close(fd);
        ::unlink(pattern.c_str());
        con_printf("(E) Cannot make a scratch file in %s: %s\n", directory_.c_str(), std::strerror(errno));
        return nullptr;
    }
    files_[which] = stream;
    paths_[which] = pattern;
    return stream;
}

std::FILE *HpfScratch::rewrite(int which) {
    std::FILE *stream = file(which);
    if (!stream) return nullptr;
    // Output still buffered must reach the file before the cut, or a later flush would put old
    // values back.
    std::fflush(stream);
    if (::ftruncate(::fileno(stream), 0) != 0) {
        con_printf("(E) Cannot empty a scratch file: %s\n", std::strerror(errno));
        return nullptr;
    }
    std::rewind(stream);
    return stream;
}

std::FILE *HpfScratch::reread(int which) {
    std::FILE *stream = file(which);
    if (!stream) return nullptr;
    // Switching a stream from writing to reading needs this flush and a reposition.
    std::fflush(stream);
    std::rewind(stream);
    return stream;
}

bool hpf_write_ints(std::FILE *file, const int32_t *values, size_t count) {
    const off_t limit = file_size_limit();
    if (limit >= 0) {
        const off_t at = ::ftello(file);
        // Counts in whole integers: with a limit of 4096 and the position at 4000, 24 values pass
        // and 25 are refused.
        if (at < 0 || off_t(count) > (limit - at) / 4) {
            con_printf("(E) The polygon needs scratch files larger than this machine allows\n");
            return false;
        }
    }
    unsigned char bytes[4 * 256];
    while (count > 0) {
        const size_t n = count < 256 ? count : 256;
        for (size_t i = 0; i < n; ++i) {
            const uint32_t v = uint32_t(values[i]);
            // Shifting fixes the byte order on every machine: 258 becomes 2, 1, 0, 0.
            for (int b = 0; b < 4; ++b) bytes[4 * i + size_t(b)] = static_cast<unsigned char>(v >> (8 * b));
        }
        if (std::fwrite(bytes, 4, n, file) != n) {
            con_printf("(E) Cannot write a scratch file of the polygon fill: %s\n", std::strerror(errno));
            return false;
        }
        values += n;
        count -= n;
    }
    return true;
}

bool hpf_read_int(std::FILE *file, int32_t *value) {
    unsigned char bytes[4];
    // A partial integer at the end counts as failure and leaves *value untouched.
    if (std::fread(bytes, 1, 4, file) != 4) return false;
    *value = int32_t(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                     uint32_t(bytes[3]) << 24);
    return true;
}
