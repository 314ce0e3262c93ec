// The statements of the master menu and its toolbar.
#include "shell/core/text/master_menu.h"

#include <unistd.h>

namespace {

bool exists(const std::string &path) { return !path.empty() && access(path.c_str(), F_OK) == 0; }

// A name goes into a statement inside quotes; one holding a quote or a
// line end could not be written there and is not used.
bool quotable(const std::string &name) { return name.find_first_of("'\"\n\r") == std::string::npos; }

}  // namespace

std::vector<std::string> master_menu_lines(const std::string &master_menu) {
    std::vector<std::string> lines;
    if (!exists(master_menu) || !quotable(master_menu)) return lines;
    const size_t slash = master_menu.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : master_menu.substr(0, slash + 1);
    // The menus' own start (the variables their dialogs answer in) and the
    // toolbar first; the bar last, whose menu files are queued behind its
    // statement and must run one after the other on one input level.
    if (exists(folder + "start.cmd") && folder.find(';') == std::string::npos) lines.push_back("DO " + folder + "start");
    const std::string toolbar = folder + "toolbar";
    if (exists(toolbar + ".tab")) {
        lines.push_back("PANEL panel=" + std::to_string(kMasterToolbarPanel) + ", pin=-5, title='Views'");
        lines.push_back("OPTIONS panel=" + std::to_string(kMasterToolbarPanel) + ", file='" + toolbar + "'");
    }
    lines.push_back("BAR file='" + master_menu + "', on");
    return lines;
}
