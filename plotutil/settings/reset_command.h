// RESET: the plot settings back to their start values, by group or all.
#pragma once

void reset_command();
// Every group, as the start-up and RESET ALL set them; the login and
// command files are not touched.
void plot_start_values();
