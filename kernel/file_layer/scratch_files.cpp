// Scratch files: word records framed by their length word at both ends.
#include "kernel/file_layer/scratch_files.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "kernel/file_layer/file_status.h"
#include "kernel/file_layer/file_unit_table.h"
#include "platform/temp_files.h"

namespace {

velko::FileUnit *scratch_unit(const int *unit) {
    velko::FileUnit *u = unit ? velko::open_unit(*unit) : nullptr;
    return u && u->scratch ? u : nullptr;
}

int open_scratch(int *unit) {
    std::string path;
    int fd = velko::make_temp_file("velko-scratch-", &path);
    if (fd < 0) return file_status_from_errno(errno);
    unlink(path.c_str());
    FILE *fp = fdopen(fd, "w+b");
    if (!fp) {
        int err = errno;
        close(fd);
        return file_status_from_errno(err);
    }
    int st = velko::attach_stream_to_unit(fp, velko::kUnitWord, true, unit);
    if (st != kFileDone) std::fclose(fp);
    return st;
}

int write_all(FILE *fp, const void *data, size_t n) {
    errno = 0;
    return std::fwrite(data, 1, n, fp) == n ? kFileDone : file_status_from_errno(errno ? errno : EIO);
}

}  // namespace

extern "C" {

void sfwrit(int *unit, const void *buffer, const int *count, int *status) {
    int st = kFileDone;
    velko::FileUnit *u = scratch_unit(unit);
    if (!u) {
        st = open_scratch(unit);
        u = st == kFileDone ? scratch_unit(unit) : nullptr;
    }
    if (u) {
        int32_t n = count && *count > 0 ? *count : 0;
        velko::unit_switch_direction(*u, 2);
        st = write_all(u->fp, &n, 4);
        if (st == kFileDone && n > 0) st = write_all(u->fp, buffer, size_t(n) * 4);
        if (st == kFileDone) st = write_all(u->fp, &n, 4);
    }
    if (status) *status = st;
}

void sfread(const int *unit, void *buffer, const int *count, int *status) {
    velko::FileUnit *u = scratch_unit(unit);
    int st = kFileWrongKind;
    if (u) {
        velko::unit_switch_direction(*u, 1);
        int32_t n = 0;
        if (std::fread(&n, 4, 1, u->fp) != 1 || n < 0) {
            st = -1;
        } else {
            int want = count && *count > 0 ? *count : 0;
            int take = n < want ? n : want;
            std::vector<int32_t> words(size_t(n) + 1);
            st = std::fread(words.data(), 4, size_t(n) + 1, u->fp) == size_t(n) + 1 ? kFileDone : -1;
            if (st == kFileDone)
                for (int i = 0; i < take; ++i) static_cast<int32_t *>(buffer)[i] = words[size_t(i)];
        }
    }
    if (status) *status = st;
}

void sfrew(const int *unit, int *status) {
    velko::FileUnit *u = scratch_unit(unit);
    int st = kFileWrongKind;
    if (u) {
        st = std::fseek(u->fp, 0, SEEK_SET) == 0 ? kFileDone : file_status_from_errno(errno);
        u->last_op = 0;
    }
    if (status) *status = st;
}

void sfbsp(const int *unit, int *status) {
    velko::FileUnit *u = scratch_unit(unit);
    int st = kFileWrongKind;
    if (u) {
        st = kFileDone;
        long here = std::ftell(u->fp);
        int32_t n = 0;
        if (here >= 8 && std::fseek(u->fp, here - 4, SEEK_SET) == 0 && std::fread(&n, 4, 1, u->fp) == 1 && n >= 0 &&
            here - 8 - 4L * n >= 0) {
            std::fseek(u->fp, here - 8 - 4L * n, SEEK_SET);
        } else if (here > 0) {
            std::fseek(u->fp, here, SEEK_SET);
            st = kFileSystemError + EIO;
        }
        u->last_op = 0;
    }
    if (status) *status = st;
}

}  // extern "C"
