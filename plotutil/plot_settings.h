// PlotSettings: the plotting utility's settings for the run, one instance.
// The start-up of the plotting system and the device configuration fill
// them, SET and RESET change them, the commands and the plot run read them.
// Held here are the groups the command loop itself reads and changes.
#pragma once
#include <string>

constexpr int kTurretPositions = 256;

enum DriverFamily { kFamilyDuz = 1, kFamilyDaro = 2, kFamilyHpgl = 3, kFamilyHpgl2 = 4 };

struct PlotSettings {
    // The driver family of the run and its identification.
    int driver_family = kFamilyHpgl2;
    std::string driver_text;
    std::string maker_word;
    std::string model_name;  // the plotter model (blank until found)
    // Output: 0 offline to a file, 1 online to a device, 2 spooled to a queue.
    int output_mode = 0;
    int output_mode_default = 0;
    bool output_redirected = false;
    std::string output_destination;
    std::string output_file_name;  // with the "," that ends a name
    std::string spool_options;     // at most 80 characters
    std::string default_extension = ".OUT ";
    bool continuous = false;
    bool deferred = false;
    bool device_needs_init = true;
    // Pens and turrets.
    int turret_count = kTurretPositions;
    bool turret_masked[kTurretPositions + 1] = {};
    int first_turret = 1;
    // Circles and arcs drawn by the device, and the chord angle in degrees.
    int hardware_circles = 1;
    int hardware_arcs = 1;
    double chord = 5.0;
    // ENABLE_OVERLAPPING_FILL, read before every prompt.
    int overlapping_fill = 0;
};

PlotSettings &plot_settings();
void plot_settings_reset();
