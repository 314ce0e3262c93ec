// The kernel's record of the running command file.
#include "kernel/state/command_file_name.h"
#include "kernel/state/command_file_name_state.h"

#include <string>

#include "kernel/file_layer/file_names.h"

namespace {
constexpr size_t kNameMax = 96;
}  // namespace

std::string &command_file_name_kept() {
    static std::string name;
    return name;
}

extern "C" {

void set_current_file_name(const char *name) {
    std::string text = name ? name : "";
    if (text.empty()) {
        command_file_name_kept().clear();
        return;
    }
    char full[kFullPathBuffer];
    int length = 0;
    mf_full_path(text.c_str(), full, &length);
    if (length > 0) text.assign(full, size_t(length));
    command_file_name_kept() = text.substr(0, kNameMax);
}
}
