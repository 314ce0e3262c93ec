// File-name parts, the library's two name lists (names seen, names still to
// handle), numbered message texts and the short printers of the C
// interface.
#include <cstdio>
#include <cstring>
#include <list>
#include <string>

#include "kernel/file_layer/file_names.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "sample/lib/library_state.h"
#include "sample/lib/velkomodel.h"

using namespace samplelib;

namespace {

// A node's name holds at most this many characters.
const size_t kListName = 95;
// A file stem's component must stay below this many characters.
const size_t kStemComponent = 96;

// The list is built on the first call and then lives until the program ends; callers get a
// reference, so what they add stays.
std::list<std::string> &seen() {
    static std::list<std::string> names;
    return names;
}

std::list<std::string> &pending() {
    static std::list<std::string> names;
    return names;
}

bool listed(const std::list<std::string> &names, const char *name) {
    for (const std::string &n : names)
        if (n == name) return true;
    return false;
}

// A name of 95 characters passes; one of 96 is reported through library_message and refused.
bool fits_list(const char *name) {
    if (std::strlen(name) <= kListName) return true;
    library_message(25, 8, name);
    return false;
}

}  // namespace

extern "C" {

// A slash in first place does not count as a separator: "/abc" stays "/abc", while "/a/b" gives
// "b" and "a/" gives an empty name. Because of memmove, result may be path itself.
void lib_path_base_name(const char *path, char *result) {
    const char *slash = std::strrchr(path, '/');
    const char *from = slash && slash != path ? slash + 1 : path;
    std::memmove(result, from, std::strlen(from) + 1);
}

// The name is taken by length and needs no terminator. Directories go first, then everything from
// the first dot: "dir/part.v1.txt" gives "part". A result buffer of 96 bytes is enough, since
// longer stems give an empty result and 0.
int lib_file_stem(const char *name, int length, char *result) {
    const std::string text(name, size_t(length > 0 ? length : 0));
    const size_t slash = text.rfind('/');
    std::string component = slash == std::string::npos ? text : text.substr(slash + 1);
    const size_t dot = component.find('.');
    if (dot != std::string::npos) component.resize(dot);
    if (component.size() >= kStemComponent) {
        library_message(25, 8, text.c_str());
        result[0] = '\0';
        return 0;
    }
    std::memcpy(result, component.c_str(), component.size() + 1);
    return 1;
}

// An empty source leaves result as it was. Otherwise the cut is at the first dot, so "part.v1.txt"
// gives "part".
void lib_strip_extension(const char *source, char *result) {
    if (!source[0]) return;
    const char *dot = std::strchr(source, '.');
    const size_t n = dot ? size_t(dot - source) : std::strlen(source);
    std::memmove(result, source, n);
    result[n] = '\0';
}

// The name is replaced in place, so its buffer must hold kFullPathBuffer bytes whatever the length
// of the name passed in; a longer host path is cut to fit with its terminator.
void lib_file_host_name(char *name) {
    ensure_started();
    std::string host = velko::layer_host_path(velko::unit_name_text(name));
    if (host.size() >= size_t(kFullPathBuffer)) host.resize(size_t(kFullPathBuffer) - 1);
    std::memcpy(name, host.c_str(), host.size() + 1);
}

// Returns 1 only for a name that was already listed. A name just added and a name too long both
// give 0.
int lib_seen_names_add(const char *name) {
    if (listed(seen(), name)) return 1;
    if (fits_list(name)) seen().push_back(name);
    return 0;
}

// Unlike the seen list, 1 here means that the name is in the list afterwards, whether old or new.
int lib_pending_names_add(const char *name) {
    if (listed(pending(), name)) return 1;
    if (!fits_list(name)) return 0;
    pending().push_back(name);
    return 1;
}

int lib_pending_names_pop(char *name, int *length) {
    if (pending().empty()) return 0;
    // Copied first, because pop_front destroys the string. Names leave in the order they came, and
    // 96 bytes hold any of them.
    const std::string first = pending().front();
    pending().pop_front();
    std::memcpy(name, first.c_str(), first.size() + 1);
    *length = int(first.size());
    return 1;
}

void lib_names_clear(void) {
    seen().clear();
    pending().clear();
}

void lib_message_text(int group, int number, char *text) {
    char buffer[96] = {};
    int length = 0;
    get_message_text(&group, &number, buffer, &length);
    if (length < 0) length = 0;
    // With the length held to 0 to 80, the caller's text needs at most 81 bytes.
    if (length > 80) length = 80;
    std::memcpy(text, buffer, size_t(length));
    text[length] = '\0';
}

void lib_print_int(int value) { vel_printf("%d\n", value); }

void lib_print_text_int(const char *text, int /*ignored*/, int value) { vel_printf("\n%s %d\n", text, value); }

void lib_print_real(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    message_text_out(text, -1);
}
}
