// Host-path file operations of the file utilities.
#include "commands/files/utilities/host_files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/file_layer/file_unit_table.h"

namespace velko {

std::string host_of(const std::string &name) { return layer_host_path(name); }

bool host_is_file(const std::string &host) {
    struct stat st;
    // stat follows links, so a link to a file counts as a file and a dangling link does not.
    return ::stat(host.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool host_exists(const std::string &host) {
    struct stat st;
    // lstat sees the link itself, so a dangling link still occupies its name.
    return ::lstat(host.c_str(), &st) == 0;
}

bool host_writable(const std::string &host) { return ::access(host.c_str(), W_OK) == 0; }

int host_delete(const std::string &host) {
    struct stat st;
    if (::lstat(host.c_str(), &st) != 0) return file_status_from_errno(errno);
    // A link to a folder is not a folder here; the unlink below removes the link and leaves the
    // folder alone.
    if (S_ISDIR(st.st_mode)) return kFileIsFolder;
    if (file_open_in_unit(host)) return kFileBusy;
    return ::unlink(host.c_str()) == 0 ? kFileDone : file_status_from_errno(errno);
}

bool host_same_file(const std::string &a, const std::string &b) {
    // Equal names match even when no such file exists. Otherwise device and inode decide, so hard
    // links and symbolic links to one file match too.
    if (a == b) return true;
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

int host_rename(const std::string &from, const std::string &to) {
    struct stat st;
    if (::lstat(from.c_str(), &st) != 0) return file_status_from_errno(errno);
    if (file_open_in_unit(from)) return kFileBusy;
    if (host_exists(to) && !host_same_file(from, to)) return kFileExists;
    // link + unlink never replaces a file that appeared meanwhile; a file
    // system without hard links falls back to a rename.
    if (::link(from.c_str(), to.c_str()) == 0) {
        if (::unlink(from.c_str()) != 0) return file_status_from_errno(errno);
        return kFileDone;
    }
    // This must come before the fallback, since rename would replace the existing target.
    if (errno == EEXIST) return kFileExists;
    return std::rename(from.c_str(), to.c_str()) == 0 ? kFileDone : file_status_from_errno(errno);
}

int host_copy(const std::string &from, const std::string &to) {
    std::FILE *in = std::fopen(from.c_str(), "rb");
    // The source is opened first, so a missing one returns before a replacement of the target is
    // begun.
    if (!in) return file_status_from_errno(errno);
    FileReplacement r;
    int status = replacement_open(to, &r);
    if (status != kFileDone) {
        std::fclose(in);
        return status;
    }
    char block[1024];
    int write_status = 0;
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, in)) > 0) {
        if (std::fwrite(block, 1, n, r.fp) != n) {
            write_status = errno == ENOSPC ? kFileNoSpace : file_status_from_errno(errno);
            break;
        }
    }
    // fread returns 0 at the end and on an error alike, so ferror tells them apart. EIO stands in
    // when errno is 0, so that a read error has an error number to translate.
    if (write_status == 0 && std::ferror(in)) write_status = file_status_from_errno(errno ? errno : EIO);
    std::fclose(in);
    // The commit is called after a failed copy too and learns of the failure through the status.
    return replacement_commit(&r, write_status);
}

}  // namespace velko
