// DIGITIZE, PRESERVE, MOUNT, PAD, REMOVE and BUTTON: file names with their
// default extensions handed to the digitiser workers. DIGITIZE keeps the
// keyboard readers' poll mode in step with digitising.
#include "commands/gui/digitiser_statements.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "commands/files/digitiser/digitiser_workers.h"
#include "commands/files/digitiser/tablet_calibration.h"
#include "commands/gui/keyboard_readers.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/messages.h"

namespace {

// Expands typed file names into a stack buffer and passes each as a pointer with its length, so
// the worker needs the local string only during the call. A leading number in each worker call
// selects the operation. BUTTON takes its own path: its words are trimmed and reduced to a text, a
// length and a code before the tablet call.
std::string full_name(const char *name, const char *extension) {
    char out[kFileNameMax + 1] = "";
    efname(out, name, extension);
    return out;
}

}  // namespace

void gst_digitize(int on_off, const char *name, int again) {
    // A null or empty name stays empty with length 0, without going through efname, so the worker
    // can tell "no name" from a file.
    const std::string file = name && *name ? full_name(name, ".dig") : std::string();
    digitiser_setup_file(1, again, on_off, file.c_str(), int(file.size()));
    // Copied after the worker call, so that it reflects the digitising state the call leaves
    // behind.
    keyboard_reader_state().poll_mode = digitiser_state().digitising;
}

void gst_preserve(const char *name) {
    const std::string file = full_name(name, ".dig");
    digitiser_setup_file(2, 0, 0, file.c_str(), int(file.size()));
}

void gst_mount(const char *name) {
    const std::string file = name && *name ? full_name(name, ".tab") : std::string();
    digitiser_tables(1, 0, 0, file.c_str(), int(file.size()));
}

void gst_pad(int kind, const char *name) {
    const std::string file = name && *name ? full_name(name, kind ? ".tab" : ".dig") : std::string();
    digitiser_tables(2, 0, kind, file.c_str(), int(file.size()));
}

void gst_remove(int kind) { digitiser_tables(3, 0, kind, "", 0); }

void gst_button(const char *words) {
    std::string text = words;
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
    text.erase(0, start);
    if (text.empty()) {
        print_syntax_error_text("BUTTON", 6);
        return;
    }
    int code = text.size() == 1 ? static_cast<unsigned char>(text[0]) : 0;
    int length = int(text.size());
    // A quote followed by a digit gives the code in decimal: "65 sets code 65 and length 1, as a
    // lone A does. Longer texts keep code 0 and their full length.
    if (text.size() > 1 && text[0] == '"' && std::isdigit(static_cast<unsigned char>(text[1]))) {
        code = int(std::strtol(text.c_str() + 1, nullptr, 10));
        length = 1;
    }
    tablet_button_text(text.c_str(), length, code);
}
