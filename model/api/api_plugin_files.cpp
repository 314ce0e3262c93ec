// Services for plug-ins that write files of their own: the file-name rule
// of the program, whole-file replacement of a text file line by line, the
// IF-error flag, the model unit's code and the arc approximation.
#include <cstring>
#include <string>

#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/geometry/units.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "model/api/api_hooks.h"
#include "model/store/item_chain.h"
#include "model/public/velko_api.h"

namespace {

// Number of files plug-ins can have open at the same time; their units run from 1 to this number.
constexpr int kPluginFiles = 8;

struct PluginFile {
    velko::FileReplacement replacement;
    bool open = false;
    // Zero until a write fails, then the failure code. It is kept until the close, where it is
    // handed to the commit.
    int write_status = 0;
};

// The table lives as long as the program and is shared by all plug-ins. The unit is not checked
// here: it must be 1..8, and unit 1 is entry 0.
PluginFile &plugin_file(int unit) {
    static PluginFile files[kPluginFiles];
    return files[unit - 1];
}

// The range is tested before plugin_file indexes the table. A unit already closed is refused as
// well.
bool valid_unit(const int *unit) { return unit && *unit >= 1 && *unit <= kPluginFiles && plugin_file(*unit).open; }

}  // namespace

extern "C" {

// The buffer out needs room for kFileNameMax characters and the closing zero. It is set to an
// empty string first, so it is readable after a failure. A name that is too long is refused, not
// cut.
int plugin_expand_name(char *out, const char *name, const char *extension) {
    out[0] = 0;
    std::string text = velko::unit_name_text(name ? name : "");
    if (text.empty()) return 0;
    text = velko::name_with_default_extension(velko::name_case(text), extension ? extension : "");
    if (text.size() > size_t(kFileNameMax)) return 0;
    std::memcpy(out, text.c_str(), text.size() + 1);
    return 1;
}

int plugin_file_open(const char *name, int *unit) {
    *unit = 0;
    const std::string text = velko::unit_name_text(name ? name : "");
    if (text.empty()) return 0;
    for (int k = 1; k <= kPluginFiles; ++k) {
        PluginFile &f = plugin_file(k);
        if (f.open) continue;
        // A slot used before still holds its former replacement, so it starts from a new one. The
        // slot is marked open only after the opening succeeds and stays free otherwise.
        f.replacement = velko::FileReplacement();
        if (velko::replacement_open(velko::layer_host_path(text), &f.replacement) != kFileDone) return 0;
        f.open = true;
        f.write_status = 0;
        *unit = k;
        return 1;
    }
    return 0;
}

int plugin_file_write_line(const int *unit, const char *line) {
    if (!valid_unit(unit)) return 0;
    PluginFile &f = plugin_file(*unit);
    // After one failed write all later lines are refused, so no line can follow a gap in the text.
    if (f.write_status) return 0;
    const size_t n = std::strlen(line);
    if (std::fwrite(line, 1, n, f.replacement.fp) != n || std::fputc('\n', f.replacement.fp) == EOF) {
        f.write_status = kFileNoSpace;
        return 0;
    }
    return 1;
}

int plugin_file_close(const int *unit, const int *keep) {
    if (!valid_unit(unit)) return 0;
    PluginFile &f = plugin_file(*unit);
    f.open = false;
    // Giving the file up returns 0 just as a failed commit does; a caller passing keep 0 should
    // not read that as an error. Either way the unit is free again.
    if (!*keep) {
        velko::replacement_abandon(&f.replacement);
        return 0;
    }
    return velko::replacement_commit(&f.replacement, f.write_status) == kFileDone ? 1 : 0;
}

void set_if_error_flag(const int *value) { kernel_flags().if_error = *value; }

int give_unit_name(char name[4]) {
    // Exactly four characters with no closing zero. Without a hook or with a code out of range
    // this default stays in name and the result is 0; code 1 takes table entry 0.
    std::memcpy(name, "MM  ", 4);
    const int code = api_display_hooks().unit_code ? api_display_hooks().unit_code() : 0;
    if (code < 1 || code > kUnitCount) return 0;
    std::memcpy(name, unit_table()[code - 1].name, 4);
    return 1;
}

int give_approximation(int *segments) { return get_current_approximation(segments); }

void aux_chain_release_ref(void) { aux_chain_clear(1); }

}  // extern "C"
