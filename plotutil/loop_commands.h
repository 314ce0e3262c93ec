// The commands the "Plot>" loop carries out by itself (ECHO, OUTPUT,
// OPTIONS, VERSION, MASK-TURRET, CONTINUOUS, DEFERRED, SMOOTH, DITHER,
// ZOOM, BRIGHTEN, EJECT, EXIT, QUIT) and the hand-over of the others to
// their slots of PlotSystemHooks.
#pragma once

// Runs the command of the code (1..33) on the rest of the current line;
// false for EXIT and QUIT, which end the run.
bool run_loop_command(int code);
// A first word that matches no command: the whole line goes to SET.
void run_set_command(const char *word);
