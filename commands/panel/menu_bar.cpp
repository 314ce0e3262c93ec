// BAR: the bar file read, its menu files handed to the menu layer, the
// bar made and removed in the shell.
#include "commands/panel/menu_bar.h"

#include <fstream>
#include <string>
#include <vector>

#include "commands/panel/panel_params.h"
#include "gwin/glwindow/window_services.h"
#include "gwin/menus/menu_layer.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/menu_files.h"
#include "kernel/messages/output.h"
#include "platform/path_resolver.h"

namespace {

int g_bar_exists = 0;
int g_bar_shown = 0;  // the shell made menus of the last load

// The line without blanks, tabs and line ends.
std::string without_blanks(const std::string &line) {
    std::string out;
    for (char c : line)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') out += c;
    return out;
}

// A menu file of a bar file that is not found from the working folder is
// looked for in the bar file's own folder, so that a bar file and its
// menu files can be moved (or installed) together.
std::string beside_bar_file(const std::string &file, const std::string &bar_path) {
    if (file.empty() || file[0] == '/' || velko::path_exists(velko::layer_host_path(velko::name_with_default_extension(file, ".men"))))
        return file;
    const size_t slash = bar_path.rfind('/');
    if (slash == std::string::npos) return file;
    const std::string beside = bar_path.substr(0, slash + 1) + file;
    return velko::path_exists(velko::layer_host_path(velko::name_with_default_extension(beside, ".men"))) ? beside : file;
}

// The menu bar came or went: the message window takes its dialogue lines
// again and the graphics window the room the main window now gives it.
void menubar_switched(int shown) {
    GIF2_reset_message_lines();
    GIF_resizeWindow(shown);
}

}  // namespace

extern "C" {

void menubar_load(const char *name) {
    char path[kFileNameMax + 1] = {};
    efname(path, name ? name : "", ".tab");
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::vector<std::string> files;
    for (std::string line; std::getline(in, line);) {
        const std::string file = without_blanks(line);
        if (file.empty() || file[0] == '#') continue;
        // A file beyond the bounds is refused whole: a bar cut short would
        // look complete.
        if (int(files.size()) == kBarFilesMax || int(file.size()) > kBarLineMax) {
            const std::string text = std::string("The bar file ") + path + " names more than " +
                                     std::to_string(kBarFilesMax) + " menu files or a name longer than " +
                                     std::to_string(kBarLineMax) + " characters";
            panel_error_line(text.c_str());
            return;
        }
        files.push_back(beside_bar_file(file, path));
    }
    in.close();
    GUI_begin_bar_menu(int(files.size()));
    // Each menu file runs as an input level queued behind this statement,
    // the last queued first: handed over last to first, they run in the
    // bar file's order.
    for (auto f = files.rbegin(); f != files.rend(); ++f) read_menu_file(f->c_str());
}

void menubar_off(void) {
    if (!g_bar_exists) return;
    GUI_delete_menubar();
    g_bar_exists = 0;
    // Only a bar that was shown gave the main window a new layout.
    if (g_bar_shown) menubar_switched(0);
    g_bar_shown = 0;
}

void menubar_begin(int) {}

void menubar_build(int, const MenuEntrySet &entries) {
    GUI_make_menubar(g_bar_exists, &entries);
    // Even a refused bar counts as one: the shell may hold part of it, so
    // the next load appends and BAR off asks the shell to remove it.
    g_bar_exists = 1;
    if (GUI_menubar_menu_count() <= 0) {
        vel_printf("-> Error in EMEBAR\n");
        return;
    }
    g_bar_shown = 1;
    menubar_switched(1);
}

void menubar_freeze(int enable, int menu, int item) {
    if (g_bar_exists) GUI_set_menubar_item_state(enable, menu, item);
}

}  // extern "C"
