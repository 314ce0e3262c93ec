// Fatal errors and warnings of the run-time: what they print and where.
#include "plotutil/rt_errors.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

// Prints run-time messages and, for the fatal ones, ends the program with status 1. Plain errors
// and warnings share fcio_line on standard output, while FORMAT errors go to standard error
// through format_listing, which also shows the current label and marks the faulty place.
long &fcio_current_label() {
    static long label = 0;
    return label;
}

namespace {

// One line on standard output: the prefix, the formatted message, a new
// line; flushed so that it stands before whatever comes next.
void fcio_line(const char *prefix, const char *format, va_list args) {
    // The prefix is written apart from the format, so only the message is subject to formatting.
    std::fputs(prefix, stdout);
    std::vfprintf(stdout, format, args);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

void fcio_error(const char *format, ...) {
    std::fflush(stdout);
    va_list args;
    va_start(args, format);
    fcio_line("FCIO ERROR: ", format, args);
    va_end(args);
    std::exit(1);
}

void fcio_warning(const char *format, ...) {
    va_list args;
    va_start(args, format);
    fcio_line("FCIO WARNING: ", format, args);
    va_end(args);
}

void fcrt_error(const char *message) {
    std::fflush(stdout);
    std::printf("FCRT ERROR: %s\n", message);
    std::fflush(stdout);
    std::exit(1);
}

void mem_error(const char *routine) {
    std::fflush(stdout);
    std::printf("MEM ERROR: unable to allocate space in %s()\n", routine);
    std::fflush(stdout);
    std::exit(1);
}

namespace {

void format_listing(const char *prefix, const char *message, const char *start, const char *at) {
    // Standard output is flushed first so that earlier output is handed on before the listing on
    // the other stream.
    std::fflush(stdout);
    std::fprintf(stderr, "%s%s\n", prefix, message);
    if (fcio_current_label() > 0) std::fprintf(stderr, "%ld FORMAT", fcio_current_label());
    if (start) {
        for (const char *p = start; *p; ++p) {
            // With at on the Q of (I5,Q) the listing reads (I5,<<?>>Q).
            if (p == at) std::fputs("<<?>>", stderr);
            std::fputc(*p, stderr);
        }
        // The loop stops before the closing NUL, so an error found at the end of the text is
        // marked here.
        if (at && !*at) std::fputs("<<?>>", stderr);
    }
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace

void fcio_format_error(const char *message, const char *format_start, const char *at) {
    format_listing("FCIO ERROR: ", message, format_start, at);
    std::exit(1);
}
