// The spill of an item-list read into numbered part model files when the
// model runs out of memory, the return of the parts as submodel items, the
// question for the part files' base name, and the current model file name
// that the part names are formed from.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/model_files/item_list_file.h"
#include "model/model_files/model_file_name_state.h"
#include "model/model_files/model_file_write.h"
#include "model/store/model_memory.h"
#include "model/text/name_services.h"
#include "model/text/token_reader_hooks.h"

std::string &current_model_file_name_text() {
    static std::string name;
    return name;
}

namespace {

const int kNameMax = 132;

std::string &current_name() { return current_model_file_name_text(); }

// The base name of the part files: where the part number goes and the
// extension from there on. The extension starts at the last dot of the
// last component; a name without one gets the number at its end and ".mod".
void part_base(const std::string &name, int *dot, int *extension_length, char *extension) {
    size_t slash = name.find_last_of("/\\");
    size_t at = name.find_last_of('.');
    std::string ext;
    if (at == std::string::npos || (slash != std::string::npos && at < slash)) {
        at = name.size();
        ext = ".mod";
    } else {
        ext = name.substr(at);
    }
    *dot = int(at) + 1;
    *extension_length = int(ext.size());
    std::memcpy(extension, ext.c_str(), ext.size() + 1);
}

// The name of part k: the base up to the dot, k, the extension.
std::string part_name(int k, int dot, const char *extension) {
    return current_name().substr(0, size_t(dot - 1)) + std::to_string(k) + extension;
}

// Writes the items after the chain mark into a new part file and deletes
// them. An existing file is left alone: messages (10, 14), (10, 15).
bool write_part(const std::string &name) {
    struct stat st;
    std::string host = velko::layer_host_path(name);
    if (!host.empty() && ::stat(host.c_str(), &st) == 0) {
        print_message_by_value(10, 14);
        message_text_out_separated(name.c_str(), int(name.size()));
        message_line_out("", 0);
        print_message_by_value(10, 15);
        set_iferr(1);
        return false;
    }
    // A part appears only when it is written whole.
    int unit = 0, status = 0, text = 0;
    mf_open_replacing(name.c_str(), &text, &unit, &status);
    if (status != 0 || unit == 0) {
        report_error_code(name.c_str(), int(name.size()), status, 0);
        return false;
    }
    char description[16];
    std::memset(description, ' ', sizeof description);
    int written = model_file_write_items(2, 0, nullptr, int(name.size()), name.c_str(), unit, 1, 0, 0, description,
                                         1, 0);
    int close_status = 0;
    if (written)
        mf_commit_close(&unit, &close_status);
    else
        mf_close(unit, &close_status);
    if (!written || close_status != 0) return false;
    return items_delete_by_mode(2, 0, 0, nullptr) != 0;
}

}  // namespace

extern "C" {

void set_current_model_file_name(const char *name) { current_name() = name ? name : ""; }

int part_file_name_ask(const char *prompt, int prompt_length, char *name, int *name_length,
                       const char default_extension[4]) {
    *name_length = 0;
    name[0] = 0;
    if (kernel_flags().prompts_off) {
        int n = std::snprintf(name, size_t(kNameMax), "%dOV.%.4s", int(getpid()), default_extension);
        while (n > 0 && name[n - 1] == ' ') name[--n] = 0;
        *name_length = n;
        return 1;
    }
    AnswerHooks &ask = answer_hooks();
    TokenReaderHooks &tokens = token_reader_hooks();
    if (!ask.ask_line || !tokens.set_text) {
        service_missing("questions");
        return 0;
    }
    for (;;) {
        char answer[kNameMax + 1];
        int n = ask.ask_line(prompt, prompt_length, answer, sizeof answer);
        if (n < 0) return 0;
        if (n == 0) continue;
        if (answer[0] == '!') return 0;
        tokens.set_text(answer);
        char parsed[kNameMax];
        char extension[4];
        std::memcpy(extension, default_extension, 4);
        int length = 0, wildcard = 0, terminator = 0;
        if (!file_name_from_tokens(parsed, extension, &length, "", 0, &wildcard, &terminator)) continue;
        int used = length - 1;  // without the blank behind the name
        std::memcpy(name, parsed, size_t(used));
        name[used] = 0;
        while (used > 0 && name[used - 1] == ' ') name[--used] = 0;
        *name_length = used;
        return 1;
    }
}

int item_list_spill_part(int *part_count, int *first_flag, int *dot_position, int *extension_length,
                         char *extension) {
    if (*first_flag) {
        if (current_name().empty()) {
            model_message(11, 30);
            char prompt[84];
            int prompt_length = get_message_text_by_value(11, 31, prompt);
            char name[kNameMax + 1];
            int length = 0;
            if (!part_file_name_ask(prompt, prompt_length, name, &length, "MOD ")) return 0;
            current_name() = name;
        }
        part_base(current_name(), dot_position, extension_length, extension);
        *first_flag = 0;
    }
    std::string name = part_name(*part_count + 1, *dot_position, extension);
    if (name.size() > size_t(kNameMax)) return 0;
    ++*part_count;
    if (!write_part(name)) {
        set_error_pending(1);
        return 0;
    }
    return 1;
}

int item_list_spill_finish(int items_since_spill, int *part_count, int *dot_position, int *extension_length,
                           char *extension, int layer) {
    (void)extension_length;
    if (items_since_spill > 0) {
        std::string name = part_name(*part_count + 1, *dot_position, extension);
        ++*part_count;
        if (!write_part(name)) {
            set_error_pending(1);
            return 0;
        }
    }
    static const double origin[3] = {0, 0, 0}, unit[3] = {1, 1, 1}, identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int k = 1; k <= *part_count; ++k) {
        std::string name = part_name(k, *dot_position, extension);
        double box[6] = {0, 0, 0, 0, 0, 0};
        int id = 0, second = 0;
        if (!build_submodel_item(origin, layer, 0, unit, 0, identity, 0, int(name.size()), name.c_str(), box, 0, 1,
                                 0, 0, &id, &second)) {
            set_error_pending(1);
            return 0;
        }
    }
    current_name() = part_name(*part_count, *dot_position, extension);
    if (!messages_are_suppressed()) {
        char count[16];
        std::snprintf(count, sizeof count, "%d", *part_count);
        message_line_out(count, -1);
        print_message_cont_by_value(11, 32);
    }
    return 1;
}
}
