// The kernel's record of the running command file.
#include "kernel/state/command_file_name.h"

#include <string>

#include "kernel/files/file_names.h"

namespace {

constexpr size_t kNameMax = 96;

std::string &kept() {
    static std::string name;
    return name;
}

}  // namespace

extern "C" {

void set_current_file_name(const char *name) {
    std::string text = name ? name : "";
    if (text.empty()) {
        kept().clear();
        return;
    }
    char full[kFullPathBuffer];
    int length = 0;
    mf_full_path(text.c_str(), full, &length);
    if (length > 0) text.assign(full, size_t(length));
    kept() = text.substr(0, kNameMax);
}

const char *current_file_name(void) { return kept().c_str(); }
}
