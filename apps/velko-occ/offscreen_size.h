// The size of the off-screen graphics window the program's start opens,
// private to program_startup.cpp; the fuzz targets' probe in apps/testing/
// makes it smaller.
#pragma once

// The text-only mode draws into one off-screen graphics window of this
// size, so that redraws, plots and drawing by id work without a screen.
struct OffscreenSize {
    int width = 1024;
    int height = 768;
};

OffscreenSize &program_offscreen_size();
