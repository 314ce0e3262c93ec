// The plotting utility's shipped device configuration and help folder.
#include "apps/vanto/shipped_defaults.h"

#include <cstdlib>
#include <string>

#include "platform/shipped_files.h"

void use_shipped_plot_defaults() {
    const std::string dcf = velko::shipped_file("vanto/velko.dcf");
    if (!dcf.empty()) setenv("driverconfigfile", dcf.c_str(), 0);
    const std::string help = velko::shipped_file("vanto/help");
    if (!help.empty()) setenv("vantohelp", (help + "/").c_str(), 0);
}
