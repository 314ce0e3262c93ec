// ETCH: a plot file read back as items of the active stack and placed like
// a merged model file.
#pragma once

struct PlotPrimitive;

// Runs the etch of the file named by the file-command parameters (mode 2:
// the new items are drawn and registered, then the partitions are
// refreshed unless PATCH4235 is "NO" or "no"). A bad record or first word
// reports file-layer code 6 with the name and sets the IF-error flag to 3
// with nothing made; a failure while making items (the workspace full with
// nothing to write to a part file, a part file that cannot be written, a
// hatched polygon with no hatch-definition table, a break asked for by the
// user) keeps what was made and sets the IF-error flag to 3. Items that no
// longer fit the workspace go to part files named after the statement's
// split name (without one the first overflow asks for a base name) and come
// back as submodels. With "p" the reference points 1..5 of the plot,
// placed, become P1..P5.
void plot_etch_run(int mode);

// Keeps a dash definition of a plot (ETCH with "hatch"): its six reals
// become the entry of the dash table. 1 stored; 0 for other primitives and
// for a dash number outside the table.
int plot_definitions_keep(const PlotPrimitive &p);
