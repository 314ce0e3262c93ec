// The reset of the working state: mode 0 is RESET's full reset, which puts
// the current pen, dash, thickness, font, approximation, units, grid, box,
// tolerance box, work axes, display switches and view back to their start
// values or to those of the defaults block and deletes the whole model
// (after the recovery copy of a changed one when that is kept); mode 1 is
// the graphics reset, which rebuilds the page and redraws the screen.
#pragma once

// Always 0 (a reset answered no at the journal question changes nothing).
int reset_working_state(int mode);
// The exchange layer's settings back to their start values.
void exchange_settings_reset();
