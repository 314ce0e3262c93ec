// Whole-file replacement through a temporary file beside the target and a
// rename (kernel/file_layer/file_replace.h).
#include "kernel/file_layer/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "kernel/file_layer/file_status.h"

namespace velko {

namespace {

// The temporary files of the replacements still in progress, removed when
// the program ends before they are finished.
// Never destroyed: the settings are written back by an exit handler, which
// may run after the function statics made later than its registration are
// gone.
std::set<std::string> &unfinished() {
    static auto *paths = new std::set<std::string>;
    return *paths;
}

// The process's umask, read without changing it where the system tells it
// (changing it, even for a moment, would race with other threads creating
// files).
mode_t current_umask() {
    if (FILE *f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, f)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(f);
        if (found) return mode_t(mask) & 0777;
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// The file a path stands for: a symbolic link is followed so that the link
// itself survives the rename.
std::string followed(const std::string &path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char real[PATH_MAX];
    return ::realpath(path.c_str(), real) ? std::string(real) : path;
}

std::string folder_of(const std::string &path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable; a file system that cannot sync a folder
// has already done what it can, so a failure here changes nothing.
void sync_folder(const std::string &folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

int status_of(int err) { return file_status_from_errno(err ? err : EIO); }

// The temporary files are named ".<target's name>" + kTempMark + six
// characters of mkstemp, and each is held under an exclusive lock for as
// long as its replacement runs: a file of that pattern whose lock can be
// taken belongs to no running program.
const char kTempMark[] = ".velko-part.";
constexpr size_t kTempRandom = 6;

// True for a name of the temporaries' pattern; *base gets the target's name.
bool temporary_name(const std::string &name, std::string *base) {
    const size_t mark = sizeof kTempMark - 1;
    if (name.size() < 1 + mark + kTempRandom + 1 || name[0] != '.') return false;
    const size_t at = name.size() - kTempRandom - mark;
    if (name.compare(at, mark, kTempMark) != 0) return false;
    for (size_t i = name.size() - kTempRandom; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    *base = name.substr(1, at - 1);
    return true;
}

// Removes the temporary file at path when it is a regular file of this user
// that no running replacement holds.
void remove_if_stale(const std::string &path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(path.c_str());
    ::close(fd);
}

}  // namespace

namespace {

// The names of the temporaries' pattern in folder, by the target's name.
using LeftoversByTarget = std::map<std::string, std::vector<std::string>>;
LeftoversByTarget leftovers_in(const std::string &folder) {
    LeftoversByTarget found;
    DIR *d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return found;
    while (const dirent *e = ::readdir(d)) {
        std::string of;
        if (temporary_name(e->d_name, &of)) found[of].push_back(e->d_name);
    }
    ::closedir(d);
    return found;
}

void remove_leftovers(const std::string &folder, const std::vector<std::string> &names) {
    for (const std::string &name : names)
        if (!unfinished().count(folder + "/" + name)) remove_if_stale(folder + "/" + name);
}

}  // namespace

void replacements_remove_stale(const std::string &folder, const std::string &base) {
    LeftoversByTarget found = leftovers_in(folder);
    if (base.empty()) {
        for (const auto &target : found) remove_leftovers(folder, target.second);
    } else {
        auto own = found.find(base);
        if (own != found.end()) remove_leftovers(folder, own->second);
    }
}

namespace {

// A folder as the file system knows it (device, inode and birth time, so a
// folder removed and made again under the same name, even on a reused
// inode, is another).
using FolderId = std::tuple<dev_t, ino_t, long long, unsigned>;

// Removes the leftovers of base's killed writes from folder the first time
// base is written there in this run. The folder itself is read once, at
// the first write into it, and what it held is kept by target name for the
// other names written there later: reading a folder of thousands of files
// costs far more than the write itself (and a program writing many new
// files into one folder would read it for each), and nothing new turns up
// on a second look, as this program removes its own part on every failure;
// only a write another program was killed in meanwhile leaves one, and that
// waits for the next run. A file system that gives no birth time is read
// every time.
void remove_stale_once(const std::string &folder, const std::string &base) {
    // Never destroyed, as unfinished() is: an exit handler writes too.
    static auto *read_once = new std::map<FolderId, LeftoversByTarget>;
    struct statx sx;
    if (::statx(AT_FDCWD, folder.c_str(), 0, STATX_INO | STATX_BTIME, &sx) != 0 || !(sx.stx_mask & STATX_BTIME)) {
        replacements_remove_stale(folder, base);
        return;
    }
    const FolderId id{makedev(sx.stx_dev_major, sx.stx_dev_minor), ino_t(sx.stx_ino), sx.stx_btime.tv_sec,
                      sx.stx_btime.tv_nsec};
    auto known = read_once->find(id);
    if (known == read_once->end()) known = read_once->emplace(id, leftovers_in(folder)).first;
    // Each target's leftovers are taken once: its later writes find none.
    auto own = known->second.find(base);
    if (own == known->second.end()) return;
    const std::vector<std::string> names = std::move(own->second);
    known->second.erase(own);
    remove_leftovers(folder, names);
}

}  // namespace

int replacement_open(const std::string &target, FileReplacement *r) {
    *r = FileReplacement();
    if (target.empty()) return kFileNoAccess;
    r->target = followed(target);
    struct stat st;
    if (::stat(r->target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return kFileIsFolder;
        // The rename could replace a file the user may not write: it is
        // refused as writing it in place would be.
        if (::access(r->target.c_str(), W_OK) != 0) return file_status_from_errno(errno);
        r->mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        return file_status_from_errno(errno);
    } else {
        r->mode = 0666 & ~current_umask();
    }
    const std::string folder = folder_of(r->target);
    std::string base = r->target.substr(r->target.rfind('/') == std::string::npos ? 0 : r->target.rfind('/') + 1);
    // A hidden name, kept short enough for any file system.
    if (base.size() > 200) base.resize(200);
    // What an earlier write of this file left when it was killed goes now.
    remove_stale_once(folder, base);
    std::string templ = folder + "/." + base + kTempMark + "XXXXXX";
    std::vector<char> buffer(templ.begin(), templ.end());
    buffer.push_back('\0');
    const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd < 0) return file_status_from_errno(errno);
    // Held while the replacement runs, so that no other program's clean-up
    // takes the file for a leftover.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    r->temp = buffer.data();
    unfinished().insert(r->temp);
    r->fp = ::fdopen(fd, "w+b");
    if (!r->fp) {
        const int err = errno;
        ::close(fd);
        ::unlink(r->temp.c_str());
        unfinished().erase(r->temp);
        r->temp.clear();
        return file_status_from_errno(err);
    }
    return kFileDone;
}

namespace {

// Puts the bytes of the file at path on disk (the temporary file, once its
// stream is closed); the status of the failure, else 0.
int sync_file_at(const std::string &path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return status_of(errno);
    const int status = ::fsync(fd) == 0 ? 0 : status_of(errno);
    ::close(fd);
    return status;
}

// Gives the temporary file the target's name when no file has it yet:
// 1 done, 0 a file has the name (or the file system cannot tell at the
// rename), else minus the error.
int rename_to_new_name(const std::string &temp, const std::string &target) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 1;
    if (errno == EEXIST || errno == EINVAL || errno == ENOSYS) return 0;
    return -errno;
#else
    (void)temp;
    (void)target;
    return 0;
#endif
}

}  // namespace

int replacement_commit(FileReplacement *r, int write_status) {
    if (!r->fp) return write_status ? write_status : kFileWrongKind;
    int status = write_status;
    errno = 0;
    if (!status && std::fflush(r->fp) != 0) status = status_of(errno);
    if (!status && std::ferror(r->fp)) status = status_of(errno);
    const int fd = fileno(r->fp);
    // The old contents of a file written over are what a crash of the
    // system must not take: its new bytes are on disk before the rename
    // puts them in its place, and the folder is synced after it. A new
    // name has nothing to lose, and syncing it would cost more than the
    // write itself (the rename below still refuses to take a file that
    // came meanwhile without these steps).
    struct stat old;
    const bool replacing = ::stat(r->target.c_str(), &old) == 0;
    if (!status && replacing && ::fsync(fd) != 0) status = status_of(errno);
    if (!status && replacing) {
        // The owner and group of the old file where the user may keep them
        // (before the mode: a change of owner clears set-id bits).
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)!::fchown(fd, uid_t(-1), old.st_gid);
    }
    if (!status && ::fchmod(fd, r->mode) != 0) status = status_of(errno);
    if (std::fclose(r->fp) != 0 && !status) status = status_of(errno);
    r->fp = nullptr;
    if (!status && !replacing) {
        const int renamed = rename_to_new_name(r->temp, r->target);
        if (renamed == 1) {
            unfinished().erase(r->temp);
            r->temp.clear();
            return kFileDone;
        }
        // A file that took the name meanwhile is written over as any other.
        status = renamed < 0 ? status_of(-renamed) : sync_file_at(r->temp);
    }
    if (!status && std::rename(r->temp.c_str(), r->target.c_str()) != 0) status = status_of(errno);
    if (status) {
        ::unlink(r->temp.c_str());
    } else {
        sync_folder(folder_of(r->target));
    }
    unfinished().erase(r->temp);
    r->temp.clear();
    return status;
}

void replacement_abandon(FileReplacement *r) {
    if (r->fp) std::fclose(r->fp);
    r->fp = nullptr;
    if (!r->temp.empty()) ::unlink(r->temp.c_str());
    unfinished().erase(r->temp);
    r->temp.clear();
}

void replacements_remove_unfinished() {
    for (const std::string &path : unfinished()) ::unlink(path.c_str());
    unfinished().clear();
}

namespace {

// True when the file at path is a regular file the user may write that
// holds exactly bytes already: writing it over would change nothing on disk
// but cost a temporary file, a rename and two syncs (the settings file is
// written back at every end, mostly unchanged). A file the user may not
// write is left to replacement_open, which refuses it as before.
bool holds_already(const std::string &path, const std::string &bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st;
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && size_t(st.st_size) == bytes.size() &&
                ::access(path.c_str(), W_OK) == 0;
    char buffer[65536];
    size_t at = 0;
    while (same) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            // The end must come where the bytes end (a file that grew or
            // could not be read is written over).
            same = got == 0 && at == bytes.size();
            break;
        }
        same = size_t(got) <= bytes.size() - at && std::memcmp(buffer, bytes.data() + at, size_t(got)) == 0;
        at += size_t(got);
    }
    ::close(fd);
    return same;
}

}  // namespace

int replace_file_contents(const std::string &target, const std::string &bytes) {
    if (!target.empty() && holds_already(followed(target), bytes)) return kFileDone;
    FileReplacement r;
    const int status = replacement_open(target, &r);
    if (status) return status;
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), r.fp) == bytes.size();
    return replacement_commit(&r, written ? kFileDone : status_of(errno));
}

}  // namespace velko
