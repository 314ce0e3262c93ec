// Byte and word transfers of word units and of cached model files.
#include "kernel/file_layer/word_files.h"

#include <cerrno>
#include <cstring>

#include "kernel/file_layer/file_status.h"
#include "kernel/file_layer/file_unit_table.h"
#include "kernel/file_layer/model_cache.h"

namespace {

// Reads n bytes from a word unit or a cached file; the count read.
long read_bytes(int number, void *buffer, long n) {
    // This stops a negative count before the cast to size_t would make it huge.
    if (n <= 0) return 0;
    if (velko::modcache_holds_unit(number)) {
        int got = velko::modcache_read(number, buffer, int(n));
        return got < 0 ? 0 : got;
    }
    velko::FileUnit *u = velko::open_unit(number);
    if (!u || u->kind != velko::kUnitWord) return 0;
    // Reads and writes share one stream, and C wants a flush or a reposition between them, so the
    // direction (1 read, 2 write) is set before the transfer.
    velko::unit_switch_direction(*u, 1);
    return long(std::fread(buffer, 1, size_t(n), u->fp));
}

int write_bytes(int number, const void *buffer, long n) {
    velko::FileUnit *u = velko::open_unit(number);
    // The unit is tested before the count, so even an empty write to a wrong unit reports
    // kFileWrongKind.
    if (!u || u->kind != velko::kUnitWord) return kFileWrongKind;
    if (n <= 0) return kFileDone;
    velko::unit_switch_direction(*u, 2);
    // A stale errno must not pass for the cause of this failure; when fwrite sets none, EIO stands
    // in.
    errno = 0;
    if (std::fwrite(buffer, 1, size_t(n), u->fp) != size_t(n)) {
        const int st = file_status_from_errno(errno ? errno : EIO);
        // The unit keeps its first write failure; later ones reach only the caller.
        if (!u->write_status) u->write_status = st;
        return st;
    }
    return kFileDone;
}

}  // namespace

extern "C" {

int mfread(int unit, void *buffer, int count) {
    if (count <= 0) return 0;
    long got = read_bytes(unit, buffer, 4L * count);
    // Rounded up to whole words: 10 bytes give 3 words, and bytes 10 and 11 are zeroed below.
    long words = (got + 3) / 4;
    if (got > 0 && got < words * 4) std::memset(static_cast<char *>(buffer) + got, 0, size_t(words * 4 - got));
    return int(words);
}

int mf_read_bytes(int unit, void *buffer, int count) {
    return int(read_bytes(unit, buffer, count));
}

void mf_write_bytes(int unit, const void *buffer, int count, int *status) {
    const int st = write_bytes(unit, buffer, count);
    if (status) *status = st;
}

void mf_write_words(int unit, const void *buffer, int count, int *status) {
    const int st = write_bytes(unit, buffer, 4L * count);
    if (status) *status = st;
}

}  // extern "C"
