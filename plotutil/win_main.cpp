// win_main: the windowed build's start-up and end.
#include "plotutil/win_main.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/state/settings.h"
#include "platform/user_folders.h"
#include "plotutil/env_script.h"
#include "plotutil/plot_main.h"
#include "plotutil/words.h"

namespace {

bool integer_word(const std::string &word, int *value) {
    std::string text = word;
    return !text.empty() && read_int(text.c_str(), value) == 1;
}

}  // namespace

void use_ini_option(const std::vector<std::string> &args) {
    for (const std::string &a : args) {
        // An -ini= word with nothing after the sign is passed over.
        if (a.compare(0, 5, "-ini=") != 0 || a.size() <= 5) continue;
        // A relative name is tried in the working folder first, then in the
        // settings folder.
        std::string name = a.substr(5);
        if (name[0] != '/' && access(name.c_str(), F_OK) == 0) {
            char here[4096];
            // The full path keeps pointing to the same file if the working folder changes later.
            if (getcwd(here, sizeof here)) name = std::string(here) + "/" + name;
        } else if (access((name[0] == '/' ? name : velko::settings_folder() + "/" + name).c_str(), F_OK) != 0) {
            // The message does not end the run: the name is still handed on as it was given.
            con_printf(" Cannot find the INI file ");
        }
        config_use_ini_file(name.c_str());
    }
}

int win_main(const std::vector<std::string> &words, const ConsoleWindowHooks *window) {
    con_use_window_build(window);
    std::vector<std::string> args{"main"};
    std::string script;
    bool batch = false;
    int left, top, width, height;
    // The present geometry is read first, so values that -W does not give stay as they are.
    con_geometry(&left, &top, &width, &height);
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string &w = words[i];
        if (w == "-B") {
            batch = true;
        } else if (w == "-S" && i + 1 < words.size()) {
            // The value is taken with its option, so the loop does not see it again. An -S, -I or
            // -O that is the last word has no value and goes to the program's arguments.
            script = words[++i];
        } else if (w == "-I" && i + 1 < words.size()) {
            con_open_input_file(words[++i].c_str());
        } else if (w == "-O" && i + 1 < words.size()) {
            con_open_transcript_file(words[++i].c_str());
        } else if (w == "-W") {
            int *fields[4] = {&left, &top, &width, &height};
            for (int *field : fields) {
                // Up to four numbers are taken, ending at the first word that is not one. With "-W
                // 10 20 -B", left and top are set, and -B is left for the loop to handle as an
                // option.
                if (i + 1 >= words.size() || !integer_word(words[i + 1], field)) break;
                ++i;
            }
        } else {
            args.push_back(w);
        }
    }
    con_set_batch(batch);
    con_set_geometry(left, top, width, height);
    // Refused arguments end the run before the script is started or a window is made.
    if (!con_set_args(args)) {
        con_refuse_args("vanto");
        return 1;
    }
    // Settings are taken from the configuration file: the one an -ini= word
    // names, else velko.ini of the settings folder.
    use_ini_option(args);
    // The script runs before the window is made and CONWIN_TITLE is read, so a title it puts into
    // the environment still counts.
    if (!script.empty()) env_script_run(script.c_str());
    if (!batch) {
        if (!con_create_window()) {
            std::fprintf(stderr, "vanto: the console window cannot be opened (is there a display?); -B runs without one\n");
            return 1;
        }
        if (const char *title = std::getenv("CONWIN_TITLE"); title && *title)
            con_set_title(std::string(title).substr(0, 63).c_str());
    }
    std::vector<char *> argv;
    // The pointers refer to the strings con_args holds, which must stay unchanged while plot_main
    // runs. The null pointer after them ends the list, as in main's own argv.
    for (const std::string &a : con_args()) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    const int status = plot_main(int(con_args().size()), argv.data());
    if (batch) {
        // Batch mode passes the program's status on here, while the windowed run closes its files
        // with 0 and returns the status.
        con_close_files(status);
        return status;
    }
    // If the user has already closed the window, there is nothing to wait for. Otherwise the hook
    // keeps it open so that the output can be read; without a hook the run goes straight on to its
    // end.
    if (!con_window_gone()) {
        con_printf("\nPress Alt-F4 to close this window.\n");
        if (window && window->run_until_closed) window->run_until_closed();
    }
    con_close_files(0);
    return status;
}
