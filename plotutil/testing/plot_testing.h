// Test support of the plotting utility (library velko_plotutil_testing,
// linked only by test programs): fresh state, probes of state the programs
// never report, and test ends in place of the output layer.
#pragma once
#include <string>

#include "plotutil/drivers/daro/daro_sheets_state.h"
#include "plotutil/drivers/duz/duz_channel.h"
#include "plotutil/drivers/hpgl/hpgl_channel.h"
#include "plotutil/drivers/hpgl2/rtl_raster.h"

// --- the console, the command line, the terminal and the run-time units
// Forgets everything: console build, no files, empty transcript.
void con_reset();
int con_line_count();
int con_vscroll();
// The text of the open line.
const std::string &con_pending_text();
// Makes text the current command line, read from its start.
void command_line_set(const char *text);
// The descriptors the terminal layer uses; -1 restores 0 and 1.
void tty_use_descriptors(int input, int output);
// Closes every run-time unit and forgets the table.
void rt_reset_units();

// --- the settings the "Plot>" loop keeps, as the program starts
void plot_settings_reset();
void plot_transform_reset();
void turret_load_reset();
void pen_switches_reset();
void plot_geometry_reset();

// --- the device operations and the drivers, as the program starts
// Empties every family's routine table and forgets the missing routines
// reported.
void driver_routines_reset();
// A fresh HP-GL/2 state; the sink is left as it is.
void hpb_state_reset();
// The vertical sums carried from RTL image to image start again.
void rtl_accumulators_reset();
// What the RTL writer made of the image being written.
const RtlImageInfo &rtl_image_info();
// The threshold of row r, column c as the image being written uses it
// (after its gamma correction).
int rtl_image_threshold(int r, int c);
void duz_state_reset();
// Puts writer in place of the output layer (null: the output layer again);
// answers the previous one.
DuzWriter duz_set_writer(DuzWriter writer);
// The HP-GL state as the program starts (model number forgotten too).
void hpgl_state_reset();
HpglWriter hpgl_set_writer(HpglWriter writer);  // null: the output layer
HpglReader hpgl_set_reader(HpglReader reader);  // null: the output layer
void daro_stream_reset();
void daro_attributes_reset();
void daro_colour_state_reset();
// A new roll and no sheet memory; the pen requests' end is left as it is.
void daro_sheets_reset();
// 0 not chosen, 1 60 cm, 2 90 cm, 3 110 cm.
int daro_roll_mode();
// Where the sheet layout's pen requests go (null: daro_call_move);
// answers the previous end.
DaroPenRequest daro_sheet_set_mover(DaroPenRequest mover);
