// The unit table and the routines that open, position and close units.
#include "kernel/file_layer/file_units.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "kernel/file_layer/file_locations.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/file_layer/file_unit_table.h"
#include "kernel/file_layer/model_cache.h"

namespace velko {

namespace {

// Indexed by unit number, so a slot's position is its identity. A slot is free exactly when its
// kind is kUnitClosed, the default of FileUnit, so the table starts out empty and assigning a
// fresh FileUnit frees a slot.
FileUnit g_units[kLastUnit + 1];  // index 0 is not used

int record_length_of(int kind) { return kind == kUnitText ? 132 : 1024; }

// Takes the identity from the open descriptor rather than the path, so it stays that of the file
// really opened even if the name is later renamed or removed.
void remember_identity(FileUnit &u) {
    struct stat st;
    if (fstat(fileno(u.fp), &st) == 0) {
        u.dev = st.st_dev;
        u.ino = st.st_ino;
    }
}

// Opens a name of the caller; the shared part of mfopen, mf_open_rw and mfcre.
void open_name(const char *name, const char *mode, int text_flag, int *unit, int *status) {
    int number = 0;
    std::string text = unit_name_text(name);
    int st = text.empty() ? kFileNoAccess
                          : open_path_on_unit(layer_host_path(text), mode, text_flag ? kUnitText : kUnitWord, &number);
    if (unit) *unit = number;
    if (status) *status = st;
}

}  // namespace

// The range test must come before the index. Cache units (33 and up) give null here too, so
// routines that accept them ask the model cache separately.
FileUnit *open_unit(int number) {
    if (number < kFirstUnit || number > kLastUnit || g_units[number].kind == kUnitClosed) return nullptr;
    return &g_units[number];
}

int free_unit() {
    for (int i = kFirstUnit; i <= kLastUnit; ++i)
        if (g_units[i].kind == kUnitClosed) return i;
    return 0;
}

int open_path_on_unit(const std::string &path, const char *mode, int kind, int *unit) {
    *unit = 0;
    int number = free_unit();
    if (number == 0) return kFileNoFreeUnit;
    // Only the reading modes need this test: fopen can open a folder for reading and fail only at
    // the first read, whereas a "w+b" open of a folder fails at once and creates a missing file.
    if (mode[0] == 'r') {
        struct stat st;
        if (stat(path.c_str(), &st) != 0) return file_status_from_errno(errno);
        if (S_ISDIR(st.st_mode)) return kFileIsFolder;
    }
    FILE *fp = std::fopen(path.c_str(), mode);
    if (!fp) return file_status_from_errno(errno);
    FileUnit &u = g_units[number];
    u = FileUnit();
    u.kind = kind;
    u.fp = fp;
    u.path = path;
    u.record_length = record_length_of(kind);
    remember_identity(u);
    *unit = number;
    return kFileDone;
}

int open_replacing_on_unit(const std::string &path, int kind, int *unit) {
    *unit = 0;
    const int number = free_unit();
    if (number == 0) return kFileNoFreeUnit;
    FileReplacement replacing;
    const int st = replacement_open(path, &replacing);
    if (st != kFileDone) return st;
    FileUnit &u = g_units[number];
    u = FileUnit();
    u.kind = kind;
    u.fp = replacing.fp;
    // The path and the identity below are those of the temporary file, so file_open_in_unit does
    // not match the target on account of this unit. u.fp and u.replacing.fp are the same stream
    // and must be closed only once.
    u.path = replacing.temp;
    u.replacing = replacing;
    u.record_length = record_length_of(kind);
    remember_identity(u);
    *unit = number;
    return kFileDone;
}

// On success the unit owns the stream and close_unit closes it; with no free unit the stream is
// left open and remains the caller's. The path stays empty.
int attach_stream_to_unit(FILE *fp, int kind, bool scratch, int *unit) {
    *unit = 0;
    int number = free_unit();
    if (number == 0) return kFileNoFreeUnit;
    FileUnit &u = g_units[number];
    u = FileUnit();
    u.kind = kind;
    u.fp = fp;
    u.scratch = scratch;
    u.record_length = record_length_of(kind);
    remember_identity(u);
    *unit = number;
    return kFileDone;
}

// A number that is closed or out of range counts as done, which lets units_close_all walk the
// whole table. The slot is freed even when fclose reports an error, because the stream is gone
// either way; that error may be the first sign of a full disk, as buffered bytes are written only
// then.
int close_unit(int number) {
    FileUnit *u = open_unit(number);
    if (!u) return kFileDone;
    int st = kFileDone;
    if (u->replacing.fp)
        replacement_abandon(&u->replacing);
    else
        st = std::fclose(u->fp) == 0 ? kFileDone : file_status_from_errno(errno);
    *u = FileUnit();
    return st;
}

// Compares device and inode instead of names, so another spelling of the path, a symbolic link or
// a hard link to an open file is found as well. A path that cannot be examined counts as not open.
bool file_open_in_unit(const std::string &path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    for (int i = kFirstUnit; i <= kLastUnit; ++i) {
        const FileUnit &u = g_units[i];
        if (u.kind != kUnitClosed && !u.scratch && u.dev == st.st_dev && u.ino == st.st_ino) return true;
    }
    return false;
}

void unit_switch_direction(FileUnit &u, int op) {
    // C requires a positioning call between reading and writing on one update stream. Seeking by 0
    // meets that without moving; last_op 0 means the stream was just opened or positioned, so no
    // seek is needed.
    if (u.last_op != 0 && u.last_op != op) std::fseek(u.fp, 0, SEEK_CUR);
    u.last_op = op;
}

}  // namespace velko

using velko::FileUnit;
using velko::open_unit;

extern "C" {

void mfopen(const char *name, const int *open_mode, const int *text_flag, int *unit, int *status) {
    bool write = open_mode && *open_mode != 0;
    int text = text_flag ? *text_flag : 0;
    if (!text) {
        int cached = 0;
        // Only binary reads are served from the cache. The entry is shared between opens, so it is
        // rewound to make each open begin at the first byte.
        if (!write && modcache_find(name, &cached)) {
            velko::modcache_rewind(cached);
            if (unit) *unit = cached;
            if (status) *status = kFileDone;
            return;
        }
    }
    // Drops the cached copy before the file changes; otherwise a later read through mfopen could
    // be given the old contents.
    if (write) velko::modcache_purge(velko::unit_name_text(name));
    velko::open_name(name, write ? "w+b" : "rb", text, unit, status);
}

void mf_open_rw(const char *name, const int *text_flag, int *unit, int *status) {
    velko::modcache_purge(velko::unit_name_text(name));
    velko::open_name(name, "r+b", text_flag ? *text_flag : 0, unit, status);
}

void mfcre(const char *name, const int * /*size*/, const int *text_flag, int *unit, int *status) {
    velko::modcache_purge(velko::unit_name_text(name));
    velko::open_name(name, "w+b", text_flag ? *text_flag : 0, unit, status);
}

void mf_open_replacing(const char *name, const int *text_flag, int *unit, int *status) {
    const std::string text = velko::unit_name_text(name);
    velko::modcache_purge(text);
    int number = 0;
    const int kind = text_flag && *text_flag ? velko::kUnitText : velko::kUnitWord;
    int st = text.empty() ? kFileNoAccess : velko::open_replacing_on_unit(velko::layer_host_path(text), kind, &number);
    if (unit) *unit = number;
    if (status) *status = st;
}

void mf_open_host_path(const char *path, int write, int *unit, int *status) {
    int number = 0;
    int st = kFileNoAccess;
    // A write value of 2 replaces through a temporary file, 0 reads, and any other value truncates
    // the file in place. The model cache is neither consulted nor purged on this route.
    if (path && *path && write == 2)
        st = velko::open_replacing_on_unit(path, velko::kUnitWord, &number);
    else if (path && *path)
        st = velko::open_path_on_unit(path, write ? "w+b" : "rb", velko::kUnitWord, &number);
    if (unit) *unit = number;
    if (status) *status = st;
}

void mf_close(int unit, int *status) {
    const int st = velko::close_unit(unit);
    if (status) *status = st;
}

void mfclo(const int *unit, int *status) {
    if (unit)
        mf_close(*unit, status);
    else if (status)
        *status = kFileDone;
}

void mf_commit_close(const int *unit, int *status) {
    FileUnit *u = unit ? open_unit(*unit) : nullptr;
    int st = kFileDone;
    if (u && u->replacing.fp) {
        // The first failed write recorded on the unit makes the commit give up and leave the
        // target alone. replacement_commit closes the stream in every case, so the slot is only
        // reset afterwards, without another fclose.
        st = velko::replacement_commit(&u->replacing, u->write_status);
        *u = FileUnit();
    } else if (unit) {
        st = velko::close_unit(*unit);
    }
    if (status) *status = st;
}

void units_close_all(void) {
    for (int i = velko::kFirstUnit; i <= velko::kLastUnit; ++i) velko::close_unit(i);
    // Closing the units gives up the replacements held in the table; this call catches those that
    // writers run directly on a stdio stream.
    velko::replacements_remove_unfinished();
}

int flush_unit(int unit) {
    FileUnit *u = open_unit(unit);
    if (!u) return velko::modcache_holds_unit(unit) ? kFileDone : kFileWrongKind;
    return std::fflush(u->fp) == 0 ? kFileDone : file_status_from_errno(errno);
}

void mf_flush(const int *unit, int *status) {
    int st = unit ? flush_unit(*unit) : kFileWrongKind;
    if (status) *status = st;
}

void mf_rewind(const int *unit, int *status) {
    int st = kFileDone;
    if (unit && velko::modcache_holds_unit(*unit)) {
        velko::modcache_rewind(*unit);
    } else if (FileUnit *u = unit ? open_unit(*unit) : nullptr) {
        st = std::fseek(u->fp, 0, SEEK_SET) == 0 ? kFileDone : file_status_from_errno(errno);
        u->last_op = 0;
        u->last_record = -1;
    } else {
        st = kFileWrongKind;
    }
    if (status) *status = st;
}

// A text unit returns to the start of its last record whatever the count, and only once:
// last_record then becomes -1 and a further step does nothing, with kFileDone. Other units go back
// count bytes, stopping at the start: from 100 a count of 25 gives 75, from 10 it gives 0.
void mf_step_back(int unit, int count, int *status) {
    FileUnit *u = open_unit(unit);
    int st = kFileWrongKind;
    if (u) {
        long target;
        if (u->kind == velko::kUnitText) {
            target = u->last_record;
        } else {
            long here = std::ftell(u->fp);
            const long back = count;
            target = here < 0 ? -1 : (back > here ? 0 : here - back);
        }
        if (target >= 0 && std::fseek(u->fp, target, SEEK_SET) == 0) {
            st = kFileDone;
            u->last_op = 0;
            u->last_record = -1;
        } else {
            st = target < 0 ? kFileDone : file_status_from_errno(errno);
        }
    }
    if (status) *status = st;
}

void mf_set_length(const int *unit, const int *length, int *status) {
    FileUnit *u = unit ? open_unit(*unit) : nullptr;
    int st = kFileWrongKind;
    if (u && length && *length >= 0) {
        // Bytes still buffered would otherwise be written after the cut and could lengthen the
        // file again. ftruncate does not move the stream's position.
        std::fflush(u->fp);
        st = ftruncate(fileno(u->fp), off_t(*length)) == 0 ? kFileDone : file_status_from_errno(errno);
    }
    if (status) *status = st;
}

void mf_inquire_unit(const int *unit, int *blocks, int *last_block, int *status) {
    long size = -1;
    int st = kFileDone;
    if (unit && velko::modcache_holds_unit(*unit)) {
        size = velko::modcache_size(*unit);
    } else if (FileUnit *u = unit ? open_unit(*unit) : nullptr) {
        // Without the flush, fstat would miss the bytes still in the stream's buffer.
        std::fflush(u->fp);
        struct stat s;
        if (fstat(fileno(u->fp), &s) == 0)
            size = long(s.st_size);
        else
            st = file_status_from_errno(errno);
    } else {
        st = kFileWrongKind;
    }
    // Rounds up to blocks of 1024 bytes: 2500 bytes give 3 blocks with 452 in the last, and 2048
    // give 2 with a full 1024. An empty file or a failed inquiry gives 0 for both.
    long b = size > 0 ? (size + 1023) / 1024 : 0;
    if (blocks) *blocks = int(b);
    if (last_block) *last_block = b > 0 ? int(size - (b - 1) * 1024) : 0;
    if (status) *status = st;
}

void file_units_init(char *envchar) {
    units_close_all();
    file_locations_init();
    if (envchar) {
        char c = velko::file_locations().envchar;
        *envchar = c ? c : ' ';
    }
}

}  // extern "C"
