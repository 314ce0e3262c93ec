// The shipped start-up command file as the default of LOGIN.
#include "apps/velko-occ/shipped_login.h"

#include <cstdlib>
#include <string>

#include "kernel/state/settings.h"
#include "platform/shipped_files.h"

void use_shipped_login(const CommandLineOptions &options) {
    if (!options.startup_file.empty()) return;
    // A LOGIN set to nothing is the user's choice of no start-up file.
    if (char *login = vel_getenv("LOGIN")) {
        std::free(login);
        return;
    }
    const std::string file = velko::user_or_shipped_file(kShippedLoginFile);
    if (!file.empty()) setenv("LOGIN", file.c_str(), 0);
}
