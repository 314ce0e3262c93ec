// The device statements on the program's print manager.
#include "links/printing/device_statements.h"

#include <strings.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "links/printqueue/print_manager.h"

namespace velko {

namespace {

using printqueue::print_manager;
using printqueue::PrintManager;

// The most characters stored in one element; store cuts longer texts to this.
constexpr size_t kElementMax = 132;

char separator() {
    char *v = vel_getenv("DECODE_SEPARATOR");
    // The character is copied out before the string is freed, and an unset variable (null) falls
    // back to the comma.
    const char c = v && *v && *v != ' ' ? *v : ',';
    std::free(v);
    return c;
}

std::string upper(std::string s) {
    // The cast matters because toupper is undefined for negative values, which a plain char above
    // 127 can have.
    for (char &c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Element index of the variable (0 for a plain string): false, with the
// error line, when it cannot be set.
bool store(const std::string &variable, int index, const std::string &text) {
    const std::string name = upper(variable);
    const int kind = var_kind(name.c_str());
    // A plain string takes index 1 only, passed on as element 0; index 2 becomes -1 and fails. An
    // array keeps its index, so its first text goes to element 1.
    const int at = kind == kVarStr ? (index == 1 ? 0 : -1) : index;
    if ((kind == kVarStr || kind == kVarStrArray) && at >= 0 &&
        hst_set_str(name.c_str(), at, text.substr(0, kElementMax).c_str()) == 0)
        return true;
    const int group = 1, number = 4;
    print_error_with_input(group, number);
    return false;
}

bool store_all(const char *variable, const std::vector<std::string> &texts) {
    // A variable left out counts as success, so a statement may ask for the names without the
    // shares or the other way round.
    if (!variable || !*variable) return true;
    // Stops at the first failure and leaves the earlier elements set: three texts into a plain
    // string store the first, then print the error for the second. An empty list touches no
    // element and succeeds.
    for (size_t i = 0; i < texts.size(); ++i)
        if (!store(variable, int(i) + 1, texts[i])) return false;
    return true;
}

// The printer named by prefix selected; false with the error line.
bool select_by_prefix(const char *prefix) {
    PrintManager &pm = print_manager();
    // A null prefix is searched for as the empty string.
    const int index = pm.find(prefix ? prefix : "");
    if (index < 0) {
        cmd_error(("(E) No printer of the printer list begins with \"" + std::string(prefix ? prefix : "") +
                   "\" (LISTDEVICE makes the list)")
                      .c_str());
        return false;
    }
    pm.select(index);
    return true;
}

}  // namespace

int printer_query_list(const char *names, const char *shares) {
    PrintManager &pm = print_manager();
    std::string error;
    if (pm.enumerate(&error) < 0) {
        cmd_error(("(E) " + error).c_str());
        return 0;
    }
    // The names go first; when they cannot be stored, the shares variable is not touched.
    if (!store_all(names, pm.list(1))) return 0;
    return store_all(shares, pm.list(2)) ? 1 : 0;
}

// Once a printer is selected each path returns 1: a missing dialog, an unknown paper or a printer
// that cannot be opened is only reported in the output.
int printer_select(const char *prefix, int properties, const char *paper, const char *orientation, int scale) {
    if (!select_by_prefix(prefix)) return 0;
    PrintManager &pm = print_manager();
    std::string error;
    if (properties) {
        const printqueue::PropertiesDialog dialog = printqueue::properties_dialog();
        if (!dialog) {
            vel_printf("(W) The printer's properties cannot be asked for here: set them with size=, orientation= "
                       "and scale=\n");
            return 1;
        }
        // The index can be used unchecked because select_by_prefix has just set it.
        const std::string printer = pm.printers()[size_t(pm.selected())].name;
        if (!pm.load_forms(&error)) {
            vel_printf("Unable to open %s (002)\n%s\n", printer.c_str(), error.c_str());
            return 1;
        }
        // The dialog edits this copy, so when it returns false the print manager's form,
        // orientation and scale stay as they were.
        printqueue::PageSetup setup{pm.form_name(), pm.orientation(), pm.scale()};
        if (!dialog(printer, pm.forms(), &setup)) return 1;
        // The form has to come before the other two, because setting it also resets the
        // orientation to portrait and the scale to 100.
        if (!setup.form.empty() && !pm.set_form(setup.form, 0, 0, &error)) {
            vel_printf("Error getting selected paper format\n%s\n", error.c_str());
            return 1;
        }
        if (setup.orientation > 0) pm.set_orientation(setup.orientation);
        if (setup.scale > 0) pm.set_scale(setup.scale);
        return 1;
    }
    // Unlike in the dialog branch, a paper that fails does not end the statement: orientation and
    // scale below are still applied.
    if (paper && *paper && !pm.set_form(paper, 0, 0, &error)) {
        vel_printf("Error getting selected paper format\n");
        vel_printf("%s\n", error.c_str());
    }
    const std::string turn = upper(orientation ? orientation : "");
    // Only the first three letters count, in either case: "landscape" matches LAN, while "PO" or
    // an empty text leaves the orientation alone.
    if (turn.compare(0, 3, "POR") == 0) pm.set_orientation(printqueue::kPortrait);
    else if (turn.compare(0, 3, "LAN") == 0) pm.set_orientation(printqueue::kLandscape);
    if (scale > 0) pm.set_scale(scale);
    return 1;
}

int printer_query_settings(const char *prefix, int mode, const char *variable) {
    if (!select_by_prefix(prefix)) return 0;
    PrintManager &pm = print_manager();
    const std::string printer = pm.printers()[size_t(pm.selected())].name;
    std::string error;
    if (mode == 1) {
        std::string text;
        if (!pm.settings_text(separator(), &text, &error)) {
            vel_printf("Unable to open %s (004)\n%s\n", printer.c_str(), error.c_str());
            return 0;
        }
        // A missing variable is passed to store as an empty name here, not skipped as store_all
        // does in mode 0.
        return store(variable ? variable : "", 1, text) ? 1 : 0;
    }
    if (mode == 0) {
        if (!pm.load_forms(&error)) {
            vel_printf("Unable to open %s (003)\n%s\n", printer.c_str(), error.c_str());
            return 0;
        }
        return store_all(variable, pm.form_texts(separator())) ? 1 : 0;
    }
    // The printer stays selected for these modes too; mode 3, for instance, gives 2.
    return mode - 1;
}

}  // namespace velko
