// The table of workers behind the built-in statements and the failure of an
// entry that no subsystem has filled yet.
#include "cmdlang/statements/statement_services.h"

#include <string>

#include "cmdlang/messages/message_lines.h"

StatementServices &statement_services() {
    static StatementServices services;
    return services;
}

int service_not_available(const char *what) {
    const std::string text = std::string(what ? what : "This service is") + " not available";
    cmd_report_line(text.c_str(), kSeverityError, 1, 0, 1, 0);
    return 1;
}
