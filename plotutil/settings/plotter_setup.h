// The plotter's part in a plot's set-up: the pen performance of each turret
// position handed to the device, and the panels of long plots on HP roll
// plotters with the frame advance between them.
#pragma once
#include "plotutil/settings/pen_loading.h"

// Force, speed and acceleration of positions 1..count (records[0] is
// position 1).
void dev_define_turrets(const TurretRecord *records, int count);
// The number of panels of a plot length (cm) on the roll plotter; the
// panel window is sent. n is left alone for the DUZ and DARO families.
void dev_panels(int *n, float length, float width);
void dev_next_panel();
