// Recognition of protected command files.
#include "kernel/file_layer/protected_files.h"

#include <cstring>

#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"

namespace {
int g_protected = 0;
}

extern "C" {

int unscramble_file_buffer(char *text, int /*mode*/, int *flag) {
    size_t n = sizeof kProtectedFileHeader - 1;
    g_protected = text && std::strncmp(text, kProtectedFileHeader, n) == 0 &&
                          (text[n] == '\n' || text[n] == '\r' || text[n] == '\0');
    if (flag) *flag = g_protected;
    if (!g_protected) return 0;
    print_message_by_value(21, 7);
    set_iferr(3);
    return 1;
}

int protected_file_flag(void) { return g_protected; }

}  // extern "C"
