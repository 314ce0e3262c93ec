// Test support of the programs (library velko_apps_testing, linked only by
// test programs and the fuzz targets).
#pragma once

// The size of the off-screen graphics window that program_start opens (by
// default 1024 x 768); the fuzz targets' inputs draw faster on a small one.
// Sizes below 1 are ignored.
void program_set_offscreen_size(int width, int height);

// 1 while the shape layer is loaded.
int shape_layer_loaded();
// 1 when the hook slot at the address given holds one of the shape layer's
// loading entries (what its slots hold until it is loaded).
int shape_layer_loading_entry(const void *slot_address);
