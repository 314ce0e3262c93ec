// PLOT: the nominated plot files drawn on the device, once per pen pass
// and panel, between the plot's start and end on the device.
#pragma once

void cmd_plot();
// The output file name forgotten, and a diverted output mode given back.
void plot_output_mode_restore();
