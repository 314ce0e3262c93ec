#include "sample/lib/library_state.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "kernel/file_layer/file_locations.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "kernel/state/settings.h"
#include "model/model_files/model_files_attach.h"
#include "model/store/model_memory.h"
#include "sample/lib/substitutes.h"

namespace samplelib {

namespace {
bool g_file_layer = false;
// Status word of mf_init_locations that keeps names in their case.
const int kKeepCase = 12345;
}  // namespace

void ensure_started() {
    if (g_file_layer) return;
    g_file_layer = true;
    // A program of the library has no command line of options to choose
    // another source: the settings are always those of velko.ini.
    if (config_source_mode() == 0) config_use_ini_file("velko.ini");
    substitutes_install();
    // The model layer's own services: file boxes of submodels, merging.
    model_files_attach();
    int status = kKeepCase;
    mf_init_locations(&status);
}

bool has_extension(const char *name, int length) {
    for (int i = 0; i + 1 < length; ++i)
        if (name[i] == '.' && name[i + 1] != '.' && name[i + 1] != '/') return true;
    return false;
}

bool complete_name(char *name, int *length, const char *extension, char terminator) {
    const int n = *length < 0 ? 0 : *length;
    const bool add = !has_extension(name, n);
    const int total = n + (add ? int(std::strlen(extension)) : 0);
    if (total >= kNameBuffer) {
        library_message(25, 8, name, n);
        return false;
    }
    if (add) std::memcpy(name + n, extension, std::strlen(extension));
    name[total] = terminator;
    *length = total;
    return true;
}

void library_message(int group, int number, const char *tail, int tail_length) {
    if (messages_are_suppressed()) return;
    char text[96] = {};
    get_message_text_by_value(group, number, text);
    if (!tail) {
        vel_printf("%s\n", text);
        return;
    }
    const int n = tail_length < 0 ? int(std::strlen(tail)) : tail_length;
    vel_printf("%s %.*s\n", text, n, tail);
}

void exit_out_of_memory() { std::exit(-1); }

void exit_if_out_of_memory() {
    if (model_out_of_memory()) exit_out_of_memory();
}

}  // namespace samplelib
