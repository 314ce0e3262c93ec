// Reading a model file by name through the file-command parameters.
#include "commands/settings/read_entry_points.h"

#include <cstring>

#include "cmdlang/messages/message_lines.h"
#include "commands/files/file_params.h"
#include "kernel/state/flags.h"

void file_params_init(const char *name, int mode, int ind, int *status) {
    file_params_reset();
    FileCommandParams &p = file_params();
    p.reference_flag = ind ? 1 : 0;
    p.insert_mode = mode;
    const char *text = name ? name : "";
    if (std::strlen(text) > size_t(kFileParamNameMax)) {
        cmd_report_line("File name is too long. Maximum length is 132 characters", kSeverityError, 1, 0, 1, 0);
        set_iferr(3);
        *status = 3;
        return;
    }
    std::strcpy(p.name, text);
    // The read reports its failures through the IF-error flag only; it is
    // cleared first so that what the read leaves there is its own status.
    const int before = get_iferr();
    set_iferr(0);
    file_load_model_named(0);
    *status = get_iferr();
    if (*status == 0) set_iferr(before);
}
