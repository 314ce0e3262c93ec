// The program's start-up: every layer fills the hook tables of the layers
// below it, the end sequence learns what to release, and the text-only
// mode's off-screen graphics window is opened. main runs it before the
// start-up file; the hook-slot test runs the very same sequence.
#pragma once

// Fills every hook table the built layers provide and opens the off-screen
// graphics window with its default view; before interp_start. A second
// call does nothing.
void program_attach_services();

// Gives the current graphics window the view of a fresh start: the plan
// view of the default box fitted to the window.
void default_view_setup();
