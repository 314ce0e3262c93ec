// Plain message lines of the command language, cut to the language's text
// length of 132 characters.
#include "cmdlang/messages/print_text.h"

#include <cstring>
#include <vector>

#include "kernel/messages/output.h"

extern "C" {

int text_cut(char *dst, const char *src, int *length, int n) {
    int len = *length;
    if (len < n - 1) {
        std::memmove(dst, src, size_t(len));
        dst[len] = 0;
        return 0;
    }
    len = n - 1;
    std::memmove(dst, src, size_t(len));
    dst[len] = 0;
    if (len >= 4) std::memcpy(dst + len - 4, " ...", 4);
    *length = len;
    return 1;
}

void cmd_print_text(const char *text) {
    const char *t = text ? text : "";
    int length = int(std::strlen(t));
    char line[133];
    // Texts up to 131 characters pass unchanged; longer ones are cut.
    text_cut(line, t, &length, 133);
    if (length == 0) output_blank_line();  // a zero length would only flush
    else message_line_out(line, length);
}

}  // extern "C"
