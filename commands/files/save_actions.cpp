// SAVE: the model file, its description file and code, and the recovery
// save.
#include "commands/files/save_actions.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/messages/message_lines.h"
#include "commands/files/action_names.h"
#include "kernel/file_layer/file_names.h"
#include "commands/files/file_retrieve.h"
#include "commands/files/model_description.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/file_layer/name_extensions.h"
#include "kernel/messages/output.h"
#include "links/tool_settings.h"
#include "model/model_files/model_file_write.h"
#include "model/model_files/model_label.h"
#include "model/store/model_stack.h"

namespace {

// The save block of the statement being run.
struct SaveBlock {
    std::string name;          // the save name as handed to the save
    std::string description_path;
    velko::FileReplacement description;  // the description file being written, fp null when none
};

SaveBlock &save_block() {
    static SaveBlock block;
    return block;
}

void save_block_clear() {
    SaveBlock &b = save_block();
    velko::replacement_abandon(&b.description);
    b = SaveBlock();
}

bool quiet() { return kernel_flags().interp_quiet || kernel_flags().messages_suppressed; }



// Writes selection mode (5 foreground, 3 partition) to the named file: 1 done.
int write_model(const std::string &name, int selection) {
    int unit = 0, status = 0;
    const int text = 0;
    mf_open_replacing(name.c_str(), &text, &unit, &status);
    if (status || unit == 0) {
        report_error_code(name.c_str(), int(name.size()), status ? status : 6, 0);
        return 0;
    }
    // A submodel that names the file being replaced is written as its items,
    // read from the old file; when that cannot be read nothing is written
    // (the read has said why) and the old file stays.
    const std::string file = !name.empty() && name.back() == ',' ? name.substr(0, name.size() - 1) : name;
    int self_count = 0, self_bytes = 0;
    if (!submodel_self_load(selection, 0, "", int(file.size()), file.c_str(), 0, &self_count, &self_bytes)) {
        int close_status = 0;
        mf_close(unit, &close_status);
        return 0;
    }
    WorkspaceModelInfo &info = workspace_model_info();
    char description[16];
    std::memset(description, ' ', sizeof description);
    if (info.description_switch) std::memcpy(description, info.description, 8);
    const int written = model_file_write_items(selection, 0, "", int(file.size()), file.c_str(), unit, 1, kSavedPointLast,
                                               info.sequence, description, 0, 0);
    // The old file is replaced only by a whole new one.
    int close_status = 0;
    if (written)
        mf_commit_close(&unit, &close_status);
    else
        mf_close(unit, &close_status);
    if (!written || close_status) {
        report_error_code(name.c_str(), int(name.size()), close_status ? close_status : 5, 0);
        return 0;
    }
    return 1;
}

}  // namespace

RecoverySave &recovery_save() {
    static RecoverySave state;
    return state;
}

extern "C" {

void model_file_create(const char *name, int *length, int partition_flag) {
    set_last_status(1);
    std::string file = name && *length > 0 ? std::string(name, size_t(*length)) : std::string();
    int selection = file.empty() || !partition_flag ? 5 : 3;
    bool saves_update = false;
    RetrieveState &retrieve = retrieve_state();
    if (file.empty()) {
        if (!retrieve.in_update || retrieve.update_name.empty()) {
            // Nothing is written: the statement failed, and IFERROR sees it.
            print_message_by_value(1, 73);
            set_iferr(3);
            return;
        }
        file = unit_name(retrieve.update_name);
        *length = int(file.size());
        saves_update = true;
        selection = 5;
    }
    if (!write_model(file, selection)) return;
    set_last_status(0);
    std::string shown = file;
    if (!shown.empty() && shown.back() == ',') shown.pop_back();
    shown = velko::name_on_disk(shown);
    if (!quiet()) print_text_line((shown + " " + message_text(8, 91)).c_str());
    if (saves_update) retrieve_state_clear_update();
}

void save_begin(void) { save_block_clear(); }

int save_model_named(int mode, const char *name) {
    save_block_clear();
    std::string given = name ? name : "";
    // A file name ends at its first blank, as the file units read it: the
    // extension goes after that part, and the saved name said is the file
    // written.
    given = given.substr(0, given.find(' '));
    if (!file_name_length_ok(given)) return 1;
    if (mode == 2) {
        given = "p" + given;
        mode = 0;
    }
    save_block().name = given;
    std::string file = given;
    if (!file.empty()) {
        file = unit_name(file_name_with_extension(file, ".mod"));
        if (!file_name_length_ok(file.substr(0, file.size() - 1))) return 1;
    }
    int length = int(file.size());
    model_file_create(file.c_str(), &length, mode);
    if (get_last_status() && cmd_get_exec_mode() == kLevelKeyboard) return 1;
    return 0;
}

void save_model_default(void) {
    int length = 0;
    model_file_create("", &length, 0);
}

void save_description_line(const char *text) {
    SaveBlock &b = save_block();
    if (b.name.empty()) return;
    if (!b.description.fp) {
        b.description_path = velko::name_with_extension_word(file_name_with_extension(b.name, ".mod"), "DES ");
        const int status = open_text_file_replacing(b.description_path.c_str(), ".des", &b.description);
        if (status) {
            report_error_code(b.description_path.c_str(), int(b.description_path.size()), status, 0);
            b.name.clear();
            return;
        }
    }
    write_text_line(text, b.description.fp);
}

void save_description_close(void) {
    SaveBlock &b = save_block();
    if (!b.description.fp) return;
    // The old description stays unless the whole new one is written.
    const int status = velko::replacement_commit(&b.description, 0);
    if (status) {
        report_error_code(b.description_path.c_str(), int(b.description_path.size()), status, 0);
        return;
    }
    print_text_line((velko::name_on_disk(b.description_path) + " " + message_text(8, 91)).c_str());
}

void save_description_discard(void) {
    SaveBlock &b = save_block();
    if (!b.description.fp) return;
    velko::replacement_abandon(&b.description);
    file_delete(b.description_path.c_str(), ".des");
}

void save_model_code(const char *text) {
    SaveBlock &b = save_block();
    if (b.name.empty()) return;
    char code[8];
    std::memset(code, ' ', sizeof code);
    const size_t n = std::strlen(text);
    std::memcpy(code, text, n < 8 ? n : 8);
    const std::string file = unit_name(file_name_with_extension(b.name, ".mod"));
    const int status = write_model_label(file.c_str(), code);
    if (status) report_error_code(file.c_str(), int(file.size()), status > 0 ? status : 6, 0);
}

void save_recovery_switch(int on, const char *rest) {
    std::string text = rest ? rest : "";
    // The rest begins after the word: a comma there only separates it.
    const size_t start = text.find_first_not_of(" \t");
    if (start != std::string::npos && text[start] == ',') text.erase(0, start + 1);
    // The forms: nothing, an interval, a name, or both separated by a comma.
    std::string first, second;
    const size_t comma = text.find(',');
    first = text.substr(0, comma);
    if (comma != std::string::npos) second = text.substr(comma + 1);
    auto trim = [](std::string s) {
        const size_t a = s.find_first_not_of(" \t");
        if (a == std::string::npos) return std::string();
        return s.substr(a, s.find_last_not_of(" \t") - a + 1);
    };
    first = trim(first);
    second = trim(second);
    auto is_number = [](const std::string &s) {
        if (s.empty()) return false;
        for (char c : s)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        return true;
    };
    int interval = 0;
    std::string name;
    if (is_number(first)) {
        interval = std::atoi(first.c_str());
        name = second;
    } else {
        name = first;
        if (!second.empty()) {
            if (!is_number(second)) {
                print_syntax_error_text(text.c_str(), int(text.size()));
                return;
            }
            interval = std::atoi(second.c_str());
        }
    }
    if (name.find_first_of(" ,") != std::string::npos) {
        print_syntax_error_text(text.c_str(), int(text.size()));
        return;
    }
    if (name == "*") name.clear();
    if (!name.empty()) name = unit_name(file_name_with_extension(name, ".mod"));
    recovery_save_setup(name.c_str(), int(name.size()), interval, on);
}

void recovery_save_setup(const char *name, int length, int interval, int flag) {
    RecoverySave &r = recovery_save();
    if (!flag) {
        r.on = 0;
        return;
    }
    if (interval > 256) {
        char line[160];
        std::snprintf(line, sizeof line, "%s %d", message_text(11, 26), interval);
        print_text_line(line);
        set_iferr(1);
        return;
    }
    if (interval > 0) r.interval = interval;
    std::string given = name && length > 0 ? std::string(name, size_t(length)) : std::string();
    if (!given.empty() && given.back() == ',') given.pop_back();
    if (!given.empty()) {
        std::strncpy(r.name, given.c_str(), sizeof r.name - 1);
    } else if (!r.name[0]) {
        char pid[16];
        int length = 0;
        get_pid_text(pid, &length);
        std::snprintf(r.name, sizeof r.name, "%.*sMOD.MOD", length, pid);
    }
    if (!kernel_flags().messages_suppressed)
        print_text_line((std::string(message_text(11, 27)) + " " + r.name).c_str());
    r.on = 1;
    // Changes made before the switch are not counted towards the first copy.
    r.seen = model_change_count();
    r.changes = 0;
}

}  // extern "C"
