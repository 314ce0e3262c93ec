// The settings of the file commands' directory listings: a name pattern,
// sorting, long form, reverse order, a date test and a filter, handed to the
// listing service of the file commands.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "kernel/file_layer/file_names.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/text/name_services.h"
#include "model/text/token_reader_hooks.h"

namespace {

const size_t kListingNameMax = 132;

void copy_lower(char *out, size_t size, const char *text, size_t n) {
    n = std::min(n, size - 1);
    for (size_t k = 0; k < n; ++k) out[k] = char(std::tolower((unsigned char)text[k]));
    out[n] = 0;
}

}  // namespace

DirListingHooks &dir_listing_hooks() {
    static DirListingHooks hooks;
    return hooks;
}

DirListingTally &dir_listing_tally() {
    static DirListingTally tally;
    return tally;
}

extern "C" {

void dir_listing_settings(const char *name, int length, int sort, int long_form, int reverse, int date_compare,
                          const char *date_text, int date_length, const char *filter, int filter_length,
                          int *failure) {
    *failure = 1;
    std::string given(name ? name : "", name && length > 0 ? size_t(length) : 0);
    char buffer[kFullPathBuffer];
    const char *expanded = envchar_expand_path(given.c_str(), buffer);
    if (!expanded || std::strlen(expanded) > kListingNameMax) return;
    DirListingRequest request;
    request.sort = sort == 1 || sort == 2 ? sort : 0;
    request.long_form = long_form ? 1 : 0;
    request.reverse = reverse ? 1 : 0;
    if (date_text && date_length >= 1) {
        request.date_compare = date_compare < 0 ? -1 : date_compare > 0 ? 1 : 0;
        size_t n = std::min(size_t(date_length), sizeof request.date - 1);
        for (size_t k = 0; k < n; ++k) request.date[k] = date_text[k] == '-' ? '/' : date_text[k];
    }
    if (filter && filter_length >= 1) copy_lower(request.filter, sizeof request.filter, filter, size_t(filter_length));
    // The one file-name rule: folders keep their case, and the listing
    // matches names without regard to case (so the pattern need not be
    // lower-cased, which would lose a folder such as Data on this system).
    if (*expanded) {
        const size_t n = std::min(std::strlen(expanded), sizeof request.pattern - 1);
        std::memcpy(request.pattern, expanded, n);
        request.pattern[n] = 0;
    } else {
        std::strcpy(request.pattern, "*");
    }
    DirListingHooks &hooks = dir_listing_hooks();
    if (!hooks.run) {
        service_missing("directory listings");
        return;
    }
    if (hooks.run(request)) *failure = 0;
}

void dir_list_named(const char *name, int length, int *failure) {
    *failure = 1;
    std::string given(name ? name : "", name && length > 0 ? size_t(length) : 0);
    given += ',';
    char full[kFullPathBuffer];
    int full_length = 0;
    mfnam(given.c_str(), full, &full_length);
    DirListingRequest request;
    request.sort = 1;
    if (full_length > 1) {
        size_t n = std::min(size_t(full_length - 1), sizeof request.pattern - 1);
        std::memcpy(request.pattern, full, n);
        request.pattern[n] = 0;
    }
    DirListingHooks &hooks = dir_listing_hooks();
    if (!hooks.run) service_missing("directory listings");
    if (full_length > 1 && hooks.run && hooks.run(request)) {
        *failure = 0;
        return;
    }
    std::string shown = given.substr(0, given.size() - 1);
    message_line_out(shown.c_str(), int(shown.size()));
    print_message_cont_by_value(15, 43);
}
}
