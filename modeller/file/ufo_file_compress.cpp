// External compression of solid files: the configured programs run on the
// file's "zuf" twin from an argument vector (the setting's program and its
// own arguments, split at blanks, then the file names each as one
// argument), never through a shell, and only on regular files.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "modeller/file/ufo_file.h"
#include "platform/child_process.h"

namespace {

bool regular_file(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool nonempty_file(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

bool exists(const std::string &path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

std::string setting_text(const char *name) {
    char *v = vel_getenv(name);
    std::string text = v ? v : "";
    std::free(v);
    return text;
}

// The program and its own arguments, then the names.
std::vector<std::string> command_vector(const std::string &command, std::initializer_list<std::string> names) {
    std::vector<std::string> argv;
    std::istringstream words(command);
    for (std::string w; words >> w;) argv.push_back(w);
    if (argv.empty()) return argv;
    for (const std::string &n : names) argv.push_back(n);
    return argv;
}

}  // namespace

UfoCompression &ufo_compression() {
    static UfoCompression settings;
    return settings;
}

void ufo_compression_read_settings() {
    UfoCompression &c = ufo_compression();
    const std::string on = setting_text("UFO_COMPRESSION");
    c.on = on.compare(0, 3, "yes") == 0 || on.compare(0, 3, "YES") == 0;
    c.compress = setting_text("UFO_COMPRESS_COMMAND");
    c.uncompress = setting_text("UFO_UNCOMPRESS_COMMAND");
}

std::string ufo_file_twin_name(const char *name, const char *ext) {
    std::string twin(name ? name : "");
    if (twin.size() < 3 || twin.size() > 255) return std::string();
    return twin.replace(twin.size() - 3, 3, ext);
}

int ufo_file_compress(int mode, const char *name) {
    const UfoCompression &c = ufo_compression();
    if (!c.on) return 0;
    const std::string file(name), zuf = ufo_file_twin_name(name, "zuf");
    if (zuf.empty() || !regular_file(file)) {
        vel_printf("\n(E) Error - %s is not a regular file to compress\n", name);
        return 0;
    }
    // The compressed copy of such a file would be the file itself.
    if (zuf == file) {
        vel_printf("\n(E) Error - %s ends in zuf and cannot be compressed or uncompressed\n", name);
        return 0;
    }
    if (mode == 0) {
        const std::vector<std::string> argv = command_vector(c.uncompress, {zuf});
        if (argv.empty()) {
            vel_printf("\n(E) Error - UFO_UNCOMPRESS_COMMAND names no program\n");
            return 0;
        }
        // A file of the copy's name is not overwritten.
        if (exists(zuf)) {
            vel_printf("\n(E) Error - %s is in the way of uncompressing %s\n", zuf.c_str(), name);
            return 0;
        }
        if (std::rename(file.c_str(), zuf.c_str()) != 0) return 0;
        const int status = velko::run_child(argv);
        if (status != 0 || !nonempty_file(file)) {
            // The tool failed: what it left is removed and the file goes
            // back under its own name, unchanged.
            std::remove(file.c_str());
            std::rename(zuf.c_str(), file.c_str());
            if (status >= 0) vel_printf("\n(E) Error - %s could not be uncompressed\n", name);
            return 0;
        }
        return 1;
    }
    const std::vector<std::string> argv = command_vector(c.compress, {zuf, file});
    if (argv.empty()) {
        vel_printf("\n(E) Error - UFO_COMPRESS_COMMAND names no program\n");
        return 0;
    }
    if (exists(zuf)) {
        vel_printf("\n(E) Error - %s is in the way of compressing %s\n", zuf.c_str(), name);
        return 0;
    }
    const int status = velko::run_child(argv);
    if (status < 0) return 0;
    // Only a tool that ended well and left a copy with something in it
    // replaces the file; otherwise the file stays as written.
    if (status == 0 && nonempty_file(zuf)) {
        std::rename(zuf.c_str(), file.c_str());
    } else {
        std::remove(zuf.c_str());
        vel_printf("\n(W) %s was not compressed and stays as written\n", name);
    }
    return 1;
}

int ufo_file_restore(const char *name) {
    const std::string zuf = ufo_file_twin_name(name, "zuf");
    if (zuf.empty()) return 0;
    std::remove(name);
    return std::rename(zuf.c_str(), name) == 0 ? 1 : 0;
}
