// Delete, rename, existence and access rights of named files.
#include "kernel/file_layer/file_ops.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/file_layer/file_unit_table.h"
#include "kernel/file_layer/model_cache.h"

namespace {

// Acts on files by name: each operation trims the caller's name, resolves it to a host path and
// makes the system call, turning errno into a file-layer status where it reports one. Delete and
// rename first refuse files that are open in a unit, and after success they purge the model cache
// under the old name. Only the existence test looks through the search locations, so a file it
// finds may still be missing for the other operations.
bool same_file(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

extern "C" {

void mfdel(const char *name, int *status) {
    std::string text = velko::unit_name_text(name);
    std::string path = velko::layer_host_path(text);
    // lstat looks at a symbolic link itself, as unlink does, so a link whose target is gone can
    // still be deleted. The open-unit test is needed because unlink would succeed on an open file.
    struct stat st;
    int result;
    if (text.empty())
        result = kFileNoAccess;
    else if (lstat(path.c_str(), &st) != 0)
        result = file_status_from_errno(errno);
    else if (S_ISDIR(st.st_mode))
        result = kFileIsFolder;
    else if (velko::file_open_in_unit(path))
        result = kFileBusy;
    else
        result = unlink(path.c_str()) == 0 ? kFileDone : file_status_from_errno(errno);
    if (result == kFileDone) velko::modcache_purge(text);
    if (status) *status = result;
}

void mf_rename(const char *old_name, const char *new_name, int *status) {
    std::string old_text = velko::unit_name_text(old_name);
    std::string new_text = velko::unit_name_text(new_name);
    std::string from = velko::layer_host_path(old_text);
    std::string to = velko::layer_host_path(new_text);
    struct stat a, b;
    int result;
    // The order matters: std::rename silently replaces an existing target, so a different file
    // under the new name has to be caught before it. Device and inode decide what is different,
    // not the spelling.
    if (old_text.empty() || new_text.empty()) {
        result = kFileNoAccess;
    } else if (lstat(from.c_str(), &a) != 0) {
        result = file_status_from_errno(errno);
    } else if (velko::file_open_in_unit(from)) {
        result = kFileBusy;
    } else if (lstat(to.c_str(), &b) == 0 && !same_file(a, b)) {
        result = kFileExists;
    } else {
        // A change of case only finds the old file under the new name: the
        // last component then takes the new name as it was formed.
        if (lstat(to.c_str(), &b) == 0) {
            // Renaming part.mod to Part.mod resolves both names to part.mod, so the folder is kept
            // and Part.mod is taken from the formed name. Without a slash, npos + 1 wraps to 0 and
            // the whole text is the last component.
            std::string formed = velko::layer_rewritten_path(new_text);
            to = to.substr(0, to.find_last_of('/') + 1) + formed.substr(formed.find_last_of('/') + 1);
        }
        result = std::rename(from.c_str(), to.c_str()) == 0 ? kFileDone : file_status_from_errno(errno);
    }
    if (result == kFileDone) velko::modcache_purge(old_text);
    if (status) *status = result;
}

int mf_file_exists(const char *name, int *mode_bits) {
    std::string text = velko::unit_name_text(name);
    if (text.empty()) return 0;
    std::string path = velko::layer_search_path(text);
    struct stat st;
    // stat follows links, so a link without its target counts as absent; *mode_bits is then left
    // as it was.
    if (stat(path.c_str(), &st) != 0) return 0;
    if (mode_bits) *mode_bits = int(st.st_mode & 0777);
    return 1;
}

void mf_get_protection(const char *name, int digits[3], int *class_code, int *status) {
    std::string path = velko::layer_host_path(velko::unit_name_text(name));
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        // On failure digits and *class_code keep their earlier values, so the status must be
        // checked first.
        if (status) *status = file_status_from_errno(errno);
        return;
    }
    int bits = int(st.st_mode & 0777);
    if (digits) {
        // Mode 0644 gives 6, 4 and 4.
        digits[0] = (bits >> 6) & 7;
        digits[1] = (bits >> 3) & 7;
        digits[2] = bits & 7;
    }
    if (class_code) {
        if (st.st_uid == geteuid())
            *class_code = 1;
        else if (st.st_gid == getegid())
            *class_code = 2;
        else
            *class_code = 3;
    }
    if (status) *status = kFileDone;
}

void mf_set_protection(const char *name, const int digits[3], int *status) {
    std::string path = velko::layer_host_path(velko::unit_name_text(name));
    // Each digit is cut to its low three bits: 6, 4, 0 gives 384 + 32 + 0 = 416, which is octal
    // 640.
    mode_t bits = mode_t(((digits[0] & 7) << 6) | ((digits[1] & 7) << 3) | (digits[2] & 7));
    int result = chmod(path.c_str(), bits) == 0 ? kFileDone : file_status_from_errno(errno);
    if (status) *status = result;
}

}  // extern "C"
