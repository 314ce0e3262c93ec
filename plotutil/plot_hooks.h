// PlotSystemHooks: what the "Plot>" loop hands to the parts of the utility
// that other issues build: the plotting-system start-up and shutdown, the
// commands with Parts of their own (each reads its parameters from the
// current line with next_token), the device operations the loop calls and
// the current raster image. The loop tells the user of a command whose
// slot is empty with an "(E) " line; an empty start-up slot leaves the
// run's defaults in place.
#pragma once

struct PlotSystemHooks {
    // Status 0 when the plotting system came up.
    int (*plot_system_start)(const char *maker, int maker_length) = nullptr;
    void (*plot_shutdown)() = nullptr;
    // SET on the current line from the reading position (a first word that
    // matches no command is handed over with the position at the line start).
    void (*set_command)() = nullptr;
    void (*show_command)() = nullptr;
    void (*file_command)() = nullptr;
    void (*help_command)(const char *topic) = nullptr;
    void (*reset_command)() = nullptr;
    void (*directory_command)() = nullptr;
    void (*path_command)() = nullptr;
    void (*plot_command)() = nullptr;
    void (*overlay_command)() = nullptr;
    void (*mark_command)() = nullptr;
    void (*do_command)() = nullptr;
    void (*enable_command)() = nullptr;
    void (*disable_command)() = nullptr;
    void (*page_command)() = nullptr;
    void (*move_command)() = nullptr;
    void (*feed_command)() = nullptr;
    void (*font_command)() = nullptr;
    void (*colour_command)() = nullptr;
    void (*tile_command)() = nullptr;
    // Device operations: the end of an online run, closing the output (with
    // the forget flag). Without a device layer no output is open.
    void (*dev_finish)() = nullptr;
    void (*dev_close)(int forget) = nullptr;
    // The raster images nominated, and the operations on the current one.
    int (*raster_count)() = nullptr;
    void (*raster_smooth)(int value) = nullptr;
    void (*raster_dither)() = nullptr;
    void (*raster_zoom)(float x, float y, int recompute) = nullptr;
    void (*raster_brighten)(int percentage) = nullptr;
};

PlotSystemHooks &plot_system_hooks();
