// The plotting-system start-up and shutdown: initial settings, the plotter
// model (-PLOTTER= or the setting PLOTTER), the device configuration, the
// output channel, the device model, and the two command files that run
// before the user's input (the login file of the setting vantologin and a
// command file named on the command line); the DO and HELP commands that
// read the command-file levels and the help folder (setting vantohelp).
#pragma once
#include <string>

int plot_system_start(const char *maker, int maker_length);
void plot_run_start(int *status);
// The last program argument that does not begin with "-" (empty: none).
std::string command_file_argument();
void plot_shutdown();
void do_command();
void help_command(const char *topic);
// Adds "." and the extension in lower case when the name has no "." after
// its last "/".
std::string plot_add_extension(const std::string &name, const char *extension);
// Fills the start-up, shutdown, DO, HELP and device slots of
// PlotSystemHooks: what both builds of the utility call before plot_main.
void plot_system_install();
