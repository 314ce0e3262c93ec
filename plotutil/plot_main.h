// The utility's main program: the run-time start-up, the banner, the
// plotting-system start-up, the "Plot>" command loop and the end sequence.
#pragma once

// Runs the utility; 0 after a normal end, 1 when the plotting system could
// not be brought up.
int plot_main(int count, char **arguments);

// The command vocabulary, in the order of the command codes 1..33.
constexpr int kPlotCommandCount = 33;
const char *plot_command_table();
// The output description shown by " Plotter output is %s " (48 characters).
const char *plot_output_description();
// The driver identification of a family: its text and its maker word.
void driver_banner(int family, const char **driver_text, const char **maker_word);
// The driver family named by the setting PLOT_DRIVER (DUZ, DARO, HPGL,
// HPGL2 or 1 to 4); HP-GL/2 when it is not set or names none.
int plot_driver_family_setting();
