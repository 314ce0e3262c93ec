// The message and dialogue statements: what TELL, "!", SEND, BEEP, the
// suppression switches, DATE, TIME, VERSION, FAULTS, the function keys and
// BAKUP do once the grammar has read them.
#include "cmdlang/statements/message_statements.h"

#include <cstring>
#include <string>

#include "cmdlang/grammar/assignment_echo.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/messages/print_text.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/statements/statement_services.h"
#include "cmdlang/text/string_services.h"
#include "cmdlang/functions/value_hooks.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"

namespace {

StatementServices &svc() { return statement_services(); }

// A text of the language cut to 132 characters for a message line.
std::string cut_text(const char *text) {
    char cut[133];
    int length = int(std::strlen(text));
    text_cut(cut, text, &length, 133);
    return cut;
}

}  // namespace

extern "C" {

void stmt_tell(const char *text) {
    if (cmd_get_statement_mark()) return;
    const std::string cut = cut_text(text);
    if (!shook_tell_redirect(cut.c_str())) cmd_print_text(cut.c_str());
}

void stmt_tell_raw(const char *raw) {
    char expanded[264];
    text_expand_or_report(expanded, raw);
    stmt_tell(expanded);
}

void stmt_send(const char *text) {
    const std::string cut = cut_text(text);
    message_text_out(cut.c_str(), int(cut.size()));
}

void stmt_beep(int mode) {
    if (mode == 0) {
        output_beep();
        return;
    }
    if (!svc().set_option_flag) {
        service_not_available("The beep setting is");
        return;
    }
    svc().set_option_flag(9, mode == 2 ? 1 : 0);
}

void stmt_suppress(int target, int on) {
    on = on ? 1 : 0;
    switch (target) {
    case kSuppressMessage:
        if (svc().set_suppress_message) svc().set_suppress_message(on);
        else set_messages_suppressed(on);
        set_assignment_echo(!on);
        return;
    case kSuppressError:
        msg_set_prefix_suppressed(on);
        return;
    case kSuppressViewport:
        if (svc().set_suppress_view) svc().set_suppress_view(on);
        else service_not_available("The viewport suppression is");
        return;
    case kSuppressDocument:
        if (svc().set_suppress_document) svc().set_suppress_document(on);
        else service_not_available("The document suppression is");
        return;
    default:
        if (svc().set_suppress) svc().set_suppress(on);
        else service_not_available("The display suppression is");
        return;
    }
}

void text_print_date(void) {
    char text[133] = {};
    vh_date_text(text);
    if (text[0]) cmd_print_text(text);
}

void text_print_time(void) {
    char text[133] = {};
    vh_time_text(text);
    if (text[0]) cmd_print_text(text);
}

void stmt_version(void) {
    if (svc().file_operation) svc().file_operation(8);
    else service_not_available("The version report is");
}

void stmt_faults_list(void) {
    if (svc().file_operation) svc().file_operation(5);
    else service_not_available("The fault list is");
}

void stmt_set_funkey(int key, const char *text) {
    if (svc().set_funkey) svc().set_funkey(key, text);
    else service_not_available("Function keys are");
}

void stmt_funkey_from_file(const char *file) {
    if (svc().funkey_from_file) svc().funkey_from_file(file);
    else service_not_available("Function keys are");
}

void stmt_funkey_to_file(int list, const char *file) {
    if (svc().funkey_to_file) svc().funkey_to_file(list, file);
    else service_not_available("Function keys are");
}

void stmt_bakup(int on) {
    if (svc().set_option_flag) svc().set_option_flag(10, on ? 1 : 2);
    else service_not_available("The backup setting is");
}

}  // extern "C"
